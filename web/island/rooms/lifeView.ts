// What the house reads of Life and asks of him. The errands' readings come from Life's state, with
// quiet defaults where a field is not there.
import type { PetResult } from "../../shared/life/life";
import type { Errand, HighSpot, LifeState, Room } from "../../shared/life/state";
import type { IslandLife } from "../seams";

export interface CameDown {
  spot: HighSpot;
  at: number;
}

/** The errands' side of him as the drawing reads it. */
export interface ErrandView {
  currentErrand: Errand | null;
  highSpot: HighSpot | null;
  climbedAt: number | null;
  cameDown: CameDown | null;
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
> & {
  petClicked(): PetResult | string;
  request?(errand: Errand): void;
  cleanLitter?(): void;
  playWith?(toy: string): boolean;
  lookAt?(room: Room): void;
};

type ErrandFields = Partial<{
  climbedAt: number | null;
  cameDown: CameDown | null;
  toyUntil: number | null;
  meal: string | null;
  ballSide: number;
}>;

const toySeconds = (toy: string) => (toy === "box" ? 45 : toy === "laser" ? 7 : 6);

export function errandView(life: Pick<RoomLife, "state">, now: number): ErrandView {
  const s = life.state as LifeState & ErrandFields;
  const toyUntil = s.toyUntil ?? null;
  const toySince = s.toy !== null && toyUntil !== null ? toySeconds(s.toy) - (toyUntil - now) : null;
  return {
    currentErrand: s.errand,
    highSpot: s.highSpot,
    climbedAt: s.climbedAt ?? null,
    cameDown: s.cameDown ?? null,
    toy: s.toy,
    toySince,
    meal: s.meal ?? null,
    inHouse: s.inHouse,
    ballPlace: s.ballPlace,
    ballSide: s.ballSide === -1 ? -1 : 1,
  };
}
