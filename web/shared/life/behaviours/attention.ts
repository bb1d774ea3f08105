import type { LifeContext } from "../context";
import { between } from "../random";
import { isHere, type LifeState } from "../state";
import { isBusy } from "./status";

// While the user has the island open he meows now and then, and slow-blinks at a still pointer.

const firstMeowDelay = 0.7;
const busyMeowRetry = 3;
/** A smaller change of the pointer's place is not a movement. */
const cursorJitter = 0.004;

export function setWatched(s: LifeState, watched: boolean, now: number): void {
  if (watched === s.isWatched) return;
  s.isWatched = watched;
  s.nextMeow = watched ? now + firstMeowDelay : null;
}

/** The pointer's place across the room, or null when it is not over the room. */
export function setCursor(s: LifeState, cursor: number | null, now: number): void {
  const value = cursor !== null && Number.isFinite(cursor) ? cursor : null;
  if (value !== null && (s.cursor === null || Math.abs(value - s.cursor) >= cursorJitter)) {
    s.cursorMovedAt = now;
  }
  s.cursor = value;
}

export function meowClock(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.nextMeow === null || now < s.nextMeow || !s.isWatched) return;
  if (isBusy(s) || s.isStepping || !isHere(s)) {
    s.nextMeow = now + busyMeowRetry;
    return;
  }
  ctx.react("meow", 1, now);
  ctx.sound("meow");
  s.lookingAtYouUntil = now + 1.8;
  s.nextMeow = now + between(ctx.random, 25, 40);
}

/** A pointer resting over the room for a while earns a slow blink. */
export function slowBlinkCheck(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (!s.isWatched || !isHere(s) || s.pose !== "sitting" || isBusy(s)) return;
  if (s.cursor === null || now - s.cursorMovedAt <= 3 || now - s.lastSlowBlink <= 20) return;
  s.lastSlowBlink = now;
  s.lookingAtYouUntil = now + 2;
  ctx.emote("happy");
  ctx.react("heart", 1, now);
}
