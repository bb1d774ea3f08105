// The bedroom's furniture (the rug, the cushion, the hanging plant and his portrait are sold in the
// shop and drawn with its pictures). Each stands on its own origin (floor props) or is centred on it
// (wall props); the room places and scales them.
import {
  at,
  bracket,
  centred,
  disc,
  hGrad,
  oval,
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

/** A potted plant whose four leaves sway. */
export function drawPottedPlant(ctx: Ctx, t: number): void {
  for (let k = 0; k < 4; k++) {
    const angle = -30 + 20 * k + 5 * Math.sin(1.2 * t + 0.8 * k);
    turned(ctx, 0, -12, angle, () => oval(ctx, -4.5, -12 - 18, 9, 18, k % 2 ? "#4E9A55" : "#7FBF72"));
  }
  trapezoid(ctx, -8, -12, 16, 12, "bottom", "#C47B5A");
  rect(ctx, -8.5, -12, 17, 2.5, "#B06A4B", 1);
}
