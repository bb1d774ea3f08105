// The body seen from the side, in body units: x towards the face, y down, feet on y = 15.
import {
  buildOffset,
  hexToRgba,
  legWidth,
  lyingFootColour,
  tailColors,
  tailThickness,
  type Coat,
} from "../coat";
import { clamp } from "../easing";
import { outfitWardrobe } from "../outfits/draw/wardrobe";
import { fillOval, hGradient, ovalPath, pillPath, placeBox, stroke, vGradient, type Ctx } from "./draw";
import type { Outfit, Pose } from "./types";
import type { BodyWear, Wardrobe } from "./wear";

/** The fur gradient over a piece spanning y0..y1. */
export function furGradient(ctx: Ctx, coat: Coat, y0: number, y1: number): CanvasGradient {
  return vGradient(ctx, y0, y1, coat.furTop, coat.furBottom);
}

/** A leg of length e in its box (5 wide), turned about the middle of its top edge. */
function drawLeg(
  ctx: Ctx,
  coat: Coat,
  wear: BodyWear,
  cx: number,
  cy: number,
  e: number,
  rotate: number,
  opacity = 1,
): void {
  placeBox(
    ctx,
    cx,
    cy,
    5,
    e,
    (w, h) => {
      const i = legWidth(coat);
      pillPath(ctx, (w - i) / 2, 0, i, h);
      ctx.fillStyle = coat.legs;
      ctx.fill();
      fillOval(ctx, 0, h - 2, 5, 3, coat.paws);
      wear.drawFootWear(ctx, h, i);
    },
    { rotate, anchor: [0.5, 0], opacity },
  );
}

/** The curled tail in a box w × h: from the rump round the front of the feet, tip forward. */
export function drawTailCurve(
  ctx: Ctx,
  coat: Coat,
  w: number,
  h: number,
  angle: number,
  width: number,
): void {
  const k = 0.15 * Math.min(1, Math.abs(angle) / 20);
  const [base, tip] = tailColors(coat);
  ctx.beginPath();
  ctx.moveTo(0.02 * w, 0.35 * h);
  ctx.quadraticCurveTo(0.1 * w, 0.85 * h, 0.55 * w, 0.8 * h);
  ctx.quadraticCurveTo(0.9 * w, 0.8 * h, 0.92 * w, (0.32 - k) * h);
  stroke(ctx, { colour: hGradient(ctx, 0, w, base, tip), width, cap: "round", join: "round" });
}

/** Pattern marks on the torso oval filling a box w × h; stripes fade as the cat sits (s). */
function drawTorsoMarkings(ctx: Ctx, coat: Coat, w: number, h: number, s: number): void {
  const p = coat.pattern;
  if (p.kind === "solid" || p.kind === "tuxedo") return;
  ctx.save();
  ovalPath(ctx, 0, 0, w, h);
  ctx.clip();
  if (p.kind === "tabby") {
    for (const f of [0.22, 0.38, 0.54]) {
      const x = f * w;
      ctx.beginPath();
      ctx.moveTo(x, -1);
      ctx.quadraticCurveTo(x + 0.04 * w, 0.3 * h, x - 0.04 * w, 0.55 * h);
      stroke(ctx, { colour: p.color, width: 2, cap: "round", alpha: 0.7 * (1 - 0.5 * s) });
    }
  } else if (p.kind === "points") {
    const g = ctx.createLinearGradient(0, 0, w / 2, 0);
    g.addColorStop(0, hexToRgba(p.color, 0.35));
    g.addColorStop(1, hexToRgba(p.color, 0));
    fillOval(ctx, 0, 0, w, h, g);
  } else {
    fillOval(ctx, -0.1 * w, -0.2 * h, 0.45 * w, 0.8 * h, p.orange);
    fillOval(ctx, 0.38 * w, -0.3 * h, 0.3 * w, 0.6 * h, p.black);
  }
  ctx.restore();
}

/** Fur oval of a torso, the raincoat gradient when `coated`. */
function fillFurOval(ctx: Ctx, coat: Coat, wear: BodyWear, coated: boolean, w: number, h: number): void {
  ovalPath(ctx, 0, 0, w, h);
  ctx.fillStyle = coated ? wear.raincoatGradient(ctx, 0, h) : furGradient(ctx, coat, 0, h);
  ctx.fill();
}

