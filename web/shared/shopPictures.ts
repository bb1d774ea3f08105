// The shop's pictures, shared by the island and the settings page: the toys as they lie in the
// bedroom, the foods, the bedroom's furniture on sale, and the coin.
import type { Coat } from "./coat";
import {
  at,
  centred,
  disc,
  glow,
  hGrad,
  oval,
  ovalPath,
  pawPrint,
  pill,
  rect,
  strokeLine,
  turned,
  vGrad,
  type Ctx,
} from "./drawKit";
import { drawCatHead } from "./painter";

export const SHOP_TILE = { w: 44, h: 40 } as const;

/** The yarn ball centred on the origin; `turn` (degrees) rolls its wraps. */
export function drawYarn(ctx: Ctx, turn = 0): void {
  strokeLine(
    ctx,
    [
      [4, 4],
      [9, 5],
      [12, 3],
    ],
    "#E04F5F",
    0.9,
  );
  disc(ctx, 0, 0, 12, "#E04F5F");
  turned(ctx, 0, 0, turn, () => {
    ctx.save();
    ctx.beginPath();
    ctx.arc(0, 0, 6, 0, Math.PI * 2);
    ctx.clip();
    for (const dy of [-3, 0, 3]) {
      ctx.beginPath();
      ctx.ellipse(0, dy, 7, 2.4, -0.5, 0, Math.PI);
      ctx.strokeStyle = "#F07A93";
      ctx.lineWidth = 0.9;
      ctx.stroke();
    }
    ctx.restore();
  });
}

/** The feather wand centred on its rod; the feathers swing with t. */
export function drawFeatherWand(ctx: Ctx, t: number): void {
  strokeLine(
    ctx,
    [
      [-12, 8],
      [8, -8],
    ],
    "#C99A3E",
    1.6,
  );
  const swing = 5 * Math.sin(4.2 * t);
  turned(ctx, 8, -8, swing, () => {
    strokeLine(
      ctx,
      [
        [8, -8],
        [11, -2],
        [10, 3],
      ],
      "rgba(60,50,40,0.6)",
      0.5,
    );
    const colours = ["#F07A93", "#8FC5F0", "#F2C14E"];
    colours.forEach((c, i) => turned(ctx, 10, 3, -30 + i * 30, () => oval(ctx, 8.6, 3, 2.8, 8, c)));
  });
}

export type BoxPart = "whole" | "back" | "front";

/** The cardboard box standing on its origin; the room draws its back and front around the cat. */
export function drawBox(ctx: Ctx, part: BoxPart = "whole"): void {
  if (part !== "front") {
    rect(ctx, -14, -20, 28, 4, "#B88A56");
    rect(ctx, -16, -22, 8, 3, "#C99A64", 1);
    rect(ctx, 8, -22, 8, 3, "#C99A64", 1);
  }
  if (part !== "back") {
    rect(ctx, -14, -16, 28, 16, vGrad(ctx, -16, 0, "#D9A86C", "#C4905A"), 1);
    rect(ctx, -14, -16, 28, 1.5, "#E8BC82");
    rect(ctx, -1, -16, 2, 7, "#E8D2A6");
  }
}

/** The laser pointer, turned −30°, its dot glowing. */
export function drawLaserPointer(ctx: Ctx): void {
  ctx.fillStyle = glow(ctx, 12, -6, 0, 6, "#FF3B30", 0.9);
  ctx.fillRect(6, -12, 12, 12);
  disc(ctx, 12, -6, 2.4, "#FF3B30");
  turned(ctx, 0, 0, -30, () => {
    pill(ctx, -11, -2.5, 18, 5, "#5C6E96");
    rect(ctx, 6, -2, 2, 4, "#3E4A66", 0.5);
    disc(ctx, -3, -2.5, 2.2, "#E0453A");
  });
}

