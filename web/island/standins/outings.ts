// Stand-in until desktop outings are built: the cat stays home.
import type { Outings } from "../seams";

export class HomeOnlyOutings implements Outings {
  readonly isOut = false;
  onPleaPetted: (() => void) | null = null;
  start(): void {}
  onCursor(): void {}
  letOut(): void {}
  letOutFromMenu(): void {}
  toggle(): void {}
  perform(): void {}
  callHome(): void {}
  askForBreak(): void {}
  callBackToWork(): void {}
  onChange(): () => void {
    return () => undefined;
  }
}
