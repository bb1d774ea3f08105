// Foot wear, drawn on each leg as the leg is drawn: in the leg's box of length e (5 wide, the leg's
// centre line at x = 2.5) for a leg of width i. Every part is a pill standing on the leg's bottom.
import { fillOval, pillPath, type Ctx } from "../../painter/draw";
import type { Recolour } from "../catalogue";
import { clipped, fill } from "./pen";

export type FootDrawing = (ctx: Ctx, e: number, i: number, c: Recolour) => void;

/** A pill w × h whose bottom centre is the leg's bottom shifted by (dx, dy). */
function standing(ctx: Ctx, e: number, w: number, h: number, dx = 0, dy = 0): void {
  pillPath(ctx, 2.5 + dx - w / 2, e + dy - h, w, h);
}

function boots(ctx: Ctx, e: number, i: number, c: Recolour): void {
  const shaft = Math.min(e, 5);
  standing(ctx, e, i + 1, shaft);
  fill(ctx, c("#A0563B"));
  standing(ctx, e, 6, 3.4, 0.6, 1.2);
  fill(ctx, c("#7A3E2A"));
  standing(ctx, e, i + 1.6, 1.3, 0, -(shaft - 0.6));
  fill(ctx, c("#F2D3B0"));
}

function socks(ctx: Ctx, e: number, i: number, c: Recolour): void {
  const w = i + 0.6;
  standing(ctx, e, w, Math.min(e, 5.5));
  fill(ctx, c("#F7F4F0"));
  // The stripes go round the sock, so they follow its rounded top.
  clipped(ctx, () => {
    ctx.fillStyle = c("#F07A93");
    for (const top of [e - 4.5, e - 2.7]) ctx.fillRect(2.5 - w / 2, top, w, 0.9);
  });
  fillOval(ctx, -0.1, e - 2.2, 5.2, 3.2, c("#F7F4F0"));
}

/** By base piece id. */
export const footPieces: ReadonlyMap<string, FootDrawing> = new Map(Object.entries({ boots, socks }));
