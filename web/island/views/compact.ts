// The peek pill's picture: his head on the left with his face, the island's face motion and, while
// he sleeps, rising letters; on the right the focus timer's mark while it runs or the icon of what
// he needs, glowing, bobbing and rocking. No face while he is out on the desktop.
import type { Coat } from "../../shared/coat";
import type { MediaKind } from "../../shared/media";
import { dressForConditions } from "../../shared/outfits";
import { drawCatHead, type Outfit } from "../../shared/painter";
import { drawNeedIcon } from "../desk";
import type { FaceMotion } from "../faceMotion";
import { clockOf } from "../focus/clock";
import { drawFocusMark, gainProgress } from "../focus/mark";
import { FONT, softDisc, wrap } from "../props/kit";
import type { CompactView, FocusTimer, IslandLife, Point, Wallet } from "../seams";
import { expressionOf } from "./expression";

export interface CompactDeps {
  life: Pick<IslandLife, "face" | "need">;
  /** The cat is out on the desktop: the pill shows no face. */
  isOut(): boolean;
  coat(): Coat;
  outfit(): Outfit;
  media(): MediaKind;
  /** The island's face motion: emotes, slaps and greeting hops. */
  motion: Pick<FaceMotion, "expression" | "flinch" | "hop" | "live" | "stillFor">;
  /** The pointer gaze from a point of the island, in island coordinates. */
  gaze(x: number, y: number): Point;
  focus: Pick<FocusTimer, "isRunning" | "phase" | "label" | "progress">;
  wallet: Pick<Wallet, "lastGain">;
  /** Wall-clock seconds: the timer's mark bobs by them. */
  clock(): number;
}

const HEAD = { x: 40, y: 16, size: 24 } as const;
const RAD = Math.PI / 180;
// The letters grow by scaling one font size: a font of a new size every frame is slow in WebKitGTK.
const Z_SIZE = 10;
const Z_FONT = `800 ${Z_SIZE}px ${FONT}`;
/** The ringing clock rocks fast and the coins float up: this often is smooth for them. */
const QUICK_FRAME_S = 1 / 20;
/**
 * The need icon bobs 2 px and the sleep letters rise 10 px a second: a tenth of a second moves
 * them under a pixel, and every frame of the pill costs the whole program about half a per cent of
 * a core.
 */
const GENTLE_FRAME_S = 1 / 10;
/** His face and needs change with Life, the timer's label every second: the pill looks again this often. */
const LOOK_AGAIN_S = 0.25;

export class PeekView implements CompactView {
  constructor(private readonly deps: CompactDeps) {}

  /** The head stays still between blinks; the marks bob and the sleep letters rise. */
  nextChange(now: number): number {
    const { life } = this.deps;
    const out = this.deps.isOut();
    const face = out ? Infinity : this.deps.motion.stillFor(now);
    const letters = !out && life.face === "sleeping" ? GENTLE_FRAME_S : Infinity;
    return Math.min(face, letters, this.markFrame(), LOOK_AGAIN_S);
  }

  /**
   * Between the times it moves by itself, the pill looks again four times a second for changes
   * that come unannounced (his face, his needs, the timer's label); the frame it would draw then
   * is told by what it shows, so that an unchanged pill is not drawn again.
   */
  stillKey(now: number): string | null {
    if (this.nextChange(now) < LOOK_AGAIN_S) return null;
    const { life, focus } = this.deps;
    const head = this.deps.isOut()
      ? null
      : {
          face: life.face,
          expression: this.deps.motion.expression(expressionOf(life.face), now),
          coat: this.deps.coat(),
          outfit: this.deps.outfit(),
          music: this.deps.media() === "music",
          gaze: roundPoint(this.deps.gaze(HEAD.x, HEAD.y)),
        };
    // The clock's hand moves with the phase's progress: a step of a 240th is under a tenth of a pixel.
    const mark = this.showsTimer()
      ? { label: focus.label, phase: focus.phase, progress: Math.round(focus.progress * 240) }
      : { need: life.need };
    return JSON.stringify({ head, mark });
  }

