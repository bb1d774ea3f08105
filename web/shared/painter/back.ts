// The whole cat sitting with its back to the viewer, in body units.
import { buildOffset, figureTailWidth, hexToRgba, lyingFootColour, tailColors, type Coat } from "../coat";
import { outfitWardrobe } from "../outfits/draw/wardrobe";
import { degrees, fillOval, hGradient, ovalPath, pillPath, placeBox, stroke, type Ctx } from "./draw";
import { furGradient } from "./body";
import { paintHead } from "./head";
import type { BackPose, Outfit } from "./types";
import type { Wardrobe } from "./wear";

function backMarkings(ctx: Ctx, coat: Coat, w: number, h: number): void {
  const p = coat.pattern;
  const cx = w / 2;
  const cy = h / 2;
  if (p.kind === "tabby") {
    const style = { colour: p.color, width: 1.6, cap: "round" as const, alpha: 0.55 };
    ctx.beginPath();
    ctx.moveTo(cx, 0);
    ctx.lineTo(cx, 0.7 * h);
    stroke(ctx, style);
    for (const l of [0.55 * h, 0.75 * h]) {
      for (const side of [-1, 1]) {
        ctx.beginPath();
        ctx.moveTo(cx + 0.08 * w * side, l);
        ctx.quadraticCurveTo(cx + 0.24 * w * side, l - 0.04 * h, cx + 0.36 * w * side, l + 0.07 * h);
        stroke(ctx, style);
      }
    }
  } else if (p.kind === "calico") {
    fillOval(ctx, cx - 2, cy - 2, 16, 14, p.orange);
    fillOval(ctx, cx - 13, cy + 1, 12, 12, p.black);
  } else if (p.kind === "points") {
    const g = ctx.createLinearGradient(0, 0, 0, h);
    g.addColorStop(0, hexToRgba(p.color, 0));
    g.addColorStop(1, hexToRgba(p.color, 0.25));
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, w, h);
  }
}

/** The cat seen from behind, as it watches the television or sits on the desktop. */
export function drawCatBack(
  ctx: Ctx,
  coat: Coat,
  pose: BackPose,
  outfit: Outfit = {},
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  const b = buildOffset(coat);
  const wear = wardrobe.body(outfit);
  const [base, tip] = tailColors(coat);

  ctx.beginPath();
  ctx.moveTo(1, 12);
  ctx.quadraticCurveTo(12, 16, 21, 10);
  ctx.quadraticCurveTo(27, 5, 22 + 0.12 * pose.tail, -1);
  stroke(ctx, {
    colour: hGradient(ctx, -1, 25, base, tip),
    width: figureTailWidth(coat),
    cap: "round",
    join: "round",
  });

  const haunches = (fill: (h: number) => string | CanvasGradient) => {
    for (const side of [-1, 1]) {
      placeBox(ctx, side * (6.5 + b), 9, 14 + 2 * b, 11 + b, (w, h) => fillOval(ctx, 0, 0, w, h, fill(h)));
    }
  };
  haunches((h) => furGradient(ctx, coat, 0, h));

  placeBox(ctx, 0, 1, 20 + 4 * b, 24 + b, (w, h) => {
    const g = ctx.createLinearGradient(0, 0, 0, h);
    g.addColorStop(0, coat.furTop);
    g.addColorStop(0.5, coat.furTop);
    g.addColorStop(1, coat.furBottom);
    fillOval(ctx, 0, 0, w, h, g);
    ctx.save();
    ovalPath(ctx, 0, 0, w, h);
    ctx.clip();
    backMarkings(ctx, coat, w, h);
    ctx.restore();
  });

  if (wear.raincoat) {
    haunches((h) => wear.raincoatGradient(ctx, 0, h));
    ctx.save();
    ctx.translate(0, 2);
    wear.drawRaincoat(ctx, 21 + 4 * b, 25 + b, 1, false);
    ctx.restore();
  }
  if (wear.backpack) {
    ctx.save();
    ctx.translate(0, 1);
    wear.drawBackpackStraps(ctx);
    ctx.rotate(degrees(90));
    ctx.scale(1.1, 1.1);
    wear.drawBackpack(ctx);
    ctx.restore();
  }
  ctx.save();
  ctx.translate(21, 13);
  wear.drawTailBow(ctx);
  ctx.restore();

  const foot = wear.footColour(lyingFootColour(coat));
  for (const side of [-1, 1]) {
    pillPath(ctx, side * (10 + b) - 3, 12.5, 6, 3);
    ctx.fillStyle = foot;
    ctx.fill();
  }

  ctx.save();
  ctx.translate(3 * pose.turn, 1);
  ctx.rotate(degrees(pose.tilt));
  ctx.translate(0, -15);
  ctx.scale(pose.headScale, pose.headScale);
  ctx.translate(-15, -15);
  paintHead(ctx, 30, coat, { expression: "content", back: true, outfit }, wardrobe);
  ctx.restore();
}
