// What the music and the ambient loops cost the page's thread: each job's work in all, its longest
// single step (the most a slice can hold the page, less the slice's own budget) and, made as the
// island makes them, the slices spent on them. A step is timed on the wall clock of a shared
// machine, so the longest step is the best of a few runs: a step the thread was taken from mid-way
// in one run is not in all of them.
import { JobRunner } from "../island/music/audio";
import { Composer } from "../island/music/composer";
import { browserIdle, type IdleScheduler } from "../shared/sounds";
import type { SampleJob } from "../shared/synth/core";
import * as synth from "../shared/synth";

export interface MusicTiming {
  name: string;
  /** The whole job on its first run on the page. */
  firstMs: number;
  /** The whole job on a later run (the median). */
  laterMs: number;
  /** The longest single step, best of the runs. */
  longestStepMs: number;
  steps: number;
}

export interface MusicSlices {
  name: string;
  slices: number;
  longestMs: number;
  totalMs: number;
  wallMs: number;
}

export interface MusicResult {
  timings: MusicTiming[];
  slices: MusicSlices[];
}

const RUNS = 3;

function runTimed(job: SampleJob): { totalMs: number; longestMs: number; steps: number } {
  let longestMs = 0;
  let steps = 0;
  const start = performance.now();
  for (;;) {
    const before = performance.now();
    const next = job.next();
    longestMs = Math.max(longestMs, performance.now() - before);
    steps++;
    if (next.done) break;
  }
  return { totalMs: performance.now() - start, longestMs, steps };
}

const breathe = () => new Promise((resolve) => setTimeout(resolve, 20));

async function timing(name: string, make: () => SampleJob): Promise<MusicTiming> {
  const runs = [];
  for (let i = 0; i < RUNS; i++) {
    runs.push(runTimed(make()));
    await breathe();
  }
  const later = runs
    .slice(1)
    .map((r) => r.totalMs)
    .sort((a, b) => a - b);
  return {
    name,
    firstMs: runs[0]?.totalMs ?? 0,
    laterMs: later[Math.floor(later.length / 2)] ?? 0,
    longestStepMs: Math.min(...runs.map((r) => r.longestMs)),
    steps: runs[0]?.steps ?? 0,
  };
}

/** The page's idle time, each slice timed. */
class TimedIdle implements IdleScheduler {
  readonly slices: number[] = [];
  request(slice: Parameters<IdleScheduler["request"]>[0], soon: boolean): void {
    browserIdle.request((deadline) => {
      const start = performance.now();
      slice(deadline);
      this.slices.push(performance.now() - start);
    }, soon);
  }
}

/** A job made as the island makes it: in slices, wanted soon. */
async function sliced(name: string, make: () => SampleJob): Promise<MusicSlices> {
  const idle = new TimedIdle();
  const runner = new JobRunner(idle);
  const start = performance.now();
  await new Promise<void>((done) => runner.run(make, () => done(), true));
  const wallMs = performance.now() - start;
  return {
    name,
    slices: idle.slices.length,
    longestMs: Math.max(0, ...idle.slices),
    totalMs: idle.slices.reduce((a, b) => a + b, 0),
    wallMs,
  };
}

export async function measureMusic(): Promise<MusicResult> {
  const slices = [
    // First on the page, as the island's first phrase is: cold code and an empty voice cache.
    await sliced("phrase (cold cache)", () => new Composer().nextPhraseSteps("day", false)),
    await sliced("story", () => new Composer().storySteps()),
    await sliced("rainLoop", () => synth.rainLoopSteps()),
  ];
  const warm = new Composer();
  warm.nextPhrase("day", false);
  const timings = [
    await timing("phrase (cold cache)", () => new Composer().nextPhraseSteps("day", false)),
    await timing("phrase (warm cache)", () => warm.nextPhraseSteps("day", false)),
    await timing("phrase, farewell (cold cache)", () => new Composer().nextPhraseSteps("farewell", false)),
    await timing("story (cold cache)", () => new Composer().storySteps()),
    await timing("rainLoop", () => synth.rainLoopSteps()),
    await timing("birdsLoop", () => synth.birdsLoopSteps()),
    await timing("fireLoop", () => synth.fireLoopSteps()),
    await timing("tvLoop", () => synth.tvLoopSteps()),
  ];
  return { timings, slices };
}
