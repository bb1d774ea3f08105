import type { LifeContext } from "../context";
import { changeStats } from "../needs";
import { pick, wholeBetween } from "../random";
import { isHere, lifeConstants, type Pose } from "../state";
import { setBeat, sitFor, stopZoomies, stretch } from "./beats";
import { isNightSleeping, wake, wakeSilently, wakeUpset } from "./sleep";

// The user's clicks on the cat: pets, and taps while he sleeps the night.

export type PetResult = "ignored" | "snooze" | "grumpy" | "angry" | "love";

/** Pets closer together than this add up; three of them annoy him. */
const petWindow = 1.15;
/** Taps during the night's sleep count while they are this recent. */
const tapWindow = 6;
const trickCooldown = 12;
// Poses in which the only trick is a slow blink.
const blinkPoses: ReadonlySet<Pose> = new Set<Pose>(["perched", "lookout", "watching", "napping"]);

export function petClicked(ctx: LifeContext, now: number): PetResult {
  const s = ctx.state;
  if (s.isDead) return "ignored";
  if (isNightSleeping(s)) return nightTap(ctx, now);
  if (s.isSleeping) {
    const mood = wake(ctx, true, now);
    if (mood !== "happy") {
      ctx.refreshMood();
      return mood === "lazy" ? "snooze" : "grumpy";
    }
  } else if (s.pose === "napping" || s.pose === "resting") {
    s.errand = null;
    s.actingUntil = null;
    sitFor(s, now, 2);
  }
  stopZoomies(s, now);
  s.petClicks = s.petClicks.filter((at) => now - at < petWindow);
  s.petClicks.push(now);
  if (s.petClicks.length >= 3) {
    s.petClicks = [];
    s.fussUntil = now + 0.9;
    s.lovedUntil = null;
    changeStats(s, { happiness: -3 });
    ctx.react("grumble", 1, now);
    ctx.refreshMood();
    return "angry";
  }
  s.fussUntil = null;
  s.lovedUntil = now + 1.2;
  changeStats(s, { happiness: 3 });
  ctx.react("heart", 3, now);
  ctx.sound("purr");
  ctx.earnForCare("pet");
  mayDoTrick(ctx, now);
  ctx.refreshMood();
  return "love";
}

/** He sleeps through a few taps; the fifth within a short while decides how he takes it. */
function nightTap(ctx: LifeContext, now: number): PetResult {
  const s = ctx.state;
  s.nightTaps = s.nightTaps.filter((at) => now - at < tapWindow);
  s.nightTaps.push(now);
  if (s.nightTaps.length < lifeConstants.nightTapsToWake) return "ignored";
  s.nightTaps = [];
  const r = ctx.random();
  if (r < 0.3) {
    ctx.react("note", 1, now, pick(ctx.random, ["mrrmm…", "zzz…", "not now…"]));
    ctx.sound("yawn");
    return "snooze";
  }
  // Woken early, the night is over for him: `sleptNight` keeps its key.
  wakeSilently(s);
  if (r < 0.65) {
    s.lastWake = { mood: "storming", at: now };
    wakeUpset(ctx, "storming", now);
    ctx.refreshMood();
    return "grumpy";
  }
  s.lastWake = { mood: "happy", at: now };
  stretch(ctx, now);
  changeStats(s, { happiness: 8 });
  ctx.react("heart", 4, now + 0.8 * lifeConstants.stretchDuration);
  ctx.sound("purr");
  ctx.refreshMood();
  return "love";
}

/** A contented cat sometimes answers a pet with a trick. */
function mayDoTrick(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.happiness < 60 || now - s.lastTrick <= trickCooldown) return;
  if (!isHere(s) || s.isZooming || s.toy !== null || ctx.random() >= 0.6) return;
  let trick: number;
  if (s.errand === null && s.pose === "sitting") trick = wholeBetween(ctx.random, 0, 2);
  else if (blinkPoses.has(s.pose)) trick = 2;
  else return;
  s.lastTrick = now;
  if (trick === 2) {
    s.lastSlowBlink = now;
    s.lookingAtYouUntil = now + 2.4;
    ctx.emote("happy");
    ctx.react("heart", 1, now + 1);
    return;
  }
  s.lovedUntil = null;
  if (trick === 0) {
    setBeat(s, { kind: "trick", until: now + 3.6 }, now);
    s.pose = "bellyUp";
    ctx.react("heart", 2, now + 0.8);
  } else {
    setBeat(s, { kind: "trick", until: now + 3.2 }, now);
    s.pose = "kneading";
  }
}
