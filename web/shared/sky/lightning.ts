// A storm flashes on a schedule that depends only on the wall clock, so every
// view drawn at the same moment shows the same flash.
const WINDOW_S = 9;

/** The 9-second window that t falls in; one double flash per window. */
export function lightningKey(t: number): number {
  return Math.floor(t / WINDOW_S);
}

/** Flash brightness at t seconds: 0, 0.6 or 1. */
export function lightningFlash(t: number): number {
  const k = lightningKey(t);
  const scaled = Math.abs(Math.sin(12.9898 * k) * 43758.5453);
  const jitter = scaled - Math.floor(scaled);
  const x = t - (WINDOW_S * k + 6 * jitter);
  if (x > 0 && x < 0.08) return 1;
  if (x > 0.16 && x < 0.24) return 0.6;
  return 0;
}
