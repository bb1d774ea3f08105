import { describe, expect, it } from "vitest";
import { systemTimers } from "../clock";
import endpoints from "./endpoints.json";
import { weatherOrigins } from "./endpoints";
import { FakeFetch, json, weatherAnswer, type Answer } from "./fakeFetch";
import { forecastUrl, requestWeather } from "./forecast";
import { searchPlaces, toPlace } from "./places";

describe("service addresses", () => {
  it("lists every address of the shared file as a bare https origin, for the Host's policy too", () => {
    expect(weatherOrigins).toEqual(Object.values(endpoints));
    expect(weatherOrigins).toHaveLength(2);
    for (const origin of weatherOrigins) {
      const url = new URL(origin);
      expect(url.protocol).toBe("https:");
      expect(url.origin).toBe(origin);
    }
  });
});

describe("weather request", () => {
  it("asks for the current code at the place rounded to one decimal", async () => {
    const fake = new FakeFetch().answer(() => weatherAnswer(61));
    const lisbon = { name: "Lisbon", latitude: 38.7223, longitude: -9.1393 };
    expect(await requestWeather(fake.fetch, systemTimers, lisbon)).toBe("rain");
    expect(fake.urls).toEqual([
      `${endpoints.forecast}/v1/forecast?latitude=38.7&longitude=-9.1&current=weather_code`,
    ]);
    expect(forecastUrl({ name: "", latitude: -33.86, longitude: 151.21 })).toContain(
      "latitude=-33.9&longitude=151.2&",
    );
  });

  it.each<[string, Answer]>([
    ["a failure status", () => json({ current: { weather_code: 0 } }, 500)],
    ["a body that is not JSON", () => new Response("<html>busy</html>", { status: 200 })],
    ["no current object", () => json({ hourly: {} })],
    ["a code that is text", () => weatherAnswer("3")],
    ["a null code", () => weatherAnswer(null)],
    ["a JSON null body", () => json(null)],
    ["a network error", () => Promise.reject(new TypeError("Failed to fetch"))],
    [
      "a fetch that throws at once",
      () => {
        throw new TypeError("bad");
      },
    ],
  ])("counts %s as no answer", async (_name, answer) => {
    const fake = new FakeFetch().answer(answer);
    await expect(
      requestWeather(fake.fetch, systemTimers, { name: "x", latitude: 1, longitude: 2 }),
    ).resolves.toBeNull();
  });
});

