// The focus timer's mark in the peek pill: the little clock, the time left and, for a moment after
// a round pays, the coins floating up.
import { drawCoin } from "../props";
import { FONT } from "../props/kit";
import { drawTomatoClock, type TomatoClock } from "./clock";

const GAIN_SHOWN_S = 2.5;

export interface FocusMarkState {
  label: string;
  clock: TomatoClock;
  /** The wallet's last gain, `at` in milliseconds since the epoch. */
  lastGain: { amount: number; at: number } | null;
}

/** The mark centred on (x, y); `now` is wall-clock seconds. */
export function drawFocusMark(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  now: number,
  s: FocusMarkState,
): void {
  ctx.save();
  ctx.font = `700 11px ${FONT}`;
  const left = x - (22 + ctx.measureText(s.label).width) / 2;
  const { waiting } = s.clock;
  const cy = y - (waiting ? Math.abs(Math.sin(4 * now)) * 1.5 : 0);

  ctx.save();
  ctx.translate(left + 9 - 11 * 0.8, cy - 10 * 0.8);
  ctx.scale(0.8, 0.8);
  drawTomatoClock(ctx, s.clock);
  ctx.restore();

  ctx.fillStyle = waiting ? "#FFB3A8" : "#F7F4F0";
  ctx.textAlign = "left";
  ctx.textBaseline = "middle";
  ctx.fillText(s.label, left + 22, cy);
  drawGain(ctx, left + 22, y, now, s.lastGain);
  ctx.restore();
}

/** How far "+N" is through its float at wall-clock seconds `now`, 0 to 1; null when not shown. */
export function gainProgress(now: number, gain: FocusMarkState["lastGain"]): number | null {
  if (!gain) return null;
  const age = now - gain.at / 1000;
  return age >= 0 && age < GAIN_SHOWN_S ? age / GAIN_SHOWN_S : null;
}

/** "+N" with a coin, rising 10 px from 16 px above the anchor and fading over 2.5 s. */
function drawGain(
  ctx: CanvasRenderingContext2D,
  textStart: number,
  y: number,
  now: number,
  gain: FocusMarkState["lastGain"],
): void {
  const k = gainProgress(now, gain);
  if (!gain || k === null) return;
  const gy = y - 16 - 10 * k;
  ctx.globalAlpha = 1 - k;
  ctx.font = `900 9px ${FONT}`;
  ctx.fillStyle = "#FFD27A";
  ctx.textAlign = "right";
  ctx.textBaseline = "middle";
  ctx.fillText(`+${gain.amount}`, textStart - 6, gy);
  drawCoin(ctx, textStart + 4.5, gy, 9);
  ctx.globalAlpha = 1;
}
