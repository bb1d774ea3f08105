// Calendar arithmetic in local time, for care days, holidays and anniversaries.

const msPerDay = 86_400_000;

/** "2025-3-7" for 7 March 2025: local year, month and day without leading zeros. */
export function dayKey(date: Date): string {
  return `${date.getFullYear()}-${date.getMonth() + 1}-${date.getDate()}`;
}

/** Midnight starting the local day, in milliseconds since the epoch. */
export function startOfDay(date: Date): number {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime();
}

/** A count of local calendar days, so that differences ignore clock changes. */
export function dayNumber(date: Date): number {
  return Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / msPerDay);
}

export function sameDay(a: Date, b: Date): boolean {
  return dayNumber(a) === dayNumber(b);
}

function daysInMonth(year: number, month: number): number {
  return new Date(year, month + 1, 0).getDate();
}

/** Same time of day and day of the month, the day clamped to the target month (31 January + 1: end of February). */
export function addMonths(date: Date, months: number): Date {
  const target = new Date(date.getFullYear(), date.getMonth() + months, 1);
  const day = Math.min(date.getDate(), daysInMonth(target.getFullYear(), target.getMonth()));
  return new Date(
    target.getFullYear(),
    target.getMonth(),
    day,
    date.getHours(),
    date.getMinutes(),
    date.getSeconds(),
    date.getMilliseconds(),
  );
}

/** Whole months from a to b; 0 when b is before a. */
export function wholeMonths(a: Date, b: Date): number {
  if (!(b.getTime() >= a.getTime())) return 0;
  const months = b.getFullYear() * 12 + b.getMonth() - (a.getFullYear() * 12 + a.getMonth());
  return addMonths(a, months).getTime() > b.getTime() ? months - 1 : months;
}
