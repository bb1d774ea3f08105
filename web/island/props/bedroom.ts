// The bedroom's furniture. Each stands on its own origin (floor props) or is centred on it
// (wall props); the room places and scales them.
import type { Coat } from "../../shared/coat";
import { drawCatHead } from "../../shared/painter";
import {
  at,
  bracket,
  centred,
  disc,
  hGrad,
  oval,
  ovalPath,
  rect,
  softDisc,
  standing,
  strokeLine,
  trapezoid,
  turned,
  vGrad,
  type Ctx,
} from "./kit";

export function drawBed(ctx: Ctx): void {
  for (const x of [-56, 56]) standing(ctx, x, 0, 4, 5, "#5C4334");
  standing(ctx, 0, -4, 112, 7, "#5C4334", 2);
  standing(ctx, -60, 0, 14, 38, "#7A5A44", [8, 8, 0, 0]);
  standing(ctx, -60, -36, 16, 3, "#9A7458", 1.5);
  standing(ctx, 61, 0, 10, 26, "#7A5A44", [5, 5, 0, 0]);
  standing(ctx, 61, -24.5, 12, 2.5, "#9A7458", 1.2);
  standing(ctx, 0, -11, 110, 9, "#FBF6EF", 3);
  rect(ctx, -55, -14, 110, 1, "#E6DCCF");
  // The blanket over the foot end.
  const top = -25;
  rect(ctx, 18 - 35, top, 70, 14, vGrad(ctx, top, top + 14, "#F0B8BE", "#D98992"), [4, 4, 2, 2]);
  for (let i = 0; i < 5; i++) rect(ctx, 18 - 35 + 8 + i * 12, top + 1, 3, 13, "rgba(255,255,255,0.22)");
  rect(ctx, 18 - 35, top, 70, 3.5, "#FBEFE4", [4, 4, 0, 0]);
  // The pillow and its soft shadow.
  oval(ctx, -42 - 12, -18 - 3, 24, 8, "rgba(0,0,0,0.08)");
  rect(ctx, -42 - 12, -18 - 4.5 - 1.5, 24, 9, vGrad(ctx, -24, -15, "#FFFFFF", "#EDE3D6"), 4.5);
}

/** The nightstand with its lamp; the lamp glows unless the lights are out. */
export function drawNightstand(ctx: Ctx, t: number, lightsOut: boolean): void {
  if (!lightsOut) {
    const a = 0.28 + 0.18 * (0.5 + 0.5 * Math.sin(1.7 * t));
    softDisc(ctx, 0, -42, 28, 5, "#F6E7A8", a);
  }
  standing(ctx, 0, 0, 26, 18, "#6B5344", 2);
  rect(ctx, -11, -13, 22, 1, "rgba(0,0,0,0.18)");
  disc(ctx, 0, -7, 2.4, "#C9B59A");
  standing(ctx, 0, -18, 10, 2, "#C9B59A", 1);
  standing(ctx, 0, -20, 2, 14, "#C9B59A");
  trapezoid(ctx, -9, -40, 18, 10, "top", lightsOut ? "#B8AB84" : "#F3E2A4");
}

/** The sisal post; while scratched it shakes and its pompom swings hard. */
export function drawScratchingPost(ctx: Ctx, t: number, scratching: boolean): void {
  const shake = scratching ? 0.7 * Math.sin(18 * t) : 0;
  const swing = scratching ? 18 * Math.sin(7 * t) : 7 * Math.sin(1.8 * t);
  standing(ctx, 0, 0, 34, 5, "#B9A48C", 2);
  at(ctx, shake, 0, 0, 1, 1, () => {
    const top = -6 - 34;
    rect(ctx, -5.5, top, 11, 34, hGrad(ctx, -5.5, 5.5, "#E2C998", "#C9A970"));
    ctx.save();
    ctx.beginPath();
    ctx.rect(-5.5, top, 11, 34);
    ctx.clip();
    for (let i = 0; i < 11; i++) {
      const y = top + 2 + i * 3.1;
      turned(ctx, 0, y, -10, () => rect(ctx, -7, y - 0.5, 14, 1, "rgba(168,138,90,0.7)"));
    }
    ctx.restore();
    standing(ctx, 0, -46.5 + 5, 26, 5, "#B9A48C", 2);
    turned(ctx, 11, -40, swing, () => {
      strokeLine(
        ctx,
        [
          [11, -40],
          [11, -28],
        ],
        "#8C6A50",
        0.7,
      );
      disc(ctx, 11, -26, 6, "#F0A0B0");
    });
  });
}

/** A shelf for him on the wall, its board on the origin line. */
export function drawCatShelf(ctx: Ctx): void {
  bracket(ctx, -13, 1.5, 4, 9, "#8C6A50");
  ctx.save();
  ctx.scale(-1, 1);
  bracket(ctx, -13, 1.5, 4, 9, "#8C6A50");
  ctx.restore();
  rect(ctx, -16, -2, 32, 3.5, "#A07A5C", 1);
  rect(ctx, -14, -4.5, 28, 2.6, "#C9A7D8", 1.3);
}

