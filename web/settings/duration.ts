// How a length of time is shown in a duration control and what an entry in it writes.

export const durationUnits = [
  { id: "sec", seconds: 1 },
  { id: "min", seconds: 60 },
  { id: "h", seconds: 3600 },
  { id: "days", seconds: 86400 },
] as const;

export type DurationUnit = (typeof durationUnits)[number]["id"];

export interface DurationShown {
  value: number;
  unit: DurationUnit;
}

const TOLERANCE = 0.000001;

function isWholeTenths(x: number): boolean {
  const tenths = x * 10;
  return Math.abs(tenths - Math.round(tenths)) < TOLERANCE * 10;
}

/**
 * The largest unit in which the value is at least 1 and a whole number of tenths (1800 s is 30 min,
 * not 0.5 h; 90 s is 1.5 min); anything else in seconds, rounded to one decimal.
 */
export function showDuration(seconds: number): DurationShown {
  for (const unit of [...durationUnits].reverse()) {
    if (unit.id === "sec") break;
    const x = seconds / unit.seconds;
    if (x >= 1 - TOLERANCE && isWholeTenths(x)) return { value: Math.round(x * 10) / 10, unit: unit.id };
  }
  return { value: Math.round(seconds * 10) / 10, unit: "sec" };
}

export function unitSeconds(unit: string): number | null {
  return durationUnits.find((u) => u.id === unit)?.seconds ?? null;
}

/** What an entry writes: max(minimum, number × unit) for a finite number above 0, else nothing. */
export function durationEntry(text: string, unit: string, minimum: number): number | null {
  const trimmed = text.trim();
  const number = trimmed === "" ? NaN : Number(trimmed);
  const size = unitSeconds(unit);
  if (size === null || !Number.isFinite(number) || number <= 0) return null;
  return Math.max(minimum, number * size);
}
