// Stand-in for the greeting film until it is built: the cat sits on the 150 px stage and says
// the greeting in a bubble; the film completes after three seconds.
import { FaceAnimator } from "../../shared/animator";
import { systemTimers, type Timers } from "../../shared/clock";
import type { Coat } from "../../shared/coat";
import { clamp } from "../../shared/easing";
import { drawCat, headOffset, poses, type Look, type Outfit } from "../../shared/painter";
import type { GreetingFilm, Point } from "../seams";

const FLOOR = 129;
const SCALE = 1.45;
const CAT_X = 290;
const LENGTH = 3;
const BUBBLE_AT = 1.65;
const FADE_OUT = 0.2;

export class GreetingStandIn implements GreetingFilm {
  text = "welcome back!";
  start = 0;
  leaving = 0;
  onComplete?: () => void;
  onStep?: () => void;
  onTrill?: () => void;
  private readonly live = new FaceAnimator();
  private timers: unknown[] = [];

  constructor(private readonly clock: Timers = systemTimers) {}

  begin(now: number): void {
    this.cancel();
    this.start = now;
    this.leaving = 0;
    this.cue(BUBBLE_AT, () => this.onTrill?.());
    this.cue(LENGTH, () => this.onComplete?.());
  }

  interrupt(now: number): void {
    this.leaving = now;
    this.cancel();
  }

  cancel(): void {
    for (const timer of this.timers) this.clock.clearTimeout(timer);
    this.timers = [];
  }

  headPoint(): Point {
    const [hx, hy] = headOffset(1, false);
    return { x: CAT_X + hx * SCALE, y: FLOOR - 15 * SCALE + hy * SCALE };
  }

  draw(ctx: CanvasRenderingContext2D, now: number, coat: Coat, look: Look, outfit: Outfit): void {
    const alpha = this.leaving > 0 ? Math.max(0, 1 - (now - this.leaving) / FADE_OUT) : 1;
    if (alpha <= 0) return;
    const t = now - this.start;
    ctx.save();
    ctx.globalAlpha = alpha * clamp(t / 0.3, 0, 1);
    const frame = this.live.frame("content", t);
    drawCat(ctx, {
      coat,
      pose: poses.sit,
      face: frame,
      look: { x: look.x * 0.3, y: look.y * 0.3 },
      outfit,
      x: CAT_X,
      y: FLOOR - 15 * SCALE,
      scale: SCALE,
    });
    if (t >= BUBBLE_AT) this.drawBubble(ctx, clamp((t - BUBBLE_AT) / 0.22, 0, 1));
    ctx.restore();
  }

  private drawBubble(ctx: CanvasRenderingContext2D, n: number): void {
    const head = this.headPoint();
    ctx.font = '600 12px "Segoe UI Variable Text", system-ui, sans-serif';
    const w = ctx.measureText(this.text).width + 20;
    ctx.save();
    ctx.translate(head.x + 24, head.y - 10);
    ctx.scale(n, n);
    ctx.fillStyle = "#F7F4F0";
    ctx.beginPath();
    ctx.roundRect(0, -11, w, 22, 11);
    ctx.moveTo(1, -4);
    ctx.lineTo(-5, 0);
    ctx.lineTo(1, 4);
    ctx.fill();
    ctx.fillStyle = "#2C2622";
    ctx.textBaseline = "middle";
    ctx.fillText(this.text, 10, 0.5);
    ctx.restore();
  }

  private cue(at: number, fire: () => void): void {
    const timer = this.clock.setTimeout(() => {
      this.timers = this.timers.filter((t) => t !== timer);
      fire();
    }, at * 1000);
    this.timers.push(timer);
  }
}
