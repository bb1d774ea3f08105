// The kitchen's furniture: the splashback and shelves on the wall, the fridge, counter, stove,
// table and chair, and his two bowls.
import {
  bracket,
  centred,
  disc,
  faded,
  oval,
  ovalPath,
  pill,
  rect,
  standing,
  strokeLine,
  text,
  trapezoid,
  turned,
  vGrad,
  wrap,
  type Ctx,
} from "./kit";

/** The tiled strip behind the counter, centred on the origin. */
export function drawSplashback(ctx: Ctx): void {
  centred(ctx, 0, 0, 322, 18, "#4F86A0");
  for (let i = 0; i < 18; i++) centred(ctx, -153 + i * 18, 0, 16, 12, i % 2 ? "#D0E4EE" : "#E7F2F6", 1);
}

const JARS: readonly [string, string, number][] = [
  ["#E7B15A", "#C47B5A", 12],
  ["#C46B78", "#8C735C", 9],
  ["#F7F1EA", "#7EB6E0", 11],
  ["#8FCB8A", "#C47B5A", 8],
];

/** The spice shelf, its board centred on the origin. */
export function drawSpiceShelf(ctx: Ctx): void {
  bracket(ctx, -22, 1.5, 4, 7, "#B09A80");
  ctx.save();
  ctx.scale(-1, 1);
  bracket(ctx, -22, 1.5, 4, 7, "#B09A80");
  ctx.restore();
  centred(ctx, 0, 0, 52, 3, "#CDB8A0", 1);
  JARS.forEach(([lid, content, h], i) => {
    const x = -18 + i * 12;
    rect(ctx, x - 4, -1.5 - h, 8, h, "rgba(255,255,255,0.45)", 1.5);
    rect(ctx, x - 3, -1.5 - h * 0.6, 6, h * 0.6 - 0.5, content, 1);
    rect(ctx, x - 4.5, -1.5 - h - 2, 9, 2.5, lid, 1);
  });
}

/** Spatula, ladle and whisk on a rail, swinging together. */
export function drawUtensils(ctx: Ctx, t: number): void {
  centred(ctx, 0, -10, 32, 2, "#9AA8B0", 1);
  const swing = 2 * Math.sin(1.2 * t);
  for (const [k, x] of [-10, 0, 10].entries()) {
    turned(ctx, x, -9, swing, () => {
      strokeLine(
        ctx,
        [
          [x, -9],
          [x, 3],
        ],
        "#5C4636",
        1.6,
      );
      if (k === 0) rect(ctx, x - 3, 3, 6, 8, "#9AA8B0", 1.5);
      if (k === 1) {
        ctx.beginPath();
        ctx.arc(x, 5, 4, 0, Math.PI);
        ctx.fillStyle = "#9AA8B0";
        ctx.fill();
      }
      if (k === 2) {
        for (const w of [2, 4, 6]) {
          ovalPath(ctx, x - w / 2, 2, w, 10);
          ctx.strokeStyle = "#9AA8B0";
          ctx.lineWidth = 0.6;
          ctx.stroke();
        }
      }
    });
  }
}

/** The kitchen clock: the user's own local time, whatever the island shows outside. */
export function drawKitchenClock(ctx: Ctx, date: Date): void {
  disc(ctx, 0, 0, 16, "#F7F1EA");
  ctx.beginPath();
  ctx.arc(0, 0, 7.2, 0, Math.PI * 2);
  ctx.strokeStyle = "#8C735C";
  ctx.lineWidth = 1.6;
  ctx.stroke();
  const [hourDeg, minuteDeg] = clockAngles(date);
  turned(ctx, 0, 0, hourDeg, () =>
    strokeLine(
      ctx,
      [
        [0, 0],
        [0, -3.8],
      ],
      "#2C2622",
      1.2,
    ),
  );
  turned(ctx, 0, 0, minuteDeg, () =>
    strokeLine(
      ctx,
      [
        [0, 0],
        [0, -5.6],
      ],
      "#2C2622",
      0.8,
    ),
  );
  disc(ctx, 0, 0, 1.6, "#C46B78");
}

/** The hands' angles in degrees from twelve: hour and minute. */
export function clockAngles(date: Date): [number, number] {
  const minutes = date.getMinutes();
  return [((date.getHours() % 12) + minutes / 60) * 30, minutes * 6];
}

export function drawFridge(ctx: Ctx): void {
  rect(ctx, -17, -56, 34, 56, "#F4F7F8", 4);
  rect(ctx, -17, -37, 34, 1, "#D5DEE2");
  rect(ctx, -13, -52, 2, 10, "#8AA0A8", 1);
  rect(ctx, -13, -32, 2, 14, "#8AA0A8", 1);
  rect(ctx, -15, -2, 30, 2, "#C8D2D6", 1);
}

