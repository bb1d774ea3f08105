// Head pieces, in head units, already turned by the sway.
import { fillOval, ovalPath, quadPath, roundRectPath, stroke, withAlpha } from "../../painter/draw";
import { clipped, disc, fill, gradient, placedAt, type Pen, type PieceDrawing } from "./pen";

const sides = [-1, 1] as const;

function bow({ ctx, W, c }: Pen): void {
  // Tied on the ear at screen right.
  const [x, y] = [0.68 + W, 0.25];
  for (const side of sides) {
    quadPath(
      ctx,
      [x, y],
      [
        [x + 0.05 * side, y - 0.1],
        [x + 0.12 * side, y - 0.07],
      ],
      [
        [x + 0.16 * side, y],
        [x + 0.11 * side, y + 0.07],
      ],
    );
    ctx.closePath();
    fill(ctx, c("#F07A93"));
  }
  disc(ctx, x, y, 0.07, c("#C94F6B"));
}

function partyHat({ ctx, c }: Pen): void {
  ctx.beginPath();
  ctx.moveTo(0.38, 0.27);
  ctx.lineTo(0.55, 0);
  ctx.lineTo(0.64, 0.25);
  ctx.quadraticCurveTo(0.5, 0.31, 0.38, 0.27);
  ctx.closePath();
  fill(ctx, gradient(ctx, [0.4, 0.1], [0.6, 0.27], c("#8FC5F0"), c("#5E9BD6")));
  clipped(ctx, () => {
    for (const y of [0.08, 0.16, 0.24]) {
      ctx.beginPath();
      ctx.moveTo(0.3, y + 0.02);
      ctx.lineTo(0.7, y - 0.03);
      stroke(ctx, { colour: c("#FFD27A"), width: 0.03 });
    }
  });
  fillOval(ctx, 0.51, -0.03, 0.08, 0.08, c("#F07A93"));
}

function beanie({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.22 - W, 0.34],
    [
      [0.22 - W, 0.1],
      [0.5, 0.08],
    ],
    [
      [0.78 + W, 0.1],
      [0.78 + W, 0.34],
    ],
  );
  ctx.closePath();
  fill(ctx, c("#E36B5B"));
  clipped(ctx, () => {
    for (let k = 0; k < 7; k++) {
      const u = 0.28 + 0.07 * k;
      quadPath(
        ctx,
        [u, 0.34],
        [
          [u, 0.16],
          [0.5, 0.08],
        ],
      );
      stroke(ctx, { colour: c("#C8503F"), width: 0.012, alpha: 0.5 });
    }
  });
  roundRectPath(ctx, 0.2 - W, 0.28, 0.6 + 2 * W, 0.09, 0.045);
  fill(ctx, c("#C8503F"));
  fillOval(ctx, 0.44, 0.02, 0.12, 0.12, c("#F7F4F0"));
}

function flowerCrown({ ctx, W, c }: Pen): void {
  ["#F4A7B4", "#FFFFFF", "#C9B6F0", "#FFD27A", "#F4A7B4"].forEach((colour, k) => {
    const f = k / 4;
    // Along an arc, higher in the middle.
    const u = 0.3 - 0.5 * W + (0.4 + W) * f;
    const v = 0.255 + 0.05 * (2 * f - 1) ** 2;
    if (k < 4) fillOval(ctx, u + 0.05 - 0.025, v + 0.01 - 0.015, 0.05, 0.03, c("#6FBF78"));
    for (let p = 0; p < 5; p++) {
      const a = (p * 72 * Math.PI) / 180;
      disc(ctx, u + 0.028 * Math.cos(a), v + 0.028 * Math.sin(a), 0.044, c(colour));
    }
    disc(ctx, u, v, 0.032, c("#E7B15A"));
  });
}

function topHat({ ctx, c }: Pen): void {
  roundRectPath(ctx, 0.37, 0, 0.26, 0.22, 0.02);
  fill(ctx, c("#2C2622"));
  ctx.fillStyle = c("#C94F6B");
  ctx.fillRect(0.37, 0.15, 0.26, 0.05);
  fillOval(ctx, 0.29, 0.19, 0.42, 0.07, c("#2C2622"));
  ctx.fillStyle = "rgba(255,255,255,0.12)";
  ctx.fillRect(0.4, 0.02, 0.03, 0.12);
}

