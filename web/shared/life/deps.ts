import { systemTimers, type Timers } from "../clock";
import { media, type MediaKind } from "../media";
import { sky, type Look } from "../sky";

/** Wall-clock seconds since the Unix epoch, fractional. */
export type Clock = () => number;

export const wallClock: Clock = () => Date.now() / 1000;

/** One-shot timers as every module has them, plus the repeating ones of the tick loops. */
export interface LifeTimers extends Timers {
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export const systemLifeTimers: LifeTimers = {
  ...systemTimers,
  setInterval: (callback, ms) => globalThis.setInterval(callback, ms),
  clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
};

/** What he can tell of the world outside the house: the sky's look and what the computer plays. */
export interface LifeWorld {
  readonly look: Look;
  readonly media: MediaKind;
}

/** The page's own sky and media awareness. */
export const pageWorld: LifeWorld = {
  get look() {
    return sky.look;
  },
  get media() {
    return media.playing;
  },
};

/** The kinds of daily care that earn a coin. */
export type CareKind = "feed" | "play" | "heal" | "clean" | "pet";

export interface CareWallet {
  earnForCare(kind: CareKind): void;
}

/** Until the wallet exists, care earns nothing. */
export const noWallet: CareWallet = { earnForCare: () => {} };

/** What a shop food does when he has eaten it. */
export interface Meal {
  fill: number;
  joy: number;
  health: number;
}

/** How he plays with a toy. */
export type ToyPlay = "bat" | "hide" | "leap" | "chase";

/** A shop item as he meets it: something to eat, something to play with, or neither. */
export interface ShopGoods {
  readonly id: string;
  readonly meal?: Meal;
  readonly play?: ToyPlay;
}

/** Until the shop exists, nothing can be served or played with. */
export const noShopItems: readonly ShopGoods[] = [];
