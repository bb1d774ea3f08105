// Frame timing for the drawing benchmarks: median of many frames, each read back so that the engine
// really rasterises it. The figures go to `window.__purrloftResult` for the benchmark scripts, which
// run the pages in Chromium and in WebKitGTK.
import { engineName } from "./checks";
import { makeCanvas } from "./probes";
import { publish } from "./publish";

export interface BenchCase {
  name: string;
  width: number;
  height: number;
  /** Paints frame number `frame`; a case that animates moves its clock with it. */
  paint: (ctx: CanvasRenderingContext2D, frame: number) => void;
}

// Several frames per sample, and at least 40 ms: WebKitGTK rounds the clock to a millisecond, so a
// sample of twenty quick frames moved in steps of 5 % and the ratios of two cases by twice that.
const FRAMES_PER_SAMPLE = 20;
const SAMPLE_MS = 40;
const SAMPLES = 60;
const WARM_UP = 10;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? (sorted[mid] ?? 0) : ((sorted[mid - 1] ?? 0) + (sorted[mid] ?? 0)) / 2;
}

/** One frame: clear, paint, and read a pixel back so that the engine really rasterises it. */
function frame(ctx: CanvasRenderingContext2D, c: BenchCase, n: number): void {
  ctx.clearRect(0, 0, c.width, c.height);
  c.paint(ctx, n);
  ctx.getImageData(0, 0, 1, 1);
}

// The cases take turns, a sample each, so that a change in the machine's load falls on all of them
// alike and their ratios hold within one run.
function measureAll(cases: readonly BenchCase[]) {
  const runs = cases.map((c) => ({
    c,
    ctx: makeCanvas(c.width, c.height),
    n: 0,
    frames: 0,
    perFrame: [] as number[],
  }));
  for (const run of runs) {
    for (let i = 0; i < WARM_UP; i++) frame(run.ctx, run.c, run.n++);
  }
  for (let s = 0; s < SAMPLES; s++) {
    for (const run of runs) {
      const start = performance.now();
      let [frames, elapsed] = [0, 0];
      while (frames < FRAMES_PER_SAMPLE || elapsed < SAMPLE_MS) {
        frame(run.ctx, run.c, run.n++);
        frames++;
        elapsed = performance.now() - start;
      }
      run.frames += frames;
      run.perFrame.push(elapsed / frames);
    }
  }
  const round = (ms: number) => Math.round(ms * 1000) / 1000;
  return runs.map(({ c, frames, perFrame }) => {
    const sorted = [...perFrame].sort((a, b) => a - b);
    return {
      name: c.name,
      medianMs: round(median(perFrame)),
      p90Ms: round(sorted[Math.floor(0.9 * (sorted.length - 1))] ?? 0),
      p95Ms: round(sorted[Math.floor(0.95 * (sorted.length - 1))] ?? 0),
      frames,
    };
  });
}

export function publishBenchmark(cases: readonly BenchCase[]): void {
  publish(() => ({
    ok: true,
    engine: engineName(),
    userAgent: navigator.userAgent,
    results: measureAll(cases),
  }));
}
