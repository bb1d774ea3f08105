// The floor props of Valentine's Day, his anniversary, New Year and Carnival, standing on the origin.
import { oval, strokeLine } from "../props/kit";
import { heartPath } from "../../shared/outfits/draw";
import { glowOfShape, type GlowShape } from "../scenery/common";
import { drawBalloon, drawConfetti, drawPresent, type Confetti } from "./propKit";
import { CARNIVAL_COLOURS, fillPath, starPath, type Ctx } from "./shapes";

/** A heart balloon bobbing on its string over a small present. */
export function drawValentinesProp(ctx: Ctx, t: number): void {
  const b = 1.5 * Math.sin(1.4 * t);
  ctx.beginPath();
  ctx.moveTo(2, -7);
  ctx.quadraticCurveTo(-4, -20, 1, -33 + b);
  ctx.strokeStyle = "#7A6A60";
  ctx.lineWidth = 0.6;
  ctx.stroke();
  const fill = ctx.createLinearGradient(-8, -50, 10, -32);
  fill.addColorStop(0, "#F07A93");
  fill.addColorStop(1, "#D9454F");
  heartPath(ctx, 1, -41 + b, 18);
  fillPath(ctx, fill);
  oval(ctx, -4, -47 + b, 3, 4, "rgba(255,255,255,0.5)");
  drawPresent(ctx, -6, -7, 14, 7, "#F4A7B4", "#D9454F");
}

const SPRINKLES = [
  [-8, "#F07A93"],
  [-3, "#8FC5F0"],
  [3, "#FFD27A"],
  [8, "#8FCB8A"],
] as const;

/** The candle's flame at full height; each frame stretches it by its flicker. */
const candleFlame: GlowShape = {
  key: "candle flame",
  bounds: { x: -1.6, y: -26, w: 3.2, h: 5 },
  trace: (ctx) => flamePath(ctx, 1),
};

function flamePath(ctx: Ctx, f: number): void {
  ctx.beginPath();
  ctx.moveTo(0, -21);
  ctx.quadraticCurveTo(-2.4, -23, 0, -21 - 5 * f);
  ctx.quadraticCurveTo(2.4, -23, 0, -21);
  ctx.closePath();
}

/** Two balloons over a cake with one candle, whose flame glows more with the lights out. */
export function drawBirthdayProp(ctx: Ctx, t: number, lightsOut: boolean): void {
  drawBalloon(ctx, -13, -38, "#8FC5F0", [-8, -12], t);
  drawBalloon(ctx, 13, -42, "#F07A93", [8, -12], t);
  oval(ctx, -15, -2.5, 30, 4, "#F7F4F0");
  ctx.beginPath();
  ctx.roundRect(-12, -14, 24, 13, 2);
  fillPath(ctx, "#F4D3B0");
  ctx.fillStyle = "#F07A93";
  ctx.fillRect(-12, -8.5, 24, 2);
  ctx.beginPath();
  ctx.moveTo(-12, -14);
  ctx.lineTo(12, -14);
  ctx.lineTo(12, -11);
  // Six scallops span the cake's 24 units.
  for (let a = 0; a < 6; a++) ctx.quadraticCurveTo(10 - 4 * a, a % 2 === 0 ? -7.5 : -10, 8 - 4 * a, -11);
  ctx.closePath();
  fillPath(ctx, "#FFF6EE");
  for (const [x, colour] of SPRINKLES) {
    ctx.beginPath();
    ctx.roundRect(x - 0.8, -12.8, 1.6, 0.9, 0.4);
    fillPath(ctx, colour);
  }
  ctx.beginPath();
  ctx.roundRect(-1.2, -21, 2.4, 7, 0.6);
  fillPath(ctx, "#8FC5F0");
  const f = 0.85 + 0.15 * Math.sin(11 * t);
  ctx.save();
  // The glow of the full flame, shortened about its foot to this frame's height.
  ctx.translate(0, -21);
  ctx.scale(1, f);
  ctx.translate(0, 21);
  glowOfShape(ctx, candleFlame, "#FFB347", lightsOut ? 12 : 6, lightsOut ? 1 : 0.7);
  ctx.restore();
  flamePath(ctx, f);
  fillPath(ctx, "#FFD27A");
}

const NEW_YEAR_CONFETTI: Confetti = {
  count: 14,
  step: 37,
  span: 40,
  start: -20,
  lift: 13,
  turn: 47,
  colours: ["#F2C14E", "#F07A93", "#8FC5F0", "#8FCB8A", "#D8DDE6"],
};

/** Three balloons weighted to the floor, one black with a gold star, in a scatter of confetti. */
export function drawNewYearProp(ctx: Ctx, t: number): void {
  drawBalloon(ctx, -8, -36, "#F2C14E", [-1, -2], t);
  drawBalloon(ctx, 9, -40, "#D8DDE6", [1, -2], t);
  drawBalloon(ctx, 0, -46, "#2C2622", [0, -2], t);
  starPath(ctx, 0, -46, 2.6);
  fillPath(ctx, "#F2C14E");
  drawConfetti(ctx, NEW_YEAR_CONFETTI);
  oval(ctx, -3, -3, 6, 3, "#C99A3E");
}

const CARNIVAL_CONFETTI: Confetti = {
  count: 16,
  step: 29,
  span: 42,
  start: -21,
  lift: 11,
  turn: 53,
  colours: CARNIVAL_COLOURS,
};

/** A drum with its stick and a streamer, in a scatter of confetti. */
export function drawCarnivalProp(ctx: Ctx): void {
  drawConfetti(ctx, CARNIVAL_CONFETTI);
  ctx.fillStyle = "#E04F5F";
  ctx.fillRect(-11, -22, 22, 20);
  const cord: [number, number][] = [];
  for (let k = 0; k <= 8; k++) cord.push([-11 + 2.75 * k, k % 2 === 0 ? -5 : -19]);
  strokeLine(ctx, cord, "#F7F4F0", 1, "butt");
  oval(ctx, -12, -24.5, 24, 4, "#F2C14E");
  oval(ctx, -12, -5, 24, 4, "#F2C14E");
  oval(ctx, -11, -24.5, 22, 3.5, "#F7EFE0");
  strokeLine(
    ctx,
    [
      [-3, -24],
      [9, -31],
    ],
    "#8A6A4E",
    1.2,
  );
  oval(ctx, -6, -26.5, 5, 4, "#F7F4F0");
  ctx.beginPath();
  ctx.moveTo(11, -18);
  ctx.bezierCurveTo(20, -16, 12, -6, 18, -2);
  ctx.strokeStyle = "#4FB3A9";
  ctx.lineWidth = 1.2;
  ctx.lineCap = "round";
  ctx.stroke();
}
