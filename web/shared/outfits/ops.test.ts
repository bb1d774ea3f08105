import { describe, expect, it } from "vitest";
import { dressForConditions, footColour, isRainGearWeather, isWorn, toggleWorn, wearingOnly } from "./ops";
import type { Outfit } from "./record";

const calm = { rain: false, asleep: false, music: false };

describe("wearing and taking off", () => {
  it("puts a piece on in its slot, beside the others", () => {
    expect(toggleWorn({ face: "glasses" }, "bow")).toEqual({ face: "glasses", head: "bow" });
    expect(toggleWorn({}, "bootsYellow")).toEqual({ feet: "bootsYellow" });
  });

  it("replaces the piece in the same slot: a blue bow over a bow", () => {
    const outfit = toggleWorn({ head: "bow", neck: "scarf" }, "bowBlue");
    expect(outfit).toEqual({ head: "bowBlue", neck: "scarf" });
    expect(isWorn(outfit, "bowBlue")).toBe(true);
    expect(isWorn(outfit, "bow")).toBe(false);
  });

  it("takes a worn piece off, emptying its slot and dropping extras", () => {
    const worn: Outfit = { head: "bow", feet: "socks", extras: ["headphones"] };
    const outfit = toggleWorn(worn, "bow");
    expect(outfit).toEqual({ feet: "socks" });
    expect(isWorn(outfit, "bow")).toBe(false);
    expect(worn).toEqual({ head: "bow", feet: "socks", extras: ["headphones"] });
  });

  it("dresses a preview in the piece alone, the headphones as an extra", () => {
    expect(wearingOnly("scarfRed")).toEqual({ neck: "scarfRed" });
    expect(wearingOnly("headphones")).toEqual({ extras: ["headphones"] });
  });

  it("counts a piece as worn only in its own slot", () => {
    expect(isWorn({ head: "boots" }, "boots")).toBe(false);
    expect(isWorn({ feet: "boots" }, "boots")).toBe(true);
    expect(isWorn({}, "bow")).toBe(false);
  });
});

describe("dressing for the conditions", () => {
  const stored: Outfit = { head: "topHat", face: "glasses", body: "backpack", feet: "socks", extras: ["x"] };

  it.each<[string, Partial<typeof calm>, Outfit]>([
    ["nothing special", {}, { ...stored, extras: ["x"] }],
    ["rain", { rain: true }, { ...stored, head: "rainHat", body: "raincoat", extras: ["x"] }],
    ["asleep", { asleep: true }, { ...stored, face: "sleepMask", extras: ["x"] }],
    ["music", { music: true }, { ...stored, extras: ["x", "headphones"] }],
    // A sleeping cat wears the mask and no headphones.
    ["asleep with music", { asleep: true, music: true }, { ...stored, face: "sleepMask", extras: ["x"] }],
    [
      "rain, asleep and music",
      { rain: true, asleep: true, music: true },
      { head: "rainHat", face: "sleepMask", body: "raincoat", feet: "socks", extras: ["x"] },
    ],
  ])("%s", (_what, conditions, expected) => {
    const before = structuredClone(stored);
    const dressed = dressForConditions(stored, { ...calm, ...conditions });
    expect(dressed).toEqual(expected);
    expect(stored).toEqual(before);
    expect(dressed.extras).not.toBe(stored.extras);
  });

  it("adds the headphones once, to an outfit without extras", () => {
    expect(dressForConditions({}, { ...calm, music: true })).toEqual({ extras: ["headphones"] });
    expect(dressForConditions({ extras: ["headphones"] }, { ...calm, music: true }).extras).toEqual([
      "headphones",
    ]);
  });

  it.each([
    ["clear", false],
    ["cloudy", false],
    ["rain", true],
    ["storm", true],
    ["snow", true],
  ] as const)("%s weather calls for rain gear: %s", (weather, expected) => {
    expect(isRainGearWeather(weather)).toBe(expected);
  });
});

describe("the colour of a foot", () => {
  it.each([
    ["boots", "#A0563B"],
    ["bootsYellow", "#F5C63C"],
    ["socks", "#F7F4F0"],
    ["socksBlue", "#F7F4F0"],
    ["bow", "#FFE6C2"],
    [null, "#FFE6C2"],
    ["", "#FFE6C2"],
  ])("in %s is %s", (feet, colour) => {
    expect(footColour(feet, "#FFE6C2")).toBe(colour);
  });
});
