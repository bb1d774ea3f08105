// One frame of the desktop cat's layer: the mug, the cat, its toy and gift, the pops rising from
// it, the thought bubble of what it asks for and the sleep letters, in that order.
import type { Need } from "../../shared/life/state";
import { faded, FONT, roundPath, softDisc, wrap, type Ctx } from "../props/kit";
import { drawDeskCat, type DeskCatView, type DeskDress, type DeskLife, type DeskPop } from "./figure";
import { drawHeartBubble, drawMug, drawNeedIcon, drawToyMouse, MUG_BASE } from "./icons";

const RAD = Math.PI / 180;
const POP_FONT = `800 12px ${FONT}`;
// The letters grow by scaling one font size: a font of a new size every frame is slow in WebKitGTK.
const Z_FONT = `800 10px ${FONT}`;
// Soft shadows are drawn as gradients and widening outlines rather than canvas shadows, which cost
// WebKitGTK's software renderer milliseconds a frame (bench/desk.md).

/** The whole layer of one frame at time t (seconds). */
export function drawDeskScene(ctx: Ctx, cat: DeskCatView, life: DeskLife, t: number, dress: DeskDress): void {
  const f = cat.facingRight ? 1 : -1;
  const { cup, gift, toy } = cat;
  if (cup) {
    faded(ctx, cat.cupOpacity(t), () => {
      ctx.translate(cup.p.x, cup.p.y);
      ctx.rotate(cup.angle);
      ctx.translate(-MUG_BASE.x, -MUG_BASE.y);
      drawMug(ctx);
    });
  }

  if (cat.peekLine !== null) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(-1e5, -1e5, 2e5, 1e5 + cat.peekLine);
    ctx.clip();
    drawDeskCat(ctx, cat, life, t, dress);
    ctx.restore();
  } else {
    drawDeskCat(ctx, cat, life, t, dress);
  }

  if (toy) {
    ctx.save();
    ctx.translate(toy.x, toy.y - 4);
    ctx.rotate(8 * RAD * Math.sin(9 * t));
    ctx.scale(1.2, 1.2);
    drawToyMouse(ctx);
    ctx.restore();
  }
  if (gift) {
    faded(ctx, cat.giftOpacity(t), () => {
      ctx.translate(gift.p.x, gift.p.y - (gift.carried ? 0 : 4));
      if (f < 0) ctx.scale(-1, 1);
      if (gift.carried) {
        ctx.rotate(25 * RAD);
        ctx.scale(1.1, 1.1);
      } else {
        ctx.scale(1.3, 1.3);
      }
      drawToyMouse(ctx);
    });
  }

  for (const pop of cat.pops) drawPop(ctx, pop, t);
  const head = cat.headPoint;
  if (cat.asking)
    drawThoughtBubble(ctx, cat.asking, t, f, head.x + 30 * cat.scale * f, head.y - 30 * cat.scale);
  if (cat.pose === "sleep") drawSleepLetters(ctx, head.x, head.y, f, t);
}

/** A heart or a word rising from where the cat's head was, fading over its last 30 %. */
export function drawPop(ctx: Ctx, pop: DeskPop, t: number): void {
  const a = t - pop.born;
  if (a < 0) return;
  const q = Math.min(1, a / 1.6);
  const alpha = q <= 0.7 ? 1 : (1 - q) / 0.3;
  faded(ctx, alpha, () => {
    ctx.translate(pop.p.x + pop.drift * q + 3 * Math.sin(5 * a), pop.p.y - 18 - 46 * q);
    const k = 0.5 + 0.5 * Math.min(1, a / 0.2);
    ctx.scale(k, k);
    if (pop.heart) {
      drawHeartBubble(ctx, 0, 0, 14);
      return;
    }
    const text = pop.text ?? "";
    ctx.font = POP_FONT;
    const w = ctx.measureText(text).width + 16;
    // The pill's shadow, blurred 4 px and 1 px down: outlines widening and fading.
    ctx.save();
    ctx.translate(0, 1);
    roundPath(ctx, -w / 2, -10.5, w, 21, 10.5);
    ctx.strokeStyle = "rgba(0,0,0,0.18)";
    const base = ctx.globalAlpha;
    for (const [width, share] of [
      [6, 0.25],
      [3, 0.5],
    ] as const) {
      ctx.globalAlpha = base * share;
      ctx.lineWidth = width;
      ctx.stroke();
    }
    ctx.restore();
    roundPath(ctx, -w / 2, -10.5, w, 21, 10.5);
    ctx.fillStyle = "#FFFFFF";
    ctx.fill();
    ctx.fillStyle = "#2C2622";
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.fillText(text, 0, 0.5);
  });
}

/** The bubble over the cat's head holding the icon of what it asks for; f = 1 facing right. */
export function drawThoughtBubble(ctx: Ctx, need: Need, t: number, f: number, x: number, y: number): void {
  ctx.save();
  ctx.translate(x, y + 2 * Math.sin(2.4 * t));
  ctx.fillStyle = "#FFFFFF";
  for (const [dx, dy, d] of [
    [-22 * f, 22, 7],
    [-15 * f, 13, 11],
  ] as const) {
    ctx.beginPath();
    ctx.arc(dx, dy, d / 2, 0, 2 * Math.PI);
    ctx.fill();
  }
  // The main disc's shadow, blurred 6 px and 1 px down.
  softDisc(ctx, 0, 1, 40, 3, "#000000", 0.18);
  ctx.fillStyle = "#FFFFFF";
  ctx.beginPath();
  ctx.arc(0, 0, 20, 0, 2 * Math.PI);
  ctx.fill();
  const pulse = 1 + 0.06 * Math.sin(5 * t);
  ctx.scale(pulse, pulse);
  drawNeedIcon(ctx, need, 0, 0, 20, need === "sick" ? "#E04F5F" : "#E8873A");
  ctx.restore();
}

/** Three "z" on a 2.4 s cycle, each rising, growing and drifting forward from the head. */
export function drawSleepLetters(ctx: Ctx, hx: number, hy: number, f: number, t: number): void {
  ctx.save();
  ctx.font = Z_FONT;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.lineJoin = "round";
  ctx.strokeStyle = "rgba(92,107,128,0.7)";
  for (let o = 0; o < 3; o++) {
    const r = wrap(t + 0.8 * o, 2.4) / 2.4;
    const alpha = Math.min(1, r / 0.15) * (1 - Math.max(0, (r - 0.65) / 0.35));
    const k = (10 + 9 * r) / 10;
    faded(ctx, alpha, () => {
      ctx.translate(hx + f * (8 + 22 * r), hy - 14 - 34 * r);
      ctx.scale(k, k);
      // The shadow, 2 px soft and half a pixel down, in screen pixels whatever the letter's size.
      const alpha = ctx.globalAlpha;
      for (const [width, a] of [
        [4 / k, 0.3],
        [2 / k, 0.6],
      ] as const) {
        ctx.globalAlpha = alpha * a;
        ctx.lineWidth = width;
        ctx.strokeText("z", 0, 0.5 / k);
      }
      ctx.globalAlpha = alpha;
      ctx.fillStyle = "#F7F4F0";
      ctx.fillText("z", 0, 0);
    });
  }
  ctx.restore();
}
