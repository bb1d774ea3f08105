// The small pictures of the desktop scene and the peek pill: the need icons, the pop heart, the toy
// mouse and the mug. Each is drawn centred on its point (or in its own units) and keeps nothing.
import type { Need } from "../../shared/life/state";
import { disc, pawPrint, type Ctx } from "../props/kit";

export { pawPrint as drawPawPrint } from "../props/kit";

export const needs: readonly Need[] = ["hungry", "sick", "dirty", "sad", "dead"];

/** The pop heart's outline centred on (x, y), `size` wide, as the current path. */
export function heartPath(ctx: Ctx, x: number, y: number, size: number): void {
  const a = size / 2;
  ctx.beginPath();
  ctx.moveTo(x, y + 0.85 * a);
  ctx.bezierCurveTo(x - 1.15 * a, y + 0.05 * a, x - 1.05 * a, y - 0.95 * a, x - 0.5 * a, y - 0.9 * a);
  ctx.bezierCurveTo(x - 0.2 * a, y - 0.88 * a, x, y - 0.6 * a, x, y - 0.45 * a);
  ctx.bezierCurveTo(x, y - 0.6 * a, x + 0.2 * a, y - 0.88 * a, x + 0.5 * a, y - 0.9 * a);
  ctx.bezierCurveTo(x + 1.05 * a, y - 0.95 * a, x + 1.15 * a, y + 0.05 * a, x, y + 0.85 * a);
  ctx.closePath();
}

export function heartShape(
  ctx: Ctx,
  x: number,
  y: number,
  size: number,
  fill: string | CanvasGradient,
): void {
  heartPath(ctx, x, y, size);
  ctx.fillStyle = fill;
  ctx.fill();
}

/** The pink heart that pops from the cat, with its shine. */
export function drawHeartBubble(ctx: Ctx, x: number, y: number, size: number): void {
  ctx.save();
  ctx.globalAlpha *= 0.92;
  const g = ctx.createLinearGradient(0, y - 0.45 * size, 0, y + 0.425 * size);
  g.addColorStop(0, "#FFCCD7");
  g.addColorStop(1, "#F7A6B9");
  heartShape(ctx, x, y, size, g);
  ctx.restore();
  disc(ctx, x - 0.2 * size, y - 0.14 * size, 0.2 * size, "rgba(255,255,255,0.75)");
}

/** A four-point sparkle of reach r: each side curves in through the centre. */
function sparklePath(ctx: Ctx, x: number, y: number, r: number): void {
  ctx.moveTo(x, y - r);
  ctx.quadraticCurveTo(x, y, x + r, y);
  ctx.quadraticCurveTo(x, y, x, y + r);
  ctx.quadraticCurveTo(x, y, x - r, y);
  ctx.quadraticCurveTo(x, y, x, y - r);
  ctx.closePath();
}

function forkAndKnife(ctx: Ctx, o: number): void {
  ctx.lineWidth = 0.28 * o;
  ctx.beginPath();
  ctx.moveTo(-0.45 * o, -0.85 * o);
  ctx.lineTo(-0.45 * o, 0.85 * o);
  for (const x of [-0.75 * o, -0.15 * o]) {
    ctx.moveTo(x, -0.85 * o);
    ctx.lineTo(x, -0.25 * o);
  }
  ctx.moveTo(-0.75 * o, -0.25 * o);
  ctx.quadraticCurveTo(-0.45 * o, -0.05 * o, -0.15 * o, -0.25 * o);
  ctx.stroke();
  ctx.beginPath();
  ctx.moveTo(0.5 * o, 0.85 * o);
  ctx.lineTo(0.5 * o, -0.85 * o);
  ctx.quadraticCurveTo(0.95 * o, -0.5 * o, 0.8 * o, 0.05 * o);
  ctx.lineTo(0.5 * o, 0.05 * o);
  ctx.closePath();
  ctx.fill();
  ctx.stroke();
}

