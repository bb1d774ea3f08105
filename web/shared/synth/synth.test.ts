import { describe, expect, it } from "vitest";
import {
  foldLoopTail,
  LOOP_TAIL,
  normalizePeak,
  type Random,
  SAMPLE_RATE,
  type SampleJob,
  STEP_SAMPLES,
} from "./core";
import * as synth from "./index";

/** A small seeded generator, so random sounds repeat exactly between runs. */
function seeded(seed: number): Random {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let x = state;
    x = Math.imul(x ^ (x >>> 15), x | 1);
    x ^= x + Math.imul(x ^ (x >>> 7), x | 61);
    return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
  };
}

const silentNoise: Random = () => 0.5;
const samplesOf = (seconds: number) => Math.floor(seconds * SAMPLE_RATE);

/** Runs a job to its end: its samples and the steps it took. */
function runCounting(job: SampleJob): { count: number; result: Float32Array } {
  for (let count = 1; ; count++) {
    const next = job.next();
    if (next.done) return { count, result: next.value };
  }
}

function rms(samples: Float32Array, from = 0, to = samples.length): number {
  let sum = 0;
  for (let i = from; i < to; i++) sum += (samples[i] as number) ** 2;
  return Math.sqrt(sum / (to - from));
}

function peakOf(samples: Float32Array): number {
  return samples.reduce((largest, x) => Math.max(largest, Math.abs(x)), 0);
}

/** Amplitude of one frequency over a span (a single-bin Fourier transform). */
function amplitudeAt(samples: Float32Array, frequency: number, from: number, length: number): number {
  let re = 0;
  let im = 0;
  for (let i = 0; i < length; i++) {
    const angle = (2 * Math.PI * frequency * i) / SAMPLE_RATE;
    const hann = 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / length);
    re += (samples[from + i] as number) * hann * Math.cos(angle);
    im += (samples[from + i] as number) * hann * Math.sin(angle);
  }
  return (4 * Math.hypot(re, im)) / length;
}

/** The fundamental around a sample: the first strong peak of the autocorrelation. */
function fundamentalAt(samples: Float32Array, centre: number): number {
  const size = 2048;
  const from = centre - size / 2;
  const correlation = (lag: number) => {
    let sum = 0;
    for (let i = 0; i < size; i++) sum += (samples[from + i] as number) * (samples[from + i + lag] as number);
    return sum;
  };
  const lags = Array.from({ length: 300 }, (_, lag) => (lag < 29 ? 0 : correlation(lag)));
  const best = Math.max(...lags);
  const at = (lag: number) => lags[lag] ?? 0;
  const lag = lags.findIndex((r, i) => r >= 0.85 * best && r >= at(i - 1) && r >= at(i + 1));
  // The true peak lies between samples: a parabola through three points finds it.
  const [a, b, c] = [at(lag - 1), at(lag), at(lag + 1)];
  return SAMPLE_RATE / (lag + (0.5 * (a - c)) / (a - 2 * b + c));
}

describe("every generator", () => {
  const random = seeded(7);
  // [name, buffer, seconds]
  const cases: [string, () => Float32Array, number][] = [
    ["meow", () => synth.meow(1, random), 0.62],
    ["meow at kitten pitch", () => synth.meow(1.3, random), 0.62],
    ["mew", () => synth.mew(1.12, random), 0.42],
    ["trill", () => synth.trill(1, random), 0.4],
    ["yawn", () => synth.yawn(1.3, random), 0.95],
    ["growl", () => synth.growl(1, random), 0.8],
    ["purr", () => synth.purr(random), 1.5],
    ["nom", () => synth.nom(1.3, random), 0.15],
    ["lap", () => synth.lap(random), 0.08],
    ["step", () => synth.step(random), 0.06],
    ["pop", () => synth.pop(), 0.1],
    ["page", () => synth.page(random), 0.42],
    ["dig", () => synth.dig(random), 0.3],
    ["scratch", () => synth.scratch(random), 0.36],
    ["bounce", () => synth.bounce(random), 0.75],
    ["thud", () => synth.thud(random), 0.16],
    ["sneeze", () => synth.sneeze(random), 0.5],
    ["thunder", () => synth.thunder(random), 4.2],
    ["bell", () => synth.bell(880), 3],
    ["piano", () => synth.piano(262), 3.5],
    ["pad", () => synth.pad(220, 2), 3.6],
  ];

  it.each(cases)("%s is its length, finite and within full scale", (_name, make, seconds) => {
    const samples = make();
    expect(samples).toBeInstanceOf(Float32Array);
    expect(samples.length).toBe(samplesOf(seconds));
    expect(samples.every((x) => Number.isFinite(x) && Math.abs(x) <= 1)).toBe(true);
    expect(rms(samples)).toBeGreaterThan(0.001);
  });

  it("the chime lasts until its third bell has rung out", () => {
    expect(synth.chime().length).toBe(samplesOf(0.52) + samplesOf(3));
  });

  it("draws new random numbers on every call, and nothing else", () => {
    expect(synth.dig(seeded(1))).toEqual(synth.dig(seeded(1)));
    expect(synth.dig(seeded(1))).not.toEqual(synth.dig(seeded(2)));
    expect(synth.meow(1)).not.toEqual(synth.meow(1));
  });

  it.each([
    ["thud", 0.7, () => synth.thud(random)],
    ["sneeze", 0.7, () => synth.sneeze(random)],
    ["thunder", 0.85, () => synth.thunder(random)],
    ["scratch", 0.8, () => synth.scratch(random)],
  ] as const)("%s is peak-normalised to %s", (_name, peak, make) => {
    expect(peakOf(make())).toBeCloseTo(peak, 5);
  });
});

