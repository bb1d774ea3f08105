import { describe, expect, it, vi } from "vitest";
import type { Timers } from "../shared/clock";
import type { Place } from "../shared/prefs";
import { PlaceSearch, SEARCH_AFTER_MS, type SearchState } from "./placeSearch";

const place = (name: string): Place => ({ name, latitude: 1, longitude: 2 });

function answer<T>(list: readonly T[], i: number): T {
  const found = list[i];
  if (found === undefined) throw new Error(`no search number ${i}`);
  return found;
}

function setup() {
  vi.useFakeTimers();
  const answers: { text: string; resolve: (p: Place[] | null) => void }[] = [];
  const search = vi.fn(
    (text: string) => new Promise<Place[] | null>((resolve) => answers.push({ text, resolve })),
  );
  const shown: Place[][] = [];
  const timers: Timers = {
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
  };
  const s = new PlaceSearch(search, timers, (p) => shown.push(p));
  return { s, search, answers, shown };
}

describe("the place search", () => {
  it("searches once, 350 ms after the last keystroke", () => {
    const { s, search } = setup();
    s.typed("P");
    vi.advanceTimersByTime(200);
    s.typed("Pa");
    vi.advanceTimersByTime(200);
    s.typed("Par");
    vi.advanceTimersByTime(SEARCH_AFTER_MS - 1);
    expect(search).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(search.mock.calls).toEqual([["Par"]]);
    vi.useRealTimers();
  });

  it("ignores an answer that arrives after a newer search started", async () => {
    const { s, answers, shown } = setup();
    s.typed("Lon");
    vi.advanceTimersByTime(SEARCH_AFTER_MS);
    s.typed("Lond");
    vi.advanceTimersByTime(SEARCH_AFTER_MS);
    answer(answers, 1).resolve([place("London")]);
    answer(answers, 0).resolve([place("Lonavala")]);
    await vi.runAllTimersAsync();
    expect(shown).toEqual([[place("London")]]);
    vi.useRealTimers();
  });

  it("shows nothing for an answer that lands after the list was cleared", async () => {
    const { s, answers, shown } = setup();
    s.typed("Rome");
    vi.advanceTimersByTime(SEARCH_AFTER_MS);
    s.clear();
    answer(answers, 0).resolve([place("Rome")]);
    await vi.runAllTimersAsync();
    expect(shown).toEqual([]);
    vi.useRealTimers();
  });

  it.each<[string, () => Promise<Place[] | null>, SearchState]>([
    ["places", async () => [place("Oslo")], "found"],
    ["an empty list", async () => [], "none"],
    ["no answer from the service", async () => null, "failed"],
    ["a search that throws", () => Promise.reject(new Error("offline")), "failed"],
  ])("says it is searching, then what %s means", async (_, answer, last) => {
    vi.useFakeTimers();
    const states: SearchState[] = [];
    const shown: Place[][] = [];
    const timers: Timers = {
      setTimeout: (callback, ms) => setTimeout(callback, ms),
      clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    };
    const s = new PlaceSearch(
      answer,
      timers,
      (p) => shown.push(p),
      (state) => states.push(state),
    );
    s.typed("Oslo");
    vi.advanceTimersByTime(SEARCH_AFTER_MS - 1);
    expect(states).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(states).toEqual(["searching"]);
    await vi.runAllTimersAsync();
    expect(states).toEqual(["searching", last]);
    expect(shown).toHaveLength(1);
    vi.useRealTimers();
  });
});
