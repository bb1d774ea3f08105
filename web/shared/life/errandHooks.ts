import type { Errand, LifeState } from "./state";

/**
 * Where the errands, rooms and places plug into his moment-to-moment life: the steps of
 * the motion tick that belong to them, the idle errand a finished sit may choose, and the
 * errands that behaviours send him on (sulking, hiding, the litter box, a focus nap).
 */
export interface ErrandHooks {
  /** Puts away a toy whose play is over; sounds a due landing thud. */
  upkeep(now: number): void;
  /** The arrival in the viewed room is due. */
  enterViewedRoom(now: number): void;
  /** An errand is on its way to its place. */
  walk(now: number, dt: number): void;
  /** An errand's acting time is up. */
  finish(now: number): void;
  /** Asked as a sit ends: an errand to go on by himself, or null for the next beat. */
  chooseIdle(now: number): Errand | null;
  /** Sends him on an errand at once. */
  start(errand: Errand, now: number): void;
  /** Asks for an errand as a click in the room does. */
  request(errand: Errand, now: number): void;
  /** He stands on a high spot, the climb done. */
  isUpHigh(now: number): boolean;
}

/**
 * A house without errands: he stays in his room, follows his beats and goes on none. The
 * behaviours' tests run on it, and it fills the place while the real errands are being built.
 */
export function withoutErrands(s: LifeState): ErrandHooks {
  return {
    upkeep: () => {},
    enterViewedRoom: () => {
      s.room = s.viewRoom;
      s.arrivalDue = null;
    },
    walk: () => {
      s.errand = null;
    },
    finish: () => {
      s.errand = null;
      s.actingUntil = null;
    },
    chooseIdle: () => null,
    start: () => {},
    request: () => {},
    isUpHigh: () => false,
  };
}
