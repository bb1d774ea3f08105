import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HostLink } from "./bridge";
import { LOCAL_STORE_KEY, StoreClient } from "./store";
import { fakeLink, MemoryStorage } from "./testing/fakeHost";

function insideStore(storeText: string | null = "{}") {
  const { bridge, link, log } = fakeLink();
  bridge.answers.set("load_store", () => storeText);
  const storage = new MemoryStorage();
  const store = new StoreClient({ link, storage, log });
  return { bridge, store, storage, log };
}

describe("write-back", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("sends one patch per 250 ms window, with the last value of each key", async () => {
    const { bridge, store } = insideStore();
    await store.hydrate();
    store.set("a", 1);
    store.set("a", 2);
    await vi.advanceTimersByTimeAsync(200);
    store.set("a", 3);
    store.set("b", "x");
    expect(bridge.sent("store_patch")).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(50);
    expect(bridge.sent("store_patch").map((c) => c.args)).toEqual([{ entries: { a: 3, b: "x" } }]);

    await vi.advanceTimersByTimeAsync(50);
    store.set("c", true);
    await vi.advanceTimersByTimeAsync(249);
    expect(bridge.sent("store_patch")).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(bridge.sent("store_patch")[1]?.args).toEqual({ entries: { c: true } });
  });

  it("sends null for a key set and then removed in one window", async () => {
    const { bridge, store } = insideStore('{"k":1}');
    await store.hydrate();
    store.set("k", 5);
    store.remove("k");
    expect(store.has("k")).toBe(false);
    await vi.advanceTimersByTimeAsync(250);
    expect(bridge.sent("store_patch")[0]?.args).toEqual({ entries: { k: null } });
  });

  it("flush sends the window at once and nothing when nothing is pending", async () => {
    const { bridge, store } = insideStore();
    await store.hydrate();
    await store.flush();
    expect(bridge.sent("store_patch")).toHaveLength(0);
    store.set("a", 1);
    await store.flush();
    expect(bridge.sent("store_patch")).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1000);
    expect(bridge.sent("store_patch")).toHaveLength(1);
  });

  it("keeps the cache when the patch fails and logs the command", async () => {
    const { bridge, store, log } = insideStore();
    bridge.answers.set("store_patch", () => {
      throw new Error("disk");
    });
    await store.hydrate();
    store.set("a", 1);
    await vi.advanceTimersByTimeAsync(250);
    expect(store.get("a", 0)).toBe(1);
    expect(log.lines[0]?.[0]).toBe("[zibbo] store_patch failed");
  });

  it("wipe drops pending changes without sending them", async () => {
    const { bridge, store } = insideStore('{"a":1}');
    await store.hydrate();
    store.set("b", 2);
    await store.wipe();
    await vi.advanceTimersByTimeAsync(500);
    expect(bridge.sent("store_patch")).toHaveLength(0);
    expect(bridge.sent("store_wipe")).toHaveLength(1);
    expect(store.has("a")).toBe(false);
  });
});

describe("reading", () => {
  it.each([
    ["stored 0", '{"n":0}', 0],
    ["stored false", '{"n":false}', false],
    ["stored empty text", '{"n":""}', ""],
    ["absent", "{}", 5],
  ])("get with fallback 5: %s", async (_name, text, expected) => {
    const { store } = insideStore(text);
    await store.hydrate();
    expect(store.get("n", 5)).toBe(expected);
  });

  it.each([
    ["null", null],
    ["empty", ""],
    ["not JSON", "{oops"],
    ["not an object", "[1,2]"],
  ])("hydrate starts empty when the store text is %s", async (_name, text) => {
    const { store } = insideStore(text);
    await store.hydrate();
    expect(store.has("0")).toBe(false);
    expect(store.get("a", "none")).toBe("none");
  });

  it("logs a failing load_store and still migrates", async () => {
    const { bridge, link, log } = fakeLink();
    bridge.answers.set("load_store", () => {
      throw new Error("gone");
    });
    const storage = new MemoryStorage();
    storage.setItem("zibbo.pet.v1", '{"hunger":3}');
    const store = new StoreClient({ link, storage, log });
    await store.hydrate();
    expect(log.lines[0]?.[0]).toBe("[zibbo] load_store failed");
    expect(store.get("zibbo.pet.v1", null)).toEqual({ hunger: 3 });
  });

  it("keeps a stored __proto__ key as an ordinary key", async () => {
    const { store } = insideStore('{"__proto__":{"x":1},"a":2}');
    await store.hydrate();
    expect(store.get("__proto__", null)).toEqual({ x: 1 });
    expect(store.get("constructor", "none")).toBe("none");
  });
});

