import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Place } from "../prefs";
import { LatestSearch } from "./latestSearch";

const place = (name: string): Place => ({ name, latitude: 1, longitude: 2 });
const timers = {
  setTimeout: (callback: () => void, ms: number) => setTimeout(callback, ms),
  clearTimeout: (handle: unknown) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

describe("the typed place search", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("searches 300 ms after the last keystroke, once", async () => {
    const search = vi.fn(async (text: string) => [place(text)]);
    const shown: Place[][] = [];
    const latest = new LatestSearch(search, timers);
    latest.type("Pa", (p) => shown.push(p));
    vi.advanceTimersByTime(200);
    latest.type("Par", (p) => shown.push(p));
    vi.advanceTimersByTime(299);
    expect(search).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(search.mock.calls).toEqual([["Par"]]);
    expect(shown).toEqual([[place("Par")]]);
  });

  it("drops an older answer that arrives after the newer search", async () => {
    const answers: Record<string, (places: Place[]) => void> = {};
    const search = (text: string) => new Promise<Place[]>((resolve) => (answers[text] = resolve));
    const shown: string[] = [];
    const latest = new LatestSearch(search, timers);
    const show = (p: Place[]) => shown.push(p.map((x) => x.name).join());
    latest.type("Lon", show);
    await vi.advanceTimersByTimeAsync(300);
    latest.type("Lond", show);
    await vi.advanceTimersByTimeAsync(300);
    answers.Lond?.([place("London")]);
    await vi.advanceTimersByTimeAsync(0);
    answers.Lon?.([place("Longyearbyen")]);
    await vi.advanceTimersByTimeAsync(0);
    expect(shown).toEqual(["London"]);
    latest.cancel();
  });
});
