/* global fetch */
// Synthesis benchmark: every sample generator once, as a page first needs it, then warm, in
// headless Chromium and in WebKitGTK (web/dev/synthesisBench.html). Prints the figures and writes
// bench/synthesis.md and bench/results/synthesis.json.
// Usage: node bench/synthesis.mjs [--slice-runs 3]   (after scripts/setup and a Host build, for
// the WebKit runner). The music's jobs made in slices are measured again that many times, each on
// a fresh page, with the machine's load at each run: a shared machine's figures swing with it.
import { mkdirSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { join } from "node:path";
import { inChromium, inWebKit, port, root, startServer, waitForServer } from "./pageBench.mjs";

const url = `http://127.0.0.1:${port}/dev/synthesisBench.html`;
// The page's stalls when sounds are first played, each way of playing on a fresh page.
const stallModes = ["at once", "wanted", "ahead"];
const stallUrl = (mode) => `${url}?stalls=${encodeURIComponent(mode)}`;
const sliceRunsAt = process.argv.indexOf("--slice-runs");
const sliceRuns = sliceRunsAt > 0 ? Number(process.argv[sliceRunsAt + 1]) : 3;
const stopServer = startServer();
let chrome, webkit;
const stalls = { chrome: [], webkit: [] };
const music = { chrome: null, webkit: null };
// Each further fresh page's slices, with the load average (1 minute) when it began.
const sliceRepeats = { chrome: [], webkit: [] };
try {
  await waitForServer(url);
  await fetch(url); // the dev server's transforms are paid before either engine starts
  chrome = await inChromium(url);
  webkit = inWebKit(url);
  music.chrome = await inChromium(`${url}?music`);
  music.webkit = inWebKit(`${url}?music`);
  for (const mode of stallModes) {
    stalls.chrome.push(await inChromium(stallUrl(mode)));
    stalls.webkit.push(inWebKit(stallUrl(mode)));
  }
  for (let run = 0; run < sliceRuns; run++) {
    let load = loadavg()[0];
    const c = await inChromium(`${url}?music=slices`);
    if (c) sliceRepeats.chrome.push({ load, slices: c.slices });
    load = loadavg()[0];
    const w = inWebKit(`${url}?music=slices`);
    if (w) sliceRepeats.webkit.push({ load, slices: w.slices });
  }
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
  ...stallReport(),
  ...musicReport(),
].join("\n");

/** The music's and the loops' jobs, and the slices the island spends on them, in both engines. */
function musicReport() {
  const { chrome: c, webkit: w } = music;
  if (!c) return [];
  const timing = (result, i) => {
    const t = result?.timings[i];
    return t
      ? `${ms(t.firstMs)} | ${ms(t.laterMs)} | ${ms(t.firstLongestMs)} | ${ms(t.longestStepMs)}`
      : "n/a | n/a | n/a | n/a";
  };
  const slice = (result, i) => {
    const s = result?.slices[i];
    return s
      ? `${s.slices} slices, longest ${ms(s.longestMs)} ms, ${ms(s.totalMs)} ms of work over ${ms(s.wallMs)} ms`
      : "n/a";
  };
  return [
    "## Music and ambient loops",
    "",
    "Each job run at once, four times on the same seed: the first run on the page, a later run",
    "(median), the first run's longest step (cold code, wall clock) and the longest step with each",
    "step at its best over the runs (the work itself, without the moments the thread waited for a",
    "core). A slice holds the page for its 6 ms budget plus at most one step. The island makes",
    "these in slices of spare time: the second table is a first phrase, the story and the rain loop",
    "made that way on a fresh page, each slice timed on the wall clock.",
    "",
    "| Job | Steps | Chromium first (ms) | Chromium later (ms) | Chromium first run's longest step (ms) | Chromium longest step, best (ms) | WebKitGTK first (ms) | WebKitGTK later (ms) | WebKitGTK first run's longest step (ms) | WebKitGTK longest step, best (ms) |",
    "|---|---|---|---|---|---|---|---|---|---|",
    ...c.timings.map((t, i) => `| ${t.name} | ${t.steps} | ${timing(c, i)} | ${timing(w, i)} |`),
    "",
    "| Made in slices | Chromium | WebKitGTK |",
    "|---|---|---|",
    ...c.slices.map((s, i) => `| ${s.name} | ${slice(c, i)} | ${slice(w, i)} |`),
    "",
    ...repeatReport(),
  ];
}

/** The longest slice of each job over the repeated fresh pages: the best, the spread, the loads. */
function repeatReport() {
  const names = sliceRepeats.chrome[0]?.slices.map((s) => s.name) ?? [];
  if (names.length === 0) return [];
  const cell = (runs, i) => {
    if (runs.length === 0) return "n/a";
    const longest = runs.map((run) => run.slices[i].longestMs);
    const each = runs.map((run, r) => `${ms(longest[r])} at load ${run.load.toFixed(1)}`).join("; ");
    return `best ${ms(Math.min(...longest))}, worst ${ms(Math.max(...longest))} (${each})`;
  };
  return [
    `The longest slice again over ${sliceRepeats.chrome.length} more fresh pages in each engine, with the`,
    "load average (1 minute, 2 cores) as each began; a slice is timed on the wall clock, so on a busy",
    "machine it holds the moments the thread waited for a core, and the best run is the closest to",
    "the work itself.",
    "",
    "| Longest slice (ms) | Chromium | WebKitGTK |",
    "|---|---|---|",
    ...names.map(
      (name, i) => `| ${name} | ${cell(sliceRepeats.chrome, i)} | ${cell(sliceRepeats.webkit, i)} |`,
    ),
    "",
  ];
}

/** The longest single stall of the page per sound id, each way of playing, in both engines. */
function stallReport() {
  const [first] = stalls.chrome;
  if (!first) return [];
  const cell = (result, i) => (result ? ms(result.stalls[i].longestMs) : "n/a");
  const ahead = (result) =>
    result?.ahead
      ? `${result.ahead.slices} slices, longest ${ms(result.ahead.longestMs)} ms, ${ms(result.ahead.totalMs)} ms in all over ${ms(result.ahead.wallMs)} ms`
      : "n/a";
  const worst = (result) => (result ? ms(Math.max(...result.stalls.map((s) => s.longestMs))) : "n/a");
  return [
    "## Stalls when sounds are first played",
    "",
    `Each sound id played ${first.plays} times (the jitter puts most plays on a new pitch step; a purr plays`,
    "once in 2.2 s) by the page's player with no recordings loaded, so that every sound is synthesized;",
    "a stall is one stretch the page's thread is kept: a call of `play`, or one idle slice spent making",
    "a voice. A fresh page for each column: **at once** makes a voice on the play path (the player",
    "without idle time); **wanted** is the page's player asked for sounds it has not made ahead (made",
    "in slices and played once made); **ahead** is the page's player after it has made his voices",
    "ahead at pitch 1.",
    "",
    "| Sound id | Chromium at once (ms) | Chromium wanted (ms) | Chromium ahead (ms) | WebKitGTK at once (ms) | WebKitGTK wanted (ms) | WebKitGTK ahead (ms) |",
    "|---|---|---|---|---|---|---|",
    ...first.stalls.map(
      (s, i) =>
        `| ${s.id} | ${stalls.chrome.map((r) => cell(r, i)).join(" | ")} | ${stalls.webkit.map((r) => cell(r, i)).join(" | ")} |`,
    ),
    `| **longest of all** | ${stalls.chrome.map(worst).join(" | ")} | ${stalls.webkit.map(worst).join(" | ")} |`,
    "",
    `Making ahead, Chromium: ${ahead(stalls.chrome[2])}. WebKitGTK: ${ahead(stalls.webkit[2])}.`,
    "",
  ];
}
console.log(report);
mkdirSync(join(root, "bench/results"), { recursive: true });
writeFileSync(
  join(root, "bench/results/synthesis.json"),
  JSON.stringify({ chrome, webkit, stalls, music, sliceRepeats }, null, 2),
);
writeFileSync(join(root, "bench/synthesis.md"), report);