describe("place search", () => {
  const result = (fields: Record<string, unknown>) => ({
    name: "Lisbon",
    admin1: "Lisbon",
    country: "Portugal",
    latitude: 38.72,
    longitude: -9.13,
    ...fields,
  });

  it("makes no request for fewer than two characters", async () => {
    const fake = new FakeFetch();
    for (const text of ["", "a", "  b  ", "🌧"])
      expect(await searchPlaces(fake.fetch, systemTimers, text)).toEqual([]);
    expect(fake.urls).toEqual([]);
  });

  it("asks for five English results for the trimmed, encoded text", async () => {
    const fake = new FakeFetch().always(() => json({}));
    await searchPlaces(fake.fetch, systemTimers, "  São Paulo & co/x?  ");
    expect(fake.urls).toEqual([
      `${endpoints.geocoding}/v1/search?count=5&language=en&format=json&name=S%C3%A3o%20Paulo%20%26%20co%2Fx%3F`,
    ]);
  });

  it("names each place by town, region and country, leaving out empty parts", async () => {
    const fake = new FakeFetch().answer(() =>
      json({
        results: [
          result({}),
          result({ name: "Porto", admin1: "", country: "Portugal", latitude: 41.15, longitude: -8.61 }),
          result({
            name: "Vaduz",
            admin1: undefined,
            country: "Liechtenstein",
            latitude: 47.14,
            longitude: 9.52,
          }),
          result({ name: "Nowhere", admin1: 7, country: ["x"], latitude: 0, longitude: 0 }),
        ],
      }),
    );
    expect(await searchPlaces(fake.fetch, systemTimers, "anything")).toEqual([
      { name: "Lisbon, Lisbon, Portugal", latitude: 38.72, longitude: -9.13 },
      { name: "Porto, Portugal", latitude: 41.15, longitude: -8.61 },
      { name: "Vaduz, Liechtenstein", latitude: 47.14, longitude: 9.52 },
      { name: "Nowhere", latitude: 0, longitude: 0 },
    ]);
  });

  it("keeps only results with coordinates on the globe and something to call them", async () => {
    const fake = new FakeFetch().answer(() =>
      json({
        results: [
          result({ latitude: "38.7" }),
          result({ latitude: 90.5 }),
          result({ longitude: -180.01 }),
          result({ latitude: undefined }),
          result({ longitude: null }),
          result({ name: "", admin1: " ", country: null }),
          "Lisbon",
          null,
          result({ name: "Edge", admin1: "", country: "", latitude: -90, longitude: 180 }),
        ],
      }),
    );
    expect(await searchPlaces(fake.fetch, systemTimers, "edge")).toEqual([
      { name: "Edge", latitude: -90, longitude: 180 },
    ]);
  });

  it("refuses a coordinate too large to be a number", async () => {
    const body = `{"results":[{"name":"Big","latitude":1e400,"longitude":0},{"name":"Ok","latitude":1,"longitude":0}]}`;
    const fake = new FakeFetch().answer(() => new Response(body));
    expect(await searchPlaces(fake.fetch, systemTimers, "big")).toEqual([
      { name: "Ok", latitude: 1, longitude: 0 },
    ]);
  });

  it("hands names over as the same plain text, markup and all", async () => {
    const name = `<img src=x onerror="alert(1)">`;
    const fake = new FakeFetch().answer(() =>
      json({ results: [result({ name, admin1: "", country: "&amp;" })] }),
    );
    const [place] = await searchPlaces(fake.fetch, systemTimers, "img");
    expect(place?.name).toBe(`${name}, &amp;`);
  });

  it("gives at most five places", async () => {
    const many = Array.from({ length: 9 }, (_, i) => result({ name: `Town ${i}` }));
    const fake = new FakeFetch().answer(() => json({ results: many }));
    const places = await searchPlaces(fake.fetch, systemTimers, "town");
    expect(places.map((place) => place.name.split(",")[0])).toEqual([
      "Town 0",
      "Town 1",
      "Town 2",
      "Town 3",
      "Town 4",
    ]);
  });

  it.each<[string, Answer]>([
    ["a failure status", () => json({ results: [result({})] }, 500)],
    ["a body that is not JSON", () => new Response("not json")],
    ["no results", () => json({ generationtime_ms: 0.3 })],
    ["results that are not a list", () => json({ results: { 0: result({}) } })],
    ["a network error", () => Promise.reject(new TypeError("offline"))],
  ])("gives an empty list for %s", async (_name, answer) => {
    const fake = new FakeFetch().answer(answer);
    expect(await searchPlaces(fake.fetch, systemTimers, "Lisbon")).toEqual([]);
  });
});

describe("place records from elsewhere", () => {
  it.each<[unknown, boolean]>([
    [{ name: "Lisbon", latitude: 38.7, longitude: -9.1 }, true],
    [{ name: "", latitude: 0, longitude: 0 }, true],
    [{ name: 5, latitude: 0, longitude: 0 }, false],
    [{ name: "x", latitude: Number.NaN, longitude: 0 }, false],
    [{ name: "x", latitude: 0, longitude: Infinity }, false],
    [{ name: "x", latitude: 91, longitude: 0 }, false],
    [{ name: "x", latitude: "1", longitude: 0 }, false],
    [null, false],
    [[], false],
  ])("%o is a place: %s", (value, valid) => {
    expect(toPlace(value) !== null).toBe(valid);
  });

  it("keeps only the three fields", () => {
    expect(toPlace({ name: "a", latitude: 1, longitude: 2, extra: "<b>" })).toEqual({
      name: "a",
      latitude: 1,
      longitude: 2,
    });
  });
});