describe("legacy migration", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("copies legacy records the store lacks, in order, and leaves local storage alone", async () => {
    const { bridge, store, storage } = insideStore('{"zibbo.prefs.v1":{"old":true}}');
    storage.setItem("zibbo.prefs.v1", '{"old":false}');
    storage.setItem("zibbo.pet.v1", '{"hunger":40}');
    await store.hydrate();
    expect(store.get("zibbo.prefs.v1", null)).toEqual({ old: true });
    expect(store.get("zibbo.pet.v1", null)).toEqual({ hunger: 40 });
    await vi.advanceTimersByTimeAsync(250);
    expect(bridge.sent("store_patch")[0]?.args).toEqual({ entries: { "zibbo.pet.v1": { hunger: 40 } } });
    expect(storage.getItem("zibbo.pet.v1")).toBe('{"hunger":40}');
  });

  it("skips a legacy record that does not parse", async () => {
    const { store, storage } = insideStore();
    storage.setItem("zibbo.pet.v1", "{broken");
    await store.hydrate();
    expect(store.has("zibbo.pet.v1")).toBe(false);
  });
});

describe("remote patches", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("applies entries, deletes on null and tells listeners the keys in order", async () => {
    const { bridge, store } = insideStore('{"a":1,"b":2}');
    await store.hydrate();
    const heard: string[][] = [];
    const stop = store.onRemoteChange((keys) => heard.push(keys));
    bridge.emit("store-patch", { entries: { b: null, c: 3 }, wiped: false });
    expect([store.get("a", 0), store.has("b"), store.get("c", 0)]).toEqual([1, false, 3]);
    stop();
    bridge.emit("store-patch", { entries: { d: 4 }, wiped: false });
    expect(heard).toEqual([["b", "c"]]);
  });

  it("a wipe empties the cache first and reports '*'", async () => {
    const { bridge, store } = insideStore('{"x":1}');
    await store.hydrate();
    const heard: string[][] = [];
    store.onRemoteChange((keys) => heard.push(keys));
    bridge.emit("store-patch", { entries: { a: 1 }, wiped: true });
    expect([store.has("x"), store.get("a", 0)]).toEqual([false, 1]);
    expect(heard).toEqual([["*"]]);
  });

  it("keeps a pending local value over a remote one, so the cache matches what the file ends with", async () => {
    const { bridge, store } = insideStore();
    await store.hydrate();
    store.set("a", "mine");
    bridge.emit("store-patch", { entries: { a: "theirs", b: "other" }, wiped: false });
    expect(store.get("a", null)).toBe("mine");
    expect(store.get("b", null)).toBe("other");
    await vi.advanceTimersByTimeAsync(250);
    expect(bridge.sent("store_patch")[0]?.args).toEqual({ entries: { a: "mine" } });
  });

  it("a remote wipe drops this page's pending patch", async () => {
    const { bridge, store } = insideStore();
    await store.hydrate();
    store.set("a", 1);
    bridge.emit("store-patch", { entries: {}, wiped: true });
    await vi.advanceTimersByTimeAsync(500);
    expect(bridge.sent("store_patch")).toHaveLength(0);
    expect(store.has("a")).toBe(false);
  });

  it("ignores malformed payloads", async () => {
    const { bridge, store } = insideStore('{"a":1}');
    await store.hydrate();
    for (const payload of [null, 5, "x", { entries: 7 }]) bridge.emit("store-patch", payload);
    expect(store.get("a", 0)).toBe(1);
  });
});

describe("outside the Host", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("keeps the whole cache in local storage and sends nothing", async () => {
    const storage = new MemoryStorage();
    storage.setItem(LOCAL_STORE_KEY, '{"a":1}');
    const store = new StoreClient({ link: new HostLink(null), storage });
    await store.hydrate();
    store.set("b", [1, 2]);
    expect(JSON.parse(storage.getItem(LOCAL_STORE_KEY) ?? "")).toEqual({ a: 1, b: [1, 2] });
    await vi.advanceTimersByTimeAsync(250);
    await store.wipe();
    expect(storage.getItem(LOCAL_STORE_KEY)).toBeNull();
  });

  it("starts empty when local storage holds garbage or throws", async () => {
    const broken = {
      getItem: () => {
        throw new Error("denied");
      },
      setItem: () => {
        throw new Error("denied");
      },
      removeItem: () => undefined,
    };
    const store = new StoreClient({ link: new HostLink(null), storage: broken });
    await store.hydrate();
    store.set("a", 1);
    expect(store.get("a", 0)).toBe(1);
  });
});
