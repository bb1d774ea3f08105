/* global fetch */
// Album benchmark: the real album page on a stored album of 400 pages, in headless Chromium and in
// WebKitGTK: the time from the page's boot to the first cover on screen, and the frames of ten page
// turns. Prints the figures and writes bench/album.md.
// Usage: node bench/album.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { mkdirSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { join } from "node:path";
import { inChromium, inWebKit, port, root, startServer, waitForServer } from "./pageBench.mjs";

const url = `http://127.0.0.1:${port}/dev/albumBench.html?pages=400`;
const loadAtStart = loadavg()[0];
const stopServer = startServer();
try {
  await waitForServer(url);
  await fetch(url);
  // A first load in each engine lets the dev server transform every module once.
  await inChromium(url);
  const chrome = await inChromium(url);
  const webkit = inWebKit(url);
  const ms = (v) => (typeof v === "number" ? v.toFixed(1) : "n/a");
  const row = (engine, r) => {
    if (!r) return `| ${engine} | n/a | n/a | n/a | n/a | n/a | n/a | n/a | n/a |`;
    const t = r.turns;
    const worst = Math.max(...t.map((x) => x.worstFrameMs));
    const over = t.reduce((a, x) => a + x.framesOver33, 0);
    const frames = t.reduce((a, x) => a + x.frames, 0);
    const build = Math.max(...t.map((x) => x.buildMs));
    const startFrame = Math.max(...t.map((x) => x.startFrameMs));
    const length = t.reduce((a, x) => a + x.totalMs, 0) / t.length;
    return `| ${engine} | ${ms(r.coverMs)} | ${ms(r.fromNavigationMs)} | ${ms(build)} | ${ms(startFrame)} | ${(frames / t.length).toFixed(1)} | ${ms(worst)} | ${over} of ${frames} | ${ms(length)} |`;
  };
  const byTurn = (engine, r) =>
    `- ${engine}: ${r ? r.turns.map((x) => `${x.startFrameMs.toFixed(0)}/${x.worstFrameMs.toFixed(0)}`).join(", ") : "n/a"}`;
  const report = [
    "# Album benchmark",
    "",
    "The real album page (stand-in Host, dev server) on a stored album of 400 pages: the time from the",
    "page's boot (its modules loaded) to the first cover on screen, and from navigation start; then ten",
    "page turns (0.62 s each): the synchronous work of starting a turn (building the page underneath and",
    "the leaf); the frame that holds the key (from the last frame before it to the first after it: what",
    "a user sees of that work); animation frames per turn; the longest frame gap and the frames over",
    "33 ms, the frame holding the key included, up to the first frame without the leaf.",
    `${cpus().length} cores, load average ${loadAtStart.toFixed(1)} at the start and ${loadavg()[0].toFixed(1)} at the end (the machine is shared: figures swing with it).`,
    `Chromium headless; WebKitGTK through tests/webkit${webkit ? "" : " (not run: no runner)"}. Regenerate with \`node bench/album.mjs\`.`,
    "",
    "| Engine | boot to cover (ms) | navigation to cover (ms) | turn start, worst (ms) | frame holding the key, worst (ms) | frames per turn | longest frame (ms) | frames over 33 ms | turn length (ms) |",
    "|---|---|---|---|---|---|---|---|---|",
    row("Chromium", chrome),
    row("WebKitGTK", webkit),
    "",
    "Turn by turn, the frame holding the key / the longest frame (ms):",
    "",
    byTurn("Chromium", chrome),
    byTurn("WebKitGTK", webkit),
    "",
  ].join("\n");
  console.log(report);
  mkdirSync(join(root, "bench/results"), { recursive: true });
  writeFileSync(join(root, "bench/results/album.json"), JSON.stringify({ chrome, webkit }, null, 2));
  writeFileSync(join(root, "bench/album.md"), report);
} finally {
  stopServer();
}
