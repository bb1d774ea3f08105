import { describe, expect, it } from "vitest";
import { blushOpacity, eachFace, isMelting, weight, type Blend } from "./expressions";

describe("blending expressions", () => {
  const sadToHappy: Blend = { expression: "happy", previous: "sad", mix: 0.25 };

  it("draws the fading face under the arriving one, each at its weight", () => {
    expect(eachFace(sadToHappy)).toEqual([
      ["sad", 0.75],
      ["happy", 0.25],
    ]);
    expect(blushOpacity(sadToHappy)).toBeCloseTo(0.12 * 0.75 + 0.55 * 0.25, 12);
    expect([weight(sadToHappy, "sad"), weight(sadToHappy, "happy"), weight(sadToHappy, "dead")]).toEqual([
      0.75, 0.25, 0,
    ]);
  });

  it.each<[string, Blend]>([
    ["no previous", { expression: "sick", previous: null, mix: 0.3 }],
    ["the same previous", { expression: "sick", previous: "sick", mix: 0.3 }],
    ["a finished blend", { expression: "sick", previous: "happy", mix: 1 }],
  ])("is not melting with %s", (_, face) => {
    expect(isMelting(face)).toBe(false);
    expect(eachFace(face)).toEqual([["sick", 1]]);
    expect(weight(face, "sick")).toBe(1);
    expect(weight(face, "happy")).toBe(0);
  });

  it.each([
    ["love", 0.85],
    ["meow", 0.55],
    ["dead", 0.3],
    ["surprised", 0.12],
    ["grumpy", 0.12],
  ] as const)("blush of %s is %s", (expression, opacity) => {
    expect(blushOpacity({ expression, previous: null, mix: 1 })).toBe(opacity);
  });
});
