// Scenery benchmark: one frame of the garden (backdrop and weather) and of the framed windows at the
// island's size, worst case a storm at night with rain, in headless Chromium and in WebKitGTK.
// Prints the figures and writes bench/scenery.md.
// Usage: node bench/scenery.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { runPageBenchmark } from "./pageBench.mjs";

await runPageBenchmark({
  page: "/dev/sceneryBench.html",
  name: "scenery",
  title: "Scenery benchmark",
  what: "Time to paint one frame, the clock moving 1/60 s per frame",
});
