// Settings page benchmark: a full render of each tab and a frame of the header's cat, median and
// 95th percentile, in headless Chromium and in WebKitGTK. Prints the figures and writes bench/settings.md.
// Usage: node bench/settings.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { runPageBenchmark } from "./pageBench.mjs";

await runPageBenchmark({
  page: "/dev/settingsBench.html",
  name: "settings",
  title: "Settings page benchmark",
  what: "Time of one full render of a tab (layout included) or one frame of the header's cat",
  p95: true,
});
