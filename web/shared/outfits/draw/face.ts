// Face pieces, in head units; the eyes are centred at u = 0.5 ± 0.17.
import { fillOval, ovalPath, quadPath, roundRectPath, stroke, withAlpha } from "../../painter/draw";
import { disc, fill, gradient, heartPath, placedAt, type Pen, type PieceDrawing } from "./pen";

const sides = [-1, 1] as const;
const eyeX = (side: number) => 0.5 + 0.17 * side;

function glasses({ ctx, c }: Pen): void {
  for (const side of sides) {
    ovalPath(ctx, eyeX(side) - 0.1, 0.42, 0.2, 0.2);
    fill(ctx, "rgba(255,255,255,0.14)");
    stroke(ctx, { colour: c("#C99A3E"), width: 0.024 });
  }
  quadPath(
    ctx,
    [0.43, 0.5],
    [
      [0.5, 0.46],
      [0.57, 0.5],
    ],
  );
  stroke(ctx, { colour: c("#C99A3E"), width: 0.022 });
}

function sunglasses({ ctx, c }: Pen): void {
  for (const side of sides) {
    const [left, top, w, h] = [eyeX(side) - 0.105, 0.43, 0.21, 0.19];
    roundRectPath(ctx, left, top, w, h, 0.07);
    fill(ctx, gradient(ctx, [0, top], [0, top + h], c("#3A3550"), c("#1E1B2A")));
    stroke(ctx, { colour: c("#15131C"), width: 0.022 });
    ctx.beginPath();
    ctx.moveTo(left + 0.04, top + 0.09);
    ctx.lineTo(left + 0.09, top + 0.04);
    stroke(ctx, { colour: "rgba(255,255,255,0.55)", width: 0.018, cap: "round" });
  }
  quadPath(
    ctx,
    [0.43, 0.49],
    [
      [0.5, 0.455],
      [0.57, 0.49],
    ],
  );
  stroke(ctx, { colour: c("#15131C"), width: 0.022 });
}

function heartGlasses({ ctx, c }: Pen): void {
  for (const side of sides) {
    heartPath(ctx, eyeX(side), 0.52, 0.22);
    withAlpha(ctx, 0.45, () => fill(ctx, c("#F07A93")));
    stroke(ctx, { colour: c("#D9454F"), width: 0.024 });
  }
  quadPath(
    ctx,
    [0.43, 0.49],
    [
      [0.5, 0.45],
      [0.57, 0.49],
    ],
  );
  stroke(ctx, { colour: c("#D9454F"), width: 0.022 });
}

function carnivalMask({ ctx, c }: Pen): void {
  ["#4FB3A9", "#F07A93", "#F2C14E"].forEach((colour, k) =>
    placedAt(ctx, 0.78, 0.46, -0.5 + 0.35 * k, () => fillOval(ctx, -0.035, -0.2, 0.07, 0.2, c(colour))),
  );
  quadPath(
    ctx,
    [0.17, 0.47],
    [
      [0.32, 0.38],
      [0.5, 0.45],
    ],
    [
      [0.68, 0.38],
      [0.83, 0.47],
    ],
    [
      [0.84, 0.62],
      [0.66, 0.64],
    ],
    [
      [0.56, 0.64],
      [0.5, 0.58],
    ],
    [
      [0.44, 0.64],
      [0.34, 0.64],
    ],
    [
      [0.16, 0.62],
      [0.17, 0.47],
    ],
  );
  ctx.closePath();
  for (const x of [0.33, 0.67]) {
    ctx.moveTo(x + 0.075, 0.525);
    ctx.ellipse(x, 0.525, 0.075, 0.06, 0, 0, Math.PI * 2);
  }
  fill(ctx, gradient(ctx, [0.2, 0.4], [0.8, 0.64], c("#8E5BC9"), c("#5E3A99")), "evenodd");
  stroke(ctx, { colour: c("#F2C14E"), width: 0.014 });
  for (const [x, y] of [
    [0.2, 0.5],
    [0.5, 0.5],
    [0.8, 0.5],
    [0.45, 0.6],
    [0.55, 0.6],
  ] as const) {
    disc(ctx, x, y, 0.024, c("#FFE08A"));
  }
}

function sleepMask({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.06 - W, 0.5],
    [
      [0.5, 0.42],
      [0.94 + W, 0.5],
    ],
  );
  stroke(ctx, { colour: c("#8E7BC9"), width: 0.03 });
  quadPath(
    ctx,
    [0.2, 0.49],
    [
      [0.33, 0.42],
      [0.5, 0.46],
    ],
    [
      [0.67, 0.42],
      [0.8, 0.49],
    ],
    [
      [0.83, 0.62],
      [0.66, 0.62],
    ],
    [
      [0.56, 0.6],
      [0.5, 0.585],
    ],
    [
      [0.44, 0.6],
      [0.34, 0.62],
    ],
    [
      [0.17, 0.62],
      [0.2, 0.49],
    ],
  );
  ctx.closePath();
  fill(ctx, gradient(ctx, [0, 0.43], [0, 0.62], c("#C9B6F0"), c("#A58FDB")));
  for (const side of sides) {
    const x = eyeX(side);
    quadPath(
      ctx,
      [x - 0.055, 0.53],
      [
        [x, 0.575],
        [x + 0.055, 0.53],
      ],
    );
    stroke(ctx, { colour: c("#5E4C99"), width: 0.018, cap: "round" });
  }
}

/** By base piece id. */
export const facePieces: ReadonlyMap<string, PieceDrawing> = new Map(
  Object.entries({ glasses, sunglasses, heartGlasses, carnivalMask, sleepMask }),
);