function beret({ ctx, W, c }: Pen): void {
  ctx.beginPath();
  ctx.moveTo(0.27 - W, 0.3);
  ctx.bezierCurveTo(0.16 - W, 0.08, 0.78 + W, 0.04, 0.86 + W, 0.24);
  ctx.quadraticCurveTo(0.6, 0.36, 0.27 - W, 0.3);
  ctx.closePath();
  fill(ctx, gradient(ctx, [0, 0.08], [0, 0.32], c("#E35D69"), c("#C8434F")));
  const rim = { colour: c("#9E2F3A"), width: 0.025, cap: "round" as const };
  quadPath(
    ctx,
    [0.29 - W, 0.295],
    [
      [0.6, 0.35],
      [0.84 + W, 0.245],
    ],
  );
  stroke(ctx, rim);
  quadPath(
    ctx,
    [0.52, 0.1],
    [
      [0.52, 0.06],
      [0.56, 0.04],
    ],
  );
  stroke(ctx, rim);
}

function rainHat({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.08 - W, 0.31],
    [
      [0.5, 0.2],
      [0.92 + W, 0.31],
    ],
    [
      [0.5, 0.42],
      [0.08 - W, 0.31],
    ],
  );
  ctx.closePath();
  fill(ctx, c("#D9A41E"));
  quadPath(
    ctx,
    [0.26, 0.28],
    [
      [0.26, 0.07],
      [0.5, 0.06],
    ],
    [
      [0.74, 0.07],
      [0.74, 0.28],
    ],
    [
      [0.5, 0.33],
      [0.26, 0.28],
    ],
  );
  ctx.closePath();
  fill(ctx, gradient(ctx, [0, 0.06], [0, 0.3], c("#FFDD6E"), c("#F5C63C")));
  quadPath(
    ctx,
    [0.5, 0.07],
    [
      [0.47, 0.18],
      [0.5, 0.3],
    ],
  );
  stroke(ctx, { colour: c("#D9A41E"), width: 0.012, alpha: 0.7 });
  fillOval(ctx, 0.36, 0.11, 0.06, 0.04, "rgba(255,255,255,0.5)");
}

function witchHat({ ctx, W, c }: Pen): void {
  // A bent tip leaning right.
  quadPath(
    ctx,
    [0.33, 0.24],
    [
      [0.4, 0.1],
      [0.52, 0.02],
    ],
    [
      [0.6, -0.04],
      [0.74, -0.08],
    ],
    [
      [0.64, -0.02],
      [0.6, 0.06],
    ],
    [
      [0.63, 0.14],
      [0.67, 0.24],
    ],
  );
  ctx.closePath();
  fill(ctx, c("#3B2A4F"));
  fillOval(ctx, 0.16 - W, 0.2, 0.68 + 2 * W, 0.09, c("#2E2040"));
  ctx.beginPath();
  ctx.moveTo(0.345, 0.2);
  ctx.lineTo(0.655, 0.2);
  stroke(ctx, { colour: c("#E39455"), width: 0.05 });
  ctx.fillStyle = c("#F2C14E");
  ctx.fillRect(0.47, 0.17, 0.06, 0.06);
  ctx.fillStyle = c("#E39455");
  ctx.fillRect(0.485, 0.185, 0.03, 0.03);
}

function santaHat({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.24 - W, 0.3],
    [
      [0.28, 0.06],
      [0.56, 0.04],
    ],
    [
      [0.78, 0.02],
      [0.86, 0.2],
    ],
    [
      [0.78, 0.13],
      [0.7, 0.14],
    ],
    [
      [0.74, 0.2],
      [0.76 + W, 0.3],
    ],
  );
  ctx.closePath();
  fill(ctx, c("#D9454F"));
  clipped(ctx, () => withAlpha(ctx, 0.5, () => fillOval(ctx, 0.5, 0, 0.4, 0.3, c("#B5323E"))));
  roundRectPath(ctx, 0.19 - W, 0.25, 0.62 + 2 * W, 0.1, 0.05);
  fill(ctx, c("#F7F4F0"));
  fillOval(ctx, 0.8, 0.16, 0.12, 0.12, c("#F7F4F0"));
}

