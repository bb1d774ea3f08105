// Painter benchmark: the whole cat once and the head once per frame, median of many frames, in
// headless Chromium and in WebKitGTK. Prints the figures and writes bench/painter.md.
// Usage: node bench/painter.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { runPageBenchmark } from "./pageBench.mjs";

await runPageBenchmark({
  page: "/dev/bench.html",
  name: "painter",
  title: "Painter benchmark",
  what: "Time to paint one frame",
});
