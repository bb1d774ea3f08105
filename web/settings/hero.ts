// The header's picture: the cat sitting in a warm glow, tail swinging, blinking now and then.
import { blur, drawFiltered } from "../shared/canvasFilter";
import type { Coat } from "../shared/coat";
import { drawCat, poses, type Outfit } from "../shared/painter";
import { hiDpiCanvas } from "./dom";

export const HERO = { w: 136, h: 120 } as const;
const BLINK_EVERY = 4.2;
const BLINK_FOR = 0.14;

/** The still part: background, glow and floor shadow. Painted once, then copied every frame. */
export function paintHeroBackdrop(ctx: CanvasRenderingContext2D): void {
  ctx.fillStyle = "#0A0A0A";
  ctx.fillRect(0, 0, HERO.w, HERO.h);
  drawFiltered(ctx, blur(18), { x: 0, y: 0, w: HERO.w, h: HERO.h }, (c) => {
    c.beginPath();
    c.arc(68, 47, 55, 0, Math.PI * 2);
    c.fillStyle = "rgba(248,215,164,0.12)";
    c.fill();
  });
  ctx.beginPath();
  ctx.ellipse(68, 102, 46, 8, 0, 0, Math.PI * 2);
  ctx.fillStyle = "#1A1A1A";
  ctx.fill();
}

/** The cat at time t (seconds), over whatever is already on the canvas. */
export function paintHeroCat(ctx: CanvasRenderingContext2D, coat: Coat, outfit: Outfit, t: number): void {
  const blinking = t % BLINK_EVERY < BLINK_FOR;
  drawCat(ctx, {
    coat,
    outfit,
    pose: { ...poses.sit, tail: 14 * Math.sin(1.8 * t) },
    face: { expression: "content", blink: blinking ? 1 : 0 },
    look: { x: 0.35, y: 0.15 },
    x: 68,
    y: 64,
    scale: 2.1,
  });
}

/** The header's canvas: the backdrop drawn once, the cat over it on every frame. */
export class HeroPicture {
  readonly canvas: HTMLCanvasElement;
  private readonly ctx: CanvasRenderingContext2D | null;
  private readonly backdrop: HTMLCanvasElement;

  constructor(ratio: number) {
    const main = hiDpiCanvas(HERO.w, HERO.h, ratio);
    this.canvas = main.canvas;
    this.canvas.className = "hero-cat";
    this.ctx = main.ctx;
    const back = hiDpiCanvas(HERO.w, HERO.h, ratio);
    if (back.ctx) paintHeroBackdrop(back.ctx);
    this.backdrop = back.canvas;
  }

  draw(coat: Coat, outfit: Outfit, t: number): void {
    const ctx = this.ctx;
    if (!ctx) return;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(this.backdrop, 0, 0);
    ctx.restore();
    paintHeroCat(ctx, coat, outfit, t);
  }
}
