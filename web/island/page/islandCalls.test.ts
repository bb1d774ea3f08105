import { describe, expect, it } from "vitest";
import type { ShopSection, Wallet } from "../seams";
import { islandCalls, onIslandCall } from "./islandCalls";

class ShopWallet implements Wallet {
  enabled = true;
  coins = 100;
  owned = new Set<string>(["rug", "yarn"]);
  placed = new Set<string>(["rug"]);
  readonly prices: Record<string, [ShopSection, number]> = {
    fish: ["food", 30],
    caviar: ["food", 500],
    rug: ["home", 40],
    plant: ["home", 60],
    yarn: ["toy", 20],
    laser: ["toy", 900],
  };
  readonly lastGain = null;
  load(): void {}
  onChange(): () => void {
    return () => undefined;
  }
  isPlaced(id: string): boolean {
    return this.owned.has(id) && this.placed.has(id);
  }
  sectionOf(id: string): ShopSection | null {
    return Object.hasOwn(this.prices, id) ? (this.prices[id]?.[0] ?? null) : null;
  }
  owns(id: string): boolean {
    return this.owned.has(id);
  }
  canAfford(id: string): boolean {
    return this.enabled && this.coins >= (this.prices[id]?.[1] ?? Infinity);
  }
  buy(id: string): boolean {
    const section = this.sectionOf(id);
    if (!this.canAfford(id) || (section !== "food" && this.owned.has(id))) return false;
    if (section !== "food") this.owned.add(id);
    this.coins -= this.prices[id]?.[1] ?? 0;
    return true;
  }
  togglePlaced(id: string): void {
    if (this.placed.has(id)) this.placed.delete(id);
    else this.placed.add(id);
  }
}

function world() {
  const done: string[] = [];
  const wallet = new ShopWallet();
  const stored = new Map<string, unknown>();
  const table = islandCalls({
    publishStatus: () => done.push("status"),
    life: { serve: (id) => void done.push(`serve ${id}`), playWith: (id) => done.push(`play ${id}`) > 0 },
    wallet,
    closet: { isUnlocked: (id) => id === "bowtie", wear: (id) => void done.push(`wear ${id}`) },
    focus: {
      beginIntro: () => done.push("intro"),
      stop: () => done.push("stop"),
      acknowledge: () => done.push("acknowledge"),
    },
    outings: { letOut: () => done.push("letOut"), callHome: () => done.push("callHome") },
    album: { markSeen: () => done.push("album seen") },
    sky: {
      setEnabled: (on) => void done.push(`weather ${on}`),
      setPlace: async (place) => void done.push(`place ${JSON.stringify(place)}`),
    },
    store: { set: (key, value) => void stored.set(key, value) },
    openRoom: (room) => done.push(`open ${room}`),
    play: (sound) => done.push(`sound ${sound}`),
    emit: (signal) => done.push(`signal ${signal}`),
  });
  const call = (method: unknown, args?: unknown) => onIslandCall(table, { method, args });
  return { done, wallet, stored, call };
}

describe("island calls", () => {
  it.each<[string, unknown, string[]]>([
    ["status", null, ["status"]],
    ["albumOpened", null, ["album seen"]],
    ["wear", "bowtie", ["sound wear", "wear bowtie"]],
    ["wear", "crown", ["wear crown"]],
    ["pomodoroAcknowledge", null, ["acknowledge"]],
    ["letOut", null, ["letOut"]],
    ["callHome", null, ["callHome"]],
    ["replayOnboarding", null, ["signal replayOnboarding"]],
    ["pomodoro", "stop", ["stop"]],
    ["pomodoro", "start", []],
    ["skyEnabled", true, ["weather true"]],
    ["skyEnabled", "yes", ["weather false"]],
    [
      "skyPlace",
      { name: "Oslo", latitude: 59.9, longitude: 10.7 },
      ['place {"name":"Oslo","latitude":59.9,"longitude":10.7}'],
    ],
    ["walletEnabled", false, ["stop"]],
    ["walletEnabled", true, ["intro", "open bedroom"]],
    ["walletEnabled", "true", []],
    ["noSuchMethod", null, []],
    ["__proto__", null, []],
    ["hasOwnProperty", "status", []],
  ])("%s(%j)", (method, args, expected) => {
    const w = world();
    w.call(method, args);
    expect(w.done).toEqual(expected);
  });

  it("switching the wallet on stores it, ends the nudge and opens the bedroom", () => {
    const w = world();
    w.wallet.enabled = false;
    w.call("walletEnabled", true);
    expect(w.wallet.enabled).toBe(true);
    expect(w.stored.get("pomodoroNudgeDone")).toBe(true);
  });

  it.each<[string, string[], number]>([
    ["fish", ["sound buy", "serve fish"], 70],
    ["caviar", [], 100],
    ["rug", ["sound tap"], 100],
    ["plant", ["sound buy"], 40],
    ["yarn", ["play yarn"], 100],
    ["laser", [], 100],
    ["unknown", [], 100],
    ["constructor", [], 100],
  ])("buy %s", (id, expected, coins) => {
    const w = world();
    w.call("buy", id);
    expect(w.done).toEqual(expected);
    expect(w.wallet.coins).toBe(coins);
  });

  it("placing an owned home item toggles it", () => {
    const w = world();
    w.call("buy", "rug");
    expect(w.wallet.placed.has("rug")).toBe(false);
    w.call("buy", "rug");
    expect(w.wallet.placed.has("rug")).toBe(true);
  });

  it("ignores payloads that are not calls", () => {
    const w = world();
    const table = { status: () => w.done.push("status") };
    for (const payload of [null, "status", 7, { method: 3 }, { args: 1 }]) onIslandCall(table, payload);
    expect(w.done).toEqual([]);
  });
});
