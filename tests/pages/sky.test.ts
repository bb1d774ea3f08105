import { expect, test, type BrowserContext, type Page, type Route } from "@playwright/test";
import { builtOrigin, devOrigin } from "../../playwright.config";
import endpoints from "../../web/shared/sky/endpoints.json" with { type: "json" };
import { readStore } from "./kit";

// The sky's requests are answered here from fixtures; anything else that tries to leave the
// machine is refused and remembered, so a test fails rather than reach the network.
async function guardNetwork(context: BrowserContext): Promise<string[]> {
  const escaped: string[] = [];
  await context.route(
    (url) => url.origin !== devOrigin && url.origin !== builtOrigin,
    (route) => {
      escaped.push(route.request().url());
      return route.abort();
    },
  );
  return escaped;
}

const cors = { "access-control-allow-origin": "*" };
type Fixture = (route: Route, url: URL) => Promise<void>;

const fulfil =
  (status: number, body: unknown, delayMs = 0): Fixture =>
  async (route) => {
    if (delayMs > 0) await new Promise((resolve) => setTimeout(resolve, delayMs));
    await route.fulfill({
      status,
      headers: { ...cors, "content-type": "application/json" },
      body: typeof body === "string" ? body : JSON.stringify(body),
    });
  };

const code = (weatherCode: unknown, delayMs = 0) =>
  fulfil(200, { current: { weather_code: weatherCode } }, delayMs);

/** Routes the forecast service: each request goes to the fixture for its rounded latitude. */
async function routeForecast(page: Page, byLatitude: Record<string, Fixture>): Promise<string[]> {
  const asked: string[] = [];
  await page.route(`${endpoints.forecast}/**`, async (route) => {
    const url = new URL(route.request().url());
    asked.push(url.pathname + url.search);
    const fixture = byLatitude[url.searchParams.get("latitude") ?? ""] ?? fulfil(404, {});
    await fixture(route, url);
  });
  return asked;
}

const lisbon = { name: "Lisbon, Portugal", latitude: 38.7223, longitude: -9.1393 };

interface PageSky {
  setEnabled(on: boolean): void;
  setPlace(place: unknown): Promise<void>;
  search(text: string): Promise<unknown[]>;
  statusText: string;
  look: { time: string; weather: string };
}

// A sky in the page over the page's own preferences and fetch. Its timers run ten times
// faster (the 5 s retry takes 0.5 s), and it keeps every status text it showed.
async function makeSky(page: Page): Promise<void> {
  await page.evaluate(async (origin) => {
    const { Sky } = (await import(`${origin}/shared/sky/sky.ts`)) as { Sky: new (deps: object) => PageSky };
    const { prefs } = (await import(`${origin}/shared/prefs.ts`)) as { prefs: object };
    const timers = {
      setTimeout: (callback: () => void, ms: number) => setTimeout(callback, ms / 10),
      clearTimeout: (handle: number) => clearTimeout(handle),
    };
    const sky = new Sky({ prefs, timers, now: () => new Date(2025, 5, 10, 13, 0) });
    const texts: string[] = [];
    (sky as unknown as { onChange(f: () => void): void }).onChange(() => texts.push(sky.statusText));
    Object.assign(globalThis, { testSky: sky, skyTexts: texts });
  }, devOrigin);
}

function onSky<T>(page: Page, body: (sky: PageSky, texts: string[]) => T | Promise<T>): Promise<T> {
  return page.evaluate((fn) => {
    const scope = globalThis as unknown as { testSky: PageSky; skyTexts: string[] };
    return new Function("sky", "texts", `return (${fn})(sky, texts);`)(scope.testSky, scope.skyTexts) as T;
  }, body.toString());
}

const statusOf = (page: Page) => onSky(page, (sky) => sky.statusText);

let escaped: string[] = [];

test.beforeEach(async ({ page, context }) => {
  escaped = await guardNetwork(context);
  await page.goto(`${devOrigin}/dev/canvas.html`);
});

