import { resetPlay, setBeat, stepTowards, stopZoomies, wakeSilently } from "../behaviours";
import { isNightSleeping } from "../behaviours/sleep";
import type { LifeContext } from "../context";
import { between } from "../random";
import { lifeConstants, type LifeState, type Room } from "../state";
import { arrive } from "./arriving";
import { errandRoom, goalOf, roomIndex } from "./places";
import { dropErrand, startErrand } from "./requests";

// The room he is in and the room on view: following the user, and walking an errand
// through the door into another room.

const errandSpeed = 0.18;
const hideSpeed = 0.45;
/** He leaves a room through a door just off its edge, and shows up in the next one just off its near edge. */
const doors = { left: -0.08, right: 1.08 } as const;
const entries = { left: -0.06, right: 1.06 } as const;

/** One motion tick of walking an errand: to the door of its room if it lies elsewhere, then to its place. */
export function walkErrand(ctx: LifeContext, now: number, dt: number): void {
  const s = ctx.state;
  const errand = s.errand;
  if (errand === null) return;
  const target = errandRoom(s, errand);
  if (target !== s.room) {
    const rightwards = roomIndex(target) > roomIndex(s.room);
    if (!stepTowards(s, rightwards ? doors.right : doors.left, errandSpeed, dt)) return;
    // Through the door straight into the errand's room, whatever lies between.
    s.room = target;
    s.place = rightwards ? entries.left : entries.right;
    s.facingRight = rightwards;
    walkedIntoView(ctx, now);
    return;
  }
  const speed = errand === "hide" ? hideSpeed : errandSpeed;
  if (stepTowards(s, goalOf(s, errand), speed, dt)) arrive(ctx, errand, now);
}

/**
 * He walked into the room on view by himself before his arrival there was due: he is here
 * already, so the arrival would only snatch him back to the door. What was asked of him
 * meanwhile is done now.
 */
function walkedIntoView(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.room !== s.viewRoom || s.arrivalDue === null) return;
  s.arrivalDue = null;
  const queued = s.queuedErrand;
  s.queuedErrand = null;
  if (queued !== null) startErrand(ctx, queued, now);
}

/** The user now looks at that room: unless he is held where he is, he follows. */
export function lookAt(ctx: LifeContext, room: Room, now: number): void {
  const s = ctx.state;
  if (room === s.viewRoom) return;
  s.viewRoom = room;
  s.queuedErrand = null;
  if (staysPut(s, room)) {
    s.arrivalDue = null;
    return;
  }
  if (s.isDead) {
    s.room = room;
    s.arrivalDue = null;
    return;
  }
  s.arrivalDue = now + lifeConstants.roomTravel;
}

function staysPut(s: LifeState, room: Room): boolean {
  return (
    // Out on the desktop he is in no room: coming home brings him to the one on view.
    s.isOut ||
    s.room === room ||
    isNightSleeping(s) ||
    (s.isSleeping && s.focusNap) ||
    (s.errand === "sleep" && room === "bedroom")
  );
}

/** His arrival in the viewed room: he walks in from the side of the room he came from. */
export function enterViewedRoom(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  const fromLeft = roomIndex(s.room) < roomIndex(s.viewRoom);
  s.room = s.viewRoom;
  s.arrivalDue = null;
  dropErrand(s);
  resetPlay(s);
  s.toy = null;
  s.toyUntil = null;
  stopZoomies(s, now);
  if (s.isSleeping) wakeSilently(s);
  s.place = fromLeft ? entries.left : entries.right;
  s.facingRight = fromLeft;
  resetPerchAndBed(s);
  const queued = s.queuedErrand;
  s.queuedErrand = null;
  if (queued !== null) {
    startErrand(ctx, queued, now);
  } else {
    const dest = fromLeft ? between(ctx.random, 0.22, 0.42) : between(ctx.random, 0.58, 0.78);
    setBeat(s, { kind: "walk", dest }, now);
    s.pose = "walking";
  }
  ctx.refreshMood();
}

/** He is neither on the sill nor in his bed any more. */
export function resetPerchAndBed(s: LifeState): void {
  s.springPerch = 0;
  s.velPerch = 0;
  s.springBed = 0;
  s.velBed = 0;
}
