// What lies over the street: speech bubbles, the typed captions, the framing and the ending line.
import { clamp } from "../../shared/easing";
import type { Ctx } from "../props/kit";
import { CREAM, ENDING, captionAt, smooth } from "./timeline";

const SERIF = 'Georgia, "DejaVu Serif", "Times New Roman", serif';
const BAND = 46;

export function drawBubble(ctx: Ctx, text: string, x: number, y: number, alpha: number): void {
  if (alpha <= 0) return;
  ctx.save();
  ctx.globalAlpha = alpha;
  ctx.font = `900 16px system-ui, "DejaVu Sans", sans-serif`;
  const w = ctx.measureText(text).width + 20;
  ctx.beginPath();
  ctx.roundRect(x - w / 2, y - 14, w, 28, 14);
  ctx.moveTo(x - 5, y + 13);
  ctx.lineTo(x, y + 21);
  ctx.lineTo(x + 5, y + 13);
  ctx.fillStyle = "#FFFFFF";
  ctx.fill();
  ctx.fillStyle = "#2C2622";
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.fillText(text, x, y + 1);
  ctx.restore();
}

/** A bubble's alpha over its span, quick in and out. */
export function bubbleAlpha(t: number, from: number, to: number): number {
  return clamp(Math.min((t - from) / 0.15, (to - t) / 0.2), 0, 1);
}

export function drawCaption(ctx: Ctx, t: number, width: number, height: number, size: number): void {
  const shown = captionAt(t);
  if (!shown || shown.typed === "") return;
  ctx.save();
  ctx.font = `italic ${size}px ${SERIF}`;
  // The whole line is centred, so the typing grows rightwards from a fixed start.
  const start = (width - ctx.measureText(shown.caption.text).width) / 2;
  ctx.fillStyle = `rgba(255,255,255,${(0.88 * shown.alpha).toFixed(3)})`;
  ctx.textBaseline = "alphabetic";
  ctx.textAlign = "left";
  ctx.fillText(shown.typed, start, height - 20);
  ctx.restore();
}

export function drawFraming(ctx: Ctx, t: number, width: number, height: number): void {
  const vignette = ctx.createRadialGradient(
    width / 2,
    height / 2,
    Math.min(width, height) * 0.3,
    width / 2,
    height / 2,
    Math.max(width, height) * 0.7,
  );
  vignette.addColorStop(0, "rgba(0,0,0,0)");
  vignette.addColorStop(1, "rgba(0,0,0,0.45)");
  ctx.fillStyle = vignette;
  ctx.fillRect(0, 0, width, height);
  const band = ctx.createLinearGradient(0, height - BAND, 0, height);
  band.addColorStop(0, "rgba(8,6,14,0.25)");
  band.addColorStop(1, "rgba(8,6,14,0.6)");
  ctx.fillStyle = band;
  ctx.fillRect(0, height - BAND, width, BAND);
  const dark = 1 - clamp(t / 1.4, 0, 1);
  if (dark > 0) {
    ctx.fillStyle = `rgba(0,0,0,${dark.toFixed(3)})`;
    ctx.fillRect(0, 0, width, height);
  }
}

/** The wash to cream that closes the film, and the cream frame with its ending line. */
export function drawWarmth(ctx: Ctx, t: number, width: number, height: number, size: number): void {
  const wash = smooth(t, 21.5, 22.5);
  if (wash <= 0) return;
  ctx.save();
  ctx.globalAlpha = wash;
  ctx.fillStyle = CREAM;
  ctx.fillRect(0, 0, width, height);
  const alpha = smooth(t, 22.4, 23.2) * (1 - smooth(t, 24.4, 25));
  if (alpha > 0) {
    ctx.globalAlpha = alpha;
    ctx.font = `italic ${size * 1.37}px ${SERIF}`;
    ctx.fillStyle = "#2C2622";
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.fillText(ENDING, width / 2, height / 2 + 8 * (1 - smooth(t, 22.4, 23.4)));
  }
  ctx.restore();
}
