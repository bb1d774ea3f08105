import { describe, expect, it } from "vitest";
import type { FocusPhase } from "../seams";
import { TRAY_INTEGER_MAX, onTrayItem, trayItems, trayState } from "./tray";

function sources(focusLength: number, remaining = 0) {
  return {
    wallet: { enabled: true },
    focus: { phase: "focus" as FocusPhase, remaining },
    outings: { isOut: false },
    prefs: { focusLength, musicOn: true },
  };
}

describe("tray state", () => {
  it.each([
    [1500, 0, 25, 0],
    [1500, 1499.2, 25, 25],
    [89, 61, 1, 2],
    [1e15, 1e15, TRAY_INTEGER_MAX, TRAY_INTEGER_MAX],
    [Infinity, Infinity, TRAY_INTEGER_MAX, TRAY_INTEGER_MAX],
    [1500, -30, 25, 0],
  ])("focus %d s with %d s left: %d focus minutes, %d left", (focusLength, remaining, focusMinutes, left) => {
    const state = trayState(sources(focusLength, remaining));
    expect(state.focusMinutes).toBe(focusMinutes);
    expect(state.minutesLeft).toBe(left);
    expect(Number.isInteger(state.focusMinutes) && Number.isInteger(state.minutesLeft)).toBe(true);
  });

  it("carries the wallet switch, the phase, the outing and the music", () => {
    expect(trayState(sources(1500))).toEqual({
      pomodoro: true,
      phase: "focus",
      minutesLeft: 0,
      focusMinutes: 25,
      out: false,
      musicOn: true,
    });
  });
});

describe("tray items", () => {
  function world(phase: FocusPhase, isOut = false) {
    const done: string[] = [];
    const prefs = { musicOn: true };
    const items = trayItems({
      open: () => done.push("open"),
      focus: {
        phase,
        startFocus: () => done.push("startFocus"),
        acknowledge: () => done.push("acknowledge"),
        startBreak: () => done.push("startBreak"),
        stop: () => done.push("stop"),
      },
      outings: { isOut, letOutFromMenu: () => done.push("letOut"), callHome: () => done.push("callHome") },
      prefs,
      emit: (signal, payload) => done.push(`${signal} ${String(payload)}`),
    });
    return { done, prefs, items };
  }

  it.each<[string, FocusPhase, boolean, string[]]>([
    ["open", "idle", false, ["open"]],
    ["roam", "idle", false, ["letOut"]],
    ["roam", "idle", true, ["callHome"]],
    ["album", "idle", false, ["openAlbum undefined"]],
    ["settings", "idle", false, ["openSettings null"]],
    ["focus", "idle", false, ["startFocus"]],
    ["focus", "focusDone", false, ["acknowledge"]],
    ["focus", "restDone", false, ["acknowledge"]],
    ["break", "focus", false, ["startBreak"]],
    ["stop", "rest", false, ["stop"]],
    ["constructor", "idle", false, []],
    ["toString", "idle", false, []],
  ])("%s (timer %s, out %s)", (item, phase, isOut, expected) => {
    const w = world(phase, isOut);
    onTrayItem(w.items, item);
    expect(w.done).toEqual(expected);
  });

  it("music flips the preference", () => {
    const w = world("idle");
    onTrayItem(w.items, "music");
    expect(w.prefs.musicOn).toBe(false);
    onTrayItem(w.items, "music");
    expect(w.prefs.musicOn).toBe(true);
  });

  it("ignores a payload that is not an item id", () => {
    const w = world("idle");
    for (const payload of [null, 3, { item: "open" }, ["open"]]) onTrayItem(w.items, payload);
    expect(w.done).toEqual([]);
  });
});
