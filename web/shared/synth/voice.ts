// The cat's voiced sounds: a small source-filter model (harmonics of a gliding
// fundamental, weighted by two formant peaks) and the five voices made with it.
import { type Breakpoints, curve, lengthOf, noise, type Random, SAMPLE_RATE, Smoother, TWO_PI } from "./core";

export interface FormantVoice {
  /** Seconds. */
  duration: number;
  /** Model pitch: scales the fundamental, and the formants by its square root. */
  pitch: number;
  /** Position 0..1 over the sound to fundamental Hz. */
  contour: Breakpoints;
  /** Position to the first and the second formant, Hz. */
  f1: Breakpoints;
  f2: Breakpoints;
  /** Amplitude pulses per second (a rolled "r"); 0 for none. */
  roll?: number;
  breath?: number;
  loudness?: number;
}

const MAX_HARMONICS = 14;
/** Half the sample rate, less a margin against aliasing. */
const HARMONIC_LIMIT = SAMPLE_RATE / 2 - 500;

export function formantVoice(voice: FormantVoice, random: Random = Math.random): Float32Array {
  const { duration, pitch, contour, f1, f2, roll = 0, breath = 0.06, loudness = 1 } = voice;
  const out = new Float32Array(lengthOf(duration));
  const formantScale = Math.sqrt(pitch);
  // Double precision for the phases: they run for tens of thousands of radians.
  const phases = new Float64Array(MAX_HARMONICS);
  const hiss = new Smoother(0.25);
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const q = t / duration;
    const f0 = curve(contour, q) * pitch * (1 + 0.012 * Math.sin(TWO_PI * 5.5 * t));
    const formant1 = curve(f1, q) * formantScale;
    const formant2 = curve(f2, q) * formantScale;
    let sum = 0;
    for (let k = 1; k <= MAX_HARMONICS; k++) {
      const f = k * f0;
      if (f > HARMONIC_LIMIT) break;
      const weight =
        Math.exp(-(((f - formant1) / 260) ** 2)) + 0.6 * Math.exp(-(((f - formant2) / 380) ** 2)) + 0.04;
      sum += (Math.sin(phases[k - 1] as number) * weight) / Math.sqrt(k);
    }
    for (let k = 1; k <= MAX_HARMONICS; k++) {
      phases[k - 1] = ((phases[k - 1] as number) + (TWO_PI * k * f0) / SAMPLE_RATE) % TWO_PI;
    }
    sum += hiss.next(noise(random)) * breath;
    let envelope =
      Math.min(1, t / 0.05) *
      Math.min(1, (duration - t) / 0.16) *
      (0.55 + 0.45 * Math.sin(Math.PI * Math.min(1, 1.6 * q)));
    if (roll > 0) envelope *= 0.55 + 0.45 * Math.abs(Math.sin(Math.PI * roll * t));
    out[i] = sum * envelope * 0.32 * loudness;
  }
  return out;
}

export function meow(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(
    {
      duration: 0.62,
      pitch,
      contour: [
        [0, 430],
        [0.18, 720],
        [0.45, 660],
        [1, 390],
      ],
      f1: [
        [0, 320],
        [0.25, 780],
        [0.6, 700],
        [1, 420],
      ],
      f2: [
        [0, 1900],
        [0.25, 1700],
        [0.6, 1100],
        [1, 800],
      ],
    },
    random,
  );
}

export function mew(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(
    {
      duration: 0.42,
      pitch: 1.2 * pitch,
      contour: [
        [0, 560],
        [0.3, 760],
        [1, 470],
      ],
      f1: [
        [0, 360],
        [0.4, 700],
        [1, 450],
      ],
      f2: [
        [0, 2100],
        [0.4, 1500],
        [1, 900],
      ],
      loudness: 0.75,
    },
    random,
  );
}

export function trill(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(
    {
      duration: 0.4,
      pitch,
      contour: [
        [0, 480],
        [1, 760],
      ],
      f1: [
        [0, 400],
        [1, 650],
      ],
      f2: [
        [0, 1600],
        [1, 1400],
      ],
      roll: 28,
    },
    random,
  );
}

export function yawn(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(
    {
      duration: 0.95,
      pitch: 0.8 * pitch,
      contour: [
        [0, 520],
        [0.3, 560],
        [1, 240],
      ],
      f1: [
        [0, 750],
        [0.5, 800],
        [1, 400],
      ],
      f2: [
        [0, 1300],
        [0.5, 1100],
        [1, 700],
      ],
      breath: 0.35,
      loudness: 0.7,
    },
    random,
  );
}

export function growl(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(
    {
      duration: 0.8,
      pitch: 0.5 * pitch,
      contour: [
        [0, 300],
        [1, 260],
      ],
      f1: [
        [0, 500],
        [1, 450],
      ],
      f2: [
        [0, 900],
        [1, 800],
      ],
      roll: 30,
      breath: 0.5,
      loudness: 0.8,
    },
    random,
  );
}