function bottle(ctx: Ctx, o: number): void {
  ctx.beginPath();
  ctx.roundRect(-o, -0.6 * o, 2 * o, 1.5 * o, 0.3 * o);
  ctx.fill();
  ctx.lineWidth = 0.22 * o;
  ctx.beginPath();
  ctx.moveTo(-0.35 * o, -0.6 * o);
  ctx.lineTo(-0.35 * o, -0.9 * o);
  ctx.lineTo(0.35 * o, -0.9 * o);
  ctx.lineTo(0.35 * o, -0.6 * o);
  ctx.stroke();
  ctx.fillStyle = "#000";
  ctx.fillRect(-0.12 * o, -0.35 * o, 0.24 * o, 0.9 * o);
  ctx.fillRect(-0.45 * o, -0.02 * o, 0.9 * o, 0.24 * o);
}

function crescent(ctx: Ctx, o: number): void {
  ctx.save();
  ctx.beginPath();
  ctx.arc(0, 0, 0.8 * o, 0, 2 * Math.PI);
  // The inner disc wound the other way cuts the hole; the clip drops the part of it that reaches
  // beyond the outer disc, which the winding alone would fill.
  ctx.clip();
  ctx.moveTo(0.4 * o + 0.7 * o, -0.3 * o);
  ctx.arc(0.4 * o, -0.3 * o, 0.7 * o, 0, 2 * Math.PI, true);
  ctx.fill();
  ctx.restore();
  ctx.beginPath();
  sparklePath(ctx, 0.7 * o, -0.7 * o, 0.3 * o);
  ctx.fill();
}

/** One need's icon, `size` across, centred on (x, y), in one colour. */
export function drawNeedIcon(ctx: Ctx, need: Need, x: number, y: number, size: number, colour: string): void {
  const o = size / 2;
  ctx.save();
  ctx.translate(x, y);
  ctx.fillStyle = colour;
  ctx.strokeStyle = colour;
  ctx.lineCap = "round";
  ctx.lineJoin = "round";
  switch (need) {
    case "hungry":
      forkAndKnife(ctx, o);
      break;
    case "sick":
      bottle(ctx, o);
      break;
    case "dirty":
      ctx.beginPath();
      sparklePath(ctx, -0.2 * o, 0.1 * o, 0.85 * o);
      sparklePath(ctx, 0.6 * o, -0.55 * o, 0.4 * o);
      ctx.fill();
      break;
    case "sad":
      heartShape(ctx, 0, 0, 2 * o, colour);
      break;
    case "dead":
      crescent(ctx, o);
      break;
  }
  ctx.restore();
}

/** The toy mouse about its middle, in its own units. */
export function drawToyMouse(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(-6, 1);
  ctx.quadraticCurveTo(-10, 4, -13, -3);
  ctx.strokeStyle = "#C9B6A6";
  ctx.lineWidth = 1;
  ctx.lineCap = "round";
  ctx.stroke();
  const body = ctx.createLinearGradient(0, -3, 0, 5);
  body.addColorStop(0, "#BFC4CC");
  body.addColorStop(1, "#8E949E");
  ctx.beginPath();
  ctx.ellipse(2, 1, 6.5, 4, 0, 0, 2 * Math.PI);
  ctx.fillStyle = body;
  ctx.fill();
  disc(ctx, 5, -2, 4, "#F4A7B4");
  disc(ctx, 6.5, 0.5, 1.4, "#2C2622");
  disc(ctx, 8.6, 1.5, 1.6, "#F28AA0");
}

/** The base point of the mug in its own units: where it stands. */
export const MUG_BASE = { x: 10, y: 16 } as const;

/** The mug in its own units, its base at `MUG_BASE`. */
export function drawMug(ctx: Ctx): void {
  ctx.beginPath();
  ctx.arc(13.5, 8, 3.3, 0, 2 * Math.PI);
  ctx.strokeStyle = "#E36B5B";
  ctx.lineWidth = 2.4;
  ctx.stroke();
  const body = ctx.createLinearGradient(0, 0.5, 0, 15.5);
  body.addColorStop(0, "#F07A6A");
  body.addColorStop(1, "#D9584A");
  ctx.beginPath();
  ctx.roundRect(0, 0.5, 13, 15, 3);
  ctx.fillStyle = body;
  ctx.fill();
  pawPrint(ctx, 6.5, 8.5, 5.5, "rgba(255,255,255,0.85)");
}
