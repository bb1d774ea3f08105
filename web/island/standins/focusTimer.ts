// Stand-in until the focus timer is built: always idle, so nothing holds the peek pill out.
import type { Room } from "../../shared/life/state";
import type { FocusPhase, FocusTimer, IslandLife, Outings } from "../seams";

export class IdleFocusTimer implements FocusTimer {
  readonly phase: FocusPhase = "idle";
  readonly isRunning = false;
  readonly isWaiting = false;
  readonly remaining = 0;
  readonly introStep: number | null = null;
  readonly help = "Pomodoro: 25 minutes of focus";
  life: IslandLife | null = null;
  roam: Outings | null = null;
  onRing: (() => void) | null = null;
  onOpenRoom: ((room: Room) => void) | null = null;

  startFocus(): void {}
  startBreak(): void {}
  acknowledge(): void {}
  stop(): void {}
  beginIntro(): void {}
  nextIntro(): void {}
  endIntro(): void {}
  onChange(): () => void {
    return () => undefined;
  }
}

/** A plain tomato in the clock's 22 × 20 box, until the focus timer draws its own clock. */
export function drawTomatoStandIn(ctx: CanvasRenderingContext2D): void {
  ctx.save();
  ctx.beginPath();
  ctx.ellipse(11, 11.5, 10, 8.5, 0, 0, Math.PI * 2);
  ctx.fillStyle = "#E5533D";
  ctx.fill();
  ctx.beginPath();
  ctx.ellipse(11, 3.6, 4.5, 1.8, 0, 0, Math.PI * 2);
  ctx.fillStyle = "#5E9E4E";
  ctx.fill();
  ctx.fillStyle = "rgba(255,255,255,0.35)";
  ctx.beginPath();
  ctx.ellipse(7, 8.5, 2.4, 1.5, -0.5, 0, Math.PI * 2);
  ctx.fill();
  ctx.restore();
}
