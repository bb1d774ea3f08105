// The sky by time of day and weather: gradient, stars, sun or moon, drifting clouds, rain or snow,
// lightning and, behind glass, drops running down the pane.
import { isWet, lightningFlash, type Look, type TimeOfDay, type WeatherKind } from "../../shared/sky";
import { pillPath, vGradient, withAlpha } from "../../shared/painter/draw";
import { addDisc, fillDisc, glowingDiscs, wrap, type Ctx } from "./common";
import { drawGlassDrops, drawRainStreaks, drawSkySnow } from "./weather";

type Pair = readonly [top: string, bottom: string];

const timeColours: Readonly<Record<TimeOfDay, Pair>> = {
  morning: ["#F7B9A8", "#FBE3C4"],
  day: ["#7FC0EE", "#D4ECFA"],
  afternoon: ["#8DB8E0", "#F6D79A"],
  sunset: ["#6C5B9E", "#F29A6A"],
  night: ["#141D38", "#33416E"],
};

const weatherColours: Readonly<Record<Exclude<WeatherKind, "clear">, { day: Pair; night: Pair }>> = {
  cloudy: { day: ["#9AA8B8", "#D3DAE2"], night: ["#1C2236", "#3A4258"] },
  rain: { day: ["#77869A", "#AEB9C6"], night: ["#151A2A", "#2C3446"] },
  snow: { day: ["#B8C4D2", "#EEF2F6"], night: ["#25304A", "#56627E"] },
  storm: { day: ["#4F5868", "#7E8796"], night: ["#0E111C", "#232838"] },
};

// How far a weather's colours lean towards the hour's.
const TIME_TINT = 0.18;

