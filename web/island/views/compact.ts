// Stand-in for the peek pill's picture until it is built: his head on the left and, on the right,
// the focus timer's mark while it runs or, when he needs something, a red mark.
import { FaceAnimator } from "../../shared/animator";
import type { Coat } from "../../shared/coat";
import { drawCatHead, type Outfit } from "../../shared/painter";
import { clockOf } from "../focus/clock";
import { drawFocusMark } from "../focus/mark";
import type { CompactView, FocusTimer, IslandLife, Point, Wallet } from "../seams";
import { expressionOf } from "./expression";

export interface CompactDeps {
  life: Pick<IslandLife, "face" | "need">;
  /** The cat is out on the desktop: the pill shows no face. */
  isOut(): boolean;
  coat(): Coat;
  outfit(): Outfit;
  /** The pointer gaze from a point of the island, in island coordinates. */
  gaze(x: number, y: number): Point;
  focus: Pick<FocusTimer, "isRunning" | "phase" | "label" | "progress">;
  wallet: Pick<Wallet, "lastGain">;
  /** Wall-clock seconds: the timer's mark bobs by them. */
  clock(): number;
}

/** The marks bob gently: this often is smooth for them. */
const MARK_FRAME_S = 1 / 20;
/** His face and needs change with Life: the pill looks again at least this often. */
const LOOK_AGAIN_S = 0.25;

export class CompactStandIn implements CompactView {
  private readonly live = new FaceAnimator();

  constructor(private readonly deps: CompactDeps) {}

  /** The head stays still between blinks; the marks bob. */
  nextChange(now: number): number {
    const { life, focus } = this.deps;
    const face = this.deps.isOut() ? Infinity : this.live.stillFor(now);
    const mark = focus.isRunning || life.need !== null ? MARK_FRAME_S : Infinity;
    return Math.min(face, mark, LOOK_AGAIN_S);
  }

  drawCompact(ctx: CanvasRenderingContext2D, now: number, width: number, height: number): void {
    const { life } = this.deps;
    if (!this.deps.isOut()) {
      const frame = this.live.frame(expressionOf(life.face), now);
      drawCatHead(ctx, this.deps.coat(), frame, 40, 16, 24, this.deps.gaze(40, 16), 0, 0, this.deps.outfit());
    }
    const { focus } = this.deps;
    if (focus.isRunning && life.need !== "sick") {
      const wall = this.deps.clock();
      drawFocusMark(ctx, width - 40, height / 2, wall, {
        label: focus.label,
        clock: clockOf(focus, wall),
        lastGain: this.deps.wallet.lastGain,
      });
      return;
    }
    if (life.need === null) return;
    ctx.save();
    ctx.translate(width - 40, height / 2 - Math.abs(Math.sin(4 * now)) * 2);
    ctx.fillStyle = "#FF4D5E";
    ctx.shadowColor = "rgba(255,77,94,0.6)";
    ctx.shadowBlur = 6;
    ctx.beginPath();
    ctx.arc(0, 0, 4.5, 0, Math.PI * 2);
    ctx.fill();
    ctx.restore();
  }
}
