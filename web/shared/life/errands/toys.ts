import { resetPlay, setBeat, sitFor, startZoomies, stopZoomies, wakeSilently } from "../behaviours";
import { isNightSleeping } from "../behaviours/sleep";
import type { LifeContext } from "../context";
import { changeStats } from "../needs";
import { isHere, type LifeState } from "../state";
import { playSeconds } from "../../wallet/shop";
import { dropErrand } from "./requests";

// Playing with the shop's toys, and the cardboard box's little story for the drawing.

/** He plays with an owned toy; false when he cannot now. */
export function playWith(ctx: LifeContext, toy: string, now: number): boolean {
  const s = ctx.state;
  const play = ctx.goods(toy)?.play;
  if (!play || s.isDead || s.isOut || !isHere(s) || isNightSleeping(s)) return false;
  if (s.isSleeping) wakeSilently(s);
  s.queuedErrand = null;
  dropErrand(s);
  resetPlay(s);
  stopZoomies(s, now);
  s.isStepping = false;
  s.toy = toy;
  s.toyUntil = now + playSeconds(play);
  changeStats(s, { happiness: 12, energy: -4 });
  switch (play) {
    case "bat":
    case "leap":
      setBeat(s, { kind: "bat", until: s.toyUntil }, now);
      s.pose = "batting";
      break;
    case "chase":
      // The red dot sends him running back and forth.
      startZoomies(s, now, 6);
      break;
    case "hide":
      sitFor(s, now, s.toyUntil - now);
      break;
  }
  ctx.sound("trill");
  ctx.refreshMood();
  ctx.save();
  return true;
}

/** The laser goes away when the running stops; any other toy when its time is up. */
export function putAwayToy(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.toy === null) return;
  const over = ctx.goods(s.toy)?.play === "chase" ? !s.isZooming : s.toyUntil === null || now >= s.toyUntil;
  if (!over) return;
  s.toy = null;
  s.toyUntil = null;
}

/** Seconds since the toy play began, or null without a toy. */
export function toySince(ctx: LifeContext, now: number): number | null {
  const s: LifeState = ctx.state;
  const play = s.toy === null ? undefined : ctx.goods(s.toy)?.play;
  if (!play || s.toyUntil === null) return null;
  return playSeconds(play) - (s.toyUntil - now);
}

export type BoxPhase = "sniff" | "hopIn" | "inside" | "hopOut";

/** Where he is in the box's story, for the drawing. */
export interface BoxMoment {
  phase: BoxPhase;
  /** Progress of a hop, 0..1; 0 otherwise. */
  progress: number;
  napping: boolean;
  /** How far down he ducks inside, 0..1: a little while napping, all the way for two short spells. */
  sink: number;
  /** How much of him is inside: the drawing slides him this share of `boxOffset` towards the box. */
  inside: number;
  /** The arc of a hop, 0..1. */
  hop: number;
  /** How deep below the rim he is, in drawing units. */
  depth: number;
}

/** The box stands this many drawing units beside him. */
export const boxOffset = 28;
const boxPlay = playSeconds("hide");

/** Rises over half a second from `start`, falls over half a second to `end`, 0 outside. */
function bump(e: number, start: number, end: number): number {
  if (e < start || e > end) return 0;
  return Math.min(1, (e - start) / 0.5, (end - e) / 0.5);
}

/** The box at `since` seconds into its play: a sniff, a hop in, a long sit with a nap, a hop out. */
export function boxTimeline(since: number): BoxMoment {
  const still = { progress: 0, napping: false, sink: 0, hop: 0 };
  if (since < 1.4) return { ...still, phase: "sniff", inside: 0, depth: 0 };
  if (since < 2.1) {
    const q = (since - 1.4) / 0.7;
    return {
      ...still,
      phase: "hopIn",
      progress: q,
      inside: q,
      hop: Math.sin(q * Math.PI),
      depth: 5 * Math.max(0, 2 * (q - 0.5)),
    };
  }
  if (since > boxPlay - 0.7) {
    const q = Math.min(1, (since - (boxPlay - 0.7)) / 0.7);
    return {
      ...still,
      phase: "hopOut",
      progress: q,
      inside: 1 - q,
      hop: Math.sin(q * Math.PI),
      depth: 5 * Math.max(0, 1 - 2 * q),
    };
  }
  const e = since - 2.1;
  const napping = e > 11 && e < 26;
  const sink = napping ? 0.3 : Math.max(bump(e, 4.5, 8.5), bump(e, 31, 34.5));
  return { ...still, phase: "inside", napping, sink, inside: 1, depth: 5 + 12 * sink };
}
