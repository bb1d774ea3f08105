// Synthesis timing: every generator once, as a page first needs it (the engine compiling as it
// goes), then warm. Generators run on the page's only thread, so the slowest is a stall the user
// may notice. The figures go to `window.__purrloftResult` for the benchmark scripts, which run this
// page in Chromium and in WebKitGTK.
import * as synth from "../shared/synth";
import { engineName } from "./checks";
import { measureMusic } from "./musicBench";
import { measureStalls, type StallMode } from "./soundStalls";

export type Family = "sound" | "pitch step" | "loop" | "instrument";

export interface Timing {
  name: string;
  family: Family;
  /** The first call on the page. */
  ms: number;
  /** A later call, compiled: the mean of several. */
  warmMs: number;
  /** Seconds of sound made. */
  seconds: number;
}

// [label, family, one call]. "sound" is one call per sound id the player synthesizes (the
// interface clicks without a recording are a "pop"), the cat's voices at the adult's pitch; the
// kitten's meow is another pitch step of the same voice.
const calls: [string, Family, () => Float32Array][] = [
  ["meow", "sound", () => synth.meow(1)],
  ["meow (kitten)", "pitch step", () => synth.meow(1.3)],
  ["mew", "sound", () => synth.mew(1)],
  ["trill", "sound", () => synth.trill(1)],
  ["yawn", "sound", () => synth.yawn(1)],
  ["growl", "sound", () => synth.growl(1)],
  ["purr", "sound", () => synth.purr()],
  ["nom", "sound", () => synth.nom(1)],
  ["lap", "sound", () => synth.lap()],
  ["step", "sound", () => synth.step()],
  ["pop", "sound", () => synth.pop()],
  ["page", "sound", () => synth.page()],
  ["chime", "sound", () => synth.chime()],
  ["dig", "sound", () => synth.dig()],
  ["scratch", "sound", () => synth.scratch()],
  ["bounce", "sound", () => synth.bounce()],
  ["thud", "sound", () => synth.thud()],
  ["sneeze", "sound", () => synth.sneeze()],
  ["thunder", "sound", () => synth.thunder()],
  ["rainLoop", "loop", () => synth.rainLoop()],
  ["birdsLoop", "loop", () => synth.birdsLoop()],
  ["fireLoop", "loop", () => synth.fireLoop()],
  ["tvLoop", "loop", () => synth.tvLoop()],
  ["bell (C6)", "instrument", () => synth.bell(1046.5)],
  ["piano (C4)", "instrument", () => synth.piano(261.63)],
  ["pad (A3, 4 s)", "instrument", () => synth.pad(220, 4)],
];

// Some engines round the clock to a millisecond: warm calls are repeated until this much passed.
const WARM_SPAN_MS = 30;
const WARM_MIN_CALLS = 3;

const breathe = () => new Promise((resolve) => setTimeout(resolve, 20));

async function measure(): Promise<Timing[]> {
  const timings: Timing[] = [];
  for (const [name, family, make] of calls) {
    const start = performance.now();
    const samples = make();
    const ms = performance.now() - start;
    let warmCalls = 0;
    const warmStart = performance.now();
    while (warmCalls < WARM_MIN_CALLS || performance.now() - warmStart < WARM_SPAN_MS) {
      make();
      warmCalls++;
    }
    const warmMs = (performance.now() - warmStart) / warmCalls;
    timings.push({ name, family, ms, warmMs, seconds: samples.length / synth.SAMPLE_RATE });
    // The page breathes between generators, as it would between sounds.
    await breathe();
  }
  return timings;
}

const sum = (timings: Timing[], family: Family) =>
  timings.filter((t) => t.family === family).reduce((total, t) => total + t.ms, 0);

// ?stalls=MODE measures the page's stalls on first plays instead (./soundStalls.ts), on a fresh page.
const stallMode = new URLSearchParams(location.search).get("stalls") as StallMode | null;

async function stallReport() {
  await breathe(); // after the load event
  const result = {
    ok: true,
    engine: engineName(),
    userAgent: navigator.userAgent,
    ...(await measureStalls(stallMode ?? "at once")),
  };
  const report = document.getElementById("report");
  if (report) report.textContent = JSON.stringify(result, null, 2);
  return result;
}

// ?music measures the music and the ambient loops instead (./musicBench.ts); ?music=slices only
// the jobs made in slices on a fresh page.
const musicMode = new URLSearchParams(location.search).has("music");
const slicesOnly = new URLSearchParams(location.search).get("music") === "slices";

async function musicReport() {
  await breathe();
  const result = {
    ok: true,
    engine: engineName(),
    userAgent: navigator.userAgent,
    ...(await measureMusic(slicesOnly)),
  };
  const report = document.getElementById("report");
  if (report) report.textContent = JSON.stringify(result, null, 2);
  return result;
}

window.__purrloftResult = musicMode
  ? musicReport()
  : stallMode
    ? stallReport()
    : (async () => {
        await breathe(); // after the load event
        const timings = await measure();
        const worst = timings.reduce((a, b) => (b.ms > a.ms ? b : a));
        const result = {
          ok: true,
          engine: engineName(),
          userAgent: navigator.userAgent,
          timings,
          soundsOnceMs: sum(timings, "sound"),
          loopsOnceMs: sum(timings, "loop"),
          worst: { name: worst.name, ms: worst.ms },
        };
        const report = document.getElementById("report");
        if (report) report.textContent = JSON.stringify(result, null, 2);
        return result;
      })();
