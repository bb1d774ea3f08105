// The living room's furniture: the fireplace, the sofa group, the television and the ball.
import {
  at,
  centred,
  disc,
  faded,
  flame,
  glow,
  oval,
  pill,
  rect,
  softOval,
  standing,
  strokeLine,
  text,
  triangle,
  turned,
  vGrad,
  wrap,
  type Ctx,
} from "./kit";

const FLAMES = [
  { x: -6, w: 8, h: 12, rate: 9.1 },
  { x: 0, w: 10, h: 17, rate: 7.3 },
  { x: 6, w: 7, h: 11, rate: 10.7 },
] as const;

/** The fire's flicker, 0.6 to 1. */
export function flicker(t: number): number {
  return 0.8 + 0.2 * Math.sin(7 * t) * Math.sin(3.1 * t);
}

export function drawFireplace(ctx: Ctx, t: number): void {
  const e = flicker(t);
  at(ctx, 0, 0, 0, 1, 12 / 96, () => {
    ctx.beginPath();
    ctx.ellipse(0, 0, 48, 48, 0, 0, Math.PI * 2);
    ctx.fillStyle = glow(ctx, 0, 0, 0, 46, "#F7A23C", 0.35 * e);
    ctx.fill();
  });
  standing(ctx, 0, 0, 66, 5, "#3A322C", 1);
  standing(ctx, 0, -5, 58, 38, "#8A7A70");
  for (let row = 0; row < 6; row++) {
    const y = -5 - 6 * (row + 1);
    rect(ctx, -29, y, 58, 0.7, "#76675E");
    for (let x = -29 + (row % 2 ? 5 : 11); x < 29; x += 12) rect(ctx, x, y, 0.7, 6, "#76675E");
  }
  // The firebox with its rounded top, lit from inside.
  const box = () => {
    ctx.beginPath();
    ctx.moveTo(-15, -5);
    ctx.lineTo(-15, -29 + 13);
    ctx.arcTo(-15, -29, 0, -29, 13);
    ctx.arcTo(15, -29, 15, -16, 13);
    ctx.lineTo(15, -5);
    ctx.closePath();
  };
  box();
  ctx.fillStyle = "#1E1914";
  ctx.fill();
  ctx.save();
  box();
  ctx.clip();
  ctx.fillStyle = glow(ctx, 0, -8, 0, 20, "#F7A23C", 0.55 * e);
  ctx.fillRect(-15, -29, 30, 24);
  // Two crossed logs.
  turned(ctx, 0, -7, 9, () => rect(ctx, -11, -9, 22, 3.5, "#5C3A26", 1.5));
  turned(ctx, 0, -7, -9, () => rect(ctx, -11, -9, 22, 3.5, "#6E4830", 1.5));
  FLAMES.forEach((f, k) => {
    const size = 0.82 + 0.12 * Math.sin(f.rate * t + 1.7 * k) + 0.06 * Math.sin(17 * t + k);
    const lean = 6 * Math.sin(3 * t + 2 * k);
    turned(ctx, f.x, -8, lean, () => {
      const w = f.w * size;
      const h = f.h * size;
      flame(ctx, f.x - w / 2, -8 - h, w, h, "#F06A2A");
      flame(ctx, f.x - (0.7 * w) / 2, -8 - 0.72 * h, 0.7 * w, 0.72 * h, "#F7A23C");
      flame(ctx, f.x - (0.4 * w) / 2, -8 - 0.42 * h, 0.4 * w, 0.42 * h, "#FFE08A");
    });
  });
  for (let k = 0; k < 4; k++) {
    const i = wrap(0.7 * t + 0.27 * k);
    faded(ctx, 1 - i, () => disc(ctx, (k - 2) * 4 + 2 * Math.sin(9 * i + k), -8.8 - 13 * i, 1.6, "#FFC56A"));
  }
  ctx.restore();
  // The mantel with a candle and a little picture.
  standing(ctx, 0, -43, 68, 5, "#5C4636", 1);
  standing(ctx, -20, -48, 3, 6, "#F7F1EA", 0.8);
  flame(ctx, -21.2, -54 - 3.5 * e, 2.4, 3.5 * e, "#FFC56A");
  standing(ctx, 16, -48, 12, 10, "#CDB8A0", 1);
  standing(ctx, 16, -49.5, 9, 7, "#E7B15A");
}

export function drawSofa(ctx: Ctx): void {
  for (const x of [-38, 38]) standing(ctx, x, 0, 4, 4, "#2C3440");
  standing(ctx, 0, -3, 86, 24, "#3E4A5C", 6);
  standing(ctx, 0, -9, 76, 12, "#5C6B80", 4);
  standing(ctx, -24, -19, 16, 10, "#E7D5C5", 3);
}

export function drawCoffeeTable(ctx: Ctx): void {
  for (const x of [-15, 15]) standing(ctx, x, 0, 3, 12, "#8C735C");
  standing(ctx, 0, -12, 40, 7, "#CDB8A0", 2);
}

