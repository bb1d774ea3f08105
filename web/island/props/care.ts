// The care room's furniture: the chart and heart monitor, the shelf, the examination bed and drip,
// the medicine cabinet, the scale, the litter box and the carrier.
import {
  centred,
  disc,
  heart,
  oval,
  pawPrint,
  rect,
  standing,
  strokeLine,
  turned,
  vGrad,
  wrap,
  type Ctx,
} from "./kit";

export function drawChart(ctx: Ctx): void {
  centred(ctx, 0, 0, 34, 26, "#F7F1EA", 2);
  rect(ctx, -13, -9, 26, 1.5, "#D8CFC4");
  const bars: [string, number][] = [
    ["#F4505E", 16],
    ["#7EB6E0", 12],
    ["#8FCB8A", 18],
  ];
  bars.forEach(([colour, len], i) => rect(ctx, -13, -4 + i * 5, len, 3, colour, 1));
}

export interface Heartbeat {
  /** Beats per second. */
  rate: number;
  colour: string;
  light: string;
}

/** The monitor's beat follows his health: faster as it falls, red below 40. */
export function heartbeat(health: number): Heartbeat {
  const h = Math.min(100, Math.max(0, health));
  const low = h < 40;
  return {
    rate: 1.2 + ((100 - h) / 100) * 1.2,
    colour: low ? "#F4505E" : "#7FE0A0",
    light: low ? "#F4505E" : "#8FCB8A",
  };
}

export function drawHeartMonitor(ctx: Ctx, t: number, health: number): void {
  const beat = heartbeat(health);
  centred(ctx, 0, 0, 34, 24, "#B8C4BE", 3);
  centred(ctx, 0, -1, 28, 16, "#1C2A26", 2);
  const p = wrap(beat.rate * t);
  const sx = -13 + 26 * p;
  const pts: [number, number][] = [[-13, -1]];
  if (sx - 2 > -13) pts.push([sx - 2, -1]);
  pts.push([Math.max(-13, sx - 1), -6], [Math.min(13, sx + 1), 3], [Math.min(13, sx + 2), -1], [13, -1]);
  strokeLine(ctx, pts, beat.colour, 0.9);
  heart(ctx, 10, -6, 4, beat.colour);
  disc(ctx, 13, 9.5, 2, beat.light);
}

export function drawCareShelf(ctx: Ctx): void {
  centred(ctx, 0, 0, 46, 3, "#9CB3A9", 1);
  rect(ctx, -19, -11, 9, 9.5, "rgba(255,255,255,0.6)", 2);
  rect(ctx, -19.5, -13, 10, 2.5, "#8FCB8A", 1);
  rect(ctx, -5, -15, 8, 13.5, "#E7B15A", 2);
  rect(ctx, -3.5, -17.5, 5, 3, "#C99A3E", 1);
  rect(ctx, -5, -10, 8, 4, "#FFFFFF");
  rect(ctx, 8, -8, 12, 6.5, "#F4EDE6", 3);
  disc(ctx, 14, -4.75, 2, "#D8CFC4");
}

export function drawExamBed(ctx: Ctx): void {
  for (const x of [-33, 33]) standing(ctx, x, 0, 3, 14, "#7A8E84");
  standing(ctx, 0, -14, 78, 8, "#8AA096", 2);
  standing(ctx, 0, -22, 72, 14, "#F7F1EA", 4);
  standing(ctx, -26, -33, 16, 6, "#E7F2F6", 3);
}

export function drawDripStand(ctx: Ctx, t: number): void {
  for (const x of [-6, 6]) disc(ctx, x, -1.5, 3, "#5E6B66");
  rect(ctx, -7, -4, 14, 1.5, "#5E6B66");
  rect(ctx, -0.75, -54, 1.5, 50, "#A9B6B0");
  rect(ctx, -4, -54, 8, 1.2, "#A9B6B0");
  // The bag and the tube down which a drop falls.
  rect(ctx, 1.5, -52, 8, 11, "rgba(255,255,255,0.7)", 2);
  rect(ctx, 2.5, -48, 6, 6.5, "#9ED6E4", 1.5);
  strokeLine(
    ctx,
    [
      [5.5, -41],
      [5.5, -24],
      [9, -12],
    ],
    "rgba(255,255,255,0.7)",
    0.8,
  );
  disc(ctx, 5.5, -36.8 + 12 * wrap(0.8 * t), 1.6, "#7EC8DA");
}

