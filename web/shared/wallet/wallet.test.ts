import { describe, expect, it } from "vitest";
import { StoreClient } from "../store";
import { fakeLink } from "../testing/fakeHost";
import { reloadOnRemoteChange } from "./remote";
import { at, storeFromText, storeWith, TestClock } from "./testing";
import { Wallet, walletKey, walletSwitchKey } from "./wallet";

async function makeWallet(record: unknown, enabled: unknown = true) {
  const entries: Record<string, unknown> = { [walletSwitchKey]: enabled };
  if (record !== undefined) entries[walletKey] = record;
  const store = await storeWith(entries);
  const clock = new TestClock(at(2025, 3, 7, 10));
  const wallet = new Wallet({ store, clock: clock.now });
  wallet.load();
  let changes = 0;
  wallet.onChange(() => changes++);
  return { wallet, store, clock, changes: () => changes };
}

const record = (coins: number, owned: string[] = [], stored: string[] = []) => ({
  coins,
  owned,
  stored,
  cared: {},
});

describe("buying", () => {
  it.each<[string, string, number, string[], boolean, number, string[]]>([
    ["food with exactly its price", "treats", 3, [], true, 0, []],
    ["food one coin short", "tuna", 5, [], false, 5, []],
    ["food again and again", "salmon", 25, [], true, 15, []],
    ["a home item", "rug", 30, [], true, 5, ["rug"]],
    ["a toy", "laser", 20, ["rug"], true, 0, ["laser", "rug"]],
    ["an owned toy", "yarn", 100, ["yarn"], false, 100, ["yarn"]],
    ["an owned home item", "rug", 100, ["rug"], false, 100, ["rug"]],
    ["a toy short of coins", "feather", 14, [], false, 14, []],
    ["an id the shop does not sell", "caviar", 100, [], false, 100, []],
    ["an inherited name", "constructor", 100, [], false, 100, []],
  ])("%s", async (_, id, coins, owned, bought, after, ownedAfter) => {
    const w = await makeWallet(record(coins, owned));
    expect(w.wallet.buy(id)).toBe(bought);
    expect(w.wallet.coins).toBe(after);
    expect([...w.wallet.owned].sort()).toEqual(ownedAfter);
    // What was bought is stored at once, and readers are told.
    expect(w.store.get(walletKey, null)).toMatchObject({ coins: after, owned: ownedAfter });
    expect(w.changes()).toBe(bought ? 1 : 0);
  });

  it("buys nothing while the feature is off, and keeps the coins and items", async () => {
    const w = await makeWallet(record(100, ["yarn"]), false);
    expect(w.wallet.buy("treats")).toBe(false);
    expect(w.wallet.buy("rug")).toBe(false);
    expect(w.wallet.coins).toBe(100);
    expect(w.wallet.owns("yarn")).toBe(true);
  });

  it("can afford by the price alone", async () => {
    const w = await makeWallet(record(25));
    expect(["treats", "rug", "cushion", "laser"].map((id) => w.wallet.canAfford(id))).toEqual([
      true,
      true,
      false,
      true,
    ]);
    expect(w.wallet.canAfford("caviar")).toBe(false);
  });
});

describe("placing home items", () => {
  it("puts an owned home item away and brings it back; toys and unowned items do not move", async () => {
    const w = await makeWallet(record(0, ["rug", "yarn"]));
    expect(w.wallet.isPlaced("rug")).toBe(true);
    w.wallet.togglePlaced("rug");
    expect(w.wallet.owns("rug")).toBe(true);
    expect(w.wallet.isPlaced("rug")).toBe(false);
    expect(w.store.get(walletKey, null)).toMatchObject({ stored: ["rug"] });
    w.wallet.togglePlaced("rug");
    expect(w.wallet.isPlaced("rug")).toBe(true);

    w.wallet.togglePlaced("yarn");
    w.wallet.togglePlaced("portrait");
    expect([...w.wallet.stored]).toEqual([]);
    expect(w.wallet.isPlaced("portrait")).toBe(false);
    expect(w.changes()).toBe(2);
  });
});

describe("earning", () => {
  it.each<[string, number, boolean, number]>([
    ["a round's pay", 10, true, 10],
    ["nothing while off", 10, false, 0],
    ["nothing for zero", 0, true, 0],
    ["nothing for a negative amount", -5, true, 0],
    ["nothing for a non-number", Number.NaN, true, 0],
    ["nothing for an endless amount", Number.POSITIVE_INFINITY, true, 0],
  ])("%s", async (_, amount, enabled, coins) => {
    const w = await makeWallet(record(0), enabled);
    w.wallet.earn(amount);
    expect(w.wallet.coins).toBe(coins);
    expect(w.wallet.lastGain).toEqual(coins > 0 ? { amount: coins, at: w.clock.seconds * 1000 } : null);
    expect(w.changes()).toBe(coins > 0 ? 1 : 0);
  });

  it("pays each kind of care once a local day", async () => {
    const w = await makeWallet(record(0));
    w.wallet.earnForCare("feed");
    w.wallet.earnForCare("feed");
    w.wallet.earnForCare("pet");
    expect(w.wallet.coins).toBe(4);
    expect(w.store.get(walletKey, null)).toMatchObject({ cared: { feed: "2025-3-7", pet: "2025-3-7" } });

    w.clock.seconds = at(2025, 3, 7, 23, 59);
    w.wallet.earnForCare("feed");
    expect(w.wallet.coins).toBe(4);
    w.clock.seconds = at(2025, 3, 8, 0, 1);
    w.wallet.earnForCare("feed");
    w.wallet.earnForCare("clean");
    expect(w.wallet.coins).toBe(8);
  });

  it("pays no care and remembers none while the feature is off", async () => {
    const w = await makeWallet(record(0), false);
    w.wallet.earnForCare("heal");
    w.wallet.enabled = true;
    w.wallet.earnForCare("heal");
    expect(w.wallet.coins).toBe(2);
  });

  it("pays care again on a day stored by another day", async () => {
    const w = await makeWallet({ coins: 6, owned: [], stored: [], cared: { play: "2025-3-6" } });
    w.wallet.earnForCare("play");
    expect(w.wallet.coins).toBe(8);
  });
});

