// Neck pieces, in head units.
import { fillOval, quadPath, roundRectPath, stroke } from "../../painter/draw";
import { disc, fill, gradient, heartPath, placedAt, turnedAbout, type Pen, type PieceDrawing } from "./pen";

function bellCollar({ ctx, W, c, swing }: Pen): void {
  quadPath(
    ctx,
    [0.26 - W, 0.88],
    [
      [0.5, 1],
      [0.74 + W, 0.88],
    ],
  );
  stroke(ctx, { colour: c("#E04F5F"), width: 0.055, cap: "round" });
  turnedAbout(ctx, 0.5, 0.9, swing, () => {
    fillOval(ctx, 0.455, 0.905, 0.09, 0.085, c("#F2C14E"));
    fillOval(ctx, 0.488, 0.955, 0.024, 0.02, c("#8A6A2A"));
    fillOval(ctx, 0.47, 0.915, 0.025, 0.02, "rgba(255,255,255,0.7)");
  });
}

function scarf({ ctx, W, c }: Pen): void {
  const band = () =>
    quadPath(
      ctx,
      [0.24 - W, 0.86],
      [
        [0.5, 1],
        [0.76 + W, 0.86],
      ],
    );
  band();
  stroke(ctx, { colour: c("#5E9BD6"), width: 0.09, cap: "round" });
  ctx.save();
  ctx.setLineDash([0.035, 0.07]);
  band();
  stroke(ctx, { colour: c("#F7F4F0"), width: 0.09, alpha: 0.85 });
  ctx.restore();
  // The hanging end, turned about the head box's corner.
  placedAt(ctx, 0, 0, -0.25, () => {
    ctx.translate(-0.22, 0.17);
    roundRectPath(ctx, 0.6, 0.88, 0.1, 0.14, 0.025);
    fill(ctx, c("#4A86C2"));
  });
}

function bandana({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.28 - W, 0.85],
    [
      [0.5, 0.93],
      [0.72 + W, 0.85],
    ],
  );
  ctx.lineTo(0.5, 1);
  ctx.closePath();
  fill(ctx, c("#D9454F"));
  for (const [x, y] of [
    [0.42, 0.9],
    [0.5, 0.94],
    [0.58, 0.9],
    [0.5, 0.88],
  ] as const) {
    disc(ctx, x, y, 0.024, "rgba(255,255,255,0.9)");
  }
}

function bowtie({ ctx, c }: Pen): void {
  for (const side of [-1, 1]) {
    ctx.beginPath();
    ctx.moveTo(0.5, 0.93);
    ctx.lineTo(0.5 + 0.12 * side, 0.87);
    ctx.lineTo(0.5 + 0.12 * side, 0.99);
    ctx.closePath();
    fill(ctx, c("#4F6FD9"));
  }
  fillOval(ctx, 0.47, 0.9, 0.06, 0.06, c("#3A55B8"));
}

function tagCollar({ ctx, W, c, swing }: Pen): void {
  const band = () =>
    quadPath(
      ctx,
      [0.27 - W, 0.875],
      [
        [0.5, 0.99],
        [0.73 + W, 0.875],
      ],
    );
  band();
  stroke(ctx, { colour: c("#3E7CB1"), width: 0.05, cap: "round" });
  ctx.save();
  ctx.setLineDash([0.02, 0.025]);
  band();
  stroke(ctx, { colour: c("#8FC1E8"), width: 0.012, cap: "round", alpha: 0.7 });
  ctx.restore();
  turnedAbout(ctx, 0.5, 0.93, swing, () => {
    ctx.beginPath();
    ctx.arc(0.5, 0.93, 0.015, 0, Math.PI * 2);
    stroke(ctx, { colour: c("#C99A3E"), width: 0.008 });
    heartPath(ctx, 0.5, 0.975, 0.075);
    fill(ctx, gradient(ctx, [0.47, 0.94], [0.53, 1.01], c("#FFE08A"), c("#E2A93B")));
    fillOval(ctx, 0.477, 0.952, 0.016, 0.012, "rgba(255,255,255,0.7)");
  });
}

/** By base piece id. */
export const neckPieces: ReadonlyMap<string, PieceDrawing> = new Map(
  Object.entries({ bellCollar, scarf, bandana, bowtie, tagCollar }),
);
