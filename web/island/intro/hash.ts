// Deterministic scene variety: two integers to a number in [0, 1), the same on every run.
const CACHE_LIMIT = 20_000;
const MASK = (1n << 64n) - 1n;
const cache = new Map<string, number>();

/** MurmurHash3's 64-bit finaliser, on unsigned 64-bit values. */
export function fmix64(value: bigint): bigint {
  let k = value & MASK;
  k ^= k >> 33n;
  k = (k * 0xff51afd7ed558ccdn) & MASK;
  k ^= k >> 33n;
  k = (k * 0xc4ceb9fe1a85ec53n) & MASK;
  k ^= k >> 33n;
  return k;
}

/** A number in [0, 1) for the pair (a, b); a signed shift here would give negative values. */
export function sceneHash(a: number, b: number): number {
  const key = `${a},${b}`;
  const kept = cache.get(key);
  if (kept !== undefined) return kept;
  const mixed =
    BigInt.asIntN(64, BigInt(Math.trunc(a)) * 73856093n) ^
    BigInt.asIntN(64, BigInt(Math.trunc(b)) * 19349663n);
  const value = Number(fmix64(BigInt.asUintN(64, mixed)) % 10000n) / 10000;
  if (cache.size >= CACHE_LIMIT) cache.clear();
  cache.set(key, value);
  return value;
}
