import type { Timers } from "../clock";
import type { CareKind, LifeWorld } from "./deps";
import type { ErrandHooks } from "./errandHooks";
import type { RandomSource } from "./random";
import type { LifeState, ReactionKind } from "./state";

/** What the modules of his life share: the one state, the injected sources and the ways to tell the owner. */
export interface LifeContext {
  readonly state: LifeState;
  readonly random: RandomSource;
  readonly timers: Timers;
  readonly world: LifeWorld;
  readonly errands: ErrandHooks;
  /** `beatLength` × rand(low, high), with the preference read afresh. */
  beatTime(low: number, high: number): number;
  sound(id: string): void;
  emote(name: string): void;
  /** A group of reactions over him, showing one by one from `at`. */
  react(kind: ReactionKind, count: number, at: number, text?: string): void;
  refreshMood(): void;
  save(): void;
  earnForCare(kind: CareKind): void;
}
