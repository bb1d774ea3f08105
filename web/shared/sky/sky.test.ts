import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { systemTimers } from "../clock";
import type { Place } from "../prefs";
import { deferred, FakeFetch, hang, json, weatherAnswer } from "./fakeFetch";
import { REQUEST_TIMEOUT_MS } from "./http";
import { REFRESH_MS, RETRY_MS, Sky } from "./sky";

const lisbon: Place = { name: "Lisbon, Portugal", latitude: 38.7223, longitude: -9.1393 };
const oslo: Place = { name: "Oslo, Norway", latitude: 59.91, longitude: 10.75 };
const failure = () => json({}, 500);

function setup(options: { enabled?: boolean; place?: Place; now?: Date } = {}) {
  const prefs = { liveWeather: options.enabled ?? true, weatherPlace: options.place };
  const fake = new FakeFetch();
  const now = options.now ?? new Date(2025, 5, 10, 9, 30);
  const sky = new Sky({ prefs, fetch: fake.fetch, timers: systemTimers, now: () => now });
  const texts: string[] = [];
  sky.onChange(() => texts.push(sky.statusText));
  return { sky, prefs, fake, texts };
}

// Lets pending fetches and their promise chains finish without moving the clock.
const settle = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("following the clock", () => {
  it("stays off and asks nothing while live weather is off", async () => {
    const { sky, fake } = setup({ enabled: false, place: lisbon });
    sky.start();
    await vi.advanceTimersByTimeAsync(2 * REFRESH_MS);
    expect(fake.urls).toEqual([]);
    expect(sky.statusText).toBe("Following the clock only.");
    expect(sky.look).toEqual({ time: "day", weather: "clear" });
  });

  it("asks for a city when live weather is on without a place", async () => {
    const { sky, fake, texts } = setup();
    sky.start();
    await settle();
    expect(texts).toEqual(["Type your city to see your real weather."]);
    expect(fake.urls).toEqual([]);
    expect(sky.look.weather).toBe("clear");
  });
});

describe("live weather", () => {
  it("looks out of the window, then shows the live weather", async () => {
    const { sky, fake, texts } = setup({ place: lisbon });
    fake.answer(() => weatherAnswer(63));
    sky.start();
    expect(sky.statusText).toBe("Looking out the window…");
    expect(sky.look.weather).toBe("clear");
    await settle();
    expect(texts).toEqual(["Looking out the window…", "Live: rain."]);
    expect(sky.status).toEqual({ kind: "live", what: "rain" });
    expect(sky.look).toEqual({ time: "day", weather: "rain" });
    expect(fake.urls[0]).toContain("latitude=38.7&longitude=-9.1&current=weather_code");
  });

  it("refreshes every 30 minutes and keeps one timer however often it begins", async () => {
    const { sky, fake } = setup({ place: lisbon });
    fake.always(() => weatherAnswer(0));
    sky.start();
    sky.setEnabled(true);
    await settle();
    expect(fake.urls).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(REFRESH_MS - 1);
    expect(fake.urls).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(fake.urls).toHaveLength(3);
    await vi.advanceTimersByTimeAsync(2 * REFRESH_MS);
    expect(fake.urls).toHaveLength(5);
  });

  it("retries once after 5 s, then says it failed until the next round", async () => {
    const { sky, fake, texts } = setup({ place: lisbon });
    fake.answer(failure, failure, () => weatherAnswer(95));
    sky.start();
    await vi.advanceTimersByTimeAsync(RETRY_MS - 1);
    expect(fake.urls).toHaveLength(1);
    expect(sky.statusText).toBe("Looking out the window…");
    await vi.advanceTimersByTimeAsync(1);
    expect(fake.urls).toHaveLength(2);
    expect(sky.statusText).toBe("Couldn't get the weather right now. Following the clock.");
    expect(sky.look.weather).toBe("clear");
    await vi.advanceTimersByTimeAsync(REFRESH_MS - RETRY_MS);
    expect(fake.urls).toHaveLength(3);
    expect(texts.at(-2)).toBe("Looking out the window…");
    expect(sky.statusText).toBe("Live: storm.");
  });

  it("keeps the last weather and its status when later refreshes fail", async () => {
    const { sky, fake } = setup({ place: lisbon });
    fake.answer(() => weatherAnswer(71)).always(failure);
    sky.start();
    await vi.advanceTimersByTimeAsync(REFRESH_MS + RETRY_MS);
    expect(fake.urls).toHaveLength(3);
    expect(sky.statusText).toBe("Live: snow.");
    expect(sky.look.weather).toBe("snow");
  });

  it("counts a request that never answers as failed", async () => {
    const { sky, fake } = setup({ place: lisbon });
    fake.answer(hang, () => weatherAnswer(3));
    sky.start();
    await vi.advanceTimersByTimeAsync(REQUEST_TIMEOUT_MS - 1);
    expect(sky.statusText).toBe("Looking out the window…");
    await vi.advanceTimersByTimeAsync(1 + RETRY_MS);
    expect(fake.urls).toHaveLength(2);
    expect(sky.statusText).toBe("Live: cloudy.");
  });

  it("snows in late December whatever the forecast says", async () => {
    const { sky, fake } = setup({ place: lisbon, now: new Date(2025, 11, 24, 21, 0) });
    fake.answer(() => weatherAnswer(0));
    sky.start();
    await settle();
    expect(sky.statusText).toBe("Live: clear.");
    expect(sky.look).toEqual({ time: "night", weather: "snow" });
  });
});

