// What the garden shows in front of everything, the cat included: the dusk or night light, rain and
// its ripples or snow, the lightning's flash, falling leaves and the little animals.
import { withAlpha } from "../../shared/painter/draw";
import { GardenMood, type Look } from "../../shared/sky";
import { drawButterflies, drawFireflies } from "./animals";
import { addDisc, wrap, type Ctx } from "./common";
import { drawRainStreaks, drawRipples } from "./weather";

const summerLeaves = ["#62B05E", "#7DC46F", "#4E9A55", "#C9D86A"] as const;
const autumnLeaves = ["#E0953F", "#F2B24E", "#C9783A", "#F7CF6A"] as const;

function wash(ctx: Ctx, colour: string, alpha: number, w: number, h: number): void {
  withAlpha(ctx, alpha, () => {
    ctx.fillStyle = colour;
    ctx.fillRect(0, 0, w, h);
  });
}

function drawSnowfall(ctx: Ctx, t: number, w: number, h: number, s: number): void {
  ctx.beginPath();
  const count = Math.floor(w / 7);
  for (let f = 0; f < count; f++) {
    const u = 0.618 * f;
    const x = wrap(5.1 * u) * w + 4 * s * Math.sin(1.1 * t + 6 * u);
    const y = -4 + wrap(0.16 * t + u) * (h + 8);
    addDisc(ctx, x, y, 2 * (f % 3 === 0 ? 1.5 : 1) * s);
  }
  ctx.fillStyle = "rgba(255,255,255,0.95)";
  ctx.fill();
}

/** Leaves let go of the crown, drift right on the wind, twirl and settle on the lawn. */
function drawLeaves(ctx: Ctx, t: number, w: number, G: number, s: number): void {
  const colours = GardenMood.autumn(new Date(t * 1000)) ? autumnLeaves : summerLeaves;
  const count = colours === autumnLeaves ? 7 : 4;
  const [treeX, crownY] = [GardenMood.treeX(w), GardenMood.crownY(G, s)];
  for (let k = 0; k < count; k++) {
    const c = 1.618 * k;
    const period = 7.5 + wrap(3 * c, 3);
    const m = wrap((t + 4 * c) / period);
    const startX = treeX + (wrap(37 * c, 40) - 20) * s;
    const startY = crownY + (wrap(13 * c, 24) - 12) * s;
    const landY = G + wrap(29 * c, 30) * s;
    const x = startX + m * (120 + 60 * GardenMood.wind(t)) * s + 8 * s * Math.sin(9 * m + c);
    const y = startY + (landY - startY) * m + 2 * s * Math.sin(14 * m + c);
    withAlpha(ctx, Math.min(1, m / 0.08, (1 - m) / 0.15), () => {
      ctx.save();
      ctx.translate(x, y);
      ctx.rotate(10 * m + c);
      ctx.beginPath();
      ctx.moveTo(-3 * s, 0);
      ctx.quadraticCurveTo(0, -2.6 * s, 3 * s, 0);
      ctx.quadraticCurveTo(0, 2.6 * s, -3 * s, 0);
      ctx.fillStyle = colours[k % colours.length] ?? colours[0];
      ctx.fill();
      ctx.restore();
    });
  }
}

/**
 * The garden's weather over (0, 0, w, h), ground line G and scale s, at wall-clock time t (seconds);
 * `flash` is the lightning's brightness in a storm, else 0.
 */
export function drawGardenWeather(
  ctx: Ctx,
  look: Look,
  t: number,
  w: number,
  h: number,
  G: number,
  s: number,
  flash: number,
): void {
  const mood = new GardenMood(look);
  ctx.save();
  if (mood.night) wash(ctx, "#0E1024", 0.34, w, h);
  else if (mood.dusk) wash(ctx, "#5A2E4A", 0.12, w, h);
  if (mood.wet) {
    const storm = look.weather === "storm";
    drawRainStreaks(ctx, w, h, t, storm, s);
    drawRipples(ctx, w, G + 2 * s, h - 2 * s, t, storm, s);
  } else if (mood.snowy) {
    drawSnowfall(ctx, t, w, h, s);
  }
  wash(ctx, "#FFFFFF", 0.35 * flash, w, h);
  if (mood.night && !mood.shelter) drawFireflies(ctx, t, w, G, s);
  if (!mood.snowy) drawLeaves(ctx, t, w, G, s);
  if (mood.sunny) drawButterflies(ctx, t, w, G, s);
  ctx.restore();
}