describe("generators made in steps", () => {
  type Row = [string, (random: Random) => SampleJob, (random: Random) => Float32Array, number];
  // The job, the same generator at once, and the fewest steps its length allows.
  const row = (name: string, job: Row[1], whole: Row[2], seconds: number): Row => [
    name,
    job,
    whole,
    Math.ceil(samplesOf(seconds) / STEP_SAMPLES),
  ];
  const cases: Row[] = [
    row(
      "meow",
      (r) => synth.formantVoiceSteps(synth.meowVoice(1.3), r),
      (r) => synth.meow(1.3, r),
      0.62,
    ),
    row(
      "growl",
      (r) => synth.formantVoiceSteps(synth.growlVoice(1), r),
      (r) => synth.growl(1, r),
      0.8,
    ),
    row("purr", synth.purrSteps, synth.purr, 1.5),
    row("thunder", synth.thunderSteps, synth.thunder, 4.2),
    row("dig", synth.digSteps, synth.dig, 0.3),
    row("scratch", synth.scratchSteps, synth.scratch, 0.36),
    row("sneeze", synth.sneezeSteps, synth.sneeze, 0.5),
    row("page", synth.pageSteps, synth.page, 0.42),
  ];

  it.each(cases)(
    "%s makes the same sound, no more than a step's samples at a time",
    (_n, job, whole, fewest) => {
      const { count, result } = runCounting(job(seeded(5)));
      expect(count).toBeGreaterThanOrEqual(fewest);
      expect(result).toEqual(whole(seeded(5)));
    },
  );

  // The ambient loops and the music's voices are made in the page's spare time.
  it.each([
    ["pad", () => synth.padSteps(220, 2), 3.6],
    ["rain loop", () => synth.rainLoopSteps(seeded(1)), 8],
    ["birds loop", () => synth.birdsLoopSteps(seeded(1)), 14],
    ["fire loop", () => synth.fireLoopSteps(seeded(1)), 7],
    ["tv loop", () => synth.tvLoopSteps(seeded(1)), 5],
  ] as const)(
    "the %s is made no more than a step's samples at a time",
    (_n, job, seconds) => {
      const { count, result } = runCounting(job());
      expect(result.length).toBe(samplesOf(seconds));
      expect(count).toBeGreaterThanOrEqual(Math.ceil(samplesOf(seconds) / STEP_SAMPLES));
    },
    30_000,
  );

  // A first note runs before the engine has compiled the partials' loop: no step may hold a whole one.
  it.each([
    ["piano", () => synth.pianoSteps(261.63), () => synth.piano(261.63), 7, 3.5],
    ["bell", () => synth.bellSteps(1046.5), () => synth.bell(1046.5), 4, 3],
    // Three bells of four partials.
    ["chime", () => synth.chimeSteps(), () => synth.chime(), 12, 3],
  ] as const)(
    "the %s makes a step's samples of a partial at a time, and the same sound as at once",
    (_n, job, whole, partials, seconds) => {
      const { count, result } = runCounting(job());
      expect(count).toBeGreaterThanOrEqual(partials * Math.floor(samplesOf(seconds) / STEP_SAMPLES));
      expect(result).toEqual(whole());
    },
  );
});

