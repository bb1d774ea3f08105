// Room benchmark: one frame of each room with the cat at the island's size (walls, furniture,
// windows, the cat and what floats over him), and the heaviest looks, in headless Chromium and in
// WebKitGTK. Prints the figures and writes bench/rooms.md.
// Usage: node bench/rooms.mjs [--only PATTERN]   (after scripts/setup and a Host build, for the
// WebKit runner; --only runs the cases whose name matches the regular expression PATTERN and leaves
// bench/rooms.md as it is)
import { runPageBenchmark } from "./pageBench.mjs";

await runPageBenchmark({
  page: "/dev/roomsBench.html",
  name: "rooms",
  title: "Room benchmark",
  what: "Time to paint one frame of a room with the cat, the clock moving 1/60 s per frame",
  p95: true,
  only: process.argv.includes("--only") ? process.argv[process.argv.indexOf("--only") + 1] : null,
});