export function drawFootstool(ctx: Ctx): void {
  for (const x of [-12, 12]) standing(ctx, x, 0, 3, 4, "#4E3A32");
  standing(ctx, 0, -3, 32, 17, "#6E5348", 3);
  standing(ctx, 0, -14, 30, 6, "#8C6A58", 3);
}

export function drawFiresideMat(ctx: Ctx): void {
  standing(ctx, 0, 0, 60, 4, "#8C4A4A", 2);
  rect(ctx, -28, -2.6, 56, 0.8, "rgba(255,255,255,0.25)");
}

/** The television on its cabinet; the cartoon runs only while he watches. */
export function drawTV(ctx: Ctx, t: number, on: boolean): void {
  if (on) softOval(ctx, 0, -30, 80, 40, 8, "#BFE6FF", 0.22 + 0.06 * Math.sin(5 * t));
  standing(ctx, 0, 0, 56, 14, "#7A5E4A", 2);
  for (const x of [-13.5, 13.5]) {
    centred(ctx, x, -7, 24, 9, "#8C6E58", 1);
    pill(ctx, x - 3, -7.6, 6, 1.4, "#D9B36A");
  }
  standing(ctx, 0, -14, 10, 2, "#1E1B19");
  standing(ctx, 0, -16, 46, 28, "#1E1B19", 2.5);
  const sx = -21;
  const sy = -16 - 28 + 2.5;
  ctx.save();
  ctx.beginPath();
  ctx.roundRect(sx, sy, 42, 23, 1.5);
  ctx.clip();
  if (on) {
    at(ctx, 0, sy + 11.5, 0, 1, 1, () => drawCatTV(ctx, t));
  } else {
    rect(ctx, sx, sy, 42, 23, vGrad(ctx, sy, sy + 23, "#323A44", "#1C2128"));
    ctx.beginPath();
    ctx.moveTo(sx + 4, sy);
    ctx.lineTo(sx + 16, sy);
    ctx.lineTo(sx + 6, sy + 23);
    ctx.lineTo(sx - 6, sy + 23);
    ctx.closePath();
    ctx.fillStyle = "rgba(255,255,255,0.06)";
    ctx.fill();
  }
  ctx.restore();
  disc(ctx, 20, -17.2, 1.6, on ? "#7FD38A" : "#E05A4E");
}

/** The "CAT TV" show, in screen units centred on the screen (42 × 23). */
export function drawCatTV(ctx: Ctx, t: number): void {
  rect(ctx, -21, -11.5, 42, 23, vGrad(ctx, -11.5, 11.5, "#8FD3F4", "#D4F1FF"));
  disc(ctx, 14, -6, 6, "#FFE08A");
  pill(ctx, -10 + 3 * Math.sin(0.5 * t) - 4.5, -7.5, 9, 3, "#FFFFFF");
  rect(ctx, -21, 9 - 3, 42, 6, "#7FBF72");
  const u = wrap(14 * t, 62) - 28;
  disc(ctx, u + 9, 4.5, 3.5, "#E07A8C");
  ctx.beginPath();
  const spin = (400 * t * Math.PI) / 180;
  ctx.arc(u + 9, 4.5, 1.1, spin, spin + 2);
  ctx.strokeStyle = "#FFFFFF";
  ctx.lineWidth = 0.5;
  ctx.stroke();
  const my = 3 - 1.5 * Math.abs(Math.sin(14 * t));
  at(ctx, u, my, 0, 1, 1, () => {
    turned(ctx, -4, 0, -30 + 15 * Math.sin(14 * t), () =>
      strokeLine(
        ctx,
        [
          [-4, 0],
          [-8, -1],
        ],
        "#9AA0A8",
        0.7,
      ),
    );
    pill(ctx, -4.5, -2, 9, 4, "#9AA0A8");
    disc(ctx, 4.5, -2, 5, "#9AA0A8");
    triangle(ctx, 2.4, -6, 2.2, 2.4, "#9AA0A8");
    triangle(ctx, 4.6, -6.2, 2.2, 2.4, "#9AA0A8");
    disc(ctx, 5.6, -2.4, 0.9, "#1A1412");
  });
  text(ctx, "CAT TV", -14, -8.5, 3.2, "rgba(255,255,255,0.85)", 900);
}

/** The ball; `x` is where it lies, so that its seam turns as it rolls. */
export function drawBall(ctx: Ctx, x: number): void {
  oval(ctx, -6, -1.5, 12, 3, "rgba(0,0,0,0.15)");
  const g = ctx.createRadialGradient(-2.5, -10.5, 1, 0, -8, 7);
  g.addColorStop(0, "#F7C7CE");
  g.addColorStop(1, "#E07A8C");
  disc(ctx, 0, -8, 14, g);
  turned(ctx, 0, -8, (x / (14 * Math.PI)) * 360, () => {
    ctx.beginPath();
    ctx.arc(0, -8 + 9, 9.5, -Math.PI * 0.78, -Math.PI * 0.22);
    ctx.strokeStyle = "#FFFFFF";
    ctx.lineWidth = 1.1;
    ctx.stroke();
  });
}