describe("the formant voice", () => {
  it("scales a meow's fundamental by its pitch and keeps its length", () => {
    const adult = synth.meow(1, silentNoise);
    const kitten = synth.meow(1.3, silentNoise);
    expect(kitten.length).toBe(adult.length);
    for (const position of [0.3, 0.5, 0.7]) {
      const at = Math.floor(position * adult.length);
      expect(fundamentalAt(kitten, at) / fundamentalAt(adult, at)).toBeCloseTo(1.3, 1);
    }
  });

  it("moves the formants by the square root of the pitch", () => {
    // Pitch 4 over a 100 Hz contour sounds the same 400 Hz as pitch 1 over 400 Hz; with
    // formants at 600 Hz × √4 against 1200 Hz × √1, the two voices must be one sound.
    const flat = (value: number) => [[0, value]] as const;
    const voice = (pitch: number, f0: number, f1: number, f2: number) =>
      synth.formantVoice(
        { duration: 0.3, pitch, contour: flat(f0), f1: flat(f1), f2: flat(f2) },
        silentNoise,
      );
    const base = voice(1, 400, 1200, 2000);
    const scaled = voice(4, 100, 600, 1000);
    const wrong = voice(4, 100, 300, 500);
    const difference = (x: Float32Array, y: Float32Array) => peakOf(x.map((v, i) => v - (y[i] ?? 0)));
    expect(difference(base, scaled)).toBeLessThan(1e-4);
    expect(difference(base, wrong)).toBeGreaterThan(0.01);
  });

  it("gives a mew the model pitch 1.2 times its argument", () => {
    const mew = synth.mew(1, silentNoise);
    // At 30 % the contour peaks at 760 Hz.
    const at = Math.floor(0.3 * mew.length);
    expect(fundamentalAt(mew, at) / (760 * 1.2)).toBeCloseTo(1, 1);
  });
});

describe("instruments", () => {
  const span = 8192;
  it.each([
    ["bell at 4000 Hz leaves out its fourth partial", () => synth.bell(4000), 4000 * 5.4, false],
    ["bell at 2900 Hz keeps its fourth partial", () => synth.bell(2900), 2900 * 5.4, true],
    ["piano at 3000 Hz keeps its third harmonic", () => synth.piano(3000), 9000, true],
    ["piano at 3000 Hz leaves out its fourth harmonic", () => synth.piano(3000), 12000, false],
  ] as const)("%s", (_name, make, frequency, present) => {
    const amplitude = amplitudeAt(make(), frequency, 200, span);
    if (present) expect(amplitude).toBeGreaterThan(0.001);
    else expect(amplitude).toBeLessThan(0.0001);
  });

  it("a pad for a 2 s hold is 3.6 s long and silent at its end", () => {
    const pad = synth.pad(330, 2);
    expect(pad.length).toBe(samplesOf(3.6));
    expect(Math.abs(pad[pad.length - 1] as number)).toBeLessThan(1e-3);
    expect(rms(pad, pad.length - 200)).toBeLessThan(1e-3);
    expect(rms(pad, samplesOf(1.5), samplesOf(2))).toBeGreaterThan(0.1);
  });

  it("bell and piano end in silence", () => {
    for (const note of [synth.bell(523), synth.piano(131)])
      expect(Math.abs(note[note.length - 1] as number)).toBe(0);
  });
});

describe("ambient loops", () => {
  it.each([
    ["rain", synth.rainLoop, 8, 0.15],
    ["birds", synth.birdsLoop, 14, 0.06],
    ["fire", synth.fireLoop, 7, 0.12],
    ["tv", synth.tvLoop, 5, 0.1],
  ] as const)(
    "%s is exactly its loop, at its loudness, and wraps without a jump",
    (_n, make, seconds, level) => {
      const loop = make(seeded(seconds));
      expect(loop.length).toBe(samplesOf(seconds));
      expect(rms(loop)).toBeCloseTo(level, 3);
      let steps = 0;
      for (let i = 1; i < loop.length; i++) steps += ((loop[i] as number) - (loop[i - 1] as number)) ** 2;
      const typicalStep = Math.sqrt(steps / (loop.length - 1));
      const wrap = Math.abs((loop[0] as number) - (loop[loop.length - 1] as number));
      expect(wrap).toBeLessThan(3 * typicalStep);
    },
  );

  it("the fold blends the tail into the head so the end runs on into the start", () => {
    // A tone whose loop length is not a whole number of cycles: cut plainly, it would click.
    const loopLength = 30000;
    const tone = Float32Array.from({ length: loopLength + LOOP_TAIL }, (_, i) => Math.sin(i * 0.01));
    const loop = foldLoopTail(tone, loopLength);
    expect(loop.length).toBe(loopLength);
    expect(loop[0]).toBeCloseTo(Math.sin(loopLength * 0.01), 6);
    expect(Math.abs((loop[0] as number) - (loop[loopLength - 1] as number))).toBeLessThan(0.011);
    expect(loop[loopLength - 1]).toBe(tone[loopLength - 1]);
  });
});

describe("normalisation", () => {
  it("leaves silence unchanged", () => {
    expect(normalizePeak(new Float32Array(4))).toEqual(new Float32Array(4));
  });
});
