// The parts the floor props are made of: balloons, presents, confetti, pumpkins, and glowing fills.
import { oval } from "../props/kit";
import { glowOfShape, type GlowShape } from "../scenery/common";
import { placed, polygon, type Ctx } from "./shapes";

/**
 * Fills the shape at opacity `fillAlpha` over its glow of `glowColour` at `glowAlpha`, blur 2b: the
 * look of a fill under a canvas shadow, through the glow cache.
 */
export function glowingFill(
  ctx: Ctx,
  shape: GlowShape,
  colour: string,
  fillAlpha: number,
  glowColour: string,
  glowAlpha: number,
  b: number,
): void {
  glowOfShape(ctx, shape, glowColour, 2 * b, glowAlpha);
  ctx.save();
  ctx.globalAlpha *= fillAlpha;
  shape.trace(ctx);
  ctx.fillStyle = colour;
  ctx.fill();
  ctx.restore();
}

/** A balloon at (x, y) bobbing with t, on a string curving down to its tie point. */
export function drawBalloon(
  ctx: Ctx,
  x: number,
  y: number,
  colour: string,
  tie: readonly [number, number],
  t: number,
): void {
  const r = 1.2 * Math.sin(1.3 * t + x);
  const [tx, ty] = tie;
  ctx.beginPath();
  ctx.moveTo(x, y + r + 7);
  ctx.quadraticCurveTo((x + tx) / 2 + 3, (y + r + ty) / 2, tx, ty);
  ctx.strokeStyle = "#7A6A60";
  ctx.lineWidth = 0.6;
  ctx.stroke();
  oval(ctx, x - 6, y + r - 7.5, 12, 15, colour);
  polygon(
    ctx,
    [
      [x, y + r + 7],
      [x - 1.4, y + r + 9],
      [x + 1.4, y + r + 9],
    ],
    colour,
  );
  oval(ctx, x - 3.5, y + r - 5, 2.6, 3.6, "rgba(255,255,255,0.45)");
}

/** A wrapped box (x, y, w, h) with its ribbons crossing and a bow on top. */
export function drawPresent(
  ctx: Ctx,
  x: number,
  y: number,
  w: number,
  h: number,
  box: string,
  ribbon: string,
): void {
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, 1);
  ctx.fillStyle = box;
  ctx.fill();
  ctx.fillStyle = ribbon;
  ctx.fillRect(x + w / 2 - 0.8, y, 1.6, h);
  ctx.fillRect(x, y + 0.35 * h, w, 1.4);
  oval(ctx, x + w / 2 - 3.2, y - 2.4, 3.2, 2.6, ribbon);
  oval(ctx, x + w / 2, y - 2.4, 3.2, 2.6, ribbon);
}

export interface Confetti {
  count: number;
  step: number;
  span: number;
  start: number;
  lift: number;
  /** Degrees per piece. */
  turn: number;
  colours: readonly string[];
}

/** Pieces of confetti strewn on the floor, the same every frame. */
export function drawConfetti(ctx: Ctx, c: Confetti): void {
  for (let l = 0; l < c.count; l++) {
    const x = c.start + ((l * c.step) % c.span);
    const y = -((l * c.lift) % 3) - 0.5;
    placed(ctx, x, y, (l * c.turn * Math.PI) / 180, 1, () => {
      ctx.fillStyle = c.colours[l % c.colours.length] ?? "#FFFFFF";
      ctx.fillRect(-1, -0.5, 2, 1);
    });
  }
}

/** A pumpkin of three lobes in the box w × h centred on (x, y). */
export function drawPumpkin(ctx: Ctx, x: number, y: number, w: number, h: number): void {
  for (const [dx, colour] of [
    [-0.32, "#D9702A"],
    [0.32, "#E8873A"],
    [0, "#F09A48"],
  ] as const) {
    oval(ctx, x + dx * w - 0.25 * w, y - h / 2, 0.5 * w, h, colour);
  }
}