  /** How soon the mark on the right moves: the timer's while it runs, else the need icon's. */
  private markFrame(): number {
    if (this.showsTimer()) {
      const { waiting } = clockOf(this.deps.focus, 0);
      const floating = gainProgress(this.deps.clock(), this.deps.wallet.lastGain) !== null;
      return waiting || floating ? QUICK_FRAME_S : Infinity;
    }
    return this.deps.life.need !== null ? GENTLE_FRAME_S : Infinity;
  }

  /** The timer's mark while it runs, unless he needs medicine. */
  private showsTimer(): boolean {
    return this.deps.focus.isRunning && this.deps.life.need !== "sick";
  }

  drawCompact(ctx: CanvasRenderingContext2D, now: number, width: number, height: number): void {
    const { life, focus } = this.deps;
    if (!this.deps.isOut()) this.drawHead(ctx, now);
    const x = width - 40;
    const y = height / 2;
    if (this.showsTimer()) {
      const wall = this.deps.clock();
      drawFocusMark(ctx, x, y, wall, {
        label: focus.label,
        clock: clockOf(focus, wall),
        lastGain: this.deps.wallet.lastGain,
      });
    } else if (life.need !== null) {
      drawPillNeed(ctx, life.need, x, y, now);
    }
  }

  private drawHead(ctx: CanvasRenderingContext2D, t: number): void {
    const { life, motion } = this.deps;
    const asleep = life.face === "sleeping";
    const expression = motion.expression(expressionOf(life.face), t);
    const frame = motion.live.frame(expression, t, HEAD.x);
    const outfit = dressForConditions(this.deps.outfit(), {
      asleep,
      music: this.deps.media() === "music",
      rain: false,
    });
    drawCatHead(
      ctx,
      this.deps.coat(),
      frame,
      HEAD.x,
      HEAD.y,
      HEAD.size,
      this.deps.gaze(HEAD.x, HEAD.y),
      motion.flinch(t),
      motion.hop(t) * HEAD.size * 0.25,
      outfit,
    );
    if (asleep) drawPillLetters(ctx, t);
  }
}

/** The need icon of the pill, 13 px, red with a red glow, bobbing and rocking. */
export function drawPillNeed(
  ctx: CanvasRenderingContext2D,
  need: NonNullable<IslandLife["need"]>,
  x: number,
  y: number,
  t: number,
): void {
  ctx.save();
  ctx.translate(x, y - Math.abs(Math.sin(4 * t)) * 2);
  ctx.rotate(8 * RAD * Math.sin(3 * t));
  // The red glow, blurred 6 px: a soft disc rather than a canvas shadow, which costs WebKitGTK's
  // software renderer about a millisecond a frame (bench/desk.md).
  softDisc(ctx, 0, 0, 13, 3, "#FF4D5E", 0.6);
  drawNeedIcon(ctx, need, 0, 0, 13, "#FF4D5E");
  ctx.restore();
}

/** A gaze to a thousandth of its reach: finer changes do not show. */
function roundPoint({ x, y }: Point): Point {
  return { x: Math.round(x * 1000) / 1000, y: Math.round(y * 1000) / 1000 };
}

/** Three "z" rising beside the sleeping head on a 2.4 s cycle. */
function drawPillLetters(ctx: CanvasRenderingContext2D, t: number): void {
  const s = HEAD.size;
  ctx.save();
  ctx.font = Z_FONT;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.fillStyle = "#D1DBEB";
  const alpha = ctx.globalAlpha;
  for (let k = 0; k < 3; k++) {
    const r = wrap(t / 2.4 + k / 3);
    const a = Math.min(1, r / 0.15) * (1 - Math.max(0, (r - 0.65) / 0.35));
    if (a <= 0.001) continue;
    const size = s * (0.22 + 0.2 * r);
    ctx.globalAlpha = alpha * a;
    ctx.save();
    ctx.translate(HEAD.x + s * (0.35 + 0.35 * r), HEAD.y - s * (0.2 + 0.5 * r));
    ctx.scale(size / Z_SIZE, size / Z_SIZE);
    ctx.fillText("z", 0, 0);
    ctx.restore();
  }
  ctx.restore();
}