function drawStandingBody(ctx: Ctx, coat: Coat, pose: Pose, wear: BodyWear): void {
  const s = clamp(pose.sit, 0, 1);
  const b = buildOffset(coat);
  const T = tailThickness(coat);
  const F = coat.fluffy ? 2 : 0;
  const [base, tip] = tailColors(coat);

  placeBox(
    ctx,
    -16 - 2 * b,
    1,
    22,
    T,
    (w, h) => {
      pillPath(ctx, 0, 0, w, h);
      ctx.fillStyle = hGradient(ctx, 0, w, tip, base);
      ctx.fill();
      ctx.save();
      ctx.translate(3, h / 2);
      wear.drawTailBow(ctx);
      ctx.restore();
    },
    { rotate: pose.tail - 24, anchor: [1, 0.5], opacity: 1 - s },
  );
  drawLeg(ctx, coat, wear, -12 - 1.5 * b, 10, 8, 20 * pose.swing, 1 - s);
  drawLeg(ctx, coat, wear, -4, 10, 8, -20 * pose.swing, 1 - s);
  placeBox(
    ctx,
    -5 - b,
    8.5 - 0.5 * b,
    16 + 3 * b,
    13 + 2 * b,
    (w, h) => fillFurOval(ctx, coat, wear, wear.raincoat, w, h),
    {
      opacity: s,
    },
  );

  const torsoW = 32 + 5 * b - (13 + b) * s;
  const torsoH = 12 + 4 * b + (9 - 2 * b) * s;
  const torsoY = 5 - 4.5 * s;
  placeBox(ctx, s, torsoY, torsoW, torsoH, (w, h) => {
    fillFurOval(ctx, coat, wear, false, w, h);
    drawTorsoMarkings(ctx, coat, w, h, s);
  });
  placeBox(ctx, 8 - 2 * s + 1.5 * b, 6 - 3 * s, 10 - 3 * s + F, 6 + 5 * s + F, (w, h) =>
    fillOval(ctx, 0, 0, w, h, coat.belly),
  );

  if (wear.raincoat) {
    ctx.save();
    ctx.translate(s, torsoY);
    wear.drawRaincoat(ctx, torsoW + 2, torsoH + 1.5, s, true);
    ctx.restore();
  }
  if (wear.backpack) {
    ctx.save();
    ctx.translate(-3 + (7 - torsoW / 2) * s, (5.5 - torsoH / 2) * (1 - s) - 0.5 * s);
    ctx.rotate((-78 * s * Math.PI) / 180);
    wear.drawBackpack(ctx);
    ctx.restore();
  }

  placeBox(
    ctx,
    2 - b,
    10 + 0.5 * b,
    30,
    12,
    (w, h) => {
      drawTailCurve(ctx, coat, w, h, pose.tail, T - 1);
      ctx.save();
      ctx.translate(16, 9.5);
      wear.drawTailBow(ctx);
      ctx.restore();
    },
    { opacity: s },
  );
  drawLeg(ctx, coat, wear, 14 - 5 * s + 1.5 * b, 10, 8 + s, -16 * pose.swing);
}

function drawLyingBody(ctx: Ctx, coat: Coat, wear: BodyWear): void {
  const b = buildOffset(coat);
  const T = tailThickness(coat);
  placeBox(ctx, -13 - 1.5 * b, 2.5 - b, 19 + 3 * b, 16 + 2 * b, (w, h) =>
    fillFurOval(ctx, coat, wear, false, w, h),
  );
  placeBox(ctx, -3, 2 - 1.5 * b, 32 + 4 * b, 17 + 3 * b, (w, h) => {
    fillFurOval(ctx, coat, wear, false, w, h);
    drawTorsoMarkings(ctx, coat, w, h, 0.6);
  });
  if (wear.raincoat) {
    placeBox(ctx, -13 - 1.5 * b, 2.5 - b, 20 + 3 * b, 17 + 2 * b, (w, h) =>
      fillOval(ctx, 0, 0, w, h, wear.raincoatGradient(ctx, 0, h)),
    );
    ctx.save();
    ctx.translate(-3, 2 - 1.5 * b);
    wear.drawRaincoat(ctx, 33 + 4 * b, 18 + 3 * b, 0.4, true);
    ctx.restore();
  }
  if (wear.backpack) {
    ctx.save();
    ctx.translate(-7, -6 - 1.5 * b);
    ctx.rotate((-12 * Math.PI) / 180);
    wear.drawBackpack(ctx);
    ctx.restore();
  }
  // Only an arc of the thigh's outline shows.
  placeBox(ctx, -12 - 1.5 * b, 3.5 - b, 15 + 3 * b, 12 + 2 * b, (w, h) => {
    ctx.save();
    ctx.beginPath();
    ctx.rect(w / 2 - 12 - 1.5 * b, h / 2 - 3, 12, 14);
    ctx.clip();
    ovalPath(ctx, 0, 0, w, h);
    stroke(ctx, { colour: coat.furBottom, width: 0.8, alpha: 0.5 });
    ctx.restore();
  });
  placeBox(ctx, -2, 6.5, 38 + 2 * b, 10, (w, h) => {
    drawTailCurve(ctx, coat, w, h, 0, T - 1);
    ctx.save();
    ctx.translate(w / 2 - 2, 8);
    wear.drawTailBow(ctx);
    ctx.restore();
  });
  const foot = wear.footColour(lyingFootColour(coat));
  for (const x of [9 + b, 15 + 1.5 * b]) {
    pillPath(ctx, x - 3.5, 8, 7, 3);
    ctx.fillStyle = foot;
    ctx.fill();
  }
}

/** The body without the raisable front paw. */
export function drawBody(
  ctx: Ctx,
  coat: Coat,
  pose: Pose,
  outfit: Outfit = {},
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  const wear = wardrobe.body(outfit);
  if (pose.lying) drawLyingBody(ctx, coat, wear);
  else drawStandingBody(ctx, coat, pose, wear);
}

/** The front paw that can be raised to groom or swat; drawn over the head. */
export function drawFrontPaw(
  ctx: Ctx,
  coat: Coat,
  pose: Pose,
  outfit: Outfit = {},
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  const s = pose.lying ? 0 : clamp(pose.sit, 0, 1);
  const p = clamp(pose.pawRaise, 0, 1);
  const b = buildOffset(coat);
  drawLeg(
    ctx,
    coat,
    wardrobe.body(outfit),
    8 - 4 * s + 5 * p + b,
    10 - 6 * p,
    8 + s * (1 - p) + 3 * p,
    pose.pawAngle,
  );
}

/** A leg of length e standing upright, its box centred on (cx, cy), in the outfit's foot piece. */
export function drawUprightLeg(
  ctx: Ctx,
  coat: Coat,
  cx: number,
  cy: number,
  e: number,
  outfit: Outfit = {},
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  drawLeg(ctx, coat, wardrobe.body(outfit), cx, cy, e, 0);
}
