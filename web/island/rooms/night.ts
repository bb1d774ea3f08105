// The bedroom at night with the lights out: dark, but for the window and the moonlight below it.
import { softOval } from "../props/kit";
import { FURNITURE, WINDOW_CENTRE } from "./layout";

const HOLE_W = 52 * FURNITURE;
const HOLE_H = 36 * FURNITURE;

export function drawNightOverlay(
  ctx: CanvasRenderingContext2D,
  level: number,
  w: number,
  h: number,
  floorY: number,
): void {
  const cx = WINDOW_CENTRE.x * w;
  const cy = WINDOW_CENTRE.y;
  const [left, top] = [cx - HOLE_W / 2, cy - HOLE_H / 2];
  const alpha = 0.8 * Math.min(1, level);
  ctx.save();
  ctx.beginPath();
  ctx.rect(0, 0, w, h);
  ctx.roundRect(left, top, HOLE_W, HOLE_H, 6);
  ctx.fillStyle = `rgba(5,8,26,${alpha})`;
  ctx.fill("evenodd");
  // The hole's soft edge: a few fading rings inside it stand in for a 3 px blur.
  for (let i = 0; i < 3; i++) {
    const inset = 0.75 + 1.5 * i;
    ctx.beginPath();
    ctx.roundRect(left + inset, top + inset, HOLE_W - 2 * inset, HOLE_H - 2 * inset, Math.max(1, 6 - inset));
    ctx.lineWidth = 1.5;
    ctx.strokeStyle = `rgba(5,8,26,${alpha * (0.5 - 0.15 * i)})`;
    ctx.stroke();
  }
  softOval(ctx, cx, floorY + 6, 1.4 * HOLE_W, 12, 3, "#9FB6F0", 0.16 * Math.min(1, level));
  ctx.restore();
}
