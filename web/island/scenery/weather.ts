// Falling weather: rain streaks in three depths, ripples on wet ground, drops on a window pane and
// snowflakes in the sky. Every streak and flake is placed by repeatable noise of its index and time.
import { clamp } from "../../shared/easing";
import { GardenMood } from "../../shared/sky";
import { fillOval, pillPath, withAlpha } from "../../shared/painter/draw";
import { addDisc, hashNoise, wrap, type Ctx } from "./common";

const rainLayers = [
  { depth: 0.35, share: 0.45 },
  { depth: 0.7, share: 0.35 },
  { depth: 1, share: 0.2 },
] as const;

/** Slanting rain over (0, 0, w, h); k scales the streaks to the scene. Rain falls leftwards. */
export function drawRainStreaks(ctx: Ctx, w: number, h: number, t: number, storm: boolean, k: number): void {
  const slant = (storm ? 0.3 : 0.18) + 0.16 * GardenMood.wind(t);
  ctx.save();
  ctx.strokeStyle = "#DCE8F4";
  ctx.lineCap = "round";
  const base = ctx.globalAlpha;
  rainLayers.forEach(({ depth, share }, layer) => {
    const count = Math.max(3, Math.floor((w / (storm ? 4.5 : 7) / Math.max(0.6, k)) * share * 2));
    const d = (5 + 9 * depth) * k * (storm ? 1.3 : 1);
    const v = (storm ? 1.7 : 1.15) * (0.55 + 0.65 * depth);
    const span = h + 2 * d;
    ctx.globalAlpha = base * (0.22 + 0.45 * depth);
    ctx.lineWidth = (0.45 + 0.6 * depth) * clamp(k, 0.6, 1.4);
    // One path per layer: the streaks of a layer share their colour and width.
    ctx.beginPath();
    for (let g = 0; g < count; g++) {
      const m = g + 101 * layer;
      const b = t * v * (0.9 + 0.2 * hashNoise(m)) + hashNoise(m + 0.5);
      const cycle = Math.floor(b);
      const y = -d + (b - cycle) * span;
      const x = hashNoise(3.1 * m + 7.7 * cycle) * (w + slant * span) - slant * y;
      ctx.moveTo(x, y);
      ctx.lineTo(x - slant * d, y + d);
    }
    ctx.stroke();
  });
  ctx.restore();
}

/** Rain landing on wet ground between the heights top and bottom: rings and splashes. */
export function drawRipples(
  ctx: Ctx,
  w: number,
  top: number,
  bottom: number,
  t: number,
  storm: boolean,
  k: number,
): void {
  if (bottom <= top) return;
  const count = Math.max(1, Math.floor(w / ((storm ? 22 : 34) * k)));
  ctx.save();
  ctx.lineWidth = 0.7;
  ctx.strokeStyle = "#E6EEF7";
  ctx.fillStyle = "#E6EEF7";
  for (let l = 0; l < count; l++) {
    const c = 1.7 * l + 500;
    const period = 0.55 + 0.35 * hashNoise(c);
    const u = t / period + hashNoise(c + 0.3);
    const n = Math.floor(u);
    const p = u - n;
    if (p >= 0.35) continue;
    const e = p / 0.35;
    const x = hashNoise(2.3 * c + 5.1 * n) * w;
    const y = top + hashNoise(4.7 * c + 3.3 * n) * (bottom - top);
    withAlpha(ctx, 0.55 * (1 - e), () => {
      ctx.beginPath();
      ctx.ellipse(x, y, ((4 + 10 * e) * k) / 2, ((1.2 + 2.4 * e) * k) / 2, 0, 0, Math.PI * 2);
      ctx.stroke();
    });
    withAlpha(ctx, 0.75 * (1 - e), () => {
      const lift = Math.sin(Math.PI * e) * 4 * k;
      const spread = (1.5 + 4 * e) * k;
      ctx.beginPath();
      addDisc(ctx, x - spread, y - lift, 1.2 * k);
      addDisc(ctx, x + spread, y - lift, 1.2 * k);
      ctx.fill();
    });
  }
  ctx.restore();
}

const dropColumns = [0.16, 0.38, 0.58, 0.82] as const;

/** Drops sliding down a window pane of w × h, each leaving a trail. */
export function drawGlassDrops(ctx: Ctx, w: number, h: number, t: number): void {
  dropColumns.forEach((column, k) => {
    const r = wrap(0.12 * t + 0.29 * k);
    const trail = Math.max(0.1, 0.5 * r * h);
    const x = column * w;
    const top = r * 0.75 * h + 4 - (trail + 2.6) / 2;
    pillPath(ctx, x - 0.4, top, 0.8, trail);
    ctx.fillStyle = "rgba(255,255,255,0.18)";
    ctx.fill();
    fillOval(ctx, x - 1.1, top + trail, 2.2, 2.6, "rgba(255,255,255,0.5)");
  });
}

/** Sixteen flakes drifting down a small sky. */
export function drawSkySnow(ctx: Ctx, w: number, h: number, t: number): void {
  ctx.beginPath();
  for (let i = 0; i < 16; i++) {
    const a = 0.618 * i;
    const x = wrap(5.1 * a) * w + 3 * Math.sin(1.3 * t + 6 * a);
    const y = -3 + wrap(0.22 * t + a) * (h + 6);
    addDisc(ctx, x, y, i % 3 === 0 ? 2.4 : 1.6);
  }
  ctx.fillStyle = "rgba(255,255,255,0.95)";
  ctx.fill();
}
