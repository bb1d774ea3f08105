// The outside as seen through the house's windows: the sky, a bird on fine days, a hedge at the
// bottom, fireworks on New Year's Eve, and the bedroom and living-room windows that frame it.
import { degrees, line, roundRectPath, withAlpha, fillOval } from "../../shared/painter/draw";
import { GardenMood, isWet, type Look } from "../../shared/sky";
import { fillDisc, wrap, type Ctx } from "./common";
import { drawFireworks, isFireworksTime } from "./fireworks";
import { drawSky } from "./sky";
import { drawGlassDrops } from "./weather";

const CURTAIN = "#C46B78";

function drawBird(ctx: Ctx, t: number, w: number, h: number): void {
  const x = (wrap(t, 11) / 11) * (w + 30) - 15;
  const y = 0.3 * h + 3 * Math.sin(1.7 * t);
  // The body, between two wings whose tips beat up and down.
  const [bx, by] = [x - 3, y - 1.5];
  const tip = Math.sin(14 * t) > 0 ? -1.5 : 1;
  ctx.save();
  ctx.beginPath();
  ctx.moveTo(bx - 3, by + tip);
  ctx.lineTo(bx, by);
  ctx.lineTo(bx + 3, by + tip);
  ctx.strokeStyle = "#2C2622";
  ctx.lineWidth = 0.9;
  ctx.lineCap = "round";
  ctx.lineJoin = "round";
  ctx.stroke();
  ctx.restore();
}

function drawHedge(ctx: Ctx, look: Look, w: number, h: number): void {
  const r = 0.39 * h;
  const first = w / 2 - (5 * r - 16) / 2;
  const top = 0.92 * h - r / 2;
  for (let i = 0; i < 5; i++) {
    const left = first + i * (r - 4);
    const colour = look.time === "night" ? "#24402E" : i % 2 === 0 ? "#6BAF6A" : "#4E9A55";
    fillDisc(ctx, left + r / 2, top + r / 2, r, colour);
    if (look.weather === "snow") fillOval(ctx, left + 2, top, r - 4, 0.16 * h, "rgba(255,255,255,0.92)");
  }
}

/** What a window of w × h looks out on at wall-clock time t (seconds). */
export function drawWindowView(ctx: Ctx, look: Look, t: number, w: number, h: number): void {
  drawSky(ctx, look, t, w, h, false);
  ctx.save();
  ctx.beginPath();
  ctx.rect(0, 0, w, h);
  ctx.clip();
  if (isFireworksTime(look, new Date(t * 1000))) drawFireworks(ctx, t, w, h);
  if (new GardenMood(look).sunny) drawBird(ctx, t, w, h);
  drawHedge(ctx, look, w, h);
  if (isWet(look.weather)) drawGlassDrops(ctx, w, h, t);
  ctx.restore();
}

/** The view w × h with its top left at (x, y), clipped to a rounded pane. */
function drawPane(ctx: Ctx, look: Look, t: number, x: number, y: number, w: number, h: number, r: number) {
  ctx.save();
  roundRectPath(ctx, x, y, w, h, r);
  ctx.clip();
  ctx.translate(x, y);
  drawWindowView(ctx, look, t, w, h);
  ctx.restore();
}

function fillRound(ctx: Ctx, x: number, y: number, w: number, h: number, r: number, colour: string): void {
  roundRectPath(ctx, x, y, w, h, r);
  ctx.fillStyle = colour;
  ctx.fill();
}

const SASH = "#EFE6DA";

function drawSashFrame(ctx: Ctx, y: number): void {
  ctx.strokeStyle = SASH;
  ctx.lineWidth = 2;
  ctx.strokeRect(-26, y - 9, 52, 18);
  ctx.fillStyle = SASH;
  ctx.fillRect(-0.75, y - 9, 1.5, 18);
}

/** A curtain below its hanging point: square at the rod, rounded at the hem. */
function curtainPath(ctx: Ctx, x: number, w: number, h: number, radius: number): void {
  const r = Math.min(radius, w / 2, h);
  ctx.beginPath();
  ctx.moveTo(x, 0);
  ctx.lineTo(x + w, 0);
  ctx.arcTo(x + w, h, x, h, r);
  ctx.arcTo(x, h, x, 0, r);
  ctx.closePath();
}

/**
 * The bedroom's sash window, in units centred on the window (its frame is 60 × 44);
 * `openness` from 0 (shut) to 1 raises the lower sash.
 */
export function drawBedroomWindow(ctx: Ctx, look: Look, t: number, openness: number): void {
  ctx.save();
  fillRound(ctx, -30, -24, 60, 44, 4, SASH);
  drawPane(ctx, look, t, -26, -20, 52, 36, 2);
  drawSashFrame(ctx, -11);
  const y = 7 - 18 * openness;
  ctx.fillStyle = "rgba(255,255,255,0.14)";
  ctx.fillRect(-26, y - 9, 52, 18);
  line(ctx, [-18, y + 5], [-10, y - 5], "rgba(255,255,255,0.35)", 1.2);
  drawSashFrame(ctx, y);
  const swing = Math.sin(0.8 * t) * (openness > 0.5 ? 4 : 1.5);
  withAlpha(ctx, 0.9, () => {
    for (const side of [-1, 1]) {
      ctx.save();
      ctx.translate(31 * side, -24);
      ctx.rotate(degrees(side * (-3 + swing)));
      curtainPath(ctx, -4, 8, 40, 6);
      ctx.fillStyle = CURTAIN;
      ctx.fill();
      ctx.restore();
    }
  });
  fillRound(ctx, -35, -25.25, 70, 2.5, 1.25, "#6B5344");
  fillRound(ctx, -34, 20, 68, 4, 1.5, "#DCCFBF");
  ctx.fillStyle = "rgba(0,0,0,0.12)";
  ctx.fillRect(-31, 24, 62, 1);
  ctx.restore();
}

/** The small living-room window with a cross of bars, in units centred on it (70 × 48). */
export function drawLivingWindow(ctx: Ctx, look: Look, t: number): void {
  const frame = "#E7E0D6";
  ctx.save();
  fillRound(ctx, -35, -24, 70, 48, 6, frame);
  drawPane(ctx, look, t, -28, -18, 56, 36, 3);
  ctx.fillStyle = frame;
  ctx.fillRect(-1, -18, 2, 36);
  ctx.fillRect(-28, -1, 56, 2);
  withAlpha(ctx, 0.85, () => {
    for (const side of [-1, 1]) {
      ctx.save();
      ctx.translate(0, -19);
      ctx.rotate(degrees(-side * 2 * Math.sin(0.8 * t)));
      fillRound(ctx, side * 30 - 3, 0, 6, 38, 2, CURTAIN);
      ctx.restore();
    }
  });
  ctx.restore();
}