export function drawCounter(ctx: Ctx): void {
  standing(ctx, 0, 0, 86, 20, "#7A5E4A", 1.5);
  for (const x of [-28, 0, 28]) {
    centred(ctx, x, -10, 26, 16, "#8C6E58", 1.5);
    disc(ctx, x + 9, -12, 2, "#D9B36A");
  }
  standing(ctx, 0, -20, 92, 4, "#F2EBE1", 1.5);
  // A chopping board, a tap and a fruit dish with a red apple.
  rect(ctx, -38, -26, 18, 2, "#C9A070", 1);
  rect(ctx, -4, -34, 2.5, 10, "#B8C4C8", 1);
  rect(ctx, -4, -34, 9, 2.5, "#B8C4C8", 1);
  ovalPath(ctx, 18, -27, 20, 5);
  ctx.fillStyle = "#E7E0D6";
  ctx.fill();
  disc(ctx, 26, -28.5, 6, "#D64545");
  disc(ctx, 31, -27.5, 5, "#E7B15A");
}

export function drawStove(ctx: Ctx, t: number): void {
  standing(ctx, 0, 0, 40, 30, "#E9E4DC", 2);
  rect(ctx, -15, -20, 30, 17, "#6B625A", 2);
  rect(ctx, -12, -17, 24, 10, vGrad(ctx, -17, -7, "#F7C46A", "#C9762E"), 1.5);
  for (const x of [-10, 0, 10]) disc(ctx, x, -25, 3, "#5C5650");
  standing(ctx, 0, -30, 40, 2.5, "#3A3633", 1);
  standing(ctx, 2, -32.5, 20, 10, "#C46B5A", [1, 1, 3, 3]);
  standing(ctx, 2, -42, 22, 2.5, "#A8523F", 1);
  disc(ctx, 2, -45, 3, "#A8523F");
  for (let k = 0; k < 3; k++) {
    const i = wrap(0.45 * t + 0.33 * k);
    const w = 2 + 2 * i;
    faded(ctx, 0.55 * (1 - i), () =>
      pill(ctx, (k - 1) * 5 + 2 * Math.sin(6 * i + k) - w / 2 + 2, -47 - 12 * i - 6, w, 6, "#FFFFFF"),
    );
  }
}

export function drawTable(ctx: Ctx): void {
  for (const x of [-17, 17]) standing(ctx, x, 0, 3, 22, "#8C6A52");
  standing(ctx, 0, -22, 44, 4, "#8C6A52", 1.5);
  rect(ctx, -12, -32, 8, 10, "#F4EDE6", 1.5);
  ctx.beginPath();
  ctx.arc(-3, -27, 2.5, -Math.PI / 2, Math.PI / 2);
  ctx.strokeStyle = "#F4EDE6";
  ctx.lineWidth = 1.2;
  ctx.stroke();
  disc(ctx, 9, -29, 7, "#D64545");
  strokeLine(
    ctx,
    [
      [9, -32.5],
      [10, -34.5],
    ],
    "#5C4636",
    0.8,
  );
}

export function drawChair(ctx: Ctx): void {
  for (const x of [-7, 7]) standing(ctx, x, 0, 2.5, 14, "#A8805E");
  standing(ctx, 0, -14, 18, 3, "#A8805E", 1);
  standing(ctx, 7.5, -17, 3, 18, "#A8805E", 1);
  standing(ctx, 4, -28, 10, 2.5, "#A8805E", 1);
}

/** His food bowl; while he eats the kibble heap bobs. */
export function drawFoodBowl(ctx: Ctx, t: number, eating: boolean): void {
  const heap = eating ? 0.85 + 0.15 * Math.abs(Math.sin(3 * t)) : 1;
  ctx.save();
  ctx.translate(0, -7);
  ctx.scale(1, heap);
  const kibbles: [number, number, string][] = [
    [-6, 0, "#C98A4B"],
    [-3, -1.6, "#A86B3C"],
    [0, -3, "#C98A4B"],
    [3, -1.6, "#A86B3C"],
    [6, 0, "#C98A4B"],
  ];
  for (const [x, y, c] of kibbles) disc(ctx, x, y, 4.5, c);
  ctx.restore();
  trapezoid(ctx, -11, -8, 22, 8, "bottom", vGrad(ctx, -8, 0, "#D9896A", "#B5654A"));
  pill(ctx, -11.5, -9, 23, 2, "#F0B49A");
  text(ctx, "CAT", 0, -3.6, 3.5, "rgba(255,255,255,0.7)", 900);
}

/** His water bowl; while he drinks two ripples grow on it. */
export function drawWaterBowl(ctx: Ctx, t: number, drinking: boolean): void {
  trapezoid(ctx, -10, -7, 20, 7, "bottom", vGrad(ctx, -7, 0, "#8CC0E4", "#5A94C4"));
  oval(ctx, -9, -8.5, 18, 3, "#CFEAF8");
  if (drinking) {
    for (let k = 0; k < 2; k++) {
      const a = wrap(2.2 * t + 0.5 * k);
      const w = 4 + 14 * a;
      const h = 1.5 + a;
      ovalPath(ctx, -w / 2, -7 - h / 2, w, h);
      ctx.strokeStyle = `rgba(255,255,255,${1 - a})`;
      ctx.lineWidth = 0.6;
      ctx.stroke();
    }
  }
  disc(ctx, 6, -3.5, 1.6, "#FFFFFF");
}
