import { describe, expect, it } from "vitest";
import { starterPieces, unlockOrder } from "./catalogue";
import { countdown, isOpen, isUnlocked, timeUntil, unlocked, unlockedCount } from "./schedule";

const hour = 3600;
const none = new Set<string>();

describe("the closet schedule", () => {
  it.each([
    [0, 0],
    [17999, 0],
    [18000, 15],
    [25199, 15],
    [25200, 16],
    [18000 + 13 * 7200, 28],
    [18000 + 14 * 7200, 29],
    [1e9, 29],
    [-5, 0],
    [Number.NaN, 0],
  ])("after %d seconds together, %d pieces are unlocked", (t, count) => {
    expect(unlockedCount(t)).toBe(count);
    expect(unlocked(t)).toEqual(unlockOrder.slice(0, count));
    expect(isOpen(t)).toBe(count > 0);
  });

  it("unlocks the starters on opening, then one piece every two hours, in order", () => {
    const t = 5 * hour + 2 * hour;
    expect(starterPieces.every((id) => isUnlocked(id, t, none))).toBe(true);
    expect(isUnlocked("flowerCrown", t, none)).toBe(true);
    expect(isUnlocked("bowtie", t, none)).toBe(false);
    expect(isUnlocked("bow", 5 * hour - 1, none)).toBe(false);
  });

  it("keeps a seasonal piece locked until it is collected and the closet is open", () => {
    const open = 1e9;
    expect(isUnlocked("santaHat", open, none)).toBe(false);
    expect(isUnlocked("santaHat", open, new Set(["santaHat"]))).toBe(true);
    expect(isUnlocked("santaHat", 5 * hour - 1, new Set(["santaHat"]))).toBe(false);
  });

  it("never unlocks weather gear or unknown pieces", () => {
    for (const id of ["headphones", "raincoat", "rainHat", "sleepMask", "crown"]) {
      expect(isUnlocked(id, 1e9, new Set([id]))).toBe(false);
    }
  });

  it.each([
    ["bow", 0, 5 * hour],
    ["bootsYellow", 2 * hour, 3 * hour],
    ["flowerCrown", 0, 7 * hour],
    ["socksBlue", 0, 5 * hour + 14 * 2 * hour],
    ["bowtie", 8 * hour, hour],
    ["bow", 10 * hour, 0],
    // Not in the unlock order: counted as the first piece.
    ["santaHat", 0, 5 * hour],
  ])("%s after %d s turns up in %d s", (id, t, expected) => {
    expect(timeUntil(id, t)).toBe(expected);
  });

  it.each([
    [59, "in 1 min"],
    [0, "in 1 min"],
    [61, "in 2 min"],
    [3599, "in 60 min"],
    [3600, "in 1h"],
    [3601, "in 2h"],
    [5 * hour, "in 5h"],
  ])("a countdown of %d s reads %j", (s, text) => {
    expect(countdown(s)).toBe(text);
  });
});
