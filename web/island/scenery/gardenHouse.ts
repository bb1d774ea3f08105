// The cat's little house in the garden, in units of a 56 × 50 box; the room places and scales it.
// Its front (the step and the door posts) is drawn again over a cat sheltering in the doorway.
import { fillOval, roundRectPath } from "../../shared/painter/draw";
import type { Ctx } from "./common";

export type HousePart = "whole" | "front";

const WOOD = "#C99A6A";
const TRIM = "#A87A4E";

function doorwayPath(path: CanvasPath, x: number, y: number, k: number): void {
  path.moveTo(x + 17 * k, y + 48 * k);
  path.lineTo(x + 17 * k, y + 37 * k);
  path.arc(x + 28 * k, y + 37 * k, 11 * k, Math.PI, 2 * Math.PI);
  path.lineTo(x + 39 * k, y + 48 * k);
  path.closePath();
}

function drawRoof(ctx: Ctx, snowy: boolean): void {
  ctx.beginPath();
  for (const [x, y] of [
    [0, 24],
    [28, 2],
    [56, 24],
    [52, 26],
    [28, 7],
    [4, 26],
  ] as const)
    ctx.lineTo(x, y);
  ctx.closePath();
  ctx.fillStyle = "#C46B5A";
  ctx.fill();
  ctx.beginPath();
  ctx.moveTo(0, 24);
  ctx.lineTo(28, 2);
  ctx.lineTo(56, 24);
  ctx.strokeStyle = "#9E4E40";
  ctx.lineWidth = 2.4;
  ctx.lineCap = "round";
  ctx.lineJoin = "round";
  ctx.stroke();
  if (!snowy) return;
  ctx.beginPath();
  ctx.moveTo(1, 22);
  ctx.lineTo(28, 0);
  ctx.lineTo(55, 22);
  ctx.quadraticCurveTo(43.68, 9, 28, 6);
  ctx.quadraticCurveTo(12.32, 9, 1, 22);
  ctx.fillStyle = "#FFFFFF";
  ctx.fill();
}

function drawNamePlate(ctx: Ctx): void {
  roundRectPath(ctx, 22, 13.5, 12, 7, 1.5);
  ctx.fillStyle = "#E6C79A";
  ctx.fill();
  ctx.strokeStyle = TRIM;
  ctx.lineWidth = 0.6;
  ctx.stroke();
  const paw = "#7A5235";
  fillOval(ctx, 26.4, 17, 3.2, 2.4, paw);
  for (const [x, y] of [
    [25.1, 15.3],
    [27.3, 14.6],
    [29.5, 15.3],
  ] as const)
    fillOval(ctx, x, y, 1.4, 1.4, paw);
}

/** The house ("whole") or only what stands in front of a cat in its doorway ("front"). */
export function drawGardenHouse(ctx: Ctx, part: HousePart, snowy: boolean): void {
  ctx.save();
  if (part === "whole") {
    ctx.fillStyle = WOOD;
    ctx.fillRect(6, 20, 44, 28);
    // The gable under the roof, so that the sky does not show through the house.
    ctx.beginPath();
    ctx.moveTo(6, 25);
    ctx.lineTo(28, 6);
    ctx.lineTo(50, 25);
    ctx.fill();
    ctx.fillStyle = TRIM;
    for (let y = 25; y < 48; y += 6) ctx.fillRect(6, y, 44, 0.8);
    ctx.beginPath();
    doorwayPath(ctx, 0, 0, 1);
    ctx.fillStyle = "#3A2A20";
    ctx.fill();
    drawRoof(ctx, snowy);
    drawNamePlate(ctx);
  }
  ctx.fillStyle = "#B5875A";
  roundRectPath(ctx, 14, 41, 28, 7, 1.5);
  ctx.fill();
  ctx.fillRect(14, 36, 3, 12);
  ctx.fillRect(39, 36, 3, 12);
  if (snowy) fillOval(ctx, 2, 44, 52, 6, "#FFFFFF");
  ctx.restore();
}

/** The doorway's outline for a house `width` wide with its box's top left at (x, y), to clip to. */
export function houseDoorway(x: number, y: number, width: number): Path2D {
  const path = new Path2D();
  doorwayPath(path, x, y, width / 56);
  return path;
}

/** Where a cat sheltering in a house `width` wide at (x, y) sits, for a cat drawn at scale s. */
export function houseShelterPoint(x: number, y: number, width: number, s: number): { x: number; y: number } {
  return { x: x + width / 2 + 5 * s, y: y + (33 * width) / 56 + 13 * s };
}
