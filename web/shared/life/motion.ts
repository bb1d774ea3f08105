import { act } from "./behaviours/acting";
import { meowClock, slowBlinkCheck } from "./behaviours/attention";
import { runBeat } from "./behaviours/beats";
import type { LifeContext } from "./context";
import { dropExpiredReactions } from "./reactions";
import { clamp } from "./state";

/** A page that was suspended or throttled resumes without making up the lost motion. */
export const maxMotionStep = 0.05;
/** One step of his motion: thirty a second, whether worked out as it happens or afterwards. */
export const motionStep = 1 / 30;
/** A gap longer than this (a suspended page) is not made up step by step. */
const maxCatchUp = 2;
/** A step due within this share of a step counts as due: the clocks' own rounding is no later. */
const stepSlack = 1e-3;

/**
 * Works his motion out up to `now` in the steps he would have taken as it happened, at the
 * moments he would have taken them, so that a cat nobody watches behaves as a watched one.
 */
export function catchUpMotion(ctx: LifeContext, now: number): void {
  const from = ctx.state.lastMotion;
  if (now - from > maxCatchUp || now < from) {
    motionTick(ctx, now);
    return;
  }
  // Counted from one moment: a sum of thirtieths on a clock of 1.7e9 s drifts by whole steps.
  const steps = Math.floor((now - from) / motionStep + stepSlack);
  for (let k = 1; k <= steps; k++) motionTick(ctx, Math.min(now, from + k * motionStep));
}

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