/** The bookcase, standing until the closet opens. */
export function drawBookcase(ctx: Ctx): void {
  standing(ctx, 0, 0, 50, 44, "#4E3B2E", 2);
  const colours = ["#C46B78", "#7EB6E0", "#E7B15A", "#8FCB8A"];
  const widths = [4, 5, 4, 6];
  for (const [row, floorY] of [
    [0, -24],
    [1, -4],
  ] as const) {
    let x = -21 + row * 3;
    widths.forEach((w, i) => {
      const h = 13 - ((i + row) % 3);
      rect(ctx, x, floorY - h, w, h, colours[(i + row) % 4] ?? "#C46B78", 0.6);
      x += w + 1;
    });
    rect(ctx, -23, floorY, 46, 2, "#6B5344");
  }
  standing(ctx, 14, -44, 9, 7, "#C47B5A", 1.5);
  disc(ctx, 14, -55, 10, "#6BAF6A");
}

/** His wardrobe: a rail of clothes, with a gift badge while there are new pieces. */
export function drawClothesRail(ctx: Ctx, t: number, newPieces: number): void {
  const q = 3 * Math.sin(1.6 * t);
  centred(ctx, 0, -20, 46, 6, "#6B5344", 2);
  for (const x of [-14, 0, 14]) disc(ctx, x, -17, 2.4, "#8C6A50");
  // The beanie.
  turned(ctx, -14, -17, 0.6 * q, () => {
    rect(ctx, -21, -13, 14, 10, "#E36B5B", [7, 7, 1, 1]);
    rect(ctx, -22, -5, 16, 4, "#C8503F", 1.5);
    disc(ctx, -14, -14, 5, "#F7F4F0");
  });
  // The scarf.
  turned(ctx, 0, -17, -0.4 * q, () => {
    strokeLine(
      ctx,
      [
        [-3, -16],
        [0, -13],
        [3, -16],
      ],
      "#5E9BD6",
      3,
    );
    for (const x of [-3.5, 1]) {
      rect(ctx, x, -14, 3.6, 20, "#5E9BD6", 1);
      for (const y of [-2, 3]) rect(ctx, x, y, 3.6, 1.4, "#FFFFFF");
    }
  });
  // The bow.
  turned(ctx, 14, -17, q, () => {
    strokeLine(
      ctx,
      [
        [14, -17],
        [14, -9],
      ],
      "#C94F6B",
      0.8,
    );
    for (const side of [-1, 1]) {
      ctx.beginPath();
      ctx.moveTo(14, -6);
      ctx.lineTo(14 + 7 * side, -10);
      ctx.lineTo(14 + 7 * side, -2);
      ctx.closePath();
      ctx.fillStyle = "#F07A93";
      ctx.fill();
    }
    disc(ctx, 14, -6, 3.6, "#C94F6B");
  });
  if (newPieces > 0) {
    const y = -23 - 2 * Math.abs(Math.sin(3 * t));
    disc(ctx, 19, y, 12, "#F07A93");
    ctx.beginPath();
    ctx.arc(19, y, 5.5, 0, Math.PI * 2);
    ctx.strokeStyle = "#FFFFFF";
    ctx.lineWidth = 0.8;
    ctx.stroke();
    rect(ctx, 16.5, y - 1, 5, 3.5, "#FFFFFF", 0.5);
    rect(ctx, 16, y - 2.5, 6, 1.6, "#FFFFFF", 0.5);
    rect(ctx, 18.6, y - 2.5, 0.8, 5, "#F07A93");
  }
}

export function drawSmallPicture(ctx: Ctx): void {
  centred(ctx, 0, 0, 34, 26, "#CDB8A0", 2);
  centred(ctx, 0, 0, 26, 18, "#7EB6E0");
  disc(ctx, 5, -3, 6, "#FFF6D8");
  ctx.beginPath();
  ctx.moveTo(-13, 9);
  ctx.quadraticCurveTo(-4, -1, 4, 4);
  ctx.quadraticCurveTo(9, 1, 13, 4);
  ctx.lineTo(13, 9);
  ctx.closePath();
  ctx.fillStyle = "#3E6B58";
  ctx.fill();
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

/** A potted plant whose four leaves sway. */
export function drawPottedPlant(ctx: Ctx, t: number): void {
  for (let k = 0; k < 4; k++) {
    const angle = -30 + 20 * k + 5 * Math.sin(1.2 * t + 0.8 * k);
    turned(ctx, 0, -12, angle, () => oval(ctx, -4.5, -12 - 18, 9, 18, k % 2 ? "#4E9A55" : "#7FBF72"));
  }
  trapezoid(ctx, -8, -12, 16, 12, "bottom", "#C47B5A");
  rect(ctx, -8.5, -12, 17, 2.5, "#B06A4B", 1);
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
