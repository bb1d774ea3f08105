import { describe, expect, it } from "vitest";
import { forRound, isMilestone, playSeconds, shopItem, shopItems, shopSections } from "./shop";

describe("the shop", () => {
  it("sells eleven items, section by section in the sections' order", () => {
    const order = shopSections.map((s) => s.id);
    const sections = shopItems.map((item) => order.indexOf(item.section));
    expect(shopItems).toHaveLength(11);
    expect(sections).toEqual([...sections].sort((a, b) => a - b));
    expect(new Set(shopItems.map((item) => item.id)).size).toBe(11);
    // Every food is a meal, every toy a kind of play.
    for (const item of shopItems) {
      expect(item.meal !== undefined).toBe(item.section === "food");
      expect(item.play !== undefined).toBe(item.section === "toys");
    }
  });

  it.each([
    ["salmon", 10],
    ["box", 8],
    ["constructor", null],
    ["__proto__", null],
    [7, null],
  ])("looks up %j", (id, price) => {
    expect(shopItem(id)?.price ?? null).toBe(price);
  });

  it.each([
    ["hide", 45],
    ["box", 45],
    ["chase", 7],
    ["laser", 7],
    ["bat", 6],
    ["feather", 6],
  ])("%s keeps him busy %d s", (toyOrKind, seconds) => {
    expect(playSeconds(toyOrKind)).toBe(seconds);
  });
});

describe("coin rules", () => {
  it.each([
    [1, 10],
    [2, 10],
    [3, 10],
    [4, 25],
    [8, 25],
    [9, 10],
    [0, 10],
  ])("round %d pays %d", (round, coins) => {
    expect(forRound(round)).toBe(coins);
  });

  it.each([
    ["months-3", true],
    ["years-1", true],
    ["holiday-christmas-2025", true],
    ["first-day", false],
    ["xmonths-3", false],
  ])("album page %s is a milestone: %s", (key, expected) => {
    expect(isMilestone(key)).toBe(expected);
  });
});
