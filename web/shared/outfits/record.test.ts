import { describe, expect, it } from "vitest";
import { compactOutfit, sanitizeOutfit } from "./record";

describe("a stored outfit", () => {
  it.each<[string, unknown, object]>([
    ["nothing", undefined, {}],
    ["null", null, {}],
    ["a text", "bow", {}],
    ["a number", 7, {}],
    ["a list", ["bow", "scarf"], {}],
    ["an empty record", {}, {}],
    [
      "a full outfit",
      { head: "beret", face: "glasses", neck: "scarf", body: "backpack", feet: "boots" },
      {
        head: "beret",
        face: "glasses",
        neck: "scarf",
        body: "backpack",
        feet: "boots",
      },
    ],
    [
      "unknown ids, dropped",
      { head: "crown", face: "Glasses", neck: 3, body: null, feet: "socks" },
      {
        feet: "socks",
      },
    ],
    // A valid id keeps its place whatever its slot; it is only not drawn there.
    ["boots on the head", { head: "boots" }, { head: "boots" }],
    [
      "unknown slots and extras, dropped",
      { hat: "bow", extras: ["headphones"], head: "bow" },
      { head: "bow" },
    ],
    ["inherited keys, ignored", Object.create({ head: "bow" }), {}],
  ])("%s reads back as only its known pieces", (_what, stored, expected) => {
    expect(sanitizeOutfit(stored)).toEqual(expected);
  });

  it("is stored with only the slots that hold a piece, without extras", () => {
    expect(
      compactOutfit({
        head: "bow",
        face: null,
        neck: undefined,
        feet: "",
        body: "raincoat",
        extras: ["headphones"],
      }),
    ).toEqual({ head: "bow", body: "raincoat" });
    expect(compactOutfit({})).toEqual({});
  });

  it("survives being stored and read back", () => {
    const outfit = { head: "santaHat", neck: "bellCollarBlue", feet: "bootsYellow" };
    expect(sanitizeOutfit(JSON.parse(JSON.stringify(compactOutfit(outfit))))).toEqual(outfit);
  });
});
