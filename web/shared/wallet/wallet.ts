// The coins, what they bought, and the switch of the whole focus-timer-and-coins feature. Every
// page has one over its own store; only the island's earns and buys.
import { wallClock, type CareKind, type CareWallet, type Clock } from "../life/deps";
import type { JsonValue, StoreClient } from "../store";
import { dayKey } from "./dates";
import { coinRules, shopItem } from "./shop";
import { count, field, idSet, isRecord, sortedList } from "./stored";

export const walletKey = "wallet.v1";
/** The feature is on only when this key holds exactly true. */
export const walletSwitchKey = "pomodoroAndCoins";

export const careKinds: readonly CareKind[] = ["feed", "play", "heal", "clean", "pet"];

function isCareKind(value: unknown): value is CareKind {
  return (careKinds as readonly unknown[]).includes(value);
}

/** Food is eaten at once; only home items and toys are kept. */
const isKept = (id: unknown): id is string => {
  const section = shopItem(id)?.section;
  return section === "home" || section === "toys";
};
const isHomeItem = (id: unknown): id is string => shopItem(id)?.section === "home";

export interface Gain {
  amount: number;
  /** Milliseconds since the epoch. */
  at: number;
}

export interface WalletDeps {
  store: Pick<StoreClient, "get" | "set">;
  /** Wall-clock seconds; care days are local days of it. */
  clock?: Clock;
}

type Listener = () => void;

export class Wallet implements CareWallet {
  coins = 0;
  owned = new Set<string>();
  /** Home items put away. */
  stored = new Set<string>();
  /** The day key on which each kind of care last paid. */
  cared = new Map<CareKind, string>();
  /** The last earning, for the coin's little show; not stored. */
  lastGain: Gain | null = null;
  private readonly listeners = new Set<Listener>();
  private readonly store: WalletDeps["store"];
  private readonly clock: Clock;

  constructor(deps: WalletDeps) {
    this.store = deps.store;
    this.clock = deps.clock ?? wallClock;
  }

  /** Reads the record again; every field that is malformed reads as empty. */
  load(): void {
    const raw = this.store.get(walletKey, null);
    const record = isRecord(raw) ? raw : {};
    this.coins = count(field(record, "coins"));
    this.owned = idSet(field(record, "owned"), isKept);
    // Only what he owns can be put away.
    this.stored = idSet(field(record, "stored"), (id): id is string => isHomeItem(id) && this.owned.has(id));
    this.cared = new Map();
    const cared = field(record, "cared");
    if (isRecord(cared)) {
      for (const kind of careKinds) {
        const day = field(cared, kind);
        if (typeof day === "string") this.cared.set(kind, day);
      }
    }
    this.notify();
  }

  get enabled(): boolean {
    return this.store.get(walletSwitchKey, false) === true;
  }
  set enabled(on: boolean) {
    this.store.set(walletSwitchKey, on);
    this.notify();
  }

  owns(id: string): boolean {
    return this.owned.has(id);
  }

  /** Owned and not put away. */
  isPlaced(id: string): boolean {
    return this.owned.has(id) && !this.stored.has(id);
  }

  canAfford(id: string): boolean {
    const item = shopItem(id);
    return item !== null && this.coins >= item.price;
  }

  earn(coins: number): void {
    const whole = Math.floor(coins);
    if (!this.enabled || !Number.isFinite(whole) || whole <= 0) return;
    this.coins += whole;
    this.lastGain = { amount: whole, at: this.clock() * 1000 };
    this.save();
  }

  /** Pays once a local day for each kind of care. */
  earnForCare(kind: CareKind): void {
    if (!this.enabled || !isCareKind(kind)) return;
    const today = dayKey(new Date(this.clock() * 1000));
    if (this.cared.get(kind) === today) return;
    this.cared.set(kind, today);
    this.earn(coinRules.care);
  }

  /** Food can be bought again and again and is served at once; anything else only once. */
  buy(id: string): boolean {
    const item = shopItem(id);
    if (!this.enabled || item === null || this.coins < item.price) return false;
    if (item.section !== "food") {
      if (this.owned.has(id)) return false;
      this.owned.add(id);
    }
    this.coins -= item.price;
    this.save();
    return true;
  }

  /** Puts an owned home item away, or brings it back. */
  togglePlaced(id: string): void {
    if (!isHomeItem(id) || !this.owned.has(id)) return;
    if (this.stored.has(id)) this.stored.delete(id);
    else this.stored.add(id);
    this.save();
  }

  onChange(callback: Listener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  private save(): void {
    const cared: Record<string, JsonValue> = {};
    for (const kind of careKinds) {
      const day = this.cared.get(kind);
      if (day !== undefined) cared[kind] = day;
    }
    this.store.set(walletKey, {
      coins: this.coins,
      owned: sortedList(this.owned),
      stored: sortedList(this.stored),
      cared,
    });
    this.notify();
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}