function drawTreats(ctx: Ctx): void {
  rect(ctx, -9, -12, 18, 22, "#E8B27A", [1, 1, 3, 3]);
  rect(ctx, -9, -12, 18, 4, "#C98F57");
  rect(ctx, -5, -3, 10, 7, "#F4A8B8", 1.5);
  for (const [x, y] of [
    [-10, 12],
    [0, 13],
    [10, 11],
  ] as const) {
    oval(ctx, x - 3, y - 1.4, 6, 2.8, "#C47B3A");
    ctx.beginPath();
    ctx.moveTo(x + 2.6, y);
    ctx.lineTo(x + 4.5, y - 1.6);
    ctx.lineTo(x + 4.5, y + 1.6);
    ctx.closePath();
    ctx.fillStyle = "#C47B3A";
    ctx.fill();
  }
}

function drawTuna(ctx: Ctx): void {
  rect(ctx, -12, -6, 24, 16, hGrad(ctx, -12, 12, "#9FC4E8", "#5E8FC4"), 2);
  oval(ctx, -12, -9, 24, 6, "#D8DDE6");
  for (const k of [0.7, 0.45]) {
    ctx.beginPath();
    ctx.ellipse(0, -6, 12 * k, 3 * k, 0, 0, Math.PI * 2);
    ctx.strokeStyle = "#B8BFCB";
    ctx.lineWidth = 0.6;
    ctx.stroke();
  }
  oval(ctx, -6, 0, 10, 5, "#FFFFFF");
  ctx.beginPath();
  ctx.moveTo(3.5, 2.5);
  ctx.lineTo(7, 0);
  ctx.lineTo(7, 5);
  ctx.closePath();
  ctx.fillStyle = "#FFFFFF";
  ctx.fill();
}

function drawSalmon(ctx: Ctx): void {
  oval(ctx, -17, -2, 34, 12, "#F7F4F0");
  oval(ctx, -13, 0, 26, 7, "#E8E2DA");
  ctx.beginPath();
  ctx.moveTo(-10, 4);
  ctx.quadraticCurveTo(-6, -6, 8, -3);
  ctx.quadraticCurveTo(12, 2, 6, 6);
  ctx.quadraticCurveTo(-4, 8, -10, 4);
  ctx.fillStyle = "#F49A7A";
  ctx.fill();
  for (const x of [-4, 0, 4])
    strokeLine(
      ctx,
      [
        [x, -2],
        [x - 2, 5],
      ],
      "#FFFFFF",
      0.6,
    );
  oval(ctx, 8, -4, 4, 2.4, "#6FBF78");
  oval(ctx, 10, -2, 3, 2, "#6FBF78");
}

/** An item's picture in the 44 × 40 shop tile at (0, 0); t moves what moves. */
export function drawShopItem(ctx: Ctx, id: string, coat: Coat, t: number): void {
  const cx = SHOP_TILE.w / 2;
  const cy = SHOP_TILE.h / 2;
  const scaled = (k: number, dy: number, draw: () => void) => at(ctx, cx, cy + dy, 0, k, k, draw);
  switch (id) {
    case "treats":
      return scaled(1, 0, () => drawTreats(ctx));
    case "tuna":
      return scaled(1, 0, () => drawTuna(ctx));
    case "salmon":
      return scaled(1, 0, () => drawSalmon(ctx));
    case "rug":
      return scaled(0.62, 0, () => drawRug(ctx));
    case "hangingPlant":
      return scaled(0.9, -2, () => drawHangingPlant(ctx, t));
    case "cushion":
      return scaled(1.1, 6, () => drawCushion(ctx));
    case "portrait":
      return scaled(1.05, 0, () => drawPortrait(ctx, coat));
    case "yarn":
      return scaled(1.5, 0, () => drawYarn(ctx));
    case "box":
      return scaled(0.95, 10, () => drawBox(ctx));
    case "feather":
      return scaled(1.25, 0, () => drawFeatherWand(ctx, t));
    case "laser":
      return scaled(1, 2, () => drawLaserPointer(ctx));
    default:
      return;
  }
}

