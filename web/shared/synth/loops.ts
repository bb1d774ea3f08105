// Ambient loops for the rooms. Each is made a loop tail longer than its loop, folded
// so its end runs on into its start, and levelled to a fixed loudness.
import {
  BandFilter,
  foldLoopTail,
  lengthOf,
  LOOP_TAIL,
  mixGrain,
  mixInto,
  noise,
  normalizeRmsSteps,
  Phase,
  rand,
  randint,
  type Random,
  SAMPLE_RATE,
  type SampleJob,
  Smoother,
  STEP_SAMPLES,
  TWO_PI,
  finish,
} from "./core";

type Fill = (out: Float32Array) => Generator<void, void, void>;

/** A loop made in steps: `fill` yields every few thousand samples, so it may be spread over idle time. */
function* seamless(loopSeconds: number, rms: number, fill: Fill): SampleJob {
  const loopLength = lengthOf(loopSeconds);
  const out = new Float32Array(loopLength + LOOP_TAIL);
  yield* fill(out);
  const loop = foldLoopTail(out, loopLength);
  yield;
  return yield* normalizeRmsSteps(loop, rms);
}

/** Whether sample i ends a step. */
const stepEnds = (i: number) => i % STEP_SAMPLES === STEP_SAMPLES - 1;

export function rainLoop(random: Random = Math.random): Float32Array {
  return finish(rainLoopSteps(random));
}

export function rainLoopSteps(random: Random = Math.random): SampleJob {
  return seamless(8, 0.15, function* (out) {
    const patter = new BandFilter(400, 3000);
    for (let i = 0; i < out.length; i++) {
      if (stepEnds(i)) yield;
      const t = i / SAMPLE_RATE;
      out[i] = patter.next(noise(random)) * 0.4 * (0.85 + 0.15 * Math.sin((TWO_PI * t) / 8));
    }
    const dropLength = lengthOf(0.006);
    for (let n = 0; n < 560; n++) {
      if (n % 40 === 39) yield;
      const start = Math.floor(random() * out.length);
      const frequency = rand(random, 1800, 5200);
      const amplitude = rand(random, 0.05, 0.3);
      for (let i = 0; i < dropLength; i++) {
        const t = i / SAMPLE_RATE;
        mixInto(out, start + i, Math.sin(TWO_PI * frequency * t) * amplitude * Math.exp(-700 * t));
      }
    }
  });
}

export function birdsLoop(random: Random = Math.random): Float32Array {
  return finish(birdsLoopSteps(random));
}

export function birdsLoopSteps(random: Random = Math.random): SampleJob {
  return seamless(14, 0.06, function* (out) {
    const bed = new BandFilter(200, 1200);
    for (let i = 0; i < out.length; i++) {
      if (stepEnds(i)) yield;
      out[i] = bed.next(noise(random)) * 0.015;
    }
    let start = rand(random, 0.3, 1.2);
    while (start < 13) {
      yield;
      const base = rand(random, 2600, 4200);
      const chirps = randint(random, 2, 5);
      const direction = random() < 0.5 ? 1 : -1;
      let at = start;
      for (let c = 0; c < chirps; c++) {
        const duration = rand(random, 0.05, 0.11);
        at = chirp(out, at, duration, base, direction * rand(random, 500, 1400), rand(random, 0.15, 0.3));
        if (c < chirps - 1) at += rand(random, 0.03, 0.09);
      }
      start = at + rand(random, 1.2, 3.5);
    }
  });
}

/** Mixes one chirp in at `at` seconds and returns the time it ends. */
function chirp(
  out: Float32Array,
  at: number,
  duration: number,
  base: number,
  sweep: number,
  amplitude: number,
): number {
  const start = lengthOf(at);
  const length = lengthOf(duration);
  const phase = new Phase();
  for (let i = 0; i < length; i++) {
    const t = i / SAMPLE_RATE;
    const position = i / length;
    const frequency = base + sweep * position + 160 * Math.sin(TWO_PI * 42 * t);
    mixInto(out, start + i, Math.sin(phase.next(frequency)) * amplitude * Math.sin(Math.PI * position));
  }
  return at + duration;
}

export function fireLoop(random: Random = Math.random): Float32Array {
  return finish(fireLoopSteps(random));
}

export function fireLoopSteps(random: Random = Math.random): SampleJob {
  return seamless(7, 0.12, function* (out) {
    const rumble = new Smoother(0.02);
    const deeper = new Smoother(0.02);
    const hiss = new BandFilter(1200, 5000);
    for (let i = 0; i < out.length; i++) {
      if (stepEnds(i)) yield;
      const t = i / SAMPLE_RATE;
      const breathing = 0.75 + 0.25 * Math.sin((TWO_PI * t) / 3.5) * Math.sin((TWO_PI * t) / 7);
      out[i] = deeper.next(rumble.next(noise(random))) * 5 * breathing + hiss.next(noise(random)) * 0.02;
    }
    for (let n = 0; n < 49; n++) {
      if (n % 10 === 9) yield;
      const start = Math.floor(random() * out.length);
      const big = random() < 0.15;
      const seconds = big ? rand(random, 0.006, 0.014) : rand(random, 0.0015, 0.005);
      const amplitude = big ? rand(random, 0.5, 0.9) : rand(random, 0.15, 0.5);
      const filter = big ? new BandFilter(600, 5000) : new BandFilter(1500, 8000);
      mixGrain(out, start, Math.max(1, lengthOf(seconds)), amplitude, 4, filter, random);
    }
  });
}

export function tvLoop(random: Random = Math.random): Float32Array {
  return finish(tvLoopSteps(random));
}

export function tvLoopSteps(random: Random = Math.random): SampleJob {
  return seamless(5, 0.1, function* (out) {
    const hiss = new BandFilter(2000, 9000);
    for (let i = 0; i < out.length; i++) {
      if (stepEnds(i)) yield;
      const t = i / SAMPLE_RATE;
      const chatter = hiss.next(noise(random)) * 0.5 * (0.8 + 0.2 * Math.sin((TWO_PI * t) / 2.5));
      const mains = 0.04 * Math.sin(TWO_PI * 60 * t) + 0.02 * Math.sin(TWO_PI * 120 * t);
      out[i] = chatter + mains;
    }
  });
}
