// The three-second film of the greeting: the cat walks in on the 150 px stage leaving paw prints,
// sits, waves, says the greeting in a bubble and sends two hearts. Its cues (footsteps, the trill,
// completion) run on the timers it is given; leaving early cancels them and fades the picture out.
import { FaceAnimator } from "../../shared/animator";
import { systemTimers, type Timers } from "../../shared/clock";
import type { Coat } from "../../shared/coat";
import { clamp } from "../../shared/easing";
import { drawCat, headOffset, type Look, type Outfit, type Pose } from "../../shared/painter";
import { heartShape } from "../desk";
import type { GreetingFilm as Film, Point } from "../seams";

/** Seconds after the start. */
export const timeline = {
  walk0: 0.2,
  walk1: 1.35,
  sit0: 1.25,
  sit1: 1.6,
  wave0: 1.6,
  wave1: 2.7,
  bubble: 1.65,
  heart: 1.95,
  end: 3,
} as const;

const FLOOR = 128;
const SCALE = 1.45;
const WALK_FROM = -40;
const WALK_LENGTH = 330;
const PRINT_SPACING = 26;
const PRINTS = 12;
/** A print is left where the cat's centre passed this far beyond it. */
const PRINT_BEHIND = 14;
const FADE_OUT = 0.2;
const PRINT_COLOUR = "#E39455";
const BUBBLE_FONT = '600 12px "Segoe UI Variable Text", "Segoe UI", system-ui, sans-serif';

const progress = (t: number, a: number, b: number) => clamp((t - a) / (b - a), 0, 1);
const smooth = (x: number) => x * x * (3 - 2 * x);

/** The walk in, eased out: the cat's centre at film time t. */
export function catX(t: number): number {
  const p = progress(t, timeline.walk0, timeline.walk1);
  return WALK_FROM + WALK_LENGTH * (1 - (1 - p) * (1 - p));
}

const sitAmount = (t: number) => smooth(progress(t, timeline.sit0, timeline.sit1));

const printX = (a: number) => WALK_FROM + PRINT_SPACING * a + 13;

/** When every other print is made: the footstep sounds, through the inverse of the eased walk. */
export const footstepTimes: readonly number[] = [0, 2, 4, 6, 8, 10].map((k) => {
  const q = (printX(k) + PRINT_BEHIND - WALK_FROM) / WALK_LENGTH;
  return timeline.walk0 + (1 - Math.sqrt(1 - q)) * (timeline.walk1 - timeline.walk0);
});

export class GreetingFilm implements Film {
  text = "welcome back!";
  start = 0;
  leaving = 0;
  readonly live: FaceAnimator;
  onComplete?: () => void;
  onStep?: () => void;
  onTrill?: () => void;
  private timers: unknown[] = [];

  constructor(
    private readonly clock: Timers = systemTimers,
    random?: () => number,
  ) {
    this.live = new FaceAnimator(random);
  }

  begin(now: number): void {
    this.cancel();
    this.start = now;
    this.leaving = 0;
    for (const at of footstepTimes) this.cue(at, () => this.onStep?.());
    this.cue(timeline.bubble, () => this.onTrill?.());
    this.cue(timeline.end, () => this.onComplete?.());
  }

  interrupt(now: number): void {
    this.leaving = now;
    this.cancel();
  }

  cancel(): void {
    for (const timer of this.timers) this.clock.clearTimeout(timer);
    this.timers = [];
  }

  /** The film's opacity at `now`: 1 while it plays, falling to 0 over 0.2 s once left. */
  opacity(now: number): number {
    return this.leaving > 0 ? Math.max(0, 1 - (now - this.leaving) / FADE_OUT) : 1;
  }

  /** Left, and still fading out: the frame keeps drawing it over the next view. */
  isFading(now: number): boolean {
    return this.leaving > 0 && this.opacity(now) > 0;
  }

  headPoint(now: number): Point {
    const t = now - this.start;
    const [hx, hy] = headOffset(sitAmount(t), false);
    return { x: catX(t) + hx * SCALE, y: FLOOR + 1 - 15 * SCALE + hy * SCALE };
  }

  draw(ctx: CanvasRenderingContext2D, now: number, coat: Coat, look: Look, outfit: Outfit): void {
    const alpha = this.opacity(now);
    if (alpha <= 0) return;
    const t = now - this.start;
    ctx.save();
    ctx.globalAlpha *= alpha;
    drawFloorGlow(ctx, progress(t, 0, 0.35));
    drawPrints(ctx, t);
    this.drawCat(ctx, t, coat, look, outfit);
    const head = this.headPoint(now);
    if (t >= timeline.bubble) this.drawBubble(ctx, head, progress(t, timeline.bubble, 1.87));
    drawHearts(ctx, head, t);
    ctx.restore();
  }

