import { act } from "./behaviours/acting";
import { meowClock, slowBlinkCheck } from "./behaviours/attention";
import { runBeat } from "./behaviours/beats";
import type { LifeContext } from "./context";
import { dropExpiredReactions } from "./reactions";
import { clamp } from "./state";

/** A page that was suspended or throttled resumes without making up the lost motion. */
export const maxMotionStep = 0.05;

/**
 * Thirty times a second: what he does from moment to moment. Checked in order: out of
 * the house, arriving in the viewed room, asleep, on an errand, due at the litter box,
 * and otherwise his idle beats.
 */
export function motionTick(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  const dt = clamp(now - s.lastMotion, 0, maxMotionStep);
  s.lastMotion = now;
  dropExpiredReactions(s, now);
  meowClock(ctx, now);
  slowBlinkCheck(ctx, now);
  ctx.errands.upkeep(now);
  if (s.isDead || s.isOut) {
    s.isStepping = false;
    return;
  }
  if (s.arrivalDue !== null && now >= s.arrivalDue) {
    ctx.errands.enterViewedRoom(now);
    return;
  }
  if (s.isSleeping) {
    s.isStepping = false;
    return;
  }
  if (s.errand !== null) {
    if (s.actingUntil === null) {
      ctx.errands.walk(now, dt);
    } else if (now >= s.actingUntil) {
      ctx.errands.finish(now);
      ctx.refreshMood();
    } else {
      act(ctx, now);
    }
    return;
  }
  if (s.poopDue !== null && now >= s.poopDue && s.beat.kind === "sit") {
    s.poopDue = null;
    ctx.errands.start("litter", now);
    return;
  }
  runBeat(ctx, now, dt);
}
