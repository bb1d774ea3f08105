// Building blocks shared by every sample generator: the sample rate, random draws,
// smoothers, the band filter, breakpoint curves, normalisation and the loop fold.

export const SAMPLE_RATE = 44100;

/**
 * A generator made in steps, so that a caller may spread the work over idle moments: each step
 * makes at most `STEP_SAMPLES` samples (or one small piece), and the last returns the buffer.
 */
export type SampleJob = Iterator<void, Float32Array, void>;

/** Samples a job makes between two steps: a few milliseconds of work at most. */
export const STEP_SAMPLES = 1024;

/** Runs a job to its end. */
export function finish(job: SampleJob): Float32Array {
  for (;;) {
    const next = job.next();
    if (next.done) return next.value;
  }
}

/** A job of one step, for a generator quick enough to make at once. */
export function oneStep(make: () => Float32Array): SampleJob {
  return { next: () => ({ done: true, value: make() }) };
}

/** A uniform number in [0, 1), as Math.random gives. */
export type Random = () => number;

export const TWO_PI = 2 * Math.PI;

/** The number of samples in d seconds. */
export function lengthOf(seconds: number): number {
  return Math.max(0, Math.floor(seconds * SAMPLE_RATE));
}

export function rand(random: Random, a: number, b: number): number {
  return a + (b - a) * random();
}

/** A uniform whole number from a to b inclusive. */
export function randint(random: Random, a: number, b: number): number {
  return Math.min(b, a + Math.floor(random() * (b - a + 1)));
}

export function noise(random: Random): number {
  return random() * 2 - 1;
}

export function clamp(value: number, low = 0, high = 1): number {
  return value < low ? low : value > high ? high : value;
}

/** A value that follows its input by a fixed share per sample (a one-pole low-pass). */
export class Smoother {
  value = 0;
  constructor(public k: number) {}

  next(input: number): number {
    this.value += this.k * (input - this.value);
    return this.value;
  }
}

/** Two one-pole stages: a low-pass at the high edge, minus its own low-pass at the low edge. */
export class BandFilter {
  private low = 0;
  private high = 0;
  private readonly a: number;
  private readonly b: number;

  constructor(lowEdge: number, highEdge: number) {
    this.a = 1 - Math.exp((-TWO_PI * highEdge) / SAMPLE_RATE);
    this.b = 1 - Math.exp((-TWO_PI * lowEdge) / SAMPLE_RATE);
  }

  next(input: number): number {
    this.low += this.a * (input - this.low);
    this.high += this.b * (this.low - this.high);
    return this.low - this.high;
  }
}

/** A phase that advances by the frequency given at each step, so the frequency may glide. */
export class Phase {
  value = 0;

  next(frequency: number): number {
    const current = this.value;
    this.value += (TWO_PI * frequency) / SAMPLE_RATE;
    return current;
  }
}

export type Breakpoints = readonly (readonly [position: number, value: number])[];

/** Linear interpolation between breakpoints, held flat beyond both ends. */
export function curve(points: Breakpoints, position: number): number {
  const first = points[0];
  if (!first) return 0;
  if (position <= first[0]) return first[1];
  for (let i = 1; i < points.length; i++) {
    const [p1, v1] = points[i] as readonly [number, number];
    if (position <= p1) {
      const [p0, v0] = points[i - 1] as readonly [number, number];
      const share = (position - p0) / Math.max(p1 - p0, 0.0001);
      return v0 + (v1 - v0) * share;
    }
  }
  return (points[points.length - 1] as readonly [number, number])[1];
}

/** Adds into a buffer, ignoring positions past its end. */
export function mixInto(samples: Float32Array, index: number, value: number): void {
  if (index < samples.length) samples[index] = (samples[index] ?? 0) + value;
}

/**
 * Mixes in a short burst of filtered noise that decays by e^-decay over its length;
 * what would fall past the buffer's end is cut.
 */
export function mixGrain(
  samples: Float32Array,
  start: number,
  length: number,
  amplitude: number,
  decay: number,
  filter: BandFilter,
  random: Random,
): void {
  const end = Math.min(length, samples.length - start);
  for (let i = 0; i < end; i++) {
    mixInto(samples, start + i, filter.next(noise(random)) * amplitude * Math.exp((-decay * i) / length));
  }
}

export function normalizePeak(samples: Float32Array, peak = 0.8): Float32Array {
  let largest = 0;
  for (const sample of samples) largest = Math.max(largest, Math.abs(sample));
  if (largest === 0) return samples;
  const scale = peak / largest;
  for (let i = 0; i < samples.length; i++) samples[i] = (samples[i] as number) * scale;
  return samples;
}

export function normalizeRms(samples: Float32Array, rms: number): Float32Array {
  return finish(normalizeRmsSteps(samples, rms));
}

/** Scales to a loudness, in steps of a few thousand samples per pass. */
export function* normalizeRmsSteps(samples: Float32Array, rms: number): Generator<void, Float32Array, void> {
  const every = 8 * STEP_SAMPLES;
  let squares = 0;
  for (let i = 0; i < samples.length; i++) {
    if (i % every === every - 1) yield;
    squares += (samples[i] as number) ** 2;
  }
  if (squares === 0) return samples;
  const scale = rms / Math.sqrt(squares / samples.length);
  for (let i = 0; i < samples.length; i++) {
    if (i % every === every - 1) yield;
    samples[i] = clamp((samples[i] as number) * scale, -1, 1);
  }
  return samples;
}

export const LOOP_TAIL = lengthOf(0.4);

/**
 * Folds a buffer made longer than its loop back onto the loop's start, so the loop's
 * end runs on into its own continuation: the head fades from that continuation in.
 */
export function foldLoopTail(samples: Float32Array, loopLength: number): Float32Array {
  const loop = samples.slice(0, loopLength);
  const tail = samples.length - loopLength;
  for (let k = 0; k < tail; k++) {
    const share = k / tail;
    loop[k] = (samples[k] as number) * share + (samples[loopLength + k] as number) * (1 - share);
  }
  return loop;
}
