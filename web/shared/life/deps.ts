import { systemTimers, type Timers } from "../clock";

/** Wall-clock seconds since the Unix epoch, fractional. */
export type Clock = () => number;

export const wallClock: Clock = () => Date.now() / 1000;

/** One-shot timers as every module has them, plus the repeating ones of the tick loops. */
export interface LifeTimers extends Timers {
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export const systemLifeTimers: LifeTimers = {
  ...systemTimers,
  setInterval: (callback, ms) => globalThis.setInterval(callback, ms),
  clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
};
