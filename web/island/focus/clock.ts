// The tomato clock, in its 22 × 20 box; callers scale and place it.
import type { FocusPhase } from "../seams";

const TAU = Math.PI * 2;
const DEG = Math.PI / 180;

export interface TomatoClock {
  /** 0..1 of the phase; callers pass 1 while the clock waits. */
  progress: number;
  /** Seconds, for the shake while it waits. */
  t: number;
  waiting: boolean;
  resting: boolean;
}

/** The clock as the timer has it at `t`: full while it waits, green through the break. */
export function clockOf(
  focus: { readonly phase: FocusPhase; readonly progress: number },
  t: number,
): TomatoClock {
  const waiting = focus.phase === "focusDone" || focus.phase === "restDone";
  const resting = focus.phase === "rest" || focus.phase === "restDone";
  return { progress: waiting ? 1 : focus.progress, t, waiting, resting };
}

/** The clock at rest, as the cards show it. */
export function drawTomatoIcon(ctx: CanvasRenderingContext2D, t: number): void {
  drawTomatoClock(ctx, { progress: 0, t, waiting: false, resting: false });
}

export function drawTomatoClock(ctx: CanvasRenderingContext2D, c: TomatoClock): void {
  ctx.save();
  if (c.waiting) {
    // A ringing clock hops and rocks about the middle of its base.
    ctx.translate(11, 20 - Math.abs(Math.sin(15 * c.t)) * 1.5);
    ctx.rotate(Math.sin(30 * c.t) * 9 * DEG);
    ctx.translate(-11, -20);
  }
  drawBody(ctx);
  drawCalyx(ctx);
  drawFace(ctx, c.progress, c.resting);
  ctx.restore();
}

function drawBody(ctx: CanvasRenderingContext2D): void {
  const [cx, cy] = [11, 11.5];
  const skin = ctx.createLinearGradient(0, cy - 8, 0, cy + 8);
  skin.addColorStop(0, "#F0604F");
  skin.addColorStop(1, "#C93B30");
  ctx.fillStyle = skin;
  ctx.beginPath();
  ctx.ellipse(cx, cy, 10, 8, 0, 0, TAU);
  ctx.fill();

  ctx.strokeStyle = "#A8302A";
  ctx.globalAlpha = 0.35;
  ctx.lineWidth = 0.7;
  for (const d of [-4.5, 4.5]) {
    ctx.beginPath();
    ctx.moveTo(cx + d, 4.5);
    ctx.quadraticCurveTo(cx + 1.5 * d, cy, cx + 1.15 * d, 17.5);
    ctx.stroke();
  }
  ctx.globalAlpha = 1;

  ctx.fillStyle = "rgba(255,255,255,0.35)";
  ctx.beginPath();
  ctx.ellipse(4 + 2, 5.5 + 1.5, 2, 1.5, 0, 0, TAU);
  ctx.fill();
}

function drawCalyx(ctx: CanvasRenderingContext2D): void {
  ctx.strokeStyle = "#4E9A55";
  ctx.lineWidth = 1.6;
  ctx.lineCap = "round";
  for (let k = 0; k < 5; k++) {
    const a = -Math.PI / 2 + (k - 2) * 0.55;
    ctx.beginPath();
    ctx.moveTo(11, 3.5);
    ctx.quadraticCurveTo(11 + 3 * Math.cos(a) - 1, 1.5, 11 + 5 * Math.cos(a), 3.5 + 3.2 * Math.sin(a) + 2.6);
    ctx.stroke();
  }
  ctx.fillStyle = "#3F7A4A";
  ctx.beginPath();
  ctx.roundRect(10.2, -0.5, 1.6, 4, 0.8);
  ctx.fill();
}

function drawFace(ctx: CanvasRenderingContext2D, progress: number, resting: boolean): void {
  const [cx, cy] = [11, 12.5];
  const p = Number.isFinite(progress) ? Math.min(1, Math.max(0, progress)) : 0;
  ctx.fillStyle = resting ? "#DDF2E3" : "#FFF6EE";
  ctx.beginPath();
  ctx.arc(cx, cy, 4.6, 0, TAU);
  ctx.fill();
  // Clockwise from twelve o'clock.
  const angle = -Math.PI / 2 + p * TAU;
  if (p > 0) {
    ctx.fillStyle = resting ? "#8FCB8A" : "#F4A7B4";
    ctx.globalAlpha = 0.7;
    ctx.beginPath();
    ctx.moveTo(cx, cy);
    ctx.arc(cx, cy, 4.6, -Math.PI / 2, angle);
    ctx.closePath();
    ctx.fill();
    ctx.globalAlpha = 1;
  }
  ctx.strokeStyle = "#2C2622";
  ctx.lineWidth = 0.9;
  ctx.beginPath();
  ctx.moveTo(cx, cy);
  ctx.lineTo(cx + 3.6 * Math.cos(angle), cy + 3.6 * Math.sin(angle));
  ctx.stroke();
  ctx.fillStyle = "#2C2622";
  ctx.beginPath();
  ctx.arc(cx, cy, 0.8, 0, TAU);
  ctx.fill();
}