function channels(hex: string): number[] {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function tint(weather: string, time: string): string {
  const to = channels(time);
  const mixed = channels(weather).map((v, i) => Math.round(v + ((to[i] ?? v) - v) * TIME_TINT));
  return `rgb(${mixed.join(", ")})`;
}

/** The sky's gradient stops, top then bottom. */
export function skyColours(look: Look): Pair {
  const hour = timeColours[look.time];
  if (look.weather === "clear") return hour;
  const pair = weatherColours[look.weather][look.time === "night" ? "night" : "day"];
  return [tint(pair[0], hour[0]), tint(pair[1], hour[1])];
}

const stars: readonly (readonly [number, number])[] = [
  [0.12, 0.2],
  [0.3, 0.12],
  [0.45, 0.32],
  [0.18, 0.5],
  [0.86, 0.1],
  [0.6, 0.18],
  [0.92, 0.45],
];

const suns: Readonly<
  Record<Exclude<TimeOfDay, "night">, { x: number; y: number; colour: string; d: number }>
> = {
  morning: { x: 0.25, y: 0.62, colour: "#FFD9A0", d: 0.3 },
  day: { x: 0.72, y: 0.22, colour: "#FFF2B0", d: 0.24 },
  afternoon: { x: 0.7, y: 0.4, colour: "#FFD27A", d: 0.27 },
  sunset: { x: 0.55, y: 0.78, colour: "#FF9F6A", d: 0.36 },
};

const cloudCounts: Readonly<Record<WeatherKind, number>> = {
  clear: 1,
  cloudy: 4,
  snow: 3,
  rain: 4,
  storm: 5,
};

/** A cloud c wide centred on (x, y): a long pill with two puffs on top, filled as one shape. */
export function drawCloud(ctx: Ctx, x: number, y: number, c: number, colour: string): void {
  const [w, h] = [c, 0.32 * c];
  const [left, top] = [x - w / 2, y + 0.06 * c - h / 2];
  pillPath(ctx, left, top, w, h);
  addDisc(ctx, x - 0.12 * c, y - 0.04 * c, 0.42 * c);
  addDisc(ctx, x + 0.14 * c, y - 0.02 * c, 0.32 * c);
  ctx.fillStyle = colour;
  ctx.fill();
}

function drawStars(ctx: Ctx, look: Look, t: number, w: number, h: number): void {
  const dim = look.weather === "clear" ? 1 : 0.25;
  ctx.save();
  ctx.fillStyle = "#FFFFFF";
  const base = ctx.globalAlpha;
  stars.forEach(([x, y], k) => {
    const alpha = (0.45 + 0.45 * Math.sin(2 * t + 1.7 * k)) * dim;
    if (alpha <= 0.001) return;
    ctx.globalAlpha = base * alpha;
    ctx.beginPath();
    addDisc(ctx, x * w, y * h, 1.3);
    ctx.fill();
  });
  ctx.restore();
}

function drawSunOrMoon(ctx: Ctx, look: Look, w: number, h: number): void {
  if (isWet(look.weather)) return;
  const dimmed = look.weather === "cloudy" || look.weather === "snow";
  if (look.time === "night") {
    withAlpha(ctx, dimmed ? 0.45 : 1, () => {
      fillDisc(ctx, 0.72 * w, 0.26 * h, 0.22 * h, "#F4EDC8");
      fillDisc(ctx, 0.72 * w + 0.07 * h, 0.22 * h, 0.2 * h, "#33416E");
    });
    return;
  }
  const sun = suns[look.time];
  withAlpha(ctx, dimmed ? 0.4 : 1, () => {
    glowingDiscs(
      ctx,
      [{ x: sun.x * w, y: sun.y * h, d: sun.d * h, alpha: 1, glow: 0.8 }],
      sun.colour,
      sun.colour,
      0.24 * h,
    );
  });
}

function drawClouds(ctx: Ctx, look: Look, t: number, w: number, h: number): void {
  const night = look.time === "night";
  const count = look.weather === "clear" && night ? 0 : cloudCounts[look.weather];
  const colour =
    look.weather === "storm"
      ? "#3A4150"
      : look.weather === "rain"
        ? "#8592A3"
        : night
          ? "#4A5574"
          : "#FFFFFF";
  withAlpha(ctx, look.weather === "clear" ? 0.85 : 0.92, () => {
    for (let k = 0; k < count; k++) {
      const c = w * (0.34 + 0.06 * (k % 2));
      // Each cloud leaves the sky whole before it comes back on the other side.
      const margin = Math.max(20, c / 2);
      const x = wrap(t * (0.012 + 0.004 * k) + 0.37 * k) * (w + 2 * margin) - margin;
      drawCloud(ctx, x, h * (0.14 + 0.16 * (k % 3)), c, colour);
    }
  });
}

/**
 * The sky over (0, 0, w, h) at wall-clock time t (seconds). `glass`: drops run down a window pane in
 * the wet; `precipitation`: rain or snow falls (the garden draws its own in front of everything).
 */
export function drawSky(
  ctx: Ctx,
  look: Look,
  t: number,
  w: number,
  h: number,
  glass = true,
  precipitation = true,
): void {
  ctx.save();
  ctx.beginPath();
  ctx.rect(0, 0, w, h);
  ctx.clip();
  ctx.fillStyle = vGradient(ctx, 0, h, ...skyColours(look));
  ctx.fillRect(0, 0, w, h);
  if (look.time === "night") drawStars(ctx, look, t, w, h);
  drawSunOrMoon(ctx, look, w, h);
  drawClouds(ctx, look, t, w, h);
  if (precipitation) {
    if (isWet(look.weather)) drawRainStreaks(ctx, w, h, t, look.weather === "storm", Math.max(0.45, h / 45));
    else if (look.weather === "snow") drawSkySnow(ctx, w, h, t);
  }
  if (look.weather === "storm") {
    withAlpha(ctx, 0.75 * lightningFlash(t), () => {
      ctx.fillStyle = "#FFFFFF";
      ctx.fillRect(0, 0, w, h);
    });
  }
  if (glass && isWet(look.weather)) drawGlassDrops(ctx, w, h, t);
  ctx.restore();
}
