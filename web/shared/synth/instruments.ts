// The composer's three instrument voices. Each note is a pure function of its frequency.
import { clamp, finish, lengthOf, SAMPLE_RATE, STEP_SAMPLES, TWO_PI } from "./core";

/** Fades the last samples linearly to silence, so a cut note never clicks. */
function fadeEnd(samples: Float32Array, count: number): void {
  const from = Math.max(0, samples.length - count);
  for (let i = from; i < samples.length; i++) {
    samples[i] = (samples[i] as number) * ((samples.length - 1 - i) / count);
  }
}

/**
 * Turns a shrinking phasor [re, im, cos step, sin step] over out[from..to), adding its imaginary
 * part: a decaying sine without a sine or an exponential per sample. A plain function, so the
 * engine compiles its loop, called a step's samples at a time by the generators below.
 */
function spin(out: Float32Array, from: number, to: number, phasor: Float64Array): void {
  let re = phasor[0] as number;
  let im = phasor[1] as number;
  const cosStep = phasor[2] as number;
  const sinStep = phasor[3] as number;
  // Plain locals: an array per sample for the swap costs WebKitGTK's engine an allocation each.
  for (let i = from; i < to; i++) {
    out[i] = (out[i] as number) + im;
    const nextRe = re * cosStep - im * sinStep;
    im = re * sinStep + im * cosStep;
    re = nextRe;
  }
  phasor[0] = re;
  phasor[1] = im;
}

/**
 * Adds amplitude × e^(−decay t) × sin(2π f t) into a buffer, a step's samples at a time: a first
 * note runs before the engine has compiled the loop, and a whole partial then held the page for
 * tens of milliseconds. In double precision the phasor drifts by far less than a 32-bit sample
 * can show.
 */
function* addDecayingSine(
  out: Float32Array,
  frequency: number,
  amplitude: number,
  decay: number,
): Generator<void, void, void> {
  const step = (TWO_PI * frequency) / SAMPLE_RATE;
  const shrink = Math.exp(-decay / SAMPLE_RATE);
  const phasor = Float64Array.of(amplitude, 0, Math.cos(step) * shrink, Math.sin(step) * shrink);
  for (let from = 0; from < out.length; from += STEP_SAMPLES) {
    if (from > 0) yield;
    spin(out, from, Math.min(out.length, from + STEP_SAMPLES), phasor);
  }
}

/** Scales out[from..to) to a level with a linear onset over its first `attack` seconds. */
function scaleWithOnset(out: Float32Array, from: number, to: number, attack: number, level: number): void {
  for (let i = from; i < to; i++) out[i] = (out[i] as number) * Math.min(1, i / SAMPLE_RATE / attack) * level;
}

/** A note brought to its level with a short onset, a step's samples at a time. */
function* shape(out: Float32Array, attack: number, level: number): Generator<void, void, void> {
  for (let from = 0; from < out.length; from += STEP_SAMPLES) {
    if (from > 0) yield;
    scaleWithOnset(out, from, Math.min(out.length, from + STEP_SAMPLES), attack, level);
  }
}

// [ratio, amplitude, decay per second]
const BELL_PARTIALS = [
  [1, 1, 1.5],
  [2, 0.3, 3.2],
  [3, 0.1, 6],
  [5.4, 0.07, 16],
] as const;
const BELL_CEILING = 16000;

export function bell(frequency: number): Float32Array {
  return finish(bellSteps(frequency));
}

/** The bell a partial a step. */
export function* bellSteps(frequency: number): Generator<void, Float32Array, void> {
  const out = new Float32Array(lengthOf(3));
  for (const [ratio, amplitude, decay] of BELL_PARTIALS) {
    if (frequency * ratio < BELL_CEILING) yield* addDecayingSine(out, frequency * ratio, amplitude, decay);
    yield;
  }
  yield* shape(out, 0.002, 0.42);
  fadeEnd(out, 2000);
  return out;
}

const PIANO_HARMONICS = [1, 0.42, 0.22, 0.12, 0.07, 0.04] as const;
const PIANO_CEILING = 12000;

export function piano(frequency: number): Float32Array {
  return finish(pianoSteps(frequency));
}

/** The piano a string partial a step. */
export function* pianoSteps(frequency: number): Generator<void, Float32Array, void> {
  const out = new Float32Array(lengthOf(3.5));
  // Lower notes ring longer.
  const ring = clamp(262 / frequency, 0.6, 1.4);
  for (const [index, amplitude] of PIANO_HARMONICS.entries()) {
    const k = index + 1;
    if (k * frequency < PIANO_CEILING)
      yield* addDecayingSine(out, k * frequency, amplitude, (0.9 + 0.8 * k) / ring);
    yield;
  }
  // A slightly sharp second string beats slowly against the first.
  yield* addDecayingSine(out, 1.0013 * frequency, 0.4, 1.1 / ring);
  yield;
  yield* shape(out, 0.004, 0.3);
  fadeEnd(out, 4000);
  return out;
}

const PAD_RELEASE = 1.6;

/** A soft chorus of three detuned sines and an octave, held for `held` seconds then released. */
export function pad(frequency: number, held: number, attack = 1): Float32Array {
  return finish(padSteps(frequency, held, attack));
}

/** The pad a few thousand samples a step. */
export function* padSteps(frequency: number, held: number, attack = 1): Generator<void, Float32Array, void> {
  const out = new Float32Array(lengthOf(held + PAD_RELEASE));
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const phi = TWO_PI * frequency * t;
    const wave = Math.sin(phi) + Math.sin(1.003 * phi) + Math.sin(0.997 * phi) + 0.25 * Math.sin(2 * phi);
    const release = t > held ? clamp(1 - (t - held) / PAD_RELEASE) : 1;
    const swell = 0.85 + 0.15 * Math.sin(TWO_PI * 0.23 * t);
    const rise = attack > 0 ? Math.min(1, t / attack) : 1;
    out[i] = wave * rise * release * swell * 0.12;
  }
  return out;
}
