import { resetPlay, sitFor, stopZoomies, wakeSilently } from "../behaviours";
import type { LifeContext } from "../context";
import { between } from "../random";
import { resetPerchAndBed } from "./travel";
import { dropErrand } from "./requests";

// Leaving the house for the desktop and coming back to it.

export function goOut(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.isDead || s.isOut) return;
  dropErrand(s);
  s.queuedErrand = null;
  s.arrivalDue = null;
  resetPlay(s);
  stopZoomies(s, now);
  s.isStepping = false;
  s.isOut = true;
  s.pose = "sitting";
}

/** He comes back into the room on view, glad to be home. */
export function comeHome(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (!s.isOut) return;
  s.isOut = false;
  s.room = s.viewRoom;
  s.arrivalDue = null;
  s.place = between(ctx.random, 0.4, 0.6);
  s.facingRight = ctx.random() < 0.5;
  resetPerchAndBed(s);
  if (s.isSleeping) wakeSilently(s);
  sitFor(s, now, 2.4);
  ctx.react("heart", 2, now);
  ctx.refreshMood();
}
