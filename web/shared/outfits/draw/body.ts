// Body-level pieces, in body units, each centred on the origin; the cat painter places them.
import { fillOval, ovalPath, roundRectPath, stroke, vGradient, type Ctx } from "../../painter/draw";
import type { Recolour } from "../catalogue";
import { clipped, disc, fill, placedAt } from "./pen";

const RAD = Math.PI / 180;

export function raincoatGradient(ctx: Ctx, y0: number, y1: number): CanvasGradient {
  return vGradient(ctx, y0, y1, "#FFD95A", "#EDB52C");
}

/** A coat of w × h for a sit amount s; buttons on the side the cat faces. */
export function drawRaincoat(ctx: Ctx, w: number, h: number, s: number, buttons: boolean): void {
  ovalPath(ctx, -w / 2, -h / 2, w, h);
  fill(ctx, raincoatGradient(ctx, -h / 2, h / 2));
  // The hem: only the lower arc of an inner ellipse shows.
  ctx.save();
  ctx.beginPath();
  ctx.rect(-w, 0.255 * h, 2 * w, 0.25 * h);
  ctx.clip();
  ctx.beginPath();
  ctx.ellipse(0, 0, 0.46 * w, 0.45 * h, 0, 0, Math.PI * 2);
  stroke(ctx, { colour: "#D9A41E", width: 1 });
  ctx.restore();
  if (buttons) {
    for (const y of [-0.1 * h, 0.15 * h]) disc(ctx, w * (0.32 - 0.05 * s), y, 1.6, "#C9573E");
  }
  roundRectPath(ctx, -0.255 * w, -0.36 * h - 0.6, 0.35 * w, 1.2, 0.6);
  fill(ctx, "rgba(255,255,255,0.35)");
}

/** Pixels per drawing unit, for shadows, which the transform does not scale. */
function pixelsPerUnit(ctx: Ctx): number {
  const m = ctx.getTransform();
  return Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));
}

export function drawBackpack(ctx: Ctx, c: Recolour): void {
  const bag = () => roundRectPath(ctx, -6.5, -4.25, 13, 8.5, 3.2);
  const k = pixelsPerUnit(ctx);
  ctx.save();
  ctx.shadowColor = "rgba(0,0,0,0.12)";
  ctx.shadowBlur = 0.8 * k;
  ctx.shadowOffsetY = 0.4 * k;
  bag();
  fill(ctx, vGradient(ctx, -4.25, 4.25, c("#7FB8E8"), c("#4F8FCB")));
  ctx.restore();
  // The flap's top corners are the bag's own.
  bag();
  clipped(ctx, () => {
    roundRectPath(ctx, -6.5, -6, 13, 5.35, 1.5);
    fill(ctx, c("#3E78B0"));
  });
  roundRectPath(ctx, -1.1, -1.4, 2.2, 1.6, 0.8);
  fill(ctx, c("#F2C14E"));
  roundRectPath(ctx, -0.8, 0.6, 6, 3, 1.4);
  fill(ctx, c("#F07A93"));
}

/** The two straps over the back of a cat seen from behind. */
export function drawBackpackStraps(ctx: Ctx, c: Recolour): void {
  for (const x of [-4.5, 4.5]) {
    roundRectPath(ctx, x - 0.8, -11.5, 1.6, 9, 0.8);
    fill(ctx, c("#3E78B0"));
  }
}

export function drawTailBow(ctx: Ctx, c: Recolour): void {
  for (const side of [-1, 1]) {
    placedAt(ctx, 2 * side, -0.4, 28 * side * RAD, () => fillOval(ctx, -1.8, -1.3, 3.6, 2.6, c("#F07A93")));
  }
  for (const side of [-1, 1]) {
    placedAt(ctx, 0.9 * side, 1.6, 20 * side * RAD, () => {
      roundRectPath(ctx, -0.55, -1.4, 1.1, 2.8, 0.55);
      fill(ctx, c("#D9567A"));
    });
  }
  disc(ctx, 0, 0, 1.8, c("#D9567A"));
}