/** The coin of diameter d centred on (x, y). */
export function drawCoin(ctx: Ctx, x: number, y: number, d: number): void {
  disc(ctx, x, y, d, vGrad(ctx, y - d / 2, y + d / 2, "#FFE08A", "#E5A93A"));
  const w = Math.max(0.8, 0.08 * d);
  ctx.beginPath();
  ctx.arc(x, y, Math.max(0, d / 2 - w / 2), 0, Math.PI * 2);
  ctx.strokeStyle = "#C98A2A";
  ctx.lineWidth = w;
  ctx.stroke();
  pawPrint(ctx, x, y + 0.06 * d, 0.5 * d, "#B5781F");
}

/** His portrait, centred on the origin, with his own head in his coat. */
export function drawPortrait(ctx: Ctx, coat: Coat): void {
  centred(ctx, 0, 0, 26, 30, "#C99A3E", 2);
  rect(ctx, -10, -12, 20, 24, vGrad(ctx, -12, 12, "#9ED6E4", "#F4D3B0"));
  ctx.save();
  ctx.beginPath();
  ctx.rect(-10, -12, 20, 24);
  ctx.clip();
  drawCatHead(ctx, coat, { expression: "content" }, 0, 1, 17);
  ctx.restore();
}

/** The hanging plant, its hook 33.5 units above the origin; the whole plant swings about the hook. */
export function drawHangingPlant(ctx: Ctx, t: number): void {
  ctx.save();
  ctx.translate(0, -33.5);
  turned(ctx, 0, 0, 2.5 * Math.sin(0.9 * t), () => {
    disc(ctx, 0, 0, 3, "#8C6A50");
    for (const x of [-9, 0, 9])
      strokeLine(
        ctx,
        [
          [0, 0],
          [x, 24],
        ],
        "#E6D5BC",
        0.8,
      );
    // Vines trailing over the rim.
    const leaves = ["#4E9A55", "#6BAF6A", "#3F7A4A"];
    for (const [k, vx] of [-8, 1, 8].entries()) {
      const len = 18 + 6 * k;
      strokeLine(
        ctx,
        [
          [vx, 26],
          [vx - 2, 26 + len / 2],
          [vx + 1, 26 + len],
        ],
        "#3F7A4A",
        0.9,
      );
      for (let i = 1; i < 4; i++)
        oval(ctx, vx - 3 + (i % 2) * 2, 26 + (i * len) / 4, 4, 3, leaves[(i + k) % 3] ?? "#4E9A55");
    }
    oval(ctx, -12, 15, 24, 12, "#5E9E5E");
    rect(ctx, -10, 22, 20, 11, "#F1E6D4", [2, 2, 6, 6]);
    rect(ctx, -10, 25, 20, 3, "#E39455");
  });
  ctx.restore();
}

/** The round rug, an oval on the floor with rings and a dashed rim. */
export function drawRug(ctx: Ctx): void {
  oval(ctx, -34, -7, 68, 14, "#E8A87C");
  const rings: [number, string][] = [
    [0.84, "#F4D3B0"],
    [0.68, "#C97B5A"],
    [0.52, "#F4D3B0"],
  ];
  for (const [k, colour] of rings) {
    ovalPath(ctx, -34 * k, -7 * k, 68 * k, 14 * k);
    ctx.strokeStyle = colour;
    ctx.lineWidth = 1.6;
    ctx.stroke();
  }
  ovalPath(ctx, -33, -6.3, 66, 12.6);
  ctx.setLineDash([2, 2]);
  ctx.strokeStyle = "#B5694A";
  ctx.lineWidth = 0.9;
  ctx.stroke();
  ctx.setLineDash([]);
}

/** The floor cushion, standing on its origin. */
export function drawCushion(ctx: Ctx): void {
  oval(ctx, -16, -12, 32, 12, "#5E8FC4");
  oval(ctx, -15, -13.5, 30, 10, "#8FB8E0");
  for (let i = 0; i < 6; i++) {
    const a = (i / 6) * Math.PI * 2;
    strokeLine(
      ctx,
      [
        [0, -8.5],
        [Math.cos(a) * 11, -8.5 + Math.sin(a) * 3.6],
      ],
      "rgba(94,143,196,0.55)",
      0.7,
    );
  }
  disc(ctx, 0, -8.5, 2.6, "#F4EDE6");
}