describe("the feature switch", () => {
  it.each<[unknown, boolean]>([
    [true, true],
    [false, false],
    ["true", false],
    [1, false],
    [undefined, false],
  ])("a stored %j reads as %s", async (stored, enabled) => {
    const store = await storeWith(stored === undefined ? {} : { [walletSwitchKey]: stored });
    expect(new Wallet({ store }).enabled).toBe(enabled);
  });

  it("stores the switch and tells the listeners", async () => {
    const w = await makeWallet(undefined, false);
    w.wallet.enabled = true;
    expect(w.store.get(walletSwitchKey, null)).toBe(true);
    expect(w.changes()).toBe(1);
  });
});

describe("a stored record read back", () => {
  it.each<[string, string, { coins: number; owned: string[]; stored: string[]; cared: object }]>([
    ["absent", "{}", { coins: 0, owned: [], stored: [], cared: {} }],
    ["not an object", '{"wallet.v1":"rich"}', { coins: 0, owned: [], stored: [], cared: {} }],
    ["a list", '{"wallet.v1":[1,2]}', { coins: 0, owned: [], stored: [], cared: {} }],
    ["coins as text", '{"wallet.v1":{"coins":"50"}}', { coins: 0, owned: [], stored: [], cared: {} }],
    ["negative coins", '{"wallet.v1":{"coins":-5}}', { coins: 0, owned: [], stored: [], cared: {} }],
    ["endless coins", '{"wallet.v1":{"coins":1e400}}', { coins: 0, owned: [], stored: [], cared: {} }],
    ["a fraction of a coin", '{"wallet.v1":{"coins":12.7}}', { coins: 12, owned: [], stored: [], cared: {} }],
    [
      "items the shop does not have, food and repeats",
      '{"wallet.v1":{"coins":1,"owned":["rug","caviar",3,"tuna","rug","__proto__"]}}',
      { coins: 1, owned: ["rug"], stored: [], cared: {} },
    ],
    [
      "items that are not a list",
      '{"wallet.v1":{"owned":"rug"}}',
      { coins: 0, owned: [], stored: [], cared: {} },
    ],
    [
      "toys and strangers put away",
      '{"wallet.v1":{"owned":["rug","yarn"],"stored":["yarn","rug","attic"]}}',
      { coins: 0, owned: ["rug", "yarn"], stored: ["rug"], cared: {} },
    ],
    [
      "home items put away that are not owned",
      '{"wallet.v1":{"owned":["rug"],"stored":["rug","portrait","cushion"]}}',
      { coins: 0, owned: ["rug"], stored: ["rug"], cared: {} },
    ],
    [
      "care days of unknown kinds or not text",
      '{"wallet.v1":{"cared":{"feed":"2025-3-7","fly":"2025-3-7","play":5,"__proto__":"x"}}}',
      { coins: 0, owned: [], stored: [], cared: { feed: "2025-3-7" } },
    ],
    [
      "care days as a list",
      '{"wallet.v1":{"cared":["feed"]}}',
      { coins: 0, owned: [], stored: [], cared: {} },
    ],
  ])("%s", async (_, text, expected) => {
    const store = await storeFromText(text);
    const wallet = new Wallet({ store });
    expect(() => wallet.load()).not.toThrow();
    expect({
      coins: wallet.coins,
      owned: [...wallet.owned].sort(),
      stored: [...wallet.stored].sort(),
      cared: Object.fromEntries(wallet.cared),
    }).toEqual(expected);
  });

  it("writes the cleaned record, sorted, at the next change", async () => {
    const store = await storeFromText(
      '{"pomodoroAndCoins":true,"wallet.v1":{"coins":"lots","owned":["yarn","box","nope"],"cared":{"pet":1}}}',
    );
    const wallet = new Wallet({ store, clock: () => at(2025, 3, 7) });
    wallet.load();
    wallet.earnForCare("pet");
    expect(store.get(walletKey, null)).toEqual({
      coins: 2,
      owned: ["box", "yarn"],
      stored: [],
      cared: { pet: "2025-3-7" },
    });
  });
});

describe("changes from another window", () => {
  it("reloads the wallet from a store patch and tells its listeners", async () => {
    const { bridge, link } = fakeLink();
    bridge.answers.set("load_store", () => JSON.stringify({ [walletKey]: record(5) }));
    const store = new StoreClient({ link });
    await store.hydrate();
    const wallet = new Wallet({ store });
    wallet.load();
    let after = 0;
    reloadOnRemoteChange(store, [wallet], () => after++);
    const seen: number[] = [];
    wallet.onChange(() => seen.push(wallet.coins));

    bridge.emit("store-patch", { entries: { [walletKey]: record(40, ["box"]) }, wiped: false });
    expect(wallet.coins).toBe(40);
    expect(wallet.owns("box")).toBe(true);
    bridge.emit("store-patch", { entries: {}, wiped: true });
    expect(wallet.coins).toBe(0);
    expect(seen).toEqual([40, 0]);
    expect(after).toBe(2);
  });
});
