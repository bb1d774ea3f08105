import { resetPlay, stopZoomies, wakeSilently } from "../behaviours";
import { isNightSleeping } from "../behaviours/sleep";
import type { LifeContext } from "../context";
import type { CareKind } from "../deps";
import { isHere, type Errand, type LifeState, type Pose } from "../state";

// What the user's clicks ask of him, and how any errand begins.

/** Asking for these pays the day's care coin. */
const careKinds: Partial<Record<Errand, CareKind>> = { eat: "feed", play: "play", medicine: "heal" };

/** While busy with one of these, a click on another thing is ignored. */
const ownPoses: ReadonlySet<Pose> = new Set<Pose>([
  "eating",
  "playing",
  "healing",
  "scratching",
  "digging",
  "kneading",
  "bellyUp",
]);

/** Quiet scenes that any errand ends. */
const scenePoses: ReadonlySet<Pose> = new Set<Pose>([
  "watching",
  "perched",
  "resting",
  "drinking",
  "sniffing",
  "lookout",
  "hiding",
]);

/** A request made while he is on his way makes him arrive this soon at the latest. */
const hurry = 1.2;

/** Whatever errand he is on stops where it is; the garden house lets him out. */
export function dropErrand(s: LifeState): void {
  s.errand = null;
  s.actingUntil = null;
  s.inHouse = false;
}

/**
 * The user asks for an errand. Away, it waits for his arrival; busy with his own, it is ignored.
 * True when it was started or queued.
 */
export function request(ctx: LifeContext, errand: Errand, now: number): boolean {
  const s = ctx.state;
  if (s.isDead || isNightSleeping(s)) return false;
  const care = careKinds[errand];
  if (care) ctx.earnForCare(care);
  if (!isHere(s)) {
    s.queuedErrand = errand;
    if (s.arrivalDue !== null) s.arrivalDue = Math.min(s.arrivalDue, now + hurry);
    return true;
  }
  if (ownPoses.has(s.pose)) return false;
  startErrand(ctx, errand, now);
  return true;
}

/** Sends him on an errand at once: he walks to its room and place from wherever he is. */
export function startErrand(ctx: LifeContext, errand: Errand, now: number): void {
  const s = ctx.state;
  s.toy = null;
  s.toyUntil = null;
  s.inHouse = false;
  if (scenePoses.has(s.pose)) dropErrand(s);
  if (s.isSleeping) wakeSilently(s);
  // Each play knocks the ball back towards the middle of its run.
  if (errand === "play") s.ballSide = s.ballPlace < 0.6 ? 1 : -1;
  stopZoomies(s, now);
  if (errand !== "litter") s.inspectingLitter = false;
  if (errand === "hide") s.hideEdge = s.place < 0.5 ? -0.03 : 1.03;
  s.errand = errand;
  // A new errand walks to its place before it acts, whatever was acting before.
  s.actingUntil = null;
  resetPlay(s);
  s.nextChew = null;
  s.pose = "walking";
}

/**
 * A bought food: he goes to eat it as he would his kibble. True when he takes it (the meal
 * started or queued); the shop charges only then. One meal waits at a time.
 */
export function serve(ctx: LifeContext, food: string, now: number): boolean {
  const s = ctx.state;
  if (s.isDead || !ctx.goods(food)?.meal) return false;
  if (s.meal !== null) {
    // Called away from it, he left it in his bowl: he is sent back to that one.
    if (s.errand !== "eat" && s.queuedErrand !== "eat") request(ctx, "eat", now);
    return false;
  }
  if (!request(ctx, "eat", now)) return false;
  s.meal = food;
  // Paid for now: a reload before the stat tick's save must not lose it.
  ctx.save();
  return true;
}

/** The user empties the litter box; he comes to look, and finds it fresh. */
export function cleanLitter(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.isDead) return;
  ctx.earnForCare("clean");
  ctx.litter.cleanUsed();
  request(ctx, "litter", now);
  s.inspectingLitter = s.errand === "litter" || s.queuedErrand === "litter";
}
