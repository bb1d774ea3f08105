// The garden behind the cat: the sky, two layers of hills, the tree, a picket fence and the lawn
// with its grass, flowers, puddles or snow drifts.
import { fillOval, vGradient, withAlpha } from "../../shared/painter/draw";
import { GardenMood, type Look } from "../../shared/sky";
import { addDisc, wrap, type Ctx } from "./common";
import { drawSky } from "./sky";
import { drawTree } from "./tree";

const hills = [
  { height: 46, colour: "#A9CF95", snow: "#E6ECF3", alpha: 0.8 },
  { height: 34, colour: "#8DBE7C", snow: "#F2F5F9", alpha: 1 },
] as const;

function drawHills(ctx: Ctx, mood: GardenMood, w: number, G: number, s: number): void {
  hills.forEach(({ height, colour, snow, alpha }, L) => {
    const base = G - height * s * 0.45;
    const humps = 3 + L;
    const span = w / humps;
    ctx.beginPath();
    ctx.moveTo(0, G);
    ctx.lineTo(0, base);
    for (let j = 0; j < humps; j++) {
      const rise = height * s * (0.35 + (0.25 * ((7 * j + 3 * L) % 3)) / 2);
      // A quadratic's middle lies halfway to its control point, which so stands twice as high.
      ctx.quadraticCurveTo((j + 0.5) * span, base - 2 * rise, (j + 1) * span, base);
    }
    ctx.lineTo(w, G);
    ctx.closePath();
    withAlpha(ctx, alpha, () => {
      ctx.fillStyle = mood.snowy ? snow : colour;
      ctx.fill();
    });
  });
}

function drawFence(ctx: Ctx, mood: GardenMood, w: number, G: number, s: number): void {
  const [plank, rail] = mood.wet ? ["#A87F58", "#86613F"] : ["#C99A6A", "#A87A4E"];
  const top = G - 26 * s;
  const from = 0.2 * w;
  ctx.fillStyle = rail;
  ctx.fillRect(from, top + 7 * s, w - from, 3 * s);
  ctx.fillRect(from, top + 18 * s, w - from, 3 * s);
  const pickets: number[] = [];
  for (let x = from; x < w; x += 11 * s) pickets.push(x);
  // Each kind of piece is one path, filled once for the whole fence.
  ctx.beginPath();
  for (const x of pickets) {
    ctx.moveTo(x, G);
    ctx.lineTo(x, top + 3 * s);
    ctx.lineTo(x + 3.5 * s, top);
    ctx.lineTo(x + 7 * s, top + 3 * s);
    ctx.lineTo(x + 7 * s, G);
    ctx.closePath();
  }
  ctx.fillStyle = plank;
  ctx.fill();
  // The shaded right edge follows the slope of the point.
  ctx.beginPath();
  for (const x of pickets) {
    ctx.moveTo(x + 5.5 * s, top + (3 * s * 2) / 3.5);
    ctx.lineTo(x + 7 * s, top + 3 * s);
    ctx.lineTo(x + 7 * s, G);
    ctx.lineTo(x + 5.5 * s, G);
    ctx.closePath();
  }
  withAlpha(ctx, 0.6, () => {
    ctx.fillStyle = rail;
    ctx.fill();
  });
  if (!mood.snowy) return;
  ctx.beginPath();
  for (const x of pickets) ctx.ellipse(x + 3.5 * s, top + 0.5 * s, 4 * s, 2 * s, 0, 0, Math.PI * 2);
  ctx.fillStyle = "#FFFFFF";
  ctx.fill();
}

const petals = ["#F4A7B4", "#FFFFFF", "#FFD27A", "#C9B6F0"] as const;

function drawGrass(ctx: Ctx, mood: GardenMood, t: number, w: number, G: number, s: number): void {
  ctx.beginPath();
  for (let j = 0, x = 0; x <= w; j++, x = j * 2.6 * s) {
    const p = (3 + ((37 * j) % 5)) * s;
    const b = (1.1 * Math.sin(1.6 * t - 0.035 * x) + 1.6 * GardenMood.wind(t - x / 400)) * s;
    ctx.moveTo(x, G);
    ctx.quadraticCurveTo(x + 0.2 * b, G - 0.6 * p, x + b, G - p);
  }
  ctx.save();
  ctx.strokeStyle = mood.wet ? "#3F6B3C" : "#4E8A47";
  ctx.lineWidth = 1.1 * s;
  ctx.lineCap = "round";
  ctx.stroke();
  ctx.restore();
}

