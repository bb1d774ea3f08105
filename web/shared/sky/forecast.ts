import type { Timers } from "../clock";
import type { Place } from "../prefs";
import { forecastOrigin } from "./endpoints";
import { getJson, isRecord, type Fetch } from "./http";
import { weatherKindOf, type WeatherKind } from "./look";

/** One decimal place, about 11 km: enough for the weather, and no more of the user's whereabouts. */
export function roundCoordinate(degrees: number): number {
  return Math.round(degrees * 10) / 10;
}

export function forecastUrl(place: Place): string {
  const query = new URLSearchParams({
    latitude: String(roundCoordinate(place.latitude)),
    longitude: String(roundCoordinate(place.longitude)),
    current: "weather_code",
  });
  return `${forecastOrigin}/v1/forecast?${query.toString()}`;
}

/** The current weather at the place, or null when the service could not tell. */
export async function requestWeather(
  fetcher: Fetch,
  timers: Timers,
  place: Place,
): Promise<WeatherKind | null> {
  const body = await getJson(fetcher, forecastUrl(place), timers);
  const current = isRecord(body) ? body.current : undefined;
  const code = isRecord(current) ? current.weather_code : undefined;
  return typeof code === "number" && Number.isFinite(code) ? weatherKindOf(code) : null;
}
