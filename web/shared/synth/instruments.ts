// The composer's three instrument voices. Each note is a pure function of its frequency.
import { clamp, lengthOf, SAMPLE_RATE, TWO_PI } from "./core";

/** Fades the last samples linearly to silence, so a cut note never clicks. */
function fadeEnd(samples: Float32Array, count: number): void {
  const from = Math.max(0, samples.length - count);
  for (let i = from; i < samples.length; i++) {
    samples[i] = (samples[i] as number) * ((samples.length - 1 - i) / count);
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
  const out = new Float32Array(lengthOf(3));
  const partials = BELL_PARTIALS.filter(([ratio]) => frequency * ratio < BELL_CEILING);
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    let sum = 0;
    for (const [ratio, amplitude, decay] of partials) {
      sum += Math.sin(TWO_PI * frequency * ratio * t) * amplitude * Math.exp(-decay * t);
    }
    out[i] = sum * Math.min(1, t / 0.002) * 0.42;
  }
  fadeEnd(out, 2000);
  return out;
}

const PIANO_HARMONICS = [1, 0.42, 0.22, 0.12, 0.07, 0.04] as const;
const PIANO_CEILING = 12000;

export function piano(frequency: number): Float32Array {
  const out = new Float32Array(lengthOf(3.5));
  // Lower notes ring longer.
  const ring = clamp(262 / frequency, 0.6, 1.4);
  const harmonics = PIANO_HARMONICS.map((amplitude, index) => ({ k: index + 1, amplitude })).filter(
    ({ k }) => k * frequency < PIANO_CEILING,
  );
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    let sum = 0;
    for (const { k, amplitude } of harmonics) {
      sum += Math.sin(TWO_PI * k * frequency * t) * amplitude * Math.exp((-t * (0.9 + 0.8 * k)) / ring);
    }
    // A slightly sharp second string beats slowly against the first.
    sum += 0.4 * Math.sin(TWO_PI * 1.0013 * frequency * t) * Math.exp((-1.1 * t) / ring);
    out[i] = sum * Math.min(1, t / 0.004) * 0.3;
  }
  fadeEnd(out, 4000);
  return out;
}

const PAD_RELEASE = 1.6;

/** A soft chorus of three detuned sines and an octave, held for `held` seconds then released. */
export function pad(frequency: number, held: number, attack = 1): Float32Array {
  const out = new Float32Array(lengthOf(held + PAD_RELEASE));
  for (let i = 0; i < out.length; i++) {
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
