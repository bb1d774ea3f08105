// The small shapes and colours the holiday pieces share.
import type { HolidayId } from "../../shared/wallet";

export type Ctx = CanvasRenderingContext2D;
export type Holiday = HolidayId;

export const BIRTHDAY_COLOURS = ["#F07A93", "#FFD27A", "#8FC5F0", "#8FCB8A", "#C9B6F0"] as const;
export const EGG_COLOURS = ["#F4A7B4", "#9ED6E4", "#FFE08A", "#C9B6F0", "#A8DCA0"] as const;
export const CARNIVAL_COLOURS = ["#F07A93", "#F2C14E", "#4FB3A9", "#8E5BC9", "#5E9BD6"] as const;

/** The entry `i` of a list, wrapping round. */
export function cycle<T>(list: readonly T[], i: number): T {
  const n = list.length;
  return list[((i % n) + n) % n] as T;
}

/** A ten-point star round (x, y), as the current path: points of radius r, notches of 0.45r. */
export function starPath(ctx: Ctx, x: number, y: number, r: number): void {
  ctx.beginPath();
  for (let k = 0; k < 10; k++) {
    const a = ((-90 + 36 * k) * Math.PI) / 180;
    const d = k % 2 === 0 ? r : 0.45 * r;
    const [px, py] = [x + d * Math.cos(a), y + d * Math.sin(a)];
    if (k === 0) ctx.moveTo(px, py);
    else ctx.lineTo(px, py);
  }
  ctx.closePath();
}

/**
 * Draws with a canvas shadow of `colour`, blur 2b. Cheap in Chromium; in WebKitGTK each shadowed
 * fill costs a blur of its own, so the room's props glow through the glow cache instead.
 */
export function withGlow(ctx: Ctx, colour: string, b: number, draw: () => void): void {
  ctx.save();
  ctx.shadowColor = colour;
  ctx.shadowBlur = 2 * b;
  draw();
  ctx.restore();
}

export function fillPath(ctx: Ctx, colour: string | CanvasGradient): void {
  ctx.fillStyle = colour;
  ctx.fill();
}

export function ellipse(ctx: Ctx, cx: number, cy: number, rx: number, ry: number, colour: string): void {
  ctx.beginPath();
  ctx.ellipse(cx, cy, rx, ry, 0, 0, Math.PI * 2);
  fillPath(ctx, colour);
}

export function polygon(ctx: Ctx, points: readonly (readonly [number, number])[], colour: string): void {
  ctx.beginPath();
  for (const [i, [x, y]] of points.entries()) {
    if (i === 0) ctx.moveTo(x, y);
    else ctx.lineTo(x, y);
  }
  ctx.closePath();
  fillPath(ctx, colour);
}

/** Translates to (x, y), turns by `radians`, scales by k, draws, restores. */
export function placed(ctx: Ctx, x: number, y: number, radians: number, k: number, draw: () => void): void {
  ctx.save();
  ctx.translate(x, y);
  if (radians) ctx.rotate(radians);
  if (k !== 1) ctx.scale(k, k);
  draw();
  ctx.restore();
}

/** A band (x, y, w, h) in white at opacity a, clipped to the current path. */
export function clippedBand(ctx: Ctx, x: number, y: number, w: number, h: number, a: number): void {
  ctx.save();
  ctx.clip();
  ctx.globalAlpha *= a;
  ctx.fillStyle = "#FFFFFF";
  ctx.fillRect(x, y, w, h);
  ctx.restore();
}
