import { describe, expect, it } from "vitest";
import { breedIds, breeds, coatOf, defaultBreed, isBreed, type BreedId } from "./breeds";
import {
  buildOffset,
  cheekReach,
  earShade,
  earTuftColour,
  figureTailWidth,
  headWidthOffset,
  hexToRgba,
  legWidth,
  lyingFootColour,
  tailColors,
  tailThickness,
  whiskerAlphas,
} from "./coat";

describe("breeds", () => {
  it("are the ten of the picker, in its order, each with a title, a blurb and a coat", () => {
    expect(Object.keys(breeds)).toEqual([...breedIds]);
    expect(breeds.maineCoon.title).toBe("Maine Coon");
    expect(breeds.snowshoe.blurb).toBe("White socks, blue eyes, a mask with a white V.");
    expect(defaultBreed).toBe("orange");
  });

  it("accept only the exact ids", () => {
    for (const id of breedIds) expect(isBreed(id)).toBe(true);
    for (const value of ["Orange", "maincoon", "", null, undefined, 3, ["orange"], { orange: 1 }]) {
      expect(isBreed(value)).toBe(false);
    }
  });

  it("lay their own fields over the defaults", () => {
    const orange = coatOf("orange");
    expect(orange).toMatchObject({
      cream: "#FFE6C2",
      legs: "#E39455",
      nose: "#F28AA0",
      iris: null,
      tail: null,
      ears: "pointed",
      build: "regular",
      pattern: { kind: "tabby", color: "#C9773A" },
    });
    // The tuxedo keeps the dark mouth although its other lines are light.
    expect(coatOf("tuxedo")).toMatchObject({ mouth: "#2C2622", lines: "#E9E1D6", whisker: "#F7F4F0" });
    expect(coatOf("calico").pattern).toEqual({ kind: "calico", orange: "#E39455", black: "#3A3A42" });
    expect(coatOf("maineCoon")).toMatchObject({
      ears: "tall",
      fluffy: true,
      earTufts: true,
      build: "regular",
    });
  });

  it("every colour is an upper-case #RRGGBB text, and coats cannot be changed", () => {
    for (const id of breedIds) {
      const coat = coatOf(id);
      const colours = Object.values(coat)
        .flatMap((v) => (Array.isArray(v) ? v : typeof v === "object" && v ? Object.values(v) : [v]))
        .filter((v): v is string => typeof v === "string" && v.startsWith("#"));
      for (const c of colours) expect(c).toMatch(/^#[0-9A-F]{6}$/);
      expect(Object.isFrozen(coat)).toBe(true);
    }
  });
});

describe("derived values", () => {
  it.each<[BreedId, readonly [string, string]]>([
    ["orange", ["#F8D7A4", "#E39455"]],
    ["siamese", ["#7A5D48", "#4E392C"]],
  ])("tail colours of %s", (id, pair) => {
    expect(tailColors(coatOf(id))).toEqual(pair);
  });

  it.each<[BreedId, number, number, number, number, number, number]>([
    // id, build offset, head width offset, leg width, tail, figure tail, cheek reach
    ["orange", 0, 0, 4, 5, 4.5, 1],
    ["british", 1, 0.025, 4.6, 5, 4.5, 1],
    ["siamese", -0.5, -0.02, 4, 5, 4.5, 1],
    ["persian", 1, 0.025, 4.6, 7.5, 6.5, 1.7],
    ["maineCoon", 0, 0, 4, 7.5, 6.5, 1.7],
  ])("shape numbers of %s", (id, b, W, leg, tail, figure, reach) => {
    const coat = coatOf(id);
    expect([buildOffset(coat), headWidthOffset(coat), legWidth(coat)]).toEqual([b, W, leg]);
    expect([tailThickness(coat), figureTailWidth(coat), cheekReach(coat)]).toEqual([tail, figure, reach]);
  });

  it("whiskers are strong only where the whisker colour is not the default dark", () => {
    const strong = breedIds.filter((id) => whiskerAlphas(coatOf(id)).middle === 0.75);
    expect(strong).toEqual(["tuxedo", "black"]);
    expect(whiskerAlphas(coatOf("orange"))).toEqual({ middle: 0.4, outer: 0.3 });
    expect(whiskerAlphas(coatOf("black"))).toEqual({ middle: 0.75, outer: 0.55 });
  });

  it("lying feet use the legs where the paws are the muzzle colour", () => {
    const usePaws = breedIds.filter((id) => lyingFootColour(coatOf(id)) === coatOf(id).paws);
    expect(usePaws).toEqual(["siamese", "black", "british"]);
    expect(lyingFootColour(coatOf("tuxedo"))).toBe("#24242A");
  });

  it("ear shade and tuft colour follow the pattern", () => {
    expect([earShade(coatOf("siamese"), -1), earShade(coatOf("siamese"), 1)]).toEqual(["#5E4636", "#5E4636"]);
    expect([earShade(coatOf("calico"), -1), earShade(coatOf("calico"), 1)]).toEqual(["#3A3A42", "#E39455"]);
    expect(earShade(coatOf("orange"), 1)).toBeNull();
    expect(earTuftColour(coatOf("maineCoon"))).toBe("#5E4129");
    expect(earTuftColour(coatOf("persian"))).toBe("#E8E1D8");
  });
});

describe("hexToRgba", () => {
  it.each([
    ["#F4A7B4", 0.55, "rgba(244,167,180,0.55)"],
    ["#2c2622", undefined, "rgba(44,38,34,1)"],
    ["#000000", 0, "rgba(0,0,0,0)"],
    ["F4A7B4", 0.5, "rgba(0,0,0,0.5)"],
    ["#F4A7B", 0.5, "rgba(0,0,0,0.5)"],
    ["#GGGGGG", 1, "rgba(0,0,0,1)"],
    ["red", 0.3, "rgba(0,0,0,0.3)"],
  ])("%s at %s", (colour, alpha, text) => {
    expect(hexToRgba(colour, alpha)).toBe(text);
  });
});
