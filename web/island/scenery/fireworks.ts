// New Year's Eve fireworks: three rockets on a staggered cycle, each rising and bursting into two
// rings of sparks that spread, sink, twinkle and fade.
import { easeOut } from "../../shared/easing";
import { withAlpha } from "../../shared/painter/draw";
import type { Look } from "../../shared/sky";
import { addDisc, fillDisc, wrap, type Ctx } from "./common";

const colours = ["#FFD27A", "#F07A93", "#8FC5F0", "#8FCB8A", "#C9B6F0", "#FFFFFF"] as const;
const CYCLE_S = 2.2;
const RISE = 0.25;

/** From 18:00 on 31 December to 03:00 on 1 January, local clock, at sunset or night. */
export function isFireworksTime(look: Look, date: Date): boolean {
  if (look.time !== "night" && look.time !== "sunset") return false;
  const [month, day, hour] = [date.getMonth(), date.getDate(), date.getHours()];
  return (month === 11 && day === 31 && hour >= 18) || (month === 0 && day === 1 && hour < 3);
}

const frac = (x: number) => x - Math.floor(x);

function ring(
  ctx: Ctx,
  count: number,
  turn: number,
  radius: number,
  d: number,
  twinkle: (index: number) => number,
): void {
  for (let i = 0; i < count; i++) {
    withAlpha(ctx, twinkle(i), () => {
      const a = ((i + turn) / count) * Math.PI * 2;
      ctx.beginPath();
      addDisc(ctx, Math.cos(a) * radius, Math.sin(a) * radius, d);
      ctx.fill();
    });
  }
}

/** Fireworks over a sky of w × h at wall-clock time t (seconds). */
export function drawFireworks(ctx: Ctx, t: number, w: number, h: number): void {
  for (let o = 0; o < 3; o++) {
    const cycles = (t + (o * CYCLE_S) / 3) / CYCLE_S;
    const n = Math.floor(cycles);
    const phase = cycles - n;
    const f = wrap(7 * n + 13 * o, 97);
    const x = w * (0.18 + 0.64 * frac(Math.abs(Math.sin(12.9898 * f))));
    const y = h * (0.22 + 0.3 * frac(Math.abs(Math.sin(78.233 * f))));
    const colour = colours[wrap(n + o, colours.length)] ?? "#FFFFFF";
    if (phase < RISE) {
      withAlpha(ctx, 0.9, () => fillDisc(ctx, x, h + (y - h) * easeOut(phase / RISE), 1.2, colour));
      continue;
    }
    const c = (phase - RISE) / (1 - RISE);
    const radius = 0.19 * w * (1 - (1 - c) ** 3);
    const fade = 1 - c * c;
    withAlpha(ctx, 0.1 * fade, () => fillDisc(ctx, x, y, 2 * radius, colour));
    ctx.save();
    ctx.translate(x, y + 4 * c * c);
    ctx.fillStyle = colour;
    const twinkle = (index: number) => fade * (c > 0.6 ? 0.5 + 0.5 * Math.sin(30 * t + index) : 1);
    ring(ctx, 16, 0, radius, 1.6, twinkle);
    ring(ctx, 10, 0.5, 0.55 * radius, 1.1, (i) => twinkle(16 + i));
    ctx.restore();
    if (c < 0.15) withAlpha(ctx, 1 - c / 0.15, () => fillDisc(ctx, x, y, 6, "#FFFFFF"));
  }
}
