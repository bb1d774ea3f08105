import { describe, expect, it } from "vitest";
import {
  baseOf,
  isOutfitId,
  isSeasonalPiece,
  isWeatherPiece,
  outfitIds,
  outfitTitles,
  recolour,
  seasonalPieces,
  slotOf,
  starterPieces,
  swayFactor,
  unlockOrder,
  wardrobePieces,
  weatherPieces,
} from "./catalogue";

describe("the catalogue", () => {
  it("holds 42 distinct pieces in the order of the wardrobe grid", () => {
    expect(outfitIds).toHaveLength(42);
    expect(new Set(outfitIds).size).toBe(42);
    expect(outfitIds.slice(0, 6)).toEqual(["bow", "bellCollar", "glasses", "beanie", "scarf", "boots"]);
    expect(outfitIds.slice(-4)).toEqual(["headphones", "raincoat", "rainHat", "sleepMask"]);
  });

  it.each([
    ["tagCollar", "Collar & tag"],
    ["sunglassesBlue", "Pool shades"],
    ["bootsYellow", "Wellies"],
    ["tailBow", "Tail ribbon"],
    ["glasses", "Round glasses"],
  ])("titles %s %j", (id, title) => {
    expect(outfitTitles[id as keyof typeof outfitTitles]).toBe(title);
  });

  it("accepts only the exact ids", () => {
    for (const id of outfitIds) expect(isOutfitId(id)).toBe(true);
    for (const value of [
      "Bow",
      "",
      "toString",
      "constructor",
      "__proto__",
      null,
      undefined,
      3,
      ["bow"],
      {},
    ]) {
      expect(isOutfitId(value)).toBe(false);
    }
  });

  it("derives the starters, the unlock order, the seasonal gifts and the weather gear", () => {
    expect(starterPieces).toHaveLength(15);
    expect(unlockOrder).toEqual([
      ...starterPieces,
      "flowerCrown",
      "bowtie",
      "topHat",
      "beret",
      "tagCollar",
      "beanieGreen",
      "beretNavy",
      "sunglassesBlue",
      "sunglassesAmber",
      "scarfRed",
      "bandanaBlue",
      "bellCollarBlue",
      "backpackGreen",
      "socksBlue",
    ]);
    expect([...seasonalPieces].sort()).toEqual(
      [
        "partyCrown",
        "heartGlasses",
        "carnivalMask",
        "bunnyEars",
        "strawHat",
        "witchHat",
        "santaHat",
        "partyHat",
        "partyHatPink",
      ].sort(),
    );
    expect(weatherPieces).toEqual(["headphones", "raincoat", "rainHat", "sleepMask"]);
    // Every piece is exactly one of: unlockable in order, seasonal, weather gear.
    expect(unlockOrder.length + seasonalPieces.length + weatherPieces.length).toBe(42);
    expect(wardrobePieces).toHaveLength(38);
    expect(wardrobePieces.some(isWeatherPiece)).toBe(false);
    expect(isSeasonalPiece("partyHatPink")).toBe(true);
    expect(isSeasonalPiece("bow")).toBe(false);
    expect(isWeatherPiece("rainHat")).toBe(true);
  });
});

describe("variants", () => {
  it.each([
    // id, base, slot, sway
    ["bowBlue", "bow", "head", 0.55],
    ["bellCollarBlue", "bellCollar", "neck", 1.4],
    ["tagCollar", "tagCollar", "neck", 1.4],
    ["topHat", "topHat", "head", 0.3],
    ["partyCrown", "partyCrown", "head", 0.3],
    ["witchHat", "witchHat", "head", 1],
    ["beretNavy", "beret", "head", 0.55],
    ["sunglassesAmber", "sunglasses", "face", 0],
    ["glasses", "glasses", "face", 0],
    ["backpackGreen", "backpack", "body", 0],
    ["socksBlue", "socks", "feet", 0],
    ["headphones", "headphones", "head", 0],
    // Anything not listed under another slot counts as feet, and is rigid.
    ["slippers", "slippers", "feet", 0],
  ])("%s is drawn as %s in the %s slot with sway %d", (id, base, slot, sway) => {
    expect(baseOf(id)).toBe(base);
    expect(slotOf(id)).toBe(slot);
    expect(swayFactor(id)).toBe(sway);
  });

  it("recolour is one prepared lookup per piece, the same function every time", () => {
    expect(recolour("bowBlue")).toBe(recolour("bowBlue"));
    expect(recolour("bow")).toBe(recolour(null));
    expect(recolour("nothing")).toBe(recolour(undefined));
  });

  it.each([
    ["bowBlue", "#F07A93", "#6FA8DC"],
    ["bowBlue", "#C94F6B", "#3E78B0"],
    ["bowBlue", "#F7F4F0", "#F7F4F0"],
    // Each colour passes through the map once: the pink hat's pompom is blue, not pink again.
    ["partyHatPink", "#F07A93", "#8FC5F0"],
    ["partyHatPink", "#8FC5F0", "#F7A6B9"],
    ["sunglassesBlue", "#15131C", "#F7F4F0"],
    ["bootsYellow", "#F2D3B0", "#FFF1C2"],
    ["bow", "#F07A93", "#F07A93"],
  ])("%s paints %s as %s", (id, from, to) => {
    expect(recolour(id)(from)).toBe(to);
  });

  it("leaves colours unchanged for no piece", () => {
    expect(recolour(null)("#F07A93")).toBe("#F07A93");
    expect(recolour("")("rgba(255,255,255,0.7)")).toBe("rgba(255,255,255,0.7)");
  });
});
