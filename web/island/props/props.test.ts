import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { breeds } from "../../shared/breeds";
import { fakeContext, stubCanvasDocument, type PaintCall } from "../rooms/testing";
import * as props from "./index";

// The room fades its furniture in as the island opens by drawing it at a lowered opacity; every
// prop must multiply its own opacities into that one, never set them outright.

const FADE = 0.3;

function drawnAt(draw: (ctx: CanvasRenderingContext2D) => void): PaintCall[] {
  const calls: PaintCall[] = [];
  const ctx = fakeContext(200, 200, (call) => calls.push(call));
  ctx.globalAlpha = FADE;
  draw(ctx);
  return calls;
}

beforeEach(() => stubCanvasDocument());
afterEach(() => vi.unstubAllGlobals());

describe("props drawn while the room fades in", () => {
  const lively: [string, (ctx: CanvasRenderingContext2D, t: number) => void][] = [
    ["fireplace", (c, t) => props.drawFireplace(c, t)],
    ["stove", (c, t) => props.drawStove(c, t)],
    ["lit nightstand", (c, t) => props.drawNightstand(c, t, false)],
    ["scratched post", (c, t) => props.drawScratchingPost(c, t, true)],
    ["clothes rail with a gift", (c, t) => props.drawClothesRail(c, t, 2)],
    ["potted plant", (c, t) => props.drawPottedPlant(c, t)],
    ["hanging plant", (c, t) => props.drawHangingPlant(c, t)],
    ["TV showing", (c, t) => props.drawTV(c, t, true)],
    ["heart monitor", (c, t) => props.drawHeartMonitor(c, t, 30)],
    ["drip stand", (c, t) => props.drawDripStand(c, t)],
    ["medicine cabinet healing", (c, t) => props.drawMedicineCabinet(c, t, true)],
    ["litter box with four", (c, t) => props.drawLitterBox(c, t, 4)],
    ["utensils", (c, t) => props.drawUtensils(c, t)],
    ["food bowl while eating", (c, t) => props.drawFoodBowl(c, t, true)],
    ["water bowl while drinking", (c, t) => props.drawWaterBowl(c, t, true)],
    ["feather wand", (c, t) => props.drawFeatherWand(c, t)],
    ["laser dot", (c, t) => props.drawLaserDot(c, t, 0, 0, 1.2)],
    ["portrait", (c) => props.drawPortrait(c, breeds.orange.coat)],
  ];

  it.each(lively)("the %s paints nothing stronger than the fade", (_name, draw) => {
    let strongest = 0;
    let painted = 0;
    for (let t = 0; t < 6; t += 0.05) {
      for (const call of drawnAt((c) => draw(c, t))) {
        strongest = Math.max(strongest, call.alpha);
        painted++;
      }
    }
    expect(painted).toBeGreaterThan(0);
    expect(strongest).toBeLessThanOrEqual(FADE + 1e-9);
  });

  // At t = 0 the sparks are at phases 0, 0.27, 0.54, 0.81 and the puffs at 0, 0.33, 0.66.
  it.each([
    ["sparks (and the candle's flame)", props.drawFireplace, "#FFC56A", [1, 0.73, 0.46, 0.19, 1]],
    ["steam", props.drawStove, "#FFFFFF", [0.55, 0.55 * 0.67, 0.55 * 0.34]],
  ] as const)("the %s take their own opacity times the fade", (_name, draw, colour, own) => {
    const alphas = drawnAt((c) => draw(c, 0))
      .filter((call) => call.fill === colour)
      .map((call) => call.alpha);
    const expected = own.map((a) => FADE * a);
    expect(alphas.sort().map((a) => a.toFixed(3))).toEqual(expected.sort().map((a) => a.toFixed(3)));
  });
});
