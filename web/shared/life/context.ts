import type { Timers } from "../clock";
import type { CareKind, LifeWorld, ShopGoods } from "./deps";
import type { ErrandHooks } from "./errandHooks";
import type { RandomSource } from "./random";
import type { LifePrefs } from "./readings";
import type { LifeState, ReactionKind } from "./state";

/** What the modules of his life share: the one state, the injected sources and the ways to tell the owner. */
export interface LifeContext {
  readonly state: LifeState;
  readonly random: RandomSource;
  readonly timers: Timers;
  readonly world: LifeWorld;
  readonly errands: ErrandHooks;
  /** Read afresh at each use. */
  readonly prefs: LifePrefs;
  readonly litter: LitterBox;
  /** `beatLength` × rand(low, high), with the preference read afresh. */
  beatTime(low: number, high: number): number;
  sound(id: string): void;
  emote(name: string): void;
  /** A group of reactions over him, showing one by one from `at`. */
  react(kind: ReactionKind, count: number, at: number, text?: string): void;
  refreshMood(): void;
  save(): void;
  earnForCare(kind: CareKind): void;
  /** The shop's item of that id, or null when the shop has none. */
  goods(id: string): ShopGoods | null;
}

/** The litter box's rules that errands set going. */
export interface LitterBox {
  /** After a meal: his next visit, unless one is already due. */
  scheduleVisit(mealEnd: number): void;
  /** His own visit leaves a dropping. */
  visitEnded(): void;
  /** The user cleans the box; true when there was something to clean. */
  cleanUsed(): boolean;
}
