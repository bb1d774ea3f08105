import type { LifeContext } from "../context";
import { between, pick } from "../random";
import { lifeConstants, type LifeState, type Room, type WakeMood } from "../state";
import { resetPlay } from "./acting";
import { sitFor, stopZoomies, stretch } from "./beats";

// Naps, the night's sleep and waking up in one of four moods.

/** How the waking mood falls, from a uniform draw: the upper bounds of happy, lazy and grumpy. */
const wakeOdds: Record<"byUser" | "bySelf", readonly [number, number, number]> = {
  byUser: [0.5, 0.65, 0.87],
  bySelf: [0.62, 0.8, 0.92],
};

/**
 * The night a moment belongs to: the local midnight, in seconds, of the calendar day
 * twelve hours earlier. One key runs from noon to noon, so an evening and the small
 * hours after it share it.
 */
export function nightKey(time: number): number {
  const day = new Date((time - 43200) * 1000);
  day.setHours(0, 0, 0, 0);
  return day.getTime() / 1000;
}

/** A night's sleep lasts between these many minutes. */
const nightMinutes = [50, 70] as const;
/** The furthest ahead a night's sleep can end. */
export const longestNight = 60 * nightMinutes[1];

export function isNightSleeping(s: LifeState): boolean {
  return s.isSleeping && s.nightSleepUntil !== null;
}

/** At night he wants his bed, unless he has already been to bed this night. */
export function wantsBed(ctx: LifeContext, now: number): boolean {
  return ctx.world.look.time === "night" && ctx.state.sleptNight !== nightKey(now);
}

export function fallAsleep(s: LifeState): void {
  s.isSleeping = true;
  s.isStepping = false;
  s.pose = "sleeping";
  s.snoozeUntil = null;
  s.snoozedThisNap = false;
}

/** Ends any sleep without a waking mood. */
export function wakeSilently(s: LifeState): void {
  s.isSleeping = false;
  s.snoozeUntil = null;
  s.nightSleepUntil = null;
}

/** Lying down in his bed at the end of the walk there; at night it becomes the night's sleep. */
export function settleInBed(ctx: LifeContext, now: number): void {
  fallAsleep(ctx.state);
  if (wantsBed(ctx, now)) beginNightSleep(ctx, now);
}

export function beginNightSleep(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  s.sleptNight = nightKey(now);
  s.nightSleepUntil = now + 60 * between(ctx.random, ...nightMinutes);
  s.nightTaps = [];
  ctx.save();
}

/** Up in a room the user is not looking at, he comes to the one on view. */
function comeToView(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (!s.isOut && s.room !== s.viewRoom && s.errand !== "sulk")
    s.arrivalDue = now + between(ctx.random, 4, 8);
}

/** Awake with a stretch, and on his way to the room on view. */
export function wakeHappy(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  wakeSilently(s);
  s.lastWake = { mood: "happy", at: now };
  stretch(ctx, now);
  comeToView(ctx, now);
}

/** Runs each stat tick while he sleeps, after the drain. */
export function sleepRules(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.nightSleepUntil === null && !s.isOut && s.room === "bedroom" && wantsBed(ctx, now)) {
    beginNightSleep(ctx, now);
  }
  if (s.nightSleepUntil !== null) {
    // Morning: he gets up happy.
    if (now >= s.nightSleepUntil) wakeHappy(ctx, now);
    return;
  }
  if (s.focusNap || s.energy < 90) return;
  if (s.snoozeUntil === null) wake(ctx, false, now);
  else if (now >= s.snoozeUntil) wakeHappy(ctx, now);
}

/**
 * Wakes him from an ordinary sleep in a random mood. A lazy waking is a snooze: he
 * sleeps on. Null when he was not asleep.
 */