test.afterEach(() => {
  expect(escaped).toEqual([]);
});

test.describe("live weather against routed answers", () => {
  test("a good answer makes the weather live, and the choice is stored", async ({ page }) => {
    const asked = await routeForecast(page, { "38.7": code(61) });
    await makeSky(page);
    await onSky(page, (sky) => {
      sky.setEnabled(true);
      return sky.setPlace({ name: "Lisbon, Portugal", latitude: 38.7223, longitude: -9.1393 });
    });
    expect(await onSky(page, (sky, texts) => [sky.look, texts.slice(-3)])).toEqual([
      { time: "day", weather: "rain" },
      ["Looking out the window…", "Live: rain.", "Live: rain."],
    ]);
    expect(asked).toEqual(["/v1/forecast?latitude=38.7&longitude=-9.1&current=weather_code"]);
    const stored = await readStore(page);
    expect(stored).toMatchObject({ liveWeather: true, weatherPlace: lisbon });
  });

  for (const [name, fixture] of [
    ["a failure status", fulfil(500, { error: true })],
    ["a body that is not JSON", fulfil(200, "<html>Bad gateway</html>")],
    ["missing fields", fulfil(200, { current: { temperature_2m: 21 } })],
  ] as const) {
    test(`${name} twice falls back to the clock`, async ({ page }) => {
      const asked = await routeForecast(page, { "38.7": fixture });
      await makeSky(page);
      await onSky(page, (sky) => {
        sky.setEnabled(true);
        void sky.setPlace({ name: "Lisbon", latitude: 38.7223, longitude: -9.1393 });
      });
      await expect
        .poll(() => statusOf(page))
        .toBe("Couldn't get the weather right now. Following the clock.");
      expect(asked).toHaveLength(2);
      expect(await onSky(page, (sky) => sky.look.weather)).toBe("clear");
    });
  }

  test("a slow answer is waited for, and one for the old place is dropped", async ({ page }) => {
    const asked = await routeForecast(page, { "38.7": code(95, 700), "59.9": code(73, 200) });
    await makeSky(page);
    await onSky(page, (sky) => {
      sky.setEnabled(true);
      void sky.setPlace({ name: "Lisbon", latitude: 38.7223, longitude: -9.1393 });
    });
    expect(await statusOf(page)).toBe("Looking out the window…");
    await onSky(
      page,
      (sky) => void sky.setPlace({ name: "Oslo, Norway", latitude: 59.91, longitude: 10.75 }),
    );
    await expect.poll(() => statusOf(page)).toBe("Live: snow.");
    // Let Lisbon's storm land; it must change nothing.
    await page.waitForTimeout(900);
    expect(asked).toHaveLength(2);
    const after = await onSky(page, (sky, texts) => [
      sky.look.weather,
      texts.some((t) => t.includes("storm")),
    ]);
    expect(after).toEqual(["snow", false]);
  });

  test("an answer that never comes counts as a failure and is retried", async ({ page }) => {
    let calls = 0;
    await routeForecast(page, {
      "38.7": async (route, url) => {
        calls++;
        // The first request hangs past the time-out (1.5 s at this speed); the retry is answered.
        await (calls === 1 ? code(0, 20_000) : code(2))(route, url).catch(() => undefined);
      },
    });
    await makeSky(page);
    await onSky(page, (sky) => {
      sky.setEnabled(true);
      void sky.setPlace({ name: "Lisbon", latitude: 38.7223, longitude: -9.1393 });
    });
    await expect.poll(() => statusOf(page), { timeout: 15_000 }).toBe("Live: cloudy.");
    expect(calls).toBe(2);
  });
});

