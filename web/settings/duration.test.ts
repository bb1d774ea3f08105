import { describe, expect, it } from "vitest";
import { durationEntry, showDuration } from "./duration";

describe("a duration on show", () => {
  it.each([
    [1800, 30, "min"],
    [172800, 2, "days"],
    [90, 1.5, "min"],
    [100, 100, "sec"],
    [10, 10, "sec"],
    [3600, 1, "h"],
    [5400, 1.5, "h"],
    [129600, 1.5, "days"],
    [1500, 25, "min"],
    [33.333, 33.3, "sec"],
  ])("%d s shows as %d %s", (seconds, value, unit) => {
    expect(showDuration(seconds)).toEqual({ value, unit });
  });
});

describe("a duration entry", () => {
  it.each([
    ["30", "min", 10, 1800],
    ["5", "sec", 10, 10],
    ["1.5", "h", 60, 5400],
    [" 2 ", "days", 60, 172800],
    ["3600", "sec", 1, 3600],
    ["0", "min", 10, null],
    ["-4", "min", 10, null],
    ["", "min", 10, null],
    ["abc", "min", 10, null],
    ["Infinity", "sec", 10, null],
    ["5", "weeks", 10, null],
  ])("%j in %s (minimum %d) writes %j", (text, unit, minimum, written) => {
    expect(durationEntry(text, unit, minimum)).toBe(written);
  });
});
