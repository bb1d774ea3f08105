// What the music and the ambient loops cost the page's thread: each job's work in all, its longest
// single step (the most a slice can hold the page, less the slice's own budget) and, made as the
// island makes them, the slices spent on them. A step is timed on the wall clock of a shared
// machine, so each job runs several times on the same seed (the same steps in the same order) and
// a step's cost is its best over the runs: a step the thread was taken from mid-way in one run is
// not in all of them. The first run's longest step is given as well: it pays for cold code.
import { JobRunner } from "../island/music/audio";
import { Composer } from "../island/music/composer";
import { seeded } from "../shared/life/testing";
import { browserIdle, type IdleScheduler } from "../shared/sounds";
import type { SampleJob } from "../shared/synth/core";
import * as synth from "../shared/synth";

export interface MusicTiming {
  name: string;
  /** The whole job on its first run on the page. */
  firstMs: number;
  /** The whole job on a later run (the median). */
  laterMs: number;
  /** The longest single step, each step taken at its best over the runs. */
  longestStepMs: number;
  /** The first run's longest step, on the wall clock. */
  firstLongestMs: number;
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

const RUNS = 4;

function runTimed(job: SampleJob): { totalMs: number; steps: number[] } {
  const steps: number[] = [];
  const start = performance.now();
  for (;;) {
    const before = performance.now();
    const next = job.next();
    steps.push(performance.now() - before);
    if (next.done) break;
  }
  return { totalMs: performance.now() - start, steps };
}

const breathe = () => new Promise((resolve) => setTimeout(resolve, 20));

async function timing(name: string, make: () => SampleJob): Promise<MusicTiming> {
  const runs: ReturnType<typeof runTimed>[] = [];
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
    longestStepMs: Math.max(
      ...(runs[0]?.steps ?? []).map((_, i) => Math.min(...runs.map((r) => r.steps[i] ?? Infinity))),
    ),
    firstLongestMs: Math.max(...(runs[0]?.steps ?? [0])),
    steps: runs[0]?.steps.length ?? 0,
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

/** With `slicesOnly`, only the jobs made in slices on the fresh page (a quick run to repeat). */
export async function measureMusic(slicesOnly = false): Promise<MusicResult> {
  const slices = [
    // First on the page, as the island's first phrase is: cold code and an empty voice cache.
    await sliced("phrase (cold cache)", () => new Composer().nextPhraseSteps("day", false)),
    await sliced("story", () => new Composer().storySteps()),
    await sliced("rainLoop", () => synth.rainLoopSteps()),
  ];
  if (slicesOnly) return { timings: [], slices };
  // The same seed every run: the same notes, so the same steps.
  const fresh = () => new Composer(seeded(7));
  const warmed = () => {
    const composer = fresh();
    composer.nextPhrase("day", false);
    return composer;
  };
  const timings = [
    await timing("phrase (cold cache)", () => fresh().nextPhraseSteps("day", false)),
    await timing("phrase (warm cache)", () => warmed().nextPhraseSteps("day", false)),
    await timing("phrase, farewell (cold cache)", () => fresh().nextPhraseSteps("farewell", false)),
    await timing("story (cold cache)", () => fresh().storySteps()),
    await timing("rainLoop", () => synth.rainLoopSteps(seeded(1))),
    await timing("birdsLoop", () => synth.birdsLoopSteps(seeded(1))),
    await timing("fireLoop", () => synth.fireLoopSteps(seeded(1))),
    await timing("tvLoop", () => synth.tvLoopSteps(seeded(1))),
  ];
  return { timings, slices };
}