test.describe("place search against routed answers", () => {
  async function routeSearch(page: Page, fixture: Fixture): Promise<URL[]> {
    const asked: URL[] = [];
    await page.route(`${endpoints.geocoding}/**`, async (route) => {
      const url = new URL(route.request().url());
      asked.push(url);
      await fixture(route, url);
    });
    return asked;
  }

  test("returns validated places whose names are plain text", async ({ page }) => {
    const markup = `<img src=x onerror="document.title='owned'">`;
    const asked = await routeSearch(
      page,
      fulfil(200, {
        results: [
          { name: markup, admin1: "", country: "Portugal", latitude: 38.72, longitude: -9.13 },
          { name: "Far", country: "Nowhere", latitude: 123, longitude: 0 },
          { name: "Text", country: "Nowhere", latitude: "12", longitude: 0 },
          { name: "Oslo", admin1: "Oslo", country: "Norway", latitude: 59.91, longitude: 10.75 },
        ],
      }),
    );
    await makeSky(page);
    const places = await onSky(page, (sky) => sky.search("  Lis "));
    expect(places).toEqual([
      { name: `${markup}, Portugal`, latitude: 38.72, longitude: -9.13 },
      { name: "Oslo, Oslo, Norway", latitude: 59.91, longitude: 10.75 },
    ]);
    expect(asked.map((url) => url.pathname + url.search)).toEqual([
      "/v1/search?count=5&language=en&format=json&name=Lis",
    ]);
    expect(await page.title()).not.toBe("owned");
  });

  test("gives nothing for short text, failures and slow or broken answers", async ({ page }) => {
    let next: Fixture = fulfil(500, {});
    const asked = await routeSearch(page, (route, url) => next(route, url));
    await makeSky(page);
    expect(await onSky(page, (sky) => sky.search("a"))).toEqual([]);
    expect(asked).toHaveLength(0);
    expect(await onSky(page, (sky) => sky.search("Lisbon"))).toEqual([]);
    next = fulfil(200, "not json");
    expect(await onSky(page, (sky) => sky.search("Lisbon"))).toEqual([]);
    next = fulfil(200, { results: [{ name: "Slow", latitude: 1, longitude: 2 }] }, 400);
    expect(await onSky(page, (sky) => sky.search("Slow"))).toEqual([
      { name: "Slow", latitude: 1, longitude: 2 },
    ]);
  });
});

test.describe("media awareness inside a stand-in Host", () => {
  test("readings flow from the Host's media event", async ({ page }) => {
    await page.addInitScript(() => {
      const listeners: Record<string, ((payload: unknown) => void)[]> = {};
      Object.assign(globalThis, {
        __purrloftHost: {
          invoke: async (command: string) => (command === "load_store" ? "{}" : null),
          listen: async (event: string, callback: (payload: unknown) => void) => {
            (listeners[event] ??= []).push(callback);
          },
        },
        hostEmit: (event: string, payload: unknown) =>
          listeners[event]?.forEach((callback) => callback(payload)),
      });
    });
    await page.reload();
    const seen = await page.evaluate(async (origin) => {
      type Media = {
        start(): Promise<void>;
        onChange(f: () => void): void;
        playing: string;
        track: string | null;
      };
      const { media } = (await import(`${origin}/shared/media.ts`)) as { media: Media };
      const emit = (globalThis as unknown as { hostEmit(e: string, p: unknown): void }).hostEmit;
      const changes: string[] = [];
      media.onChange(() => changes.push(media.playing));
      const before = media.playing;
      await media.start();
      emit("media", { playing: "music", track: "Song · Band" });
      const afterOne = [media.playing, media.track];
      emit("media", { playing: "music", track: "Song · Band" });
      const afterTwo = [media.playing, media.track];
      emit("media", { playing: "nothing", track: null });
      return { before, afterOne, afterTwo, end: [media.playing, media.track], changes };
    }, devOrigin);
    expect(seen).toEqual({
      before: "nothing",
      afterOne: ["nothing", "Song · Band"],
      afterTwo: ["music", "Song · Band"],
      end: ["nothing", null],
      changes: ["music", "nothing"],
    });
  });
});
