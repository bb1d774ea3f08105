import { describe, expect, it } from "vitest";
import { storeWith } from "../../shared/wallet/testing";
import { Wallet, walletKey, walletSwitchKey } from "../../shared/wallet/wallet";
import { houseCat } from "../../shared/life/testing";
import type { LifeState } from "../../shared/life/state";
import { islandCalls, onIslandCall, type IslandCallDeps } from "./islandCalls";

/** A real wallet holding the coins, with the rug (placed) and the yarn ball. */
async function shopWallet(coins: number, enabled: boolean) {
  const record = { coins, owned: ["rug", "yarn"], stored: [], cared: {} };
  const wallet = new Wallet({ store: await storeWith({ [walletKey]: record, [walletSwitchKey]: enabled }) });
  wallet.load();
  return wallet;
}

type CallLife = IslandCallDeps["life"];
/** When the house cats of these tests are born. */
const T = 1_700_000_000;

/** A cat that writes down what he is given and takes every meal, unless he is dead. */
const listeningLife = (done: string[], isDead: boolean): CallLife => ({
  serve: (id) => !isDead && done.push(`serve ${id}`) > 0,
  playWith: (id) => done.push(`play ${id}`) > 0,
});

async function world(coins = 100, enabled = true, isDead = false, cat?: CallLife) {
  const done: string[] = [];
  const wallet = await shopWallet(coins, enabled);
  const stored = new Map<string, unknown>();
  const table = islandCalls({
    publishStatus: () => done.push("status"),
    life: cat ?? listeningLife(done, isDead),
    wallet,
    closet: { isUnlocked: (id) => id === "bowtie", wear: (id) => void done.push(`wear ${id}`) },
    focus: {
      beginIntro: () => done.push("intro"),
      stop: () => done.push("stop"),
      acknowledge: () => done.push("acknowledge"),
    },
    outings: { letOutFromMenu: () => done.push("letOut"), callHome: () => done.push("callHome") },
    album: { openedAlbum: () => done.push("album seen") },
    sky: {
      setEnabled: (on) => void done.push(`weather ${on}`),
      setPlace: async (place) => void done.push(`place ${JSON.stringify(place)}`),
    },
    store: { set: (key, value) => void stored.set(key, value) },
    openRoom: (room) => done.push(`open ${room}`),
    play: (sound) => done.push(`sound ${sound}`),
    shakeCoins: () => done.push("coins shake"),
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
    ["salmon", 12, ["serve salmon", "sound buy"], 2],
    ["treats", 3, ["serve treats", "sound buy"], 0],
    ["salmon", 9, ["sound refuse", "coins shake"], 9],
    ["rug", 12, ["sound tap"], 12],
    ["hangingPlant", 30, ["sound buy"], 0],
    ["cushion", 12, ["sound refuse", "coins shake"], 12],
    ["yarn", 12, ["play yarn"], 12],
    ["box", 12, ["sound buy"], 4],
    ["laser", 12, ["sound refuse", "coins shake"], 12],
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
    expect(w.done).toEqual(["sound refuse", "coins shake"]);
    expect(w.wallet.coins).toBe(100);
  });

  // [while, his state, coins left of 30, sounds]
  it.each<[string, Partial<LifeState>, number, string[]]>([
    ["he sits in view", {}, 20, ["sound buy"]],
    ["he is in another room", { room: "care", viewRoom: "kitchen", arrivalDue: T + 3 }, 20, ["sound buy"]],
    [
      "he eats his kibble",
      { errand: "eat", pose: "eating", actingUntil: T + 2 },
      30,
      ["sound refuse", "coins shake"],
    ],
    [
      "the night's sleep",
      { isSleeping: true, pose: "sleeping", nightSleepUntil: T + 3000 },
      30,
      ["sound refuse", "coins shake"],
    ],
  ])("food bought while %s is paid for only when he takes it", async (_, state, after, sounds) => {
    const cat = await houseCat(state);
    const w = await world(30, true, false, cat.life);
    w.call("buy", "salmon");
    expect([w.wallet.coins, w.done]).toEqual([after, sounds]);
  });

  it("two quick buys of food pay for the one meal he takes", async () => {
    const cat = await houseCat({ room: "kitchen", viewRoom: "kitchen" });
    const w = await world(30, true, false, cat.life);
    w.call("buy", "salmon");
    w.call("buy", "salmon");
    expect([w.wallet.coins, w.done, cat.life.meal]).toEqual([
      20,
      ["sound buy", "sound refuse", "coins shake"],
      "salmon",
    ]);
    cat.until(() => cat.life.meal === null);
    w.call("buy", "treats");
    expect([w.wallet.coins, cat.life.meal]).toEqual([17, "treats"]);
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
