// The cat's big days, counted in months from his birth.
import { addMonths, sameDay, wholeMonths } from "./dates";

export interface Anniversary {
  months: number;
  date: Date;
}

/** 1, 3 and 5 months, and every year. */
function isMilestone(months: number): boolean {
  return months === 1 || months === 3 || months === 5 || (months > 0 && months % 12 === 0);
}

/** Every big day from birth up to now. */
function reached(birth: Date, now: Date): Anniversary[] {
  const days: Anniversary[] = [];
  const count = wholeMonths(birth, now);
  for (let months = 1; months <= count; months++) {
    if (isMilestone(months)) days.push({ months, date: addMonths(birth, months) });
  }
  return days;
}

/** Now falls on one of his big days. */
function isToday(now: Date, birth: Date): boolean {
  if (!(now.getTime() > birth.getTime())) return false;
  const n = wholeMonths(birth, now);
  // Earlier in the day than the hour of his birth, the month is not yet whole.
  return [n, n + 1].some((months) => isMilestone(months) && sameDay(now, addMonths(birth, months)));
}

export const anniversaries = { isMilestone, reached, isToday } as const;
