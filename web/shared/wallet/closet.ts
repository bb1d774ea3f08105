// The closet: the outfit he wears, the time the user and the cat spend together (which unlocks the
// pieces), and the seasonal pieces given on holidays and on his anniversaries. Every page has one
// over its own store; only the island's counts.
import { hostCommands } from "../bridge";
import { systemLifeTimers, wallClock, type Clock, type LifeTimers } from "../life/deps";
import {
  compactOutfit,
  isOpen,
  isSeasonalPiece,
  isUnlocked,
  isWorn,
  sanitizeOutfit,
  toggleWorn,
  unlocked,
  unlockedCount,
  type Outfit,
} from "../outfits";
import { emitSignal } from "../signals";
import type { StoreClient } from "../store";
import { seasonalGift, seasonalKeys } from "./seasonal";
import { amount, count, idSet, sortedList } from "./stored";

const isSeasonalId = (id: unknown): id is string => typeof id === "string" && isSeasonalPiece(id);

export const closetKeys = {
  outfit: "catOutfit",
  together: "togetherSeconds",
  giftsSeen: "wardrobeGiftsSeen",
} as const;

export const countEvery = 5;
/** A longer gap means the page was suspended or the computer slept: it does not count. */
export const maxCountGap = 15;
/** The user is away after this much idle time. */
export const awayAfter = 120;

export interface ClosetDeps {
  store: Pick<StoreClient, "get" | "set">;
  /** Wall-clock seconds. */
  clock?: Clock;
  timers?: Pick<LifeTimers, "setInterval" | "clearInterval">;
  /** Seconds since the user's last input, or null when it cannot be told. */
  idleSeconds?: () => Promise<unknown>;
  isHidden?: () => boolean;
  emote?: (emote: string) => void;
}

type Listener = () => void;

export class Closet {
  outfit: Outfit = {};
  /** Seconds spent together. */
  together = 0;
  /** How many of the regular pieces the user has seen. */
  giftsSeen = 0;
  /** Seasonal pieces collected. */
  seasonal = new Set<string>();
  /** Collected seasonal pieces not yet seen. */
  seasonalUnseen = 0;
  /** The cat's birth date; the island sets it to Life's. */
  birth: (() => Date) | null = null;
  private lastCount: number | null = null;
  private timer: unknown = null;
  private readonly listeners = new Set<Listener>();
  private readonly store: ClosetDeps["store"];
  private readonly clock: Clock;
  private readonly timers: NonNullable<ClosetDeps["timers"]>;
  private readonly idleSeconds: () => Promise<unknown>;
  private readonly isHidden: () => boolean;
  private readonly emote: (emote: string) => void;

  constructor(deps: ClosetDeps) {
    this.store = deps.store;
    this.clock = deps.clock ?? wallClock;
    this.timers = deps.timers ?? systemLifeTimers;
    this.idleSeconds = deps.idleSeconds ?? (() => hostCommands.idleSeconds());
    this.isHidden = deps.isHidden ?? (() => globalThis.document?.hidden === true);
    this.emote = deps.emote ?? ((emote) => emitSignal("emote", emote));
  }

  /** Reads the closet and collects the moment's seasonal piece: the island's load. */
  load(): void {
    this.readStored();
    this.collect(this.now(), this.birthDate());
    this.refreshSeasonal();
    this.notify();
  }

  /** Reads the closet as stored and writes nothing: for the windows that only show it. */
  read(): void {
    this.readStored();
    this.refreshSeasonal();
    this.notify();
  }

  private readStored(): void {
    this.outfit = sanitizeOutfit(this.store.get(closetKeys.outfit, null));
    this.together = amount(this.store.get(closetKeys.together, 0));
    this.giftsSeen = count(this.store.get(closetKeys.giftsSeen, 0));
    this.seasonal = idSet(this.store.get(seasonalKeys.pieces, null), isSeasonalId);
  }

  /** Counts time together every 5 s; a second call changes nothing. */
  start(): void {
    if (this.timer !== null) return;
    this.lastCount = this.clock();
    this.timer = this.timers.setInterval(() => void this.count(), countEvery * 1000);
  }

  stop(): void {
    if (this.timer !== null) this.timers.clearInterval(this.timer);
    this.timer = null;
  }

  get isOpen(): boolean {
    return isOpen(this.together);
  }

  get unlocked(): readonly string[] {
    return unlocked(this.together);
  }

  isUnlocked(id: string): boolean {
    return isUnlocked(id, this.together, this.seasonal);
  }

  /** What the wardrobe's gift mark counts. */
  get newGifts(): number {
    const regular = Math.max(0, unlockedCount(this.together) - this.giftsSeen);
    return regular + (this.isOpen ? this.seasonalUnseen : 0);
  }

  wears(id: string): boolean {
    return isWorn(this.outfit, id);
  }

  /** Puts an unlocked piece on, or takes it off when it is already worn. */
  wear(id: string): void {
    if (!this.isUnlocked(id)) return;
    this.outfit = toggleWorn(this.outfit, id);
    this.store.set(closetKeys.outfit, compactOutfit(this.outfit));
    if (this.wears(id)) this.emote("happy");
    this.notify();
  }

  /** The user opened the wardrobe: every gift so far is seen. */
  sawGifts(): void {
    if (this.newGifts <= 0) return;
    this.store.set(seasonalKeys.seen, sortedList(this.seasonal));
    this.seasonalUnseen = 0;
    this.giftsSeen = unlockedCount(this.together);
    this.store.set(closetKeys.giftsSeen, this.giftsSeen);
    this.notify();
  }

  /** Gives the moment's seasonal piece unless it is collected already; true when one was given. */
  collect(now: Date, birth: Date | null): boolean {
    const last = this.store.get(seasonalKeys.anniversary, null);
    const lastDay = typeof last === "number" && Number.isFinite(last) ? last : null;
    const gift = seasonalGift(now, birth, this.seasonal, lastDay);
    if (gift.anniversaryDay !== null) this.store.set(seasonalKeys.anniversary, gift.anniversaryDay);
    if (gift.piece === null || this.seasonal.has(gift.piece)) return false;
    this.seasonal.add(gift.piece);
    this.store.set(seasonalKeys.pieces, sortedList(this.seasonal));
    this.refreshSeasonal();
    return true;
  }

  /** One beat of the counting timer. */
  async count(): Promise<void> {
    if (this.collect(this.now(), this.birthDate())) this.notify();
    const now = this.clock();
    const elapsed = this.lastCount === null ? 0 : now - this.lastCount;
    this.lastCount = now;
    if (!(elapsed > 0 && elapsed < maxCountGap)) return;
    const idle = await this.idleSeconds();
    const known = typeof idle === "number" && Number.isFinite(idle);
    if (known ? idle >= awayAfter : this.isHidden()) return;
    const wasOpen = this.isOpen;
    this.together = Math.max(0, this.together + elapsed);
    this.giftsSeen = Math.min(this.giftsSeen, unlockedCount(this.together));
    this.store.set(closetKeys.together, this.together);
    this.store.set(closetKeys.giftsSeen, this.giftsSeen);
    if (!wasOpen && this.isOpen) this.notify();
  }

  onChange(callback: Listener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  private refreshSeasonal(): void {
    const seen = idSet(this.store.get(seasonalKeys.seen, null), isSeasonalId);
    this.seasonalUnseen = [...this.seasonal].filter((id) => !seen.has(id)).length;
  }

  private now(): Date {
    return new Date(this.clock() * 1000);
  }

  private birthDate(): Date | null {
    const date = this.birth?.() ?? null;
    return date && Number.isFinite(date.getTime()) ? date : null;
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}
