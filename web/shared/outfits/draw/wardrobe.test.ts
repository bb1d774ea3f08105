import { describe, expect, it } from "vitest";
import { recordingCanvas, type Recorded } from "../../testing/recordingCanvas";
import { outfitIds, recolour, variants } from "../catalogue";
import { wearingOnly } from "../ops";
import type { Outfit } from "../record";
import { BodyOutfit, OutfitPainter } from "./wardrobe";

const S = 30;

/** Everything the painter's hooks draw for an outfit, at sway `sway`. */
function paint(outfit: Outfit, sway = 0): Recorded {
  const [ctx, recorded] = recordingCanvas();
  const head = new OutfitPainter(outfit, 0.025, sway);
  head.drawNeck(ctx, S);
  head.drawFace(ctx, S);
  head.drawHead(ctx, S);
  head.drawExtras(ctx, S);
  const body = new BodyOutfit(outfit);
  body.drawRaincoat(ctx, 34, 14, 0, true);
  body.drawBackpack(ctx);
  body.drawBackpackStraps(ctx);
  body.drawTailBow(ctx);
  body.drawFootWear(ctx, 8, 4);
  return recorded;
}

const paints = (r: Recorded) => r.calls.filter((c) => ["fill", "stroke", "fillRect"].includes(c.name));

describe("the drawing of the pieces", () => {
  it.each(outfitIds)("%s is drawn when worn", (id) => {
    expect(paints(paint(wearingOnly(id))).length).toBeGreaterThan(0);
  });

  it.each(Object.entries(variants))(
    "%s is drawn exactly like %s with its colours replaced",
    (id, { base, colours }) => {
      const drawnBase = paint(wearingOnly(base));
      const drawn = paint(wearingOnly(id));
      // Every colour of the map is one the base uses, so the variant shows each replacement.
      for (const colour of Object.keys(colours)) expect(drawnBase.colours).toContain(colour);
      expect(drawn.colours).toEqual(drawnBase.colours.map(recolour(id)));
      expect(drawn.calls).toEqual(drawnBase.calls);
    },
  );

  it("draws nothing for a piece in another piece's slot", () => {
    const misplaced: Outfit = {
      head: "boots",
      face: "bow",
      neck: "glasses",
      body: "scarf",
      feet: "tailBow",
      extras: ["bow", "rainHat"],
    };
    expect(paints(paint(misplaced))).toEqual([]);
    // Headphones are worn only as an extra.
    expect(paints(paint({ head: "headphones" }))).toEqual([]);
    expect(new BodyOutfit(misplaced).footColour("#FFE6C2")).toBe("#FFE6C2");
  });

  it("turns the hat by the sway times its factor about the head point (0.5, 0.3)", () => {
    const calls = paint({ head: "topHat" }, 0.5).calls;
    const turn = calls.findIndex((c) => c.name === "rotate");
    expect(calls.slice(turn - 1, turn + 2)).toEqual([
      { name: "translate", args: [0.5 * S, 0.3 * S] },
      { name: "rotate", args: [0.15] },
      { name: "translate", args: [-0.5 * S, -0.3 * S] },
    ]);
  });

  it.each([
    ["bellCollar", "neck", 0.7],
    ["tagCollar", "neck", 0.7],
    ["witchHat", "head", 0.5],
    ["glasses", "face", 0],
    ["scarf", "neck", 0],
  ])("%s swings by %d at a sway of 0.5", (id, slot, angle) => {
    const rotations = paint({ [slot]: id }, 0.5)
      .calls.filter((c) => c.name === "rotate")
      .map((c) => c.args[0] as number);
    const swing = rotations.filter((a) => a !== 0 && a !== -0.25);
    expect(swing).toEqual(angle === 0 ? [] : [angle]);
  });

  it("gives the backpack a shadow and the lying feet the boots' colour", () => {
    expect(paint({ body: "backpackGreen" }).colours[0]).toBe("rgba(0,0,0,0.12)");
    expect(new BodyOutfit({ feet: "bootsYellow" }).footColour("#FFE6C2")).toBe("#F5C63C");
  });
});
