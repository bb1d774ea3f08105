// Eyes, brows and mouth of each expression, in head units (the context is scaled so that the head
// box is 0..1; S converts pixel widths).
import type { Coat } from "../coat";
import { clamp } from "../easing";
import { fillOval, line, ovalPath, quadPath, stroke, type Ctx } from "./draw";
import { eyeStyles, mouthStyles, type Expression } from "./expressions";
import type { Look } from "./types";

export interface EyeBox {
  left: number;
  top: number;
  w: number;
  h: number;
}

function grow(box: EyeBox, dx: number, dy: number): EyeBox {
  return { left: box.left - dx, top: box.top - dy, w: box.w + 2 * dx, h: box.h + 2 * dy };
}

const solidEye = "#2C2622";
const pupil = "#1F1A17";

/** An open eye, `blink` shutting it down to 0.08 of its height; highlights only while well open. */
export function paintOpenEye(
  ctx: Ctx,
  coat: Coat,
  box: EyeBox,
  blink: number,
  wide = false,
  sad = false,
): void {
  const q = Math.max(0.08, 1 - blink);
  const cx = box.left + box.w / 2;
  const cy = box.top + box.h / 2;
  const eyeH = q * box.h;
  const eyeTop = cy - eyeH / 2;
  if (coat.iris) {
    fillOval(ctx, box.left, eyeTop, box.w, eyeH, coat.iris);
    ctx.save();
    ovalPath(ctx, box.left, eyeTop, box.w, eyeH);
    ctx.clip();
    const pw = box.w * (wide ? 0.8 : 0.7);
    const ph = 0.8 * box.h;
    fillOval(ctx, cx - pw / 2, cy + 0.04 * box.h - ph / 2, pw, ph, pupil);
    ctx.restore();
  } else {
    fillOval(ctx, box.left, eyeTop, box.w, eyeH, solidEye);
  }
  if (q <= 0.4) return;
  const h = wide || sad ? 0.06 : 0.055;
  fillOval(ctx, box.left + box.w - 1.35 * h, eyeTop + 0.3 * h, h, h, "#FFFFFF");
  const small = 0.45 * h;
  fillOval(ctx, box.left + 0.2 * box.w, eyeTop + 0.7 * eyeH, small, small, "rgba(255,255,255,0.85)");
  if (sad) {
    const glint = 0.6 * h;
    fillOval(ctx, box.left + 0.3 * h, eyeTop + eyeH - 1.2 * h, glint, glint, "rgba(255,255,255,0.8)");
  }
}

/**
 * A brow 0.12 long centred on (x, y). A sad brow rises towards the face's middle and a grumpy one
 * falls, as a worried and a cross face do.
 */
export function paintBrow(
  ctx: Ctx,
  S: number,
  coat: Coat,
  x: number,
  y: number,
  side: -1 | 1,
  mood: "sad" | "grumpy",
): void {
  const inner = mood === "sad" ? -0.03 : 0.025;
  line(
    ctx,
    [x - 0.06 * side, y + inner],
    [x + 0.06 * side, y - inner],
    coat.lines,
    Math.max(1, 0.03 * S) / S,
  );
}

/** Both eyes of one expression, looking towards `look`. */
export function paintEyes(
  ctx: Ctx,
  S: number,
  coat: Coat,
  expression: Expression,
  blink: number,
  look: Look,
): void {
  const dx = 0.035 * clamp(look.x, -1, 1);
  const dy = 0.025 * clamp(look.y, -1, 1);
  const L = Math.max(1, 0.035 * S) / S;
  const style = eyeStyles[expression];
  for (const side of [-1, 1] as const) {
    const cx = 0.5 + 0.17 * side + dx;
    const cy = 0.535 + dy;
    const box: EyeBox = { left: cx - 0.0725, top: cy - 0.0825, w: 0.145, h: 0.165 };
    const right = box.left + box.w;
    const bottom = box.top + box.h;
    const arc = (y: number, controlY: number) => {
      quadPath(
        ctx,
        [box.left, y],
        [
          [cx, controlY],
          [right, y],
        ],
      );
      stroke(ctx, { colour: coat.lines, width: L, cap: "round" });
    };
    const lidded = (from: number) => {
      ctx.save();
      ctx.beginPath();
      ctx.rect(box.left - 2, from, box.w + 4, box.h);
      ctx.clip();
      paintOpenEye(ctx, coat, box, 0);
      ctx.restore();
    };
    switch (style) {
      case "open":
        paintOpenEye(ctx, coat, box, blink);
        break;
      case "wide":
        paintOpenEye(ctx, coat, grow(box, 0.015, 0.01), blink, true);
        break;
      case "smile":
        arc(cy + 0.02, box.top - 0.03);
        break;
      case "relaxed":
        arc(cy, bottom + 0.01);
        break;
      case "lidded":
        lidded(cy - 0.01);
        line(ctx, [box.left - 0.01, cy - 0.01], [right + 0.01, cy - 0.01], coat.lines, 0.8 * L);
        break;
      case "small":
        paintOpenEye(ctx, coat, grow(box, -0.01, -0.015), blink, false, true);
        paintBrow(ctx, S, coat, cx, cy - 0.12, side, "sad");
        break;
      case "scowl":
        lidded(cy - 0.02);
        paintBrow(ctx, S, coat, cx, cy - 0.06, side, "grumpy");
        break;
    }
  }
}

export function paintMouth(ctx: Ctx, S: number, coat: Coat, expression: Expression): void {
  const m = Math.max(0.8, 0.022 * S) / S;
  switch (mouthStyles[expression]) {
    case "open": {
      const w = expression === "surprised" ? 0.07 : 0.1;
      const h = expression === "eating" ? 0.05 : 0.08;
      const left = 0.5 - w / 2;
      const top = 0.725;
      fillOval(ctx, left, top, w, h, "#7A3A3A");
      fillOval(ctx, left + 0.2 * w, top + 0.5 * h, 0.6 * w, 0.45 * h, "#F28AA0");
      break;
    }
    case "frown":
      quadPath(
        ctx,
        [0.45, 0.78],
        [
          [0.5, 0.74],
          [0.55, 0.78],
        ],
      );
      stroke(ctx, { colour: coat.mouth, width: m, cap: "round" });
      break;
    case "flat":
      line(ctx, [0.455, 0.765], [0.545, 0.765], coat.mouth, m);
      break;
    case "smile":
      ctx.beginPath();
      ctx.moveTo(0.5, 0.71);
      ctx.lineTo(0.5, 0.73);
      ctx.moveTo(0.445, 0.73);
      ctx.quadraticCurveTo(0.4725, 0.765, 0.5, 0.73);
      ctx.quadraticCurveTo(0.5275, 0.765, 0.555, 0.73);
      stroke(ctx, { colour: coat.mouth, width: 0.8 * m, cap: "round", join: "round", alpha: 0.85 });
      break;
  }
}
