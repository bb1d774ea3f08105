import { between, type RandomSource } from "./random";
import type { LifeState, ReactionKind } from "./state";

/** Seconds each kind floats above him, counted from when it shows. */
export const reactionLifetimes: Record<ReactionKind, number> = {
  meow: 1.9,
  note: 2.6,
  heart: 1.4,
  grumble: 1.4,
};
const kept = 12;
const stagger = 0.14;
const spread = 7;

type Reactor = Pick<LifeState, "reactions" | "reactionSerial" | "place" | "facingRight">;

/** A group fans out around him and shows one by one from `at`. */
export function addReactions(
  s: Reactor,
  random: RandomSource,
  kind: ReactionKind,
  count: number,
  at: number,
  text = "",
): void {
  for (let i = 0; i < count; i++) {
    s.reactions.push({
      id: ++s.reactionSerial,
      kind,
      born: at + stagger * i,
      place: s.place,
      facing: s.facingRight ? 1 : -1,
      dx: (i - Math.floor(count / 2)) * spread + between(random, -2, 2),
      text,
    });
  }
  if (s.reactions.length > kept) s.reactions.splice(0, s.reactions.length - kept);
}

export function dropExpiredReactions(s: Pick<LifeState, "reactions">, now: number): void {
  s.reactions = s.reactions.filter((r) => now - r.born < reactionLifetimes[r.kind]);
}
