// Stand-ins until the wallet, shop and closet are built: the feature switch is kept in its store
// key, the shop sells nothing and the closet has nothing unlocked.
import type { Outfit } from "../../shared/painter";
import type { StoreClient } from "../../shared/store";
import type { Closet, ShopSection, Wallet } from "../seams";

/** The focus timer and coins are on only when this key holds exactly true. */
export const walletSwitchKey = "pomodoroAndCoins";

export class SwitchOnlyWallet implements Wallet {
  constructor(private readonly store: Pick<StoreClient, "get" | "set">) {}

  get enabled(): boolean {
    return this.store.get(walletSwitchKey, false) === true;
  }
  set enabled(on: boolean) {
    this.store.set(walletSwitchKey, on);
    for (const listener of [...this.listeners]) listener();
  }

  readonly coins = 0;
  readonly lastGain = null;
  private readonly listeners = new Set<() => void>();

  load(): void {}
  onChange(callback: () => void): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }
  isPlaced(): boolean {
    return false;
  }
  sectionOf(): ShopSection | null {
    return null;
  }
  owns(): boolean {
    return false;
  }
  canAfford(): boolean {
    return false;
  }
  buy(): boolean {
    return false;
  }
  togglePlaced(): void {}
}

export class EmptyCloset implements Closet {
  birthDate: (() => Date) | null = null;
  readonly outfit: Outfit = {};
  readonly isOpen = false;
  readonly newGifts = 0;

  load(): void {}
  sawGifts(): void {}
  start(): void {}
  isUnlocked(): boolean {
    return false;
  }
  wear(): void {}
}