  private drawCat(ctx: CanvasRenderingContext2D, t: number, coat: Coat, look: Look, outfit: Outfit): void {
    const walking = t >= timeline.walk0 && t < 1.3;
    const amplitude = 1 - progress(t, 1.0, timeline.walk1);
    const swing = walking ? Math.sin(10 * t) * 0.8 * amplitude : 0;
    const bob = walking ? -Math.abs(Math.sin(10 * t)) * 1.5 * amplitude : 0;
    const wave = smooth(progress(t, timeline.wave0, 1.78)) * (1 - smooth(progress(t, 2.5, timeline.wave1)));
    const waving = wave > 0.01;
    const pose: Pose = {
      sit: sitAmount(t),
      lying: false,
      swing,
      pawRaise: waving ? wave : 0,
      pawAngle: waving ? -150 + 26 * Math.sin(12 * (t - timeline.wave0)) : 16 * swing,
      tail: walking ? -14 * Math.sin(10 * t) : 8 * Math.sin(1.3 * t) + (waving ? 12 * Math.sin(6 * t) : 0),
    };
    const x = catX(t);
    drawCat(ctx, {
      coat,
      pose,
      face: this.live.frame(t < timeline.wave0 ? "happy" : "content", t, x),
      look: { x: look.x * 0.3, y: look.y * 0.3 },
      outfit,
      x,
      y: FLOOR + 1 - 15 * SCALE + bob,
      scale: SCALE,
    });
  }

  private drawBubble(ctx: CanvasRenderingContext2D, head: Point, n: number): void {
    const scale = n * (1 + 0.18 * Math.sin(n * Math.PI));
    if (scale <= 0) return;
    ctx.save();
    ctx.font = BUBBLE_FONT;
    const w = ctx.measureText(this.text).width + 20;
    ctx.globalAlpha *= Math.min(1, 3 * n);
    ctx.translate(head.x + 24, head.y - 10);
    ctx.scale(scale, scale);
    ctx.fillStyle = "#F7F4F0";
    ctx.beginPath();
    ctx.roundRect(0, -11, w, 22, 11);
    ctx.moveTo(1, -4);
    ctx.lineTo(-5, 0);
    ctx.lineTo(1, 4);
    ctx.closePath();
    ctx.fill();
    ctx.fillStyle = "#2C2622";
    ctx.textAlign = "left";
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

/** The warm line the cat walks on, fading in at the start. */
function drawFloorGlow(ctx: CanvasRenderingContext2D, alpha: number): void {
  if (alpha <= 0) return;
  const g = ctx.createLinearGradient(60, 0, 580, 0);
  g.addColorStop(0, "rgba(227,148,85,0)");
  g.addColorStop(0.5, "rgba(227,148,85,0.35)");
  g.addColorStop(1, "rgba(227,148,85,0)");
  ctx.save();
  ctx.globalAlpha *= alpha;
  ctx.fillStyle = g;
  ctx.beginPath();
  ctx.roundRect(60, 129, 520, 2, 1);
  ctx.fill();
  ctx.restore();
}

/** The prints the cat has made so far, each fading as he walks on; all fade after the end. */
function drawPrints(ctx: CanvasRenderingContext2D, t: number): void {
  const passed = catX(t) - PRINT_BEHIND;
  const after = 1 - progress(t, timeline.end, 3.8);
  if (after <= 0) return;
  const base = ctx.globalAlpha;
  ctx.fillStyle = PRINT_COLOUR;
  for (let a = 0; a < PRINTS; a++) {
    const x = printX(a);
    const r = passed - x;
    if (r <= 0) break;
    const alpha = 0.55 * Math.max(0, 1 - r / 170) * after;
    if (alpha <= 0.001) continue;
    const y = a % 2 === 0 ? 131 : 134;
    ctx.globalAlpha = base * alpha;
    ctx.beginPath();
    ctx.ellipse(x, y + 1.5, 2.5, 2, 0, 0, 2 * Math.PI);
    for (const [dx, dy] of [
      [-3, -2],
      [0, -3],
      [3, -2],
    ] as const) {
      ctx.moveTo(x + dx + 1, y + dy);
      ctx.arc(x + dx, y + dy, 1, 0, 2 * Math.PI);
    }
    ctx.fill();
  }
  ctx.globalAlpha = base;
}

/** Two hearts rising from the head, the second smaller and 0.22 s later. */
function drawHearts(ctx: CanvasRenderingContext2D, head: Point, t: number): void {
  for (let i = 0; i < 2; i++) {
    const o = (t - timeline.heart - 0.22 * i) / 1.1;
    if (!(o > 0 && o < 1)) continue;
    const size = (i === 0 ? 14 : 10) * Math.min(1, o / 0.15) * (1 + 0.3 * Math.max(0, 1 - o / 0.3));
    ctx.save();
    ctx.globalAlpha *= 1 - Math.max(0, (o - 0.6) / 0.4);
    heartShape(ctx, head.x - 4 + 12 * i + 3 * Math.sin(6 * o + i), head.y - 18 - 30 * o, size, "#F07A93");
    ctx.restore();
  }
}
