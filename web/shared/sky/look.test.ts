import { describe, expect, it } from "vitest";
import { GardenMood } from "./garden";
import { lightningFlash, lightningKey } from "./lightning";
import { isChristmasSnow, lookAt, timeOfDay, weatherKindOf, type Look, type WeatherKind } from "./look";

// Local wall-clock moments, whatever the machine's time zone.
const at = (month: number, day: number, hour: number, minute = 0): Date =>
  new Date(2025, month - 1, day, hour, minute);

describe("time of day", () => {
  it.each([
    [0, 0, "night"],
    [4, 59, "night"],
    [5, 0, "morning"],
    [7, 59, "morning"],
    [8, 0, "day"],
    [14, 59, "day"],
    [15, 0, "afternoon"],
    [17, 59, "afternoon"],
    [18, 0, "sunset"],
    [19, 59, "sunset"],
    [20, 0, "night"],
    [23, 59, "night"],
  ])("%i:%i is %s", (hour, minute, time) => {
    expect(timeOfDay(at(6, 10, hour, minute))).toBe(time);
  });
});

describe("the look", () => {
  it.each<[Date, WeatherKind | null, Look]>([
    [at(6, 10, 9), null, { time: "day", weather: "clear" }],
    [at(6, 10, 21), "rain", { time: "night", weather: "rain" }],
    [at(6, 10, 18, 30), "storm", { time: "sunset", weather: "storm" }],
    [at(12, 15, 0, 0), null, { time: "night", weather: "snow" }],
    [at(12, 20, 12), "storm", { time: "day", weather: "snow" }],
    [at(12, 29, 23, 59), "clear", { time: "night", weather: "snow" }],
    [at(12, 30, 0, 0), null, { time: "night", weather: "clear" }],
    [at(12, 30, 10), "rain", { time: "day", weather: "rain" }],
  ])("%s with live weather %s", (date, live, look) => {
    expect(lookAt(date, live)).toEqual(look);
  });

  it("snows from 15 to 29 December inclusive, and not at the turn of the year", () => {
    const days: [Date, boolean][] = [
      [at(12, 14, 23, 59), false],
      [at(12, 15, 0, 0), true],
      [at(12, 29, 23, 59), true],
      [at(12, 30, 0, 0), false],
      [at(12, 31, 23, 59), false],
      [new Date(2026, 0, 1, 0, 0), false],
      [at(11, 20, 12), false],
    ];
    for (const [date, snow] of days) expect(isChristmasSnow(date), date.toString()).toBe(snow);
  });
});

describe("weather codes", () => {
  const kinds: [WeatherKind, number[]][] = [
    ["clear", [0, 1]],
    ["cloudy", [2, 3, 45, 48, 50, 68, 70, 78, 83, 84, 87, 94, 100, -1, 1.5]],
    ["rain", [51, 53, 55, 56, 57, 61, 63, 65, 66, 67, 80, 81, 82]],
    ["snow", [71, 73, 75, 77, 85, 86]],
    ["storm", [95, 96, 99]],
  ];
  for (const [kind, codes] of kinds) {
    it(`${codes.join(", ")} give ${kind}`, () => {
      expect(codes.map(weatherKindOf)).toEqual(codes.map(() => kind));
    });
  }
});

describe("lightning", () => {
  // Samples a window at 1 ms and finds where its bright and dim flashes begin and how long they last.
  function scan(k: number) {
    const bright = { start: -1, ms: 0 };
    const dim = { start: -1, ms: 0 };
    const others = new Set<number>();
    for (let ms = 0; ms < 9000; ms++) {
      const flash = lightningFlash(9 * k + ms / 1000);
      const span = flash === 1 ? bright : flash === 0.6 ? dim : null;
      if (flash !== 0 && !span) others.add(flash);
      if (!span) continue;
      if (span.start < 0) span.start = ms;
      span.ms++;
    }
    return { bright, dim, others: [...others] };
  }

  it("gives every 9-second window one double flash in its first 6 s", () => {
    for (let k = 0; k < 24; k++) {
      const { bright, dim, others } = scan(k);
      expect(others).toEqual([]);
      expect(bright.start).toBeGreaterThanOrEqual(0);
      expect(bright.start).toBeLessThanOrEqual(6000);
      expect(bright.ms).toBeGreaterThanOrEqual(79);
      expect(bright.ms).toBeLessThanOrEqual(80);
      expect(dim.start - bright.start).toBeGreaterThanOrEqual(159);
      expect(dim.start - bright.start).toBeLessThanOrEqual(161);
      expect(dim.ms).toBeGreaterThanOrEqual(79);
      expect(dim.ms).toBeLessThanOrEqual(80);
    }
  });

  it("places the flashes at the fixed pseudo-random moments", () => {
    // Window 0 has no jitter; windows 1 and 2 begin 5.530 s and 0.343 s in.
    expect([0, 0.04, 0.1, 0.2, 0.3].map(lightningFlash)).toEqual([0, 1, 0, 0.6, 0]);
    expect(scan(1).bright.start).toBe(5531);
    expect(scan(2).bright.start).toBe(344);
    expect([0, 8.999, 9, 17.5, 18, -0.5].map(lightningKey)).toEqual([0, 0, 1, 1, 2, -1]);
  });
});

describe("GardenMood", () => {
  it.each<[Look, Partial<Record<keyof GardenMood, boolean>>]>([
    [
      { time: "morning", weather: "clear" },
      { sunny: true, wet: false, shelter: false, night: false },
    ],
    [
      { time: "afternoon", weather: "clear" },
      { sunny: true, dusk: false },
    ],
    [
      { time: "sunset", weather: "clear" },
      { sunny: false, dusk: true },
    ],
    [
      { time: "night", weather: "clear" },
      { sunny: false, night: true },
    ],
    [
      { time: "day", weather: "cloudy" },
      { sunny: false, wet: false, shelter: false },
    ],
    [
      { time: "day", weather: "rain" },
      { wet: true, snowy: false, shelter: true },
    ],
    [
      { time: "night", weather: "storm" },
      { wet: true, shelter: true, night: true },
    ],
    [
      { time: "day", weather: "snow" },
      { wet: false, snowy: true, shelter: true, sunny: false },
    ],
  ])("%o reads as %o", (look, expected) => {
    expect(new GardenMood(look)).toMatchObject(expected);
  });

  it("gives the garden's wind, tree and season", () => {
    for (let t = 0; t < 200; t += 0.37) {
      const gust = GardenMood.wind(t);
      expect(gust).toBeGreaterThanOrEqual(0);
      expect(gust).toBeLessThanOrEqual(1);
    }
    expect(GardenMood.wind(0)).toBe(0.5);
    expect(GardenMood.treeX(500)).toBe(60);
    expect(GardenMood.crownY(200, 2)).toBe(60);
    expect([9, 10, 11, 12].map((month) => GardenMood.autumn(at(month, 1, 12)))).toEqual([
      false,
      true,
      true,
      false,
    ]);
  });
});
