// The calls the settings and album windows make into the island, relayed by the Host.
import { ownEntry } from "../../shared/host";
import type { Room } from "../../shared/life/state";
import type { Sky } from "../../shared/sky";
import type { StoreClient } from "../../shared/store";
import { shopItem } from "../../shared/wallet/shop";
import type { AlbumWriter, Closet, FocusTimer, IslandLife, Outings, Wallet } from "../seams";

export type IslandCall = (args: unknown) => void;

export interface IslandCallDeps {
  publishStatus(): void;
  life: Pick<IslandLife, "serve" | "playWith">;
  wallet: Pick<Wallet, "enabled" | "owns" | "canAfford" | "buy" | "togglePlaced">;
  closet: Pick<Closet, "isUnlocked" | "wear">;
  focus: Pick<FocusTimer, "beginIntro" | "stop" | "acknowledge">;
  outings: Pick<Outings, "letOutFromMenu" | "callHome">;
  album: Pick<AlbumWriter, "openedAlbum">;
  sky: Pick<Sky, "setEnabled" | "setPlace">;
  store: Pick<StoreClient, "set">;
  openRoom(room: Room): void;
  play(sound: string): void;
  /** A buy turned down: the island's coins shake where they show. */
  shakeCoins(): void;
  emit(signal: "replayOnboarding"): void;
}

/**
 * Food is paid for only when he takes it; an owned home item is put away or back, an owned toy
 * played with. A buy turned down (too few coins, a meal he does not take) says so: a short sound
 * and the coins shaking, rather than a balance that silently stays the same.
 */
function buy(d: IslandCallDeps, id: string): void {
  const { wallet } = d;
  const refused = () => {
    // The shop is closed while the feature is off: nothing was offered, so nothing is turned down.
    if (!wallet.enabled) return;
    d.play("refuse");
    d.shakeCoins();
  };
  const bought = () => {
    if (wallet.buy(id)) d.play("buy");
    else refused();
  };
  switch (shopItem(id)?.section) {
    case "food":
      // No coins for a meal that is never eaten: asleep for the night, busy eating, a meal
      // already waiting, or gone, he does not take it, and the buy is refused.
      if (!wallet.enabled || !wallet.canAfford(id) || !d.life.serve(id)) return refused();
      wallet.buy(id);
      d.play("buy");
      return;
    case "home":
      if (!wallet.owns(id)) return bought();
      wallet.togglePlaced(id);
      d.play("tap");
      return;
    case "toys":
      if (!wallet.owns(id)) return bought();
      d.life.playWith(id);
      return;
    case undefined:
      return;
  }
}

export function islandCalls(d: IslandCallDeps): Readonly<Record<string, IslandCall>> {
  return {
    status: () => d.publishStatus(),
    albumOpened: () => d.album.openedAlbum(),
    wear: (id) => {
      if (typeof id !== "string") return;
      if (d.closet.isUnlocked(id)) d.play("wear");
      d.closet.wear(id);
    },
    buy: (id) => {
      if (typeof id === "string") buy(d, id);
    },
    walletEnabled: (on) => {
      if (typeof on !== "boolean") return;
      d.wallet.enabled = on;
      if (on) {
        d.store.set("pomodoroNudgeDone", true);
        d.focus.beginIntro();
        d.openRoom("bedroom");
      } else {
        d.focus.stop();
      }
    },
    pomodoroAcknowledge: () => d.focus.acknowledge(),
    letOut: () => d.outings.letOutFromMenu(),
    callHome: () => d.outings.callHome(),
    replayOnboarding: () => d.emit("replayOnboarding"),
    pomodoro: (what) => {
      if (what === "stop") d.focus.stop();
    },
    skyPlace: (place) => void d.sky.setPlace(place),
    skyEnabled: (on) => {
      if (typeof on === "boolean") d.sky.setEnabled(on);
    },
  };
}

/** An "island-call" event {method, args}; an unknown method is ignored. */
export function onIslandCall(table: Readonly<Record<string, IslandCall>>, payload: unknown): void {
  if (typeof payload !== "object" || payload === null) return;
  const { method, args } = payload as { method?: unknown; args?: unknown };
  if (typeof method !== "string") return;
  ownEntry(table, method)?.(args ?? null);
}
