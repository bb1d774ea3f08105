// Easing curves and small timing functions shared by every animation. Times are seconds.

/** A source of uniform numbers in [0, 1), injectable so that tests can repeat a sequence. */
export type Random = () => number;

export function clamp(x: number, lo: number, hi: number): number {
  return Math.min(hi, Math.max(lo, x));
}

export function easeOut(t: number): number {
  return 1 - (1 - t) ** 3;
}

export function easeInOut(t: number): number {
  return t < 0.5 ? 4 * t ** 3 : 1 - (2 - 2 * t) ** 3 / 2;
}

/** Overshoots slightly before settling at 1. */
export function easeBack(t: number): number {
  return 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2;
}

export function progressBetween(t: number, a: number, b: number): number {
  return clamp((t - a) / (b - a), 0, 1);
}

export function smoothstep(p: number): number {
  return p * p * (3 - 2 * p);
}

/** One smooth rise and fall between a and b, 0 outside. */
export function bump(t: number, a: number, b: number): number {
  const p = progressBetween(t, a, b);
  return p > 0 && p < 1 ? Math.sin(Math.PI * p) : 0;
}

/** Frame-rate independent: after one second the remaining gap is k times the old one. */
export function approach(x: number, target: number, k: number, dt: number): number {
  return x + (target - x) * (1 - k ** dt);
}

export function randomBetween(a: number, b: number, random: Random = Math.random): number {
  return a + (b - a) * random();
}
