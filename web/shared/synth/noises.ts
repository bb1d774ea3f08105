// The cat's unvoiced sounds and the interface's own: purr, eating, lapping, steps,
// a pop, a page turn and the timer's chime.
import {
  clamp,
  finish,
  lengthOf,
  noise,
  Phase,
  type Random,
  type SampleJob,
  SAMPLE_RATE,
  Smoother,
  STEP_SAMPLES,
  TWO_PI,
} from "./core";
import { bellSteps } from "./instruments";

export function purr(random: Random = Math.random): Float32Array {
  return finish(purrSteps(random));
}

export function* purrSteps(random: Random = Math.random): SampleJob {
  const out = new Float32Array(lengthOf(1.5));
  const rumble = new Smoother(0.04);
  const deeper = new Smoother(0.04);
  const pulsePhase = new Phase();
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const breathingIn = t < 0.65;
    const s = deeper.next(rumble.next(noise(random)));
    const pulse = Math.max(0, Math.sin(pulsePhase.next(breathingIn ? 24 : 27))) ** 3;
    const hum = 0.25 * Math.sin(TWO_PI * 48 * t);
    const swell = breathingIn
      ? Math.sin(Math.PI * clamp(t / 0.65))
      : t < 0.7
        ? 0
        : Math.sin(Math.PI * clamp((t - 0.7) / 0.8));
    out[i] = (9 * s + hum) * pulse * swell * (breathingIn ? 0.75 : 1) * 0.5;
  }
  return out;
}

export function nom(pitch: number, random: Random = Math.random): Float32Array {
  const length = 0.15;
  const out = new Float32Array(lengthOf(length));
  const phase = new Phase();
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const u = t / length;
    const phi = phase.next((240 - 90 * u) * pitch);
    let wave = Math.sin(phi) + 0.35 * Math.sin(2 * phi) + 0.15 * Math.sin(3 * phi);
    if (t < 0.006) wave += noise(random) * 0.6;
    out[i] = wave * Math.min(1, t / 0.008) * Math.exp(-22 * t) * 0.45;
  }
  return out;
}

export function lap(random: Random = Math.random): Float32Array {
  const out = new Float32Array(lengthOf(0.08));
  const fast = new Smoother(0.35);
  const slow = new Smoother(0.05);
  const tone = new Phase();
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const x = noise(random);
    const splash = (fast.next(x) - slow.next(x)) * 0.8;
    const lick = 0.35 * Math.sin(tone.next(1100 - 4000 * t));
    out[i] = (splash + lick) * Math.min(1, t / 0.004) * Math.exp(-55 * t) * 0.5;
  }
  return out;
}

export function step(random: Random = Math.random): Float32Array {
  const out = new Float32Array(lengthOf(0.06));
  const scuff = new Smoother(0.08);
  const tone = new Phase();
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const body = 0.6 * Math.sin(tone.next(150 - 600 * t));
    out[i] = (body + 2.2 * scuff.next(noise(random))) * Math.min(1, t / 0.004) * Math.exp(-70 * t) * 0.4;
  }
  return out;
}

export function pop(): Float32Array {
  const out = new Float32Array(lengthOf(0.1));
  const tone = new Phase();
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    out[i] = Math.sin(tone.next(620 + (900 * t) / 0.1)) * Math.min(1, t / 0.003) * Math.exp(-38 * t) * 0.5;
  }
  return out;
}

/** A refusal: two soft falling notes, a "no-no" kept short and quiet. */
export function refuse(): Float32Array {
  const out = new Float32Array(lengthOf(0.26));
  const tone = new Phase();
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const second = t >= 0.12;
    const u = second ? t - 0.12 : t;
    const pitch = second ? 247 : 330;
    out[i] = Math.sin(tone.next(pitch)) * Math.min(1, u / 0.004) * Math.exp(-22 * u) * 0.45;
  }
  return out;
}

/** A page turning: a swish of noise whose brightness rises and falls, with a paper flutter. */
export function page(random: Random = Math.random): Float32Array {
  return finish(pageSteps(random));
}

export function* pageSteps(random: Random = Math.random): SampleJob {
  const length = 0.42;
  const out = new Float32Array(lengthOf(length));
  const swish = new Smoother(0.08);
  const body = new Smoother(0.02);
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const u = t / length;
    const x = noise(random);
    swish.k = 0.08 + 0.3 * Math.sin(Math.PI * Math.min(1, 1.4 * u));
    const sound = swish.next(x) - 0.6 * body.next(x);
    const flutter = 0.75 + 0.25 * Math.sin(TWO_PI * 34 * t);
    const fade = u > 0.85 ? (1 - u) / 0.15 : 1;
    const envelope = Math.sin(Math.PI * Math.min(1, 1.15 * u)) * fade;
    out[i] = sound * flutter * envelope * 0.55;
  }
  return out;
}

const CHIME_NOTES = [
  [1046.5, 0],
  [1318.5, 0.26],
  [1568, 0.52],
] as const;

/** Three rising bells, each struck as the one before rings on. */
export function chime(): Float32Array {
  return finish(chimeSteps());
}

/** The chime a step's samples of a bell's partial at a time. */
export function* chimeSteps(): SampleJob {
  const bells: { samples: Float32Array; at: number }[] = [];
  for (const [frequency, start] of CHIME_NOTES)
    bells.push({ samples: yield* bellSteps(frequency), at: lengthOf(start) });
  const out = new Float32Array(Math.max(...bells.map(({ samples, at }) => at + samples.length)));
  for (const { samples, at } of bells) {
    const part = out.subarray(at, at + samples.length);
    for (let i = 0; i < part.length; i++) part[i] = (part[i] as number) + (samples[i] as number) * 0.8;
  }
  return out;
}
