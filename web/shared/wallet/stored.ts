// Readers for stored values: anything malformed reads as the fallback, nothing throws.

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** An own field of a stored object, so that "__proto__" or "constructor" read as absent. */
export function field(record: Record<string, unknown>, name: string): unknown {
  return Object.hasOwn(record, name) ? record[name] : undefined;
}

/** A finite number not below 0, else the fallback. */
export function amount(value: unknown, fallback = 0): number {
  return typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : fallback;
}

/** A count: a finite number not below 0, rounded down; else the fallback. */
export function count(value: unknown, fallback = 0): number {
  return Math.floor(amount(value, fallback));
}

/** The texts of a stored list that pass the test, once each; anything but a list reads as none. */
export function idSet<T extends string>(value: unknown, accept: (id: unknown) => id is T): Set<T> {
  return new Set(Array.isArray(value) ? value.filter(accept) : []);
}

/** A set stored as a sorted list, so that the same set is always the same value. */
export function sortedList(ids: Iterable<string>): string[] {
  return [...ids].sort();
}
