// What the house reads of Life and asks of him.
import type { Descent, Errand, HighSpot } from "../../shared/life/state";
import type { IslandLife } from "../seams";

/** The errands' side of him as the drawing reads it, taken once a frame. */
export interface ErrandView {
  currentErrand: Errand | null;
  highSpot: HighSpot | null;
  climbedAt: number | null;
  cameDown: Readonly<Descent> | null;
  toy: string | null;
  /** Seconds since the current toy's play began, or null. */
  toySince: number | null;
  meal: string | null;
  inHouse: boolean;
  ballPlace: number;
  ballSide: 1 | -1;
}

/** Life as the house sees it: his readings, and the requests its clicks make. */
export type RoomLife = Pick<
  IslandLife,
  | "state"
  | "isDead"
  | "isSleeping"
  | "isNightSleeping"
  | "isLying"
  | "isHere"
  | "isWindowOpen"
  | "place"
  | "pose"
  | "mood"
  | "face"
  | "health"
  | "poops"
  | "build"
  | "reactions"
  | "followSprings"
  | "startle"
  | "cursor"
  | "foodFill"
  | "happiness"
  | "energy"
  | "stage"
  | "ageLabel"
  | "statusLabel"
  | "birth"
  | "restart"
  | "petClicked"
  | "request"
  | "cleanLitter"
  | "playWith"
  | "lookAt"
  | "currentErrand"
  | "highSpot"
  | "cameDown"
  | "toy"
  | "toySince"
  | "meal"
  | "inHouse"
  | "ballPlace"
  | "ballSide"
>;

export function errandView(life: RoomLife): ErrandView {
  return {
    currentErrand: life.currentErrand,
    highSpot: life.highSpot,
    climbedAt: life.state.climbedAt,
    cameDown: life.cameDown,
    toy: life.toy,
    toySince: life.toySince,
    meal: life.meal,
    inHouse: life.inHouse,
    ballPlace: life.ballPlace,
    ballSide: life.ballSide,
  };
}
