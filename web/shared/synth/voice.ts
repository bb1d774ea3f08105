// The cat's voiced sounds: a small source-filter model (harmonics of a gliding
// fundamental, weighted by two formant peaks) and the five voices made with it.
import {
  type Breakpoints,
  curve,
  finish,
  lengthOf,
  noise,
  type Random,
  type SampleJob,
  SAMPLE_RATE,
  Smoother,
  STEP_SAMPLES,
  TWO_PI,
} from "./core";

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
const F1_WIDTH = 260;
const F2_WIDTH = 380;
/** Beyond four widths a formant's weight is below 1e-7: not worth an exponential. */
const REACH = 4;
const HARMONIC_SCALE = Float64Array.from({ length: MAX_HARMONICS + 1 }, (_, k) => (k ? 1 / Math.sqrt(k) : 0));

/** How strongly the vocal tract passes a harmonic at f Hz, with formants at f1 and f2. */
function formantWeight(f: number, f1: number, f2: number): number {
  const d1 = (f - f1) / F1_WIDTH;
  const d2 = (f - f2) / F2_WIDTH;
  return (
    0.04 +
    (Math.abs(d1) < REACH ? Math.exp(-d1 * d1) : 0) +
    (Math.abs(d2) < REACH ? 0.6 * Math.exp(-d2 * d2) : 0)
  );
}

export function formantVoice(voice: FormantVoice, random: Random = Math.random): Float32Array {
  return finish(formantVoiceSteps(voice, random));
}

export function* formantVoiceSteps(voice: FormantVoice, random: Random = Math.random): SampleJob {
  const { duration, pitch, contour, f1, f2, roll = 0, breath = 0.06, loudness = 1 } = voice;
  const out = new Float32Array(lengthOf(duration));
  const formantScale = Math.sqrt(pitch);
  const hiss = new Smoother(0.25);
  // Every harmonic's phase starts at 0 and advances k times as fast as the fundamental's,
  // so harmonic k's phase is k times the fundamental's: one phase, kept in double precision,
  // and sin(kφ) by the Chebyshev recurrence instead of fourteen sines.
  let phase = 0;
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const q = t / duration;
    const f0 = curve(contour, q) * pitch * (1 + 0.012 * Math.sin(TWO_PI * 5.5 * t));
    const formant1 = curve(f1, q) * formantScale;
    const formant2 = curve(f2, q) * formantScale;
    const twiceCos = 2 * Math.cos(phase);
    let below = 0;
    let sine = Math.sin(phase);
    let sum = 0;
    for (let k = 1; k <= MAX_HARMONICS; k++) {
      const f = k * f0;
      if (f > HARMONIC_LIMIT) break;
      sum += sine * formantWeight(f, formant1, formant2) * (HARMONIC_SCALE[k] as number);
      const above = twiceCos * sine - below;
      below = sine;
      sine = above;
    }
    phase = (phase + (TWO_PI * f0) / SAMPLE_RATE) % TWO_PI;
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
  return formantVoice(meowVoice(pitch), random);
}

export function meowVoice(pitch: number): FormantVoice {
  return {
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
  };
}

export function mew(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(mewVoice(pitch), random);
}

export function mewVoice(pitch: number): FormantVoice {
  return {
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
  };
}

export function trill(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(trillVoice(pitch), random);
}

export function trillVoice(pitch: number): FormantVoice {
  return {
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
  };
}

export function yawn(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(yawnVoice(pitch), random);
}

export function yawnVoice(pitch: number): FormantVoice {
  return {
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
  };
}

export function growl(pitch: number, random: Random = Math.random): Float32Array {
  return formantVoice(growlVoice(pitch), random);
}

export function growlVoice(pitch: number): FormantVoice {
  return {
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
  };
}
