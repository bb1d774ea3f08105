// What every piece is drawn with, and the few shapes the pieces share.
import { fillOval, type Ctx } from "../../painter/draw";
import type { Recolour } from "../catalogue";

/** A piece's drawing context: the canvas, the head width offset W, the piece's colours and swing. */
export interface Pen {
  readonly ctx: Ctx;
  readonly W: number;
  /** The piece's own colour for a colour of the base drawing. */
  readonly c: Recolour;
  /** The accessory sway times the piece's sway factor, radians. */
  readonly swing: number;
}

export type PieceDrawing = (pen: Pen) => void;

/** Fills the current path. */
export function fill(ctx: Ctx, style: string | CanvasGradient, rule: CanvasFillRule = "nonzero"): void {
  ctx.fillStyle = style;
  ctx.fill(rule);
}

/** A disc of the given diameter centred on (x, y). */
export function disc(ctx: Ctx, x: number, y: number, d: number, style: string | CanvasGradient): void {
  fillOval(ctx, x - d / 2, y - d / 2, d, d, style);
}

/** Runs `draw` turned by `angle` radians about (x, y). */
export function turnedAbout(ctx: Ctx, x: number, y: number, angle: number, draw: () => void): void {
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(angle);
  ctx.translate(-x, -y);
  draw();
  ctx.restore();
}

/** Runs `draw` with the origin moved to (x, y) and turned by `angle` radians. */
export function placedAt(ctx: Ctx, x: number, y: number, angle: number, draw: () => void): void {
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(angle);
  draw();
  ctx.restore();
}

/** Runs `draw` clipped to the current path. */
export function clipped(ctx: Ctx, draw: () => void): void {
  ctx.save();
  ctx.clip();
  draw();
  ctx.restore();
}

/** A two-stop linear gradient between two points. */
export function gradient(
  ctx: Ctx,
  from: readonly [number, number],
  to: readonly [number, number],
  ...colours: string[]
): CanvasGradient {
  const g = ctx.createLinearGradient(from[0], from[1], to[0], to[1]);
  colours.forEach((colour, i) => g.addColorStop(colours.length > 1 ? i / (colours.length - 1) : 0, colour));
  return g;
}

/** A heart of width z (height 0.9z) centred on (x, y), as the current path. */
export function heartPath(ctx: Ctx, x: number, y: number, z: number): void {
  const l = x - z / 2;
  const t = y - 0.45 * z;
  ctx.beginPath();
  ctx.moveTo(x, t + 0.9 * z);
  ctx.bezierCurveTo(l + 0.2 * z, t + 0.72 * z, l, t + 0.495 * z, l, t + 0.27 * z);
  ctx.arc(l + 0.25 * z, t + 0.252 * z, 0.25 * z, Math.PI, 0);
  ctx.arc(l + 0.75 * z, t + 0.252 * z, 0.25 * z, Math.PI, 0);
  ctx.bezierCurveTo(l + z, t + 0.495 * z, l + 0.8 * z, t + 0.72 * z, x, t + 0.9 * z);
  ctx.closePath();
}
