/* global fetch */
// Synthesis benchmark: every sample generator once, as a page first needs it, then warm, in
// headless Chromium and in WebKitGTK (web/dev/synthesisBench.html). Prints the figures and writes
// bench/synthesis.md and bench/results/synthesis.json.
// Usage: node bench/synthesis.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { mkdirSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { join } from "node:path";
import { inChromium, inWebKit, port, root, startServer, waitForServer } from "./pageBench.mjs";

const url = `http://127.0.0.1:${port}/dev/synthesisBench.html`;
const stopServer = startServer();
let chrome, webkit;
try {
  await waitForServer(url);
  await fetch(url); // the dev server's transforms are paid before either engine starts
  chrome = await inChromium(url);
  webkit = inWebKit(url);
} finally {
  stopServer();
}

const ms = (value) => (value === undefined ? "n/a" : value < 10 ? value.toFixed(2) : value.toFixed(1));
const version = (re, ua) => (ua?.match(re) ?? [])[1] ?? "?";
const rows = chrome.timings.map((c, i) => {
  const w = webkit?.timings[i];
  return `| ${c.name} | ${c.family} | ${c.seconds.toFixed(2)} | ${ms(c.ms)} | ${ms(c.warmMs)} | ${ms(w?.ms)} | ${ms(w?.warmMs)} |`;
});
const report = [
  "# Synthesis benchmark",
  "",
  "Time to synthesize each generator's samples: its first call on the page (the engine compiling as",
  "it goes, which is what a page pays the first time it needs a sound) and a warm call (the mean of",
  `several). ${cpus().length} cores, load average ${loadavg()[0].toFixed(1)} when it ran (the machine is shared: figures`,
  `swing with it). Chromium ${version(/Chrome\/([\d.]+)/, chrome.userAgent)} headless; WebKitGTK through tests/webkit`,
  `(${webkit ? version(/AppleWebKit\/([\d.]+)/, webkit.userAgent) : "not run"}). Regenerate with \`node bench/synthesis.mjs\`.`,
  "",
  "| Figure | Chromium | WebKitGTK |",
  "|---|---|---|",
  `| every sound id once (${chrome.timings.filter((t) => t.family === "sound").length} ids, first calls summed) | ${ms(chrome.soundsOnceMs)} ms | ${ms(webkit?.soundsOnceMs)} ms |`,
  `| every ambient loop once (4 loops, first calls summed) | ${ms(chrome.loopsOnceMs)} ms | ${ms(webkit?.loopsOnceMs)} ms |`,
  `| worst single generator (first call) | ${chrome.worst.name}, ${ms(chrome.worst.ms)} ms | ${webkit ? `${webkit.worst.name}, ${ms(webkit.worst.ms)} ms` : "n/a"} |`,
  "",
  "| Generator | Kind | Sound (s) | Chromium first (ms) | Chromium warm (ms) | WebKitGTK first (ms) | WebKitGTK warm (ms) |",
  "|---|---|---|---|---|---|---|",
  ...rows,
  "",
].join("\n");
console.log(report);
mkdirSync(join(root, "bench/results"), { recursive: true });
writeFileSync(join(root, "bench/results/synthesis.json"), JSON.stringify({ chrome, webkit }, null, 2));
writeFileSync(join(root, "bench/synthesis.md"), report);