function bunnyEars({ ctx, W, c }: Pen): void {
  quadPath(
    ctx,
    [0.22 - W, 0.3],
    [
      [0.5, 0.14],
      [0.78 + W, 0.3],
    ],
  );
  stroke(ctx, { colour: c("#F4A7B4"), width: 0.04, cap: "round" });
  for (const side of sides) {
    placedAt(ctx, 0.5 + 0.12 * side, 0.23, 0.22 * side, () => {
      ovalPath(ctx, -0.07, -0.3, 0.14, 0.3);
      fill(ctx, c("#F7F4F0"));
      stroke(ctx, { colour: c("#D8CFC6"), width: 0.012 });
      fillOval(ctx, -0.035, -0.26, 0.07, 0.22, c("#F4A7B4"));
    });
  }
}

function partyCrown({ ctx, c }: Pen): void {
  ctx.beginPath();
  for (const [u, v] of [
    [0.33, 0.27],
    [0.31, 0.08],
    [0.41, 0.17],
    [0.5, 0.03],
    [0.59, 0.17],
    [0.69, 0.08],
    [0.67, 0.27],
  ] as const) {
    ctx.lineTo(u, v);
  }
  ctx.closePath();
  fill(ctx, gradient(ctx, [0, 0.03], [0, 0.27], c("#FFE08A"), c("#F2C14E"), c("#D9A23A")));
  ctx.fillStyle = c("#D9A23A");
  ctx.fillRect(0.33, 0.23, 0.34, 0.04);
  for (const [u, v, colour] of [
    [0.31, 0.08, "#F07A93"],
    [0.5, 0.03, "#5E9BD6"],
    [0.69, 0.08, "#8FCB8A"],
  ] as const) {
    disc(ctx, u, v, 0.05, c(colour));
  }
  fillOval(ctx, 0.47, 0.17, 0.06, 0.05, c("#D9454F"));
}

function strawHat({ ctx, W, c }: Pen): void {
  const brim = () => {
    ctx.beginPath();
    ctx.ellipse(0.5, 0.24, 0.44 + W, 0.07, 0, 0, Math.PI * 2);
  };
  brim();
  fill(ctx, c("#E8C478"));
  clipped(ctx, () => {
    for (let k = 0; k < 14; k++) {
      const u = 0.08 - W + (k * (0.84 + 2 * W)) / 14;
      ctx.beginPath();
      ctx.moveTo(u, 0.18);
      ctx.lineTo(u + 0.03, 0.3);
      stroke(ctx, { colour: c("#C9A055"), width: 0.008, alpha: 0.5 });
    }
  });
  brim();
  stroke(ctx, { colour: c("#C9A055"), width: 0.014 });
  quadPath(
    ctx,
    [0.32, 0.25],
    [
      [0.31, 0.04],
      [0.5, 0.03],
    ],
    [
      [0.69, 0.04],
      [0.68, 0.25],
    ],
  );
  ctx.closePath();
  fill(ctx, c("#E8C478"));
  stroke(ctx, { colour: c("#C9A055"), width: 0.01 });
  ctx.fillStyle = c("#D9454F");
  ctx.fillRect(0.315, 0.18, 0.37, 0.05);
  roundRectPath(ctx, 0.53, 0.08, 0.08, 0.07, 0.01);
  fill(ctx, c("#5E9BD6"));
  ctx.save();
  ctx.setLineDash([0.012, 0.01]);
  stroke(ctx, { colour: "rgba(255,255,255,0.8)", width: 0.006 });
  ctx.restore();
}

/** By base piece id. */
export const headPieces: ReadonlyMap<string, PieceDrawing> = new Map(
  Object.entries({
    bow,
    partyHat,
    beanie,
    flowerCrown,
    topHat,
    beret,
    rainHat,
    witchHat,
    santaHat,
    bunnyEars,
    partyCrown,
    strawHat,
  }),
);