describe("switching and choosing", () => {
  it("switching off stops the timer, forgets the weather and says so", async () => {
    const { sky, prefs, fake } = setup({ place: lisbon });
    fake.always(() => weatherAnswer(61));
    sky.start();
    await settle();
    sky.setEnabled(false);
    expect(prefs.liveWeather).toBe(false);
    expect(sky.liveWeather).toBeNull();
    expect(sky.statusText).toBe("Following the clock only.");
    expect(sky.look.weather).toBe("clear");
    await vi.advanceTimersByTimeAsync(3 * REFRESH_MS);
    expect(fake.urls).toHaveLength(1);
  });

  it("a new place forgets the old weather and asks at once", async () => {
    const { sky, prefs, fake, texts } = setup({ place: lisbon });
    fake.answer(
      () => weatherAnswer(61),
      () => weatherAnswer(73),
    );
    sky.start();
    await settle();
    const chosen = sky.setPlace(oslo);
    expect(prefs.weatherPlace).toEqual(oslo);
    expect(sky.look.weather).toBe("clear");
    await chosen;
    expect(texts.slice(-3)).toEqual(["Looking out the window…", "Live: snow.", "Live: snow."]);
    expect(fake.urls[1]).toContain("latitude=59.9&longitude=10.8&");
  });

  it("stores a place without asking while live weather is off", async () => {
    const { sky, prefs, fake, texts } = setup({ enabled: false });
    await sky.setPlace(oslo);
    expect(prefs.weatherPlace).toEqual(oslo);
    expect(fake.urls).toEqual([]);
    expect(texts).toEqual(["Following the clock only."]);
  });

  it("ignores a place record that is not one", async () => {
    const { sky, prefs, fake } = setup({ place: lisbon });
    for (const bad of [
      null,
      "Oslo",
      { name: "x", latitude: 200, longitude: 0 },
      { latitude: 1, longitude: 2 },
    ]) {
      await sky.setPlace(bad);
    }
    expect(prefs.weatherPlace).toEqual(lisbon);
    expect(fake.urls).toEqual([]);
  });
});

describe("answers that arrive too late", () => {
  it("drops the answer for the old place when it lands after the new one's", async () => {
    const { sky, fake } = setup({ place: lisbon });
    const slow = deferred<Response>();
    fake.answer(
      () => slow.promise,
      () => weatherAnswer(95),
    );
    sky.start();
    await sky.setPlace(oslo);
    expect(sky.look.weather).toBe("storm");
    slow.resolve(weatherAnswer(0));
    await settle();
    expect(sky.status).toEqual({ kind: "live", what: "storm" });
    expect(sky.look.weather).toBe("storm");
  });

  it("drops the answer for the old place while the new one is still on its way", async () => {
    const { sky, fake } = setup({ place: lisbon });
    const first = deferred<Response>();
    const second = deferred<Response>();
    fake.answer(
      () => first.promise,
      () => second.promise,
    );
    sky.start();
    const chosen = sky.setPlace(oslo);
    first.resolve(weatherAnswer(61));
    await settle();
    expect(sky.statusText).toBe("Looking out the window…");
    expect(sky.look.weather).toBe("clear");
    second.resolve(weatherAnswer(2));
    await chosen;
    expect(sky.statusText).toBe("Live: cloudy.");
  });

  it("drops an answer that lands after live weather was switched off, even if switched on again", async () => {
    const { sky, fake } = setup({ place: lisbon });
    const slow = deferred<Response>();
    const again = deferred<Response>();
    fake.answer(
      () => slow.promise,
      () => again.promise,
    );
    sky.start();
    sky.setEnabled(false);
    slow.resolve(weatherAnswer(95));
    await settle();
    expect(sky.statusText).toBe("Following the clock only.");
    expect(sky.look.weather).toBe("clear");
    sky.setEnabled(true);
    await settle();
    expect(sky.statusText).toBe("Looking out the window…");
    again.resolve(weatherAnswer(1));
    await settle();
    expect(sky.statusText).toBe("Live: clear.");
  });

  it("does not retry or fail for an old place's failure", async () => {
    const { sky, fake } = setup({ place: lisbon });
    const slow = deferred<Response>();
    fake.answer(
      () => slow.promise,
      () => weatherAnswer(45),
    );
    sky.start();
    await sky.setPlace(oslo);
    slow.resolve(failure());
    await vi.advanceTimersByTimeAsync(RETRY_MS * 2);
    expect(fake.urls).toHaveLength(2);
    expect(sky.statusText).toBe("Live: cloudy.");
  });

  it("stop() cancels the timers and drops what is on its way", async () => {
    const { sky, fake } = setup({ place: lisbon });
    const slow = deferred<Response>();
    fake.answer(() => slow.promise).always(() => weatherAnswer(61));
    sky.start();
    sky.stop();
    slow.resolve(weatherAnswer(95));
    await vi.advanceTimersByTimeAsync(2 * REFRESH_MS);
    expect(fake.urls).toHaveLength(1);
    expect(sky.look.weather).toBe("clear");
  });
});

it("listeners can be removed", async () => {
  const { sky } = setup({ enabled: false });
  const heard = vi.fn();
  const remove = sky.onChange(heard);
  sky.setEnabled(false);
  remove();
  sky.setEnabled(false);
  expect(heard).toHaveBeenCalledTimes(1);
});
