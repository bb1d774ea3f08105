/** A uniform source in [0, 1), injected so that tests can decide every draw. */
export type RandomSource = () => number;

export function between(random: RandomSource, low: number, high: number): number {
  return low + (high - low) * random();
}
