/** A uniform source in [0, 1), injected so that tests can decide every draw. */
export type RandomSource = () => number;

export function between(random: RandomSource, low: number, high: number): number {
  return low + (high - low) * random();
}

/** A whole number from low to high, both included. */
export function wholeBetween(random: RandomSource, low: number, high: number): number {
  return Math.min(high, low + Math.floor(random() * (high - low + 1)));
}

export function pick<T>(random: RandomSource, list: readonly [T, ...T[]]): T {
  return list[Math.min(list.length - 1, Math.floor(random() * list.length))] ?? list[0];
}
