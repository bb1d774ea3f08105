// Stand-in until the focus timer is built: always idle, so nothing holds the peek pill out.
import type { Room } from "../../shared/life/state";
import type { FocusPhase, FocusTimer, IslandLife, Outings } from "../seams";

export class IdleFocusTimer implements FocusTimer {
  readonly phase: FocusPhase = "idle";
  readonly isRunning = false;
  readonly isWaiting = false;
  readonly remaining = 0;
  life: IslandLife | null = null;
  roam: Outings | null = null;
  onRing: (() => void) | null = null;
  onOpenRoom: ((room: Room) => void) | null = null;

  startFocus(): void {}
  startBreak(): void {}
  acknowledge(): void {}
  stop(): void {}
  beginIntro(): void {}
  onChange(): () => void {
    return () => undefined;
  }
}