function drawFlowers(ctx: Ctx, mood: GardenMood, w: number, h: number, G: number, s: number): void {
  const depth = h - G;
  const count = Math.floor(w / (26 * s));
  const spots: [number, number][] = [];
  for (let j = 0; j < count; j++) {
    const x = (((61 * j + 17) % 100) / 100) * w;
    const y = G + 5 * s + (((23 * j) % 19) / 19) * Math.max(4 * s, depth - 12 * s);
    spots.push([x, y]);
  }
  const shown = (j: number) => (spots[j]?.[1] ?? h) <= h - 3 * s;
  // Petals one path per colour, then every centre: a handful of fills for the whole lawn.
  withAlpha(ctx, mood.night ? 0.5 : 1, () => {
    petals.forEach((colour, c) => {
      ctx.beginPath();
      spots.forEach(([x, y], j) => {
        if (j % petals.length !== c || !shown(j)) return;
        for (let k = 0; k < 5; k++) {
          const a = -Math.PI / 2 + (k * 2 * Math.PI) / 5;
          addDisc(ctx, x + Math.cos(a) * 1.6 * s, y + Math.sin(a) * 1.6 * s, 2.4 * s);
        }
      });
      ctx.fillStyle = colour;
      ctx.fill();
    });
  });
  ctx.beginPath();
  spots.forEach(([x, y], j) => {
    if (shown(j)) addDisc(ctx, x, y, 1.8 * s);
  });
  ctx.fillStyle = "#E7B15A";
  ctx.fill();
}

function drawPuddles(ctx: Ctx, t: number, w: number, h: number, G: number, s: number): void {
  const depth = h - G;
  [0.32, 0.58, 0.9].forEach((at, j) => {
    const x = at * w;
    const y = G + 8 * s + (j / 3) * Math.max(0, depth - 16 * s);
    if (y > h - 2 * s) return;
    const [pw, ph] = [26 * s, 5.2 * s];
    withAlpha(ctx, 0.75, () => fillOval(ctx, x - pw / 2, y - ph / 2, pw, ph, "#7E9BB5"));
    const m = wrap(1.3 * t + 0.37 * j);
    const grow = 0.16 + 0.84 * m;
    withAlpha(ctx, 0.6 * (1 - m), () => {
      ctx.beginPath();
      ctx.ellipse(x, y, (pw / 2) * grow, (ph / 2) * grow, 0, 0, Math.PI * 2);
      ctx.strokeStyle = "#FFFFFF";
      ctx.lineWidth = 0.8;
      ctx.stroke();
    });
  });
}

function drawLawn(ctx: Ctx, mood: GardenMood, t: number, w: number, h: number, G: number, s: number): void {
  const [top, bottom] = mood.snowy
    ? ["#F4F7FB", "#DCE4EE"]
    : mood.wet
      ? ["#5E9157", "#4A7A46"]
      : ["#7DBA6A", "#5E9E57"];
  const from = G - 2 * s;
  ctx.fillStyle = vGradient(ctx, from, h, top, bottom);
  ctx.fillRect(0, from, w, h - from);
  if (mood.snowy) {
    const drifts = Math.floor(w / (40 * s));
    for (let j = 0; j < drifts; j++) {
      const x = (((53 * j + 11) % 100) / 100) * w;
      fillOval(ctx, x - 14 * s, G + 0.5 * s - 3.5 * s, 28 * s, 7 * s, "#FFFFFF");
    }
  } else {
    drawGrass(ctx, mood, t, w, G, s);
    drawFlowers(ctx, mood, w, h, G, s);
  }
  if (mood.wet) drawPuddles(ctx, t, w, h, G, s);
}

/**
 * Everything behind the cat in the garden, over (0, 0, w, h) with the ground line at G and scale s,
 * at wall-clock time t (seconds). The weather in front comes from `drawGardenWeather`.
 */
export function drawGardenBackdrop(
  ctx: Ctx,
  look: Look,
  t: number,
  w: number,
  h: number,
  G: number,
  s: number,
): void {
  const mood = new GardenMood(look);
  ctx.save();
  drawSky(ctx, look, t, w, h, false, false);
  drawHills(ctx, mood, w, G, s);
  drawTree(ctx, mood, t, w, G, s);
  drawFence(ctx, mood, w, G, s);
  drawLawn(ctx, mood, t, w, h, G, s);
  ctx.restore();
}
