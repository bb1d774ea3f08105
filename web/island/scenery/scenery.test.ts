import { describe, expect, it } from "vitest";
import type { Look, TimeOfDay, WeatherKind } from "../../shared/sky";
import { hashNoise, houseShelterPoint, isFireworksTime, skyColours, wrap } from "./index";

describe("skyColours", () => {
  it("gives each time of day its own pair in clear weather, and the weather's pair tinted 18 % towards it otherwise", () => {
    const cases: [TimeOfDay, WeatherKind, string, string][] = [
      ["morning", "clear", "#F7B9A8", "#FBE3C4"],
      ["day", "clear", "#7FC0EE", "#D4ECFA"],
      ["afternoon", "clear", "#8DB8E0", "#F6D79A"],
      ["sunset", "clear", "#6C5B9E", "#F29A6A"],
      ["night", "clear", "#141D38", "#33416E"],
      // #77869A towards #F7B9A8: 119 + 0.18 · 128 = 142.04, 134 + 9.18, 154 + 2.52 = 156.52.
      ["morning", "rain", "rgb(142, 143, 157)", "rgb(188, 193, 198)"],
      ["day", "cloudy", "rgb(149, 172, 194)", "rgb(211, 221, 230)"],
      // Sunset takes the day's pair of the weather; only night takes the night's.
      ["sunset", "storm", "rgb(84, 89, 114)", "rgb(147, 138, 142)"],
      ["night", "snow", "rgb(34, 45, 71)", "rgb(80, 92, 123)"],
      // 0x28 + 0.18 · (0x41 − 0x28) is 44.5 exactly: halves round up.
      ["night", "storm", "rgb(15, 19, 33)", "rgb(38, 45, 66)"],
    ];
    for (const [time, weather, top, bottom] of cases) {
      expect([time, weather, ...skyColours({ time, weather })]).toEqual([time, weather, top, bottom]);
    }
  });
});

describe("the deterministic helpers", () => {
  it("wrap is a modulo that never goes negative", () => {
    expect([wrap(2.25), wrap(-0.25), wrap(-3, 11), wrap(25, 11), wrap(0)]).toEqual([0.25, 0.75, 8, 3, 0]);
  });

  it("hashNoise is the fractional part of a scaled sine, in [0, 1) and repeatable", () => {
    const v = Math.abs(Math.sin(12.9898 * 3 + 78.233) * 43758.5453);
    expect(hashNoise(3)).toBe(v - Math.floor(v));
    for (let x = -50; x < 50; x += 0.37) {
      const n = hashNoise(x);
      expect(n >= 0 && n < 1).toBe(true);
      expect(hashNoise(x)).toBe(n);
    }
  });
});

describe("isFireworksTime", () => {
  it("holds from 18:00 on 31 December to 03:00 on 1 January, at sunset or night only", () => {
    const at = (month: number, day: number, hour: number, minute = 0) =>
      new Date(2025, month - 1, day, hour, minute);
    const night: Look = { time: "night", weather: "clear" };
    const cases: [string, Look, Date, boolean][] = [
      ["31 Dec 17:59", night, at(12, 31, 17, 59), false],
      ["31 Dec 18:00", night, at(12, 31, 18), true],
      ["31 Dec 23:59 in a storm", { time: "night", weather: "storm" }, at(12, 31, 23, 59), true],
      ["1 Jan 00:00", night, new Date(2026, 0, 1, 0, 0), true],
      ["1 Jan 02:59", night, new Date(2026, 0, 1, 2, 59), true],
      ["1 Jan 03:00", night, new Date(2026, 0, 1, 3, 0), false],
      ["30 Dec 22:00", night, at(12, 30, 22), false],
      ["2 Jan 01:00", night, new Date(2026, 0, 2, 1, 0), false],
      ["31 Dec 19:00 at sunset", { time: "sunset", weather: "cloudy" }, at(12, 31, 19), true],
      ["31 Dec 19:00 by day", { time: "day", weather: "clear" }, at(12, 31, 19), false],
      ["1 Jan 01:00 in the morning", { time: "morning", weather: "clear" }, new Date(2026, 0, 1, 1), false],
    ];
    for (const [name, look, date, expected] of cases)
      expect([name, isFireworksTime(look, date)]).toEqual([name, expected]);
  });
});

describe("the garden house", () => {
  it("seats a sheltering cat in its doorway, whatever the house's size and the cat's scale", () => {
    expect(houseShelterPoint(100, 40, 56, 1)).toEqual({ x: 133, y: 86 });
    expect(houseShelterPoint(0, 0, 112, 0.5)).toEqual({ x: 58.5, y: 72.5 });
  });
});
