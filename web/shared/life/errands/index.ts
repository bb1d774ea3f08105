// Errands, rooms and places: where he is and how he gets about the house.
//
// For the room drawing and the room interface, through `Life` (life.ts exports the tables too):
// - Rooms: `Room`, left to right as `Life.roomOrder`. `room` is where he is, `viewRoom` the one
//   on view, `isHere` whether he shows in it; `lookAt(room)` tells him the view changed.
// - Places: `places` (fractions of the room width, on the reference `roomWidth` of 640), the
//   high spots' `highSpotHeights` and `highSpotRooms`, `isTallSpot`, `climbTime`, `errandRooms`.
// - Where and how he is: `place`, `facingRight`, `pose` (`Pose`), `currentErrand` (`Errand`),
//   `isWindowOpen`, `highSpot`, `isUpHigh`, `cameDown`, `inHouse`, `toy`, `toySince` (with
//   `boxTimeline` for the cardboard box), `meal`, `ballPlace`, `ballSide`, `ballRoll`, `pawReach`.
// - What clicks ask of him: `request(errand)`, `serve(food)`, `playWith(toy)` (true when the play
//   started), `cleanLitter()`. The desktop outings use `goOut()` and `comeHome()`; `gardenMood`
//   reads the garden's weather as he does.
import type { LifeContext } from "../context";
import type { ErrandHooks } from "../errandHooks";
import { chooseIdle } from "./idle";
import { finishErrand } from "./finishing";
import { comeDown, isUpHigh } from "./highSpots";
import { request, startErrand } from "./requests";
import { putAwayToy } from "./toys";
import { enterViewedRoom, walkErrand } from "./travel";

export { isUpHigh } from "./highSpots";
export {
  climbTime,
  errandRoom,
  errandRooms,
  goalOf,
  highSpotHeights,
  highSpotRooms,
  highSpots,
  isHighSpot,
  isTallSpot,
  places,
  roomWidth,
  type Place,
} from "./places";
export { cleanLitter, dropErrand, request, serve } from "./requests";
export { boxOffset, boxTimeline, playWith, toySince, type BoxMoment, type BoxPhase } from "./toys";
export { comeHome, goOut } from "./trips";
export { lookAt } from "./travel";

/** The errands of the house, as the motion tick and the behaviours reach them. */
export function houseErrands(ctx: LifeContext): ErrandHooks {
  return {
    upkeep: (now) => {
      putAwayToy(ctx, now);
      comeDown(ctx, now);
    },
    enterViewedRoom: (now) => enterViewedRoom(ctx, now),
    walk: (now, dt) => walkErrand(ctx, now, dt),
    finish: (now) => finishErrand(ctx, now),
    chooseIdle: (now) => chooseIdle(ctx, now),
    start: (errand, now) => startErrand(ctx, errand, now),
    request: (errand, now) => request(ctx, errand, now),
    isUpHigh: (now) => isUpHigh(ctx.state, now),
  };
}
