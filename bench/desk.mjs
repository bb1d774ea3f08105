// Desk cat benchmark: one frame of the desktop cat's layer in its dearest states, and the peek pill,
// in headless Chromium and in WebKitGTK. Prints the figures and writes bench/desk.md.
// Usage: node bench/desk.mjs [--only TEXT]   (after scripts/setup and a Host build, for the WebKit
// runner; --only runs the cases whose name holds TEXT and leaves bench/desk.md as it is)
import { runPageBenchmark } from "./pageBench.mjs";

await runPageBenchmark({
  page: "/dev/deskBench.html",
  name: "desk",
  title: "Desk cat benchmark",
  what: "Time to paint one frame of the desktop cat's layer or of the peek pill, the clock moving 1/60 s per frame",
  p95: true,
  only: process.argv.includes("--only") ? process.argv[process.argv.indexOf("--only") + 1] : null,
});