/** The medicine cabinet; while he is healed it pulses. */
export function drawMedicineCabinet(ctx: Ctx, t: number, healing: boolean): void {
  const k = healing ? 1 + 0.03 * Math.sin(6 * t) : 1;
  ctx.save();
  ctx.scale(k, k);
  standing(ctx, 0, 0, 36, 34, "#E7E0D6", 2);
  standing(ctx, 0, -34, 38, 3, "#CDB8A0", 1);
  standing(ctx, 0, -3, 30, 28, "#F7F1EA", 1.5);
  centred(ctx, 0, -22, 18, 8, "#8FCB8A", 1.5);
  centred(ctx, 0, -22, 2.4, 6, "#F4505E");
  centred(ctx, 0, -22, 6, 2.4, "#F4505E");
  rect(ctx, 10, -15, 2, 5, "#CDB8A0", 1);
  ctx.restore();
}

/** The scale; its needle turned by the angle the room gives (degrees). */
export function drawScale(ctx: Ctx, needle: number): void {
  standing(ctx, 0, 0, 28, 4, "#F4EDE6", 1.5);
  rect(ctx, 8, -10, 2, 7, "#D8CFC4");
  disc(ctx, 9, -10, 8, "#FFFFFF");
  ctx.beginPath();
  ctx.arc(9, -10, 3.6, 0, Math.PI * 2);
  ctx.strokeStyle = "#8E9C96";
  ctx.lineWidth = 0.8;
  ctx.stroke();
  turned(ctx, 9, -10, needle, () =>
    strokeLine(
      ctx,
      [
        [9, -10],
        [9, -13],
      ],
      "#F4505E",
      0.8,
    ),
  );
}

const DROPPINGS = [-8, 5, -1, 10];

/** How many droppings show: never more than four. */
export function droppingsShown(poops: number): number {
  return Math.max(0, Math.min(4, Math.floor(poops)));
}

export function drawLitterBox(ctx: Ctx, t: number, poops: number): void {
  oval(ctx, -17, -14, 34, 6, "#E8DCC6");
  const shown = droppingsShown(poops);
  for (let i = 0; i < shown; i++) oval(ctx, (DROPPINGS[i] ?? 0) - 2.5, -13.5, 5, 3.5, "#7A5038");
  if (shown >= 2) {
    for (let k = 0; k < 3; k++) {
      const x = -6 + k * 6;
      const bob = 1.5 * Math.sin(2 * t + k);
      ctx.beginPath();
      ctx.moveTo(x, -14 + bob);
      ctx.bezierCurveTo(x + 2, -17 + bob, x - 2, -19 + bob, x, -22 + bob);
      ctx.strokeStyle = "rgba(157,184,106,0.8)";
      ctx.lineWidth = 0.9;
      ctx.lineCap = "round";
      ctx.stroke();
    }
  }
  standing(ctx, 0, 0, 36, 9, vGrad(ctx, -9, 0, "#B48AD0", "#8E64AC"), [1.5, 1.5, 3, 3]);
  standing(ctx, 0, -8, 38, 2, "#CDB0E2", 1);
  pawPrint(ctx, 0, -3.8, 4.5, "#FFFFFF");
}

export function drawCarrier(ctx: Ctx): void {
  standing(ctx, 0, 0, 38, 24, vGrad(ctx, -24, 0, "#7EB6E0", "#5A94C4"), [10, 10, 2, 2]);
  rect(ctx, -14, -17, 16, 15, "#23303C", [5, 5, 1, 1]);
  oval(ctx, -13, -6, 14, 4, "#F0A0B0");
  for (let x = -11; x <= 0; x += 3.2) rect(ctx, x, -17, 0.9, 15, "#9AA8B0");
  for (const y of [-15, -11, -7]) rect(ctx, 7, y, 7, 1.4, "#3E6E96", 0.7);
  ctx.beginPath();
  ctx.moveTo(-8, -24);
  ctx.quadraticCurveTo(0, -31, 8, -24);
  ctx.strokeStyle = "#3E6E96";
  ctx.lineWidth = 2;
  ctx.lineCap = "round";
  ctx.stroke();
}
