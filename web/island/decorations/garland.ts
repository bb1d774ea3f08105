// A holiday's string of items across a wall, and the garden's along its fence.
import { ITEM_SWING, stampBuntingItem, stampTurnedItem } from "./bunting";
import { evenScale, stamp, stampOnPixels } from "./pictures";
import { placed, type Ctx, type Holiday } from "./shapes";

/** How many items a string of width w carries at scale a: never fewer than five. */
export function garlandCount(w: number, a: number): number {
  return Math.max(5, Math.floor(w / (15 * a)));
}

/** Where item k of n hangs on a string of width w from y, sagging by g: on the string's parabola. */
export function garlandPoint(k: number, n: number, w: number, y: number, g: number): [number, number] {
  const u = (k + 0.5) / n;
  return [-4 + (w + 8) * u, y + 4 * u * (1 - u) * g];
}

/** The bare string, on a picture's fresh context. */
function drawString(ctx: Ctx, holiday: Holiday, w: number, y: number, g: number, a: number): void {
  ctx.beginPath();
  ctx.moveTo(-4, y);
  ctx.quadraticCurveTo(w / 2, y + 2 * g, w + 4, y);
  ctx.lineCap = "round";
  if (holiday === "christmas") {
    ctx.strokeStyle = "#3F7A4A";
    ctx.lineWidth = 5 * a;
    ctx.stroke();
    // Square-ended dashes: round ends 3a wide on 2a dashes would close every 3a gap.
    ctx.lineCap = "butt";
    ctx.setLineDash([2 * a, 3 * a]);
    ctx.strokeStyle = "#5E9E5E";
    ctx.lineWidth = 3 * a;
    ctx.stroke();
    ctx.setLineDash([]);
  } else {
    ctx.globalAlpha = 0.6;
    ctx.strokeStyle = "#5C4636";
    ctx.lineWidth = Math.max(0.8, a);
    ctx.stroke();
  }
}

/**
 * The string from x = −4 to w + 4, both ends at y, sagging by g in the middle, with its items at
 * scale a swinging a little with t. Dimmed, the whole string is drawn at a quarter of its opacity.
 */
export function drawGarland(
  ctx: Ctx,
  holiday: Holiday,
  w: number,
  y: number,
  g: number,
  a: number,
  t: number,
  dimmed: boolean,
): void {
  ctx.save();
  if (dimmed) ctx.globalAlpha *= 0.25;
  // The string does not move: one picture per string, stamped.
  const key = `garland ${holiday} ${w} ${y} ${g} ${a}`;
  const box = { x: -4 - 3 * a, y: y - 3 * a, w: w + 8 + 6 * a, h: g + 6 * a };
  const paintString = (c: Ctx) => drawString(c, holiday, w, y, g, a);
  const n = garlandCount(w, a);
  const turn = (k: number) => ITEM_SWING * Math.sin(1.6 * t + 0.9 * k);
  const m = ctx.getTransform();
  const scale = evenScale(m);
  if (scale === null) {
    stamp(ctx, key, box, paintString);
    for (let k = 0; k < n; k++) {
      const [x, py] = garlandPoint(k, n, w, y, g);
      placed(ctx, x, py, turn(k), a, () => stampBuntingItem(ctx, holiday, k, t));
    }
  } else {
    // On whole pixels, unscaled: each item hangs from the pixel nearest its point on the string.
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    stampOnPixels(ctx, m.e, m.f, scale, key, box, paintString);
    for (let k = 0; k < n; k++) {
      const [x, py] = garlandPoint(k, n, w, y, g);
      const [hookX, hookY] = [Math.round(m.e + scale * x), Math.round(m.f + scale * py)];
      stampTurnedItem(ctx, hookX, hookY, scale * a, holiday, k, turn(k), t);
    }
  }
  ctx.restore();
}

/** The garden's string along the fence: from a fifth of the width on, above the pickets. */
export function drawFenceBunting(
  ctx: Ctx,
  holiday: Holiday,
  w: number,
  groundY: number,
  s: number,
  t: number,
): void {
  ctx.save();
  ctx.translate(0.2 * w, 0);
  drawGarland(ctx, holiday, 0.8 * w, groundY - 36 * s, 3 * s, 0.85 * s, t, false);
  ctx.restore();
}
