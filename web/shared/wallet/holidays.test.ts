import { describe, expect, it } from "vitest";
import { anniversaries } from "./anniversaries";
import { addMonths, dayKey, wholeMonths } from "./dates";
import { easterSunday, holidaySeason, holidayToday, isHolidayDay, type HolidayId } from "./holidays";

/** A local date from "2024-2-9" or "2024-2-9 13:30". */
function day(text: string): Date {
  const [date = "", time = "12:00"] = text.split(" ");
  const [y = 0, m = 1, d = 1] = date.split("-").map(Number);
  const [h = 0, min = 0] = time.split(":").map(Number);
  return new Date(y, m - 1, d, h, min);
}

describe("Easter Sunday", () => {
  it.each([
    [2000, "2000-4-23"],
    [2008, "2008-3-23"],
    [2011, "2011-4-24"],
    [2019, "2019-4-21"],
    [2024, "2024-3-31"],
    [2025, "2025-4-20"],
    [2026, "2026-4-5"],
    [2027, "2027-3-28"],
    [2038, "2038-4-25"],
    [2285, "2285-3-22"],
  ])("in %d falls on %s", (year, expected) => {
    expect(dayKey(easterSunday(year))).toBe(expected);
  });
});

describe("holiday seasons", () => {
  it.each<[string, HolidayId | null]>([
    // 2024: Easter on 31 March; carnival from the Friday 9 February to Ash Wednesday and over Valentine's week.
    ["2024-2-6", null],
    ["2024-2-7", "valentines"],
    ["2024-2-8", "valentines"],
    ["2024-2-9", "carnival"],
    ["2024-2-14", "carnival"],
    ["2024-2-15", null],
    ["2024-3-24", null],
    ["2024-3-25", "easter"],
    ["2024-4-1", "easter"],
    ["2024-4-2", null],
    // 2025: Easter on 20 April.
    ["2025-2-14", "valentines"],
    ["2025-2-27", null],
    ["2025-2-28", "carnival"],
    ["2025-3-5", "carnival"],
    ["2025-3-6", null],
    ["2025-4-13", null],
    ["2025-4-14", "easter"],
    ["2025-4-21", "easter"],
    ["2025-4-22", null],
    // 2038: Easter on 25 April, as late as it gets.
    ["2038-3-5", "carnival"],
    ["2038-3-10", "carnival"],
    ["2038-3-11", null],
    ["2038-4-26", "easter"],
    // 2008: Easter on 23 March; carnival ends the day before Valentine's week.
    ["2008-2-1", "carnival"],
    ["2008-2-6", "carnival"],
    ["2008-2-7", "valentines"],
    ["2008-3-17", "easter"],
    ["2025-12-1", "christmas"],
    ["2025-12-29", "christmas"],
    ["2025-12-30", "newYear"],
    ["2025-12-31 23:59", "newYear"],
    ["2026-1-1 00:00", "newYear"],
    ["2026-1-2", null],
    ["2025-6-1", "festaJunina"],
    ["2025-6-30", "festaJunina"],
    ["2025-10-1", "halloween"],
    ["2025-10-31", "halloween"],
    ["2025-11-1", null],
  ])("%s is in the season of %s", (date, season) => {
    expect(holidaySeason(day(date))).toBe(season);
  });

  it("knows no season for a date that is not one", () => {
    expect(holidaySeason(new Date(Number.NaN))).toBeNull();
  });
});

describe("holiday days", () => {
  it.each<[HolidayId, string, boolean]>([
    ["carnival", "2024-2-9", false],
    ["carnival", "2024-2-10", true],
    ["carnival", "2024-2-13", true],
    ["carnival", "2024-2-14", false],
    ["carnival", "2025-3-1", true],
    ["carnival", "2025-3-4", true],
    ["easter", "2024-3-31", true],
    ["easter", "2024-4-1", false],
    ["easter", "2025-4-20", true],
    ["newYear", "2025-12-30", false],
    ["newYear", "2025-12-31", true],
    ["newYear", "2026-1-1", true],
    ["valentines", "2025-2-14", true],
    ["valentines", "2025-2-13", false],
    ["festaJunina", "2025-6-23", true],
    ["festaJunina", "2025-6-24", true],
    ["festaJunina", "2025-6-25", false],
    ["halloween", "2025-10-31", true],
    ["halloween", "2025-10-30", false],
    ["christmas", "2025-12-24", true],
    ["christmas", "2025-12-25", true],
    ["christmas", "2025-12-26", false],
    ["birthday", "2025-3-7", false],
  ])("%s on %s: %s", (id, date, expected) => {
    expect(isHolidayDay(id, day(date))).toBe(expected);
  });
});

describe("the cat's anniversaries", () => {
  const born = day("2024-1-31 10:00");

  it.each([
    [0, false],
    [1, true],
    [2, false],
    [3, true],
    [4, false],
    [5, true],
    [6, false],
    [12, true],
    [13, false],
    [24, true],
    [-12, false],
  ])("%d months is a big day: %s", (months, expected) => {
    expect(anniversaries.isMilestone(months)).toBe(expected);
  });

  it("counts whole months with the day clamped to short months", () => {
    expect(dayKey(addMonths(born, 1))).toBe("2024-2-29");
    expect(addMonths(born, 1).getHours()).toBe(10);
    expect(wholeMonths(born, day("2024-2-29 10:00"))).toBe(1);
    expect(wholeMonths(born, day("2024-2-29 09:59"))).toBe(0);
    expect(wholeMonths(born, day("2024-3-1"))).toBe(1);
    expect(wholeMonths(born, day("2023-12-1"))).toBe(0);
  });

  it.each<[string, boolean]>([
    ["2024-1-31 11:00", false],
    ["2024-2-28", false],
    ["2024-2-29 08:00", true],
    ["2024-2-29 22:00", true],
    ["2024-3-1", false],
    ["2024-3-31", false],
    ["2024-4-30 09:00", true],
    ["2024-6-30", true],
    ["2024-7-31", false],
    ["2025-1-31 00:30", true],
    ["2026-1-31", true],
    ["2023-12-31", false],
  ])("on %s it is his day: %s", (date, expected) => {
    expect(anniversaries.isToday(day(date), born)).toBe(expected);
    expect(holidayToday(day(date), born) === "birthday").toBe(expected);
  });

  it("lists the big days reached", () => {
    const days = anniversaries.reached(born, day("2025-2-1"));
    expect(days.map((a) => [a.months, dayKey(a.date)])).toEqual([
      [1, "2024-2-29"],
      [3, "2024-4-30"],
      [5, "2024-6-30"],
      [12, "2025-1-31"],
    ]);
    expect(anniversaries.reached(born, day("2024-2-29 09:00"))).toEqual([]);
  });

  it("the holiday of a day that is not his is the season's", () => {
    expect(holidayToday(day("2024-12-25"), born)).toBe("christmas");
    expect(holidayToday(day("2024-12-25"), null)).toBe("christmas");
    expect(holidayToday(day("2024-11-25"), null)).toBeNull();
  });
});
