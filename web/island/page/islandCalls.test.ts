import { describe, expect, it } from "vitest";
import { storeWith } from "../../shared/wallet/testing";
import { Wallet, walletKey, walletSwitchKey } from "../../shared/wallet/wallet";
import { islandCalls, onIslandCall } from "./islandCalls";

/** A real wallet holding the coins, with the rug (placed) and the yarn ball. */
async function shopWallet(coins: number, enabled: boolean) {
  const record = { coins, owned: ["rug", "yarn"], stored: [], cared: {} };
  const wallet = new Wallet({ store: await storeWith({ [walletKey]: record, [walletSwitchKey]: enabled }) });
  wallet.load();
  return wallet;
}

async function world(coins = 100, enabled = true, isDead = false) {
  const done: string[] = [];
  const wallet = await shopWallet(coins, enabled);
  const stored = new Map<string, unknown>();
  const table = islandCalls({
    publishStatus: () => done.push("status"),
    life: {
      isDead,
      serve: (id) => void done.push(`serve ${id}`),
      playWith: (id) => done.push(`play ${id}`) > 0,
    },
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
    ["skyEnabled", false, ["weather false"]],
    ["skyEnabled", "yes", []],
    ["skyEnabled", null, []],
    ["skyEnabled", 0, []],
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
  ])("%s(%j)", async (method, args, expected) => {
    const w = await world();
    w.call(method, args);
    expect(w.done).toEqual(expected);
  });

  it("switching the wallet on stores it, ends the nudge and opens the bedroom", async () => {
    const w = await world();
    w.wallet.enabled = false;
    w.call("walletEnabled", true);
    expect(w.wallet.enabled).toBe(true);
    expect(w.stored.get("pomodoroNudgeDone")).toBe(true);
  });

  it.each<[string, number, string[], number]>([
    ["salmon", 12, ["sound buy", "serve salmon"], 2],
    ["treats", 3, ["sound buy", "serve treats"], 0],
    ["salmon", 9, [], 9],
    ["rug", 12, ["sound tap"], 12],
    ["hangingPlant", 30, ["sound buy"], 0],
    ["cushion", 12, [], 12],
    ["yarn", 12, ["play yarn"], 12],
    ["box", 12, ["sound buy"], 4],
    ["laser", 12, [], 12],
    ["unknown", 12, [], 12],
    ["constructor", 12, [], 12],
  ])("buy %s with %d coins", async (id, coins, expected, after) => {
    const w = await world(coins);
    w.call("buy", id);
    expect(w.done).toEqual(expected);
    expect(w.wallet.coins).toBe(after);
  });

  it("buys no food for a cat who has died", async () => {
    const w = await world(100, true, true);
    w.call("buy", "salmon");
    expect(w.done).toEqual([]);
    expect(w.wallet.coins).toBe(100);
  });

  it("buys nothing while the wallet is off, yet an owned toy still plays", async () => {
    const w = await world(100, false);
    for (const id of ["salmon", "cushion", "box", "yarn"]) w.call("buy", id);
    expect(w.done).toEqual(["play yarn"]);
    expect(w.wallet.coins).toBe(100);
  });

  it("placing an owned home item toggles it", async () => {
    const w = await world();
    w.call("buy", "rug");
    expect(w.wallet.isPlaced("rug")).toBe(false);
    w.call("buy", "rug");
    expect(w.wallet.isPlaced("rug")).toBe(true);
  });

  it("ignores payloads that are not calls", async () => {
    const w = await world();
    const table = { status: () => w.done.push("status") };
    for (const payload of [null, "status", 7, { method: 3 }, { args: 1 }]) onIslandCall(table, payload);
    expect(w.done).toEqual([]);
  });
});
