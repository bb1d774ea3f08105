// The holiday calendar: which holiday's season a local date is in, the holidays' own days, and the
// seasonal piece each one gives. Pure functions of dates in local time.
import type { OutfitId } from "../outfits";
import { anniversaries } from "./anniversaries";
import { dayNumber } from "./dates";

export { isChristmasSnow } from "../sky/look";

export const holidayIds = [
  "newYear",
  "valentines",
  "carnival",
  "easter",
  "festaJunina",
  "halloween",
  "christmas",
  "birthday",
] as const;

export type HolidayId = (typeof holidayIds)[number];

export interface Holiday {
  title: string;
  piece: OutfitId;
}

/** The anniversaries give "partyHat", then "partyHatPink"; the table names the first. */
export const holidays: Readonly<Record<HolidayId, Holiday>> = {
  newYear: { title: "New Year", piece: "partyCrown" },
  valentines: { title: "Valentine's Day", piece: "heartGlasses" },
  carnival: { title: "Carnival", piece: "carnivalMask" },
  easter: { title: "Easter", piece: "bunnyEars" },
  festaJunina: { title: "Festa Junina", piece: "strawHat" },
  halloween: { title: "Halloween", piece: "witchHat" },
  christmas: { title: "Christmas", piece: "santaHat" },
  birthday: { title: "His anniversary", piece: "partyHat" },
};

/** Easter Sunday of a year (anonymous Gregorian computus), as a local date at midnight. */
export function easterSunday(year: number): Date {
  const a = year % 19;
  const b = Math.floor(year / 100);
  const c = year % 100;
  const d = Math.floor(b / 4);
  const e = b % 4;
  const f = Math.floor((b + 8) / 25);
  const g = Math.floor((b - f + 1) / 3);
  const h = (19 * a + b - d - g + 15) % 30;
  const i = Math.floor(c / 4);
  const k = c % 4;
  const l = (32 + 2 * e + 2 * i - h - k) % 7;
  const m = Math.floor((a + 11 * h + 22 * l) / 451);
  const n = h + l - 7 * m + 114;
  return new Date(year, Math.floor(n / 31) - 1, (n % 31) + 1);
}

/** Calendar days from Easter Sunday of the date's year to the date (negative before Easter). */
function fromEaster(date: Date): number {
  return dayNumber(date) - dayNumber(easterSunday(date.getFullYear()));
}

function easterWindow(date: Date, from: number, to: number): boolean {
  const k = fromEaster(date);
  return k >= from && k <= to;
}

/** The holiday whose season the date is in; the first rule that holds wins. */
export function holidaySeason(date: Date): HolidayId | null {
  if (Number.isNaN(date.getTime())) return null;
  const month = date.getMonth() + 1;
  const day = date.getDate();
  // The Friday before Ash Wednesday to Ash Wednesday.
  if (easterWindow(date, -51, -46)) return "carnival";
  if ((month === 12 && day >= 30) || (month === 1 && day === 1)) return "newYear";
  if (month === 12) return "christmas";
  if (month === 2 && day >= 7 && day <= 14) return "valentines";
  if (month === 6) return "festaJunina";
  if (month === 10) return "halloween";
  // The Monday of Holy Week to Easter Monday.
  if (easterWindow(date, -6, 1)) return "easter";
  return null;
}

/** "birthday" on one of his anniversaries, else the season. */
export function holidayToday(date: Date, birth: Date | null): HolidayId | null {
  if (birth && anniversaries.isToday(date, birth)) return "birthday";
  return holidaySeason(date);
}

/** The holiday's own day; the anniversaries are never one (they are kept apart). */
export function isHolidayDay(id: HolidayId, date: Date): boolean {
  const month = date.getMonth() + 1;
  const day = date.getDate();
  switch (id) {
    case "newYear":
      return (month === 12 && day === 31) || (month === 1 && day === 1);
    case "valentines":
      return month === 2 && day === 14;
    case "festaJunina":
      return month === 6 && (day === 23 || day === 24);
    case "halloween":
      return month === 10 && day === 31;
    case "christmas":
      return month === 12 && (day === 24 || day === 25);
    case "carnival":
      // Saturday to Shrove Tuesday.
      return easterWindow(date, -50, -47);
    case "easter":
      return fromEaster(date) === 0;
    case "birthday":
      return false;
  }
}
