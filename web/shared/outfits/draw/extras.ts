// Extras, drawn over whatever is on the head, in head units; their colours are fixed.
import { roundRectPath, stroke } from "../../painter/draw";
import { disc, fill, gradient, type Pen, type PieceDrawing } from "./pen";

function headphones({ ctx, W }: Pen): void {
  ctx.beginPath();
  ctx.moveTo(0.13 - W, 0.5);
  ctx.bezierCurveTo(0.12 - W, 0.08, 0.88 + W, 0.08, 0.87 + W, 0.5);
  stroke(ctx, { colour: "#3B3F4A", width: 0.045, cap: "round" });
  stroke(ctx, { colour: "rgba(255,255,255,0.18)", width: 0.012, cap: "round" });
  for (const side of [-1, 1]) {
    const [left, top, w, h] = [0.5 + (0.39 + W) * side - 0.075, 0.43, 0.15, 0.21];
    roundRectPath(ctx, left, top, w, h, 0.06);
    fill(ctx, gradient(ctx, [0, top], [0, top + h], "#F7A6B9", "#F07A93"));
    roundRectPath(ctx, left + 0.035, top + 0.05, 0.08, 0.11, 0.03);
    fill(ctx, "#3B3F4A");
    disc(ctx, left + 0.025 + 0.015, top + 0.025 + 0.015, 0.03, "rgba(255,255,255,0.6)");
  }
}

/** By base piece id: only the headphones are ever drawn as an extra. */
export const extraPieces: ReadonlyMap<string, PieceDrawing> = new Map(Object.entries({ headphones }));
