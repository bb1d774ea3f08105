import { describe, expect, it } from "vitest";
import { HostLink } from "./bridge";
import { Prefs, prefDefaults, prefKeys, type PrefName } from "./prefs";
import { StoreClient } from "./store";
import { fakeLink, MemoryStorage } from "./testing/fakeHost";

function localPrefs(entries: Record<string, unknown> = {}) {
  const storage = new MemoryStorage();
  storage.setItem("zibbo.store.v1", JSON.stringify(entries));
  const store = new StoreClient({ link: new HostLink(null), storage });
  return { store, prefs: new Prefs(store), ready: store.hydrate() };
}

describe("getters validate by kind", () => {
  const nan = Number.NaN;
  // [property, stored value, what the getter returns]
  const cases: [PrefName, unknown, unknown][] = [
    ["statDrain", -5, 1800],
    ["statDrain", "30", 1800],
    ["statDrain", 0, 1800],
    ["statDrain", nan, 1800],
    ["statDrain", 0.5, 10],
    ["statDrain", 5e-324, 10],
    ["statDrain", 10, 10],
    ["statDrain", 1e9, 1e9],
    ["statDrain", Infinity, 1800],
    ["beatLength", 1e-300, 1],
    ["kittenLength", 30, 60],
    ["openIdle", 0.2, 1],
    ["peekIdle", 0.2, 1],
    ["focusLength", 1, 60],
    ["breakLength", 59.9, 60],
    ["longBreakLength", 1e-9, 60],
    ["openIdle", true, 5],
    ["kittenLength", null, 172800],
    ["soundOn", "yes", true],
    ["soundOn", 0, true],
    ["soundOn", false, false],
    ["musicAlways", "true", false],
    ["soundVolume", 3, 3],
    ["soundVolume", -1, -1],
    ["soundVolume", "0.2", 0.5],
    ["soundVolume", nan, 0.5],
    ["musicVolume", Infinity, 0.5],
    ["petName", "   ", "Zibbo"],
    ["petName", " Momo ", " Momo "],
    ["petName", 42, "Zibbo"],
    ["breed", "Siamese", "orange"],
    ["breed", "persian", "persian"],
    ["breed", ["fold"], "orange"],
    ["screen", "HDMI-1", "HDMI-1"],
    ["screen", 3, ""],
    ["weatherPlace", { name: "Oslo", latitude: "59.9", longitude: 10.7 }, undefined],
    [
      "weatherPlace",
      { name: "Oslo", latitude: 59.9, longitude: 10.7 },
      { name: "Oslo", latitude: 59.9, longitude: 10.7 },
    ],
    ["weatherPlace", [59.9, 10.7], undefined],
    ["weatherPlace", "Oslo", undefined],
  ];

  it.each(cases)("%s stored as %j reads %j", (name, stored, expected) => {
    // NaN and Infinity cannot survive JSON, so they go straight into the cache.
    const { store, prefs } = localPrefs();
    store.set(prefKeys[name], stored as never);
    expect(prefs[name]).toEqual(expected);
  });

  it("every property reads its default from an empty store", () => {
    const { prefs } = localPrefs();
    for (const name of Object.keys(prefKeys) as PrefName[]) expect(prefs[name]).toEqual(prefDefaults[name]);
  });
});

describe("setters", () => {
  it("trims the name and derives hasName", async () => {
    const { store, prefs, ready } = localPrefs({ petName: "  " });
    await ready;
    expect(prefs.hasName).toBe(false);
    prefs.petName = "  Momo ";
    expect(store.get("petName", null)).toBe("Momo");
    expect(prefs.hasName).toBe(true);
  });

  it("stores under the table's key and tells listeners after the write", async () => {
    const { store, prefs, ready } = localPrefs();
    await ready;
    const seen: unknown[] = [];
    const stop = prefs.onChange(() => seen.push(store.get("desktopRoam", null)));
    prefs.roam = true;
    stop();
    prefs.roam = false;
    expect(seen).toEqual([true]);
  });

  it("setting no place removes the key", async () => {
    const { store, prefs, ready } = localPrefs({ weatherPlace: { name: "A", latitude: 1, longitude: 2 } });
    await ready;
    prefs.weatherPlace = undefined;
    expect(store.has("weatherPlace")).toBe(false);
  });

  it("restoreTimings removes the five timings only and notifies", async () => {
    const stored = {
      openIdleSeconds: 9,
      peekIdleSeconds: 9,
      beatLengthSeconds: 9,
      statDrainSeconds: 9,
      kittenLengthSeconds: 9,
      pomodoroFocusSeconds: 90,
    };
    const { prefs, ready } = localPrefs(stored);
    await ready;
    let calls = 0;
    prefs.onChange(() => calls++);
    prefs.restoreTimings();
    expect([prefs.openIdle, prefs.peekIdle, prefs.beatLength, prefs.statDrain, prefs.kittenLength]).toEqual([
      5, 60, 10, 1800, 172800,
    ]);
    expect(prefs.focusLength).toBe(90);
    expect(calls).toBe(1);
  });
});

it("a remote change of any key reaches the preference listeners", async () => {
  const { bridge, link } = fakeLink();
  bridge.answers.set("load_store", () => '{"statDrainSeconds":60}');
  const store = new StoreClient({ link, storage: null });
  const prefs = new Prefs(store);
  await store.hydrate();
  let calls = 0;
  prefs.onChange(() => calls++);
  bridge.emit("store-patch", { entries: { statDrainSeconds: 120, "wallet.v1": {} }, wiped: false });
  expect(prefs.statDrain).toBe(120);
  expect(calls).toBe(1);
});
