// The person walking home: a dark coat, an orange scarf and two legs of thigh and shin that stride.
import { clamp } from "../../shared/easing";
import { disc, rect, type Ctx } from "../props/kit";
import { SHIN, STANCE_SHARE, STRIDE, THIGH } from "./timeline";

const HIP = 228;
const LIFT = 34;

/** The foot of a leg at a phase of the stride (0..1), relative to the hip, and how far it is lifted. */
export function footAt(phase: number, amount: number): { x: number; y: number } {
  const half = (STRIDE * STANCE_SHARE) / 2;
  if (phase < STANCE_SHARE) return { x: amount * (half - (phase / STANCE_SHARE) * 2 * half), y: 0 };
  const swing = (phase - STANCE_SHARE) / (1 - STANCE_SHARE);
  return { x: amount * (-half + swing * 2 * half), y: -LIFT * amount * Math.sin(Math.PI * swing) };
}

/** The knee of a two-segment leg from the hip (0, −HIP) to the foot, bending forward. */
export function kneeOf(foot: { x: number; y: number }): { x: number; y: number } {
  const dx = foot.x;
  const dy = foot.y + HIP;
  const d = clamp(Math.hypot(dx, dy), 1, THIGH + SHIN - 0.01);
  const a = Math.acos(clamp((THIGH * THIGH + d * d - SHIN * SHIN) / (2 * THIGH * d), -1, 1));
  const toFoot = Math.atan2(dy, dx);
  const angle = toFoot - a;
  return { x: THIGH * Math.cos(angle), y: -HIP + THIGH * Math.sin(angle) };
}

function drawLeg(ctx: Ctx, x: number, phase: number, amount: number, shade: string): void {
  const foot = footAt(phase, amount);
  const knee = kneeOf(foot);
  ctx.strokeStyle = shade;
  ctx.lineCap = "round";
  ctx.lineWidth = 34;
  ctx.beginPath();
  ctx.moveTo(x, -HIP);
  ctx.lineTo(x + knee.x, knee.y);
  ctx.lineTo(x + foot.x, foot.y - 14);
  ctx.stroke();
  rect(ctx, x + foot.x - 18, foot.y - 22, 54, 22, "#120F18", [10, 14, 4, 4]);
}

/** The person at x on the street; `walked` is the distance so far, `moving` 0..1 how much he strides. */
export function drawPerson(ctx: Ctx, x: number, walked: number, moving: number): void {
  const phase = (walked / STRIDE) % 1;
  drawLeg(ctx, x, (phase + 0.5) % 1, moving, "#1A1724");
  // The coat, with an arm swinging against the far leg.
  ctx.beginPath();
  ctx.moveTo(x - 52, -HIP + 40);
  ctx.lineTo(x - 44, -470);
  ctx.quadraticCurveTo(x, -500, x + 44, -470);
  ctx.lineTo(x + 56, -HIP + 40);
  ctx.closePath();
  ctx.fillStyle = "#24202F";
  ctx.fill();
  drawLeg(ctx, x, phase, moving, "#221E2C");
  const swing = moving * 0.35 * Math.sin(phase * Math.PI * 2);
  ctx.save();
  ctx.translate(x, -450);
  ctx.rotate(swing);
  rect(ctx, -16, 0, 32, 170, "#2C2738", 16);
  ctx.restore();
  // Scarf and head.
  rect(ctx, x - 40, -500, 80, 30, "#E07A3A", 14);
  rect(ctx, x + 8, -486, 22, 90, "#D06A2E", [4, 4, 10, 10]);
  disc(ctx, x + 4, -548, 86, "#1E1A26");
}
