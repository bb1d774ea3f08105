// Noisy effects: digging, scratching, a bouncing ball, a landing, a sneeze and thunder.
// Each ends peak-normalised, so their gains in the player set their loudness.
import {
  BandFilter,
  finish,
  lengthOf,
  mixGrain,
  mixInto,
  noise,
  normalizePeak,
  Phase,
  rand,
  type Random,
  type SampleJob,
  SAMPLE_RATE,
  Smoother,
  STEP_SAMPLES,
} from "./core";

export function dig(random: Random = Math.random): Float32Array {
  return finish(digSteps(random));
}

export function* digSteps(random: Random = Math.random): SampleJob {
  const out = new Float32Array(lengthOf(0.3));
  const soil = new BandFilter(1500, 6500);
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    out[i] = soil.next(noise(random)) * 0.25 * Math.sin((Math.PI * i) / out.length);
  }
  for (let n = 0; n < 70; n++) {
    if (n % 10 === 9) yield;
    // Grains crowd towards the end, as the paw speeds up.
    const start = Math.floor(out.length * random() ** 0.9);
    const length = Math.max(1, Math.floor(rand(random, 0.001, 0.003) * SAMPLE_RATE));
    mixGrain(out, start, length, rand(random, 0.2, 0.9), 3, new BandFilter(2000, 7000), random);
  }
  return normalizePeak(out);
}

const SCRATCH_STROKES = [
  { start: 0, strength: 1 },
  { start: 0.19, strength: 0.75 },
] as const;
const STROKE_LENGTH = 0.15;

export function scratch(random: Random = Math.random): Float32Array {
  return finish(scratchSteps(random));
}

export function* scratchSteps(random: Random = Math.random): SampleJob {
  const out = new Float32Array(lengthOf(0.36));
  const filter = new BandFilter(700, 4200);
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const stroke = SCRATCH_STROKES.find(({ start }) => t >= start && t < start + STROKE_LENGTH);
    const filtered = filter.next(stroke ? noise(random) : 0);
    if (!stroke) continue;
    const s = (t - stroke.start) / STROKE_LENGTH;
    const rasp = 0.45 + 0.55 * Math.abs(Math.sin(2 * Math.PI * rand(random, 52, 60) * t));
    out[i] = filtered * Math.sin(Math.PI * Math.min(1, 1.3 * s)) * rasp * stroke.strength;
  }
  return normalizePeak(out);
}

const KNOCKS = [
  { at: 0, strength: 1 },
  { at: 0.21, strength: 0.45 },
  { at: 0.34, strength: 0.2 },
] as const;

export function bounce(random: Random = Math.random): Float32Array {
  return finish(bounceSteps(random));
}

export function* bounceSteps(random: Random = Math.random): SampleJob {
  const out = new Float32Array(lengthOf(0.75));
  const knockLength = lengthOf(0.12);
  for (const { at, strength } of KNOCKS) {
    const start = lengthOf(at);
    const tone = new Phase();
    const body = new Smoother(0.08);
    for (let i = 0; i < knockLength; i++) {
      if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
      const t = i / SAMPLE_RATE;
      const knock = Math.sin(tone.next(150 - 300 * t)) * 0.8 + body.next(noise(random)) * 1.6;
      mixInto(out, start + i, knock * Math.min(1, t / 0.003) * Math.exp(-38 * t) * strength);
    }
  }
  const rollStart = lengthOf(0.4);
  const roll = new Smoother(0.03);
  for (let i = rollStart; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = (i - rollStart) / SAMPLE_RATE;
    const level =
      2.2 * (0.7 + 0.3 * Math.sin(2 * Math.PI * 9 * t)) * Math.exp(-6 * t) * Math.min(1, t / 0.05);
    mixInto(out, i, roll.next(noise(random)) * level);
  }
  return normalizePeak(out);
}

export function thud(random: Random = Math.random): Float32Array {
  const out = new Float32Array(lengthOf(0.16));
  const tone = new Phase();
  const body = new Smoother(0.06);
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    const sound = Math.sin(tone.next(95 - 180 * t)) + 2.5 * body.next(noise(random));
    out[i] = sound * Math.min(1, t / 0.004) * Math.exp(-30 * t);
  }
  return normalizePeak(out, 0.7);
}

export function sneeze(random: Random = Math.random): Float32Array {
  return finish(sneezeSteps(random));
}

export function* sneezeSteps(random: Random = Math.random): SampleJob {
  const out = new Float32Array(lengthOf(0.5));
  const inhale = new BandFilter(600, 2400);
  const burst = new BandFilter(2200, 9000);
  const tone = new Phase();
  const burstStart = 0.27;
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    if (t < 0.2) {
      out[i] = inhale.next(noise(random)) * 0.25 * (t / 0.2) ** 2;
    } else if (t >= burstStart) {
      const s = t - burstStart;
      const hiss = burst.next(noise(random)) * Math.min(1, s / 0.002) * Math.exp(-26 * s);
      const voice = Math.sin(tone.next(900 - 900 * s)) * 0.18 * Math.exp(-40 * s);
      out[i] = hiss + voice;
    }
  }
  return normalizePeak(out, 0.7);
}

export function thunder(random: Random = Math.random): Float32Array {
  return finish(thunderSteps(random));
}

export function* thunderSteps(random: Random = Math.random): SampleJob {
  const length = 4.2;
  const out = new Float32Array(lengthOf(length));
  const rolls = [0, 1, 2, 3].map((k) => ({ centre: 0.25 + k * rand(random, 0.45, 0.8), strength: 0.7 ** k }));
  const rumble = new Smoother(0.012);
  const deeper = new Smoother(0.012);
  const crack = new BandFilter(300, 3000);
  for (let i = 0; i < out.length; i++) {
    if (i % STEP_SAMPLES === STEP_SAMPLES - 1) yield;
    const t = i / SAMPLE_RATE;
    const deep = deeper.next(rumble.next(noise(random)));
    let level = 0.5 * Math.exp(-0.9 * t);
    for (const { centre, strength } of rolls) level += strength * Math.exp(-(((t - centre) / 0.35) ** 2));
    const fade = Math.min(1, (length - t) / 0.8);
    out[i] = deep * 14 * level * fade;
    if (t < 0.25) out[i] = (out[i] as number) + crack.next(noise(random)) * 0.35 * Math.exp(-14 * t);
  }
  return normalizePeak(out, 0.85);
}