export function wake(ctx: LifeContext, byUser: boolean, now: number): WakeMood | null {
  const s = ctx.state;
  if (!s.isSleeping || s.isDead) return null;
  const [happy, lazy, grumpy] = wakeOdds[byUser ? "byUser" : "bySelf"];
  const r = ctx.random();
  let mood: WakeMood = r < happy ? "happy" : r < lazy ? "lazy" : r < grumpy ? "grumpy" : "storming";
  // One snooze a nap, and none once fully rested; no storming off from the desktop or the care room.
  if (mood === "lazy" && (s.snoozedThisNap || s.energy >= 99)) mood = "happy";
  if (mood === "storming" && (s.isOut || s.room === "care")) mood = "grumpy";
  s.lastWake = { mood, at: now };
  switch (mood) {
    case "lazy":
      s.snoozedThisNap = true;
      s.snoozeUntil = now + between(ctx.random, 40, 90);
      ctx.react("note", 1, now, pick(ctx.random, ["5 more min…", "mrrmm…", "not yet…"]));
      ctx.sound("yawn");
      break;
    case "happy":
      wakeSilently(s);
      stretch(ctx, now);
      ctx.react("heart", 1, now);
      ctx.sound("trill");
      break;
    default:
      wakeSilently(s);
      wakeUpset(ctx, mood, now);
  }
  // Unless he storms off to sulk, he comes back to the room the user is looking at.
  if (mood !== "lazy") comeToView(ctx, now);
  return mood;
}

/** A grumpy waking fusses and sits it out; a storming one goes off to sulk in another room. */
export function wakeUpset(ctx: LifeContext, mood: "grumpy" | "storming", now: number): void {
  const s = ctx.state;
  s.fussUntil = now + 1.6;
  s.lovedUntil = null;
  ctx.react("grumble", 1, now);
  ctx.sound(mood === "storming" ? "growl" : "mew");
  ctx.emote("annoyed");
  if (mood === "grumpy") {
    sitFor(s, now, 2.4);
    return;
  }
  const rooms = lifeConstants.roomOrder.filter((room): room is Room => room !== s.room && room !== "care");
  s.sulkRoom = pick(ctx.random, rooms as [Room, ...Room[]]);
  ctx.errands.start("sulk", now);
}

// Out on the desktop he naps and wakes without a waking mood. Each is true when it changed him.

export function napOutside(s: LifeState): boolean {
  if (!s.isOut || s.isDead || s.isSleeping) return false;
  fallAsleep(s);
  return true;
}

export function wakeOutside(s: LifeState): boolean {
  if (!s.isOut || !s.isSleeping) return false;
  wakeSilently(s);
  return true;
}

/** Wakes him so that he can be let out. */
export function wakeToGoOut(s: LifeState): boolean {
  if (s.isDead || !s.isSleeping) return false;
  wakeSilently(s);
  return true;
}

/** A focus round begins: he goes to bed and stays asleep until it ends. */
export function beginFocusNap(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.isDead) return;
  s.focusNap = true;
  if (s.isOut || s.isSleeping) return;
  s.queuedErrand = null;
  s.errand = null;
  s.actingUntil = null;
  resetPlay(s);
  stopZoomies(s, now);
  ctx.errands.request("sleep", now);
}

export function endFocusNap(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (!s.focusNap) return;
  s.focusNap = false;
  if (s.isDead) return;
  if (!s.isSleeping) {
    // Not yet in bed for the round: he need not go now, and turns back if he is elsewhere.
    if (s.queuedErrand === "sleep") s.queuedErrand = null;
    if (s.errand === "sleep" && !s.isOut) {
      s.errand = null;
      s.actingUntil = null;
      s.isStepping = false;
      sitFor(s, now, 2.4);
      comeToView(ctx, now);
    }
    return;
  }
  if (s.nightSleepUntil !== null) return;
  if (s.isOut) {
    wakeSilently(s);
    s.lastWake = { mood: "happy", at: now };
  } else {
    // He slept the round in his bed whatever room was on view; waking brings him back.
    wakeHappy(ctx, now);
  }
}
