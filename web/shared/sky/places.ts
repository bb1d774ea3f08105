import type { Timers } from "../clock";
import type { Place } from "../prefs";
import { geocodingOrigin } from "./endpoints";
import { getJson, isRecord, type Fetch } from "./http";

export const MAX_PLACES = 5;
const MIN_SEARCH_LENGTH = 2;

function inRange(value: unknown, limit: number): value is number {
  return typeof value === "number" && Number.isFinite(value) && Math.abs(value) <= limit;
}

function text(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

/**
 * A place record from untrusted data (the network, another window, the store): a
 * name as plain text and finite coordinates on the globe, or null.
 */
export function toPlace(value: unknown): Place | null {
  if (!isRecord(value)) return null;
  const { name, latitude, longitude } = value;
  if (typeof name !== "string" || !inRange(latitude, 90) || !inRange(longitude, 180)) return null;
  return { name, latitude, longitude };
}

/** A geocoding result: its town, region and country, leaving out the empty ones. */
function resultToPlace(result: unknown): Place | null {
  if (!isRecord(result)) return null;
  const name = [result.name, result.admin1, result.country].map(text).filter((part) => part !== "");
  // A result with nothing to show could not be told from its neighbours in the list.
  if (name.length === 0) return null;
  return toPlace({ name: name.join(", "), latitude: result.latitude, longitude: result.longitude });
}

export function searchUrl(trimmed: string): string {
  return `${geocodingOrigin}/v1/search?count=${MAX_PLACES}&language=en&format=json&name=${encodeURIComponent(trimmed)}`;
}

/** Up to five places whose names match the text; an empty list for short text or any failure. */
export async function searchPlaces(fetcher: Fetch, timers: Timers, query: string): Promise<Place[]> {
  return (await lookUpPlaces(fetcher, timers, query)) ?? [];
}

/**
 * Up to five places whose names match the text (none for short text), or null when the service
 * could not be asked or gave no answer it could read: a field can then tell "nothing by that name"
 * from "no connection".
 */
export async function lookUpPlaces(fetcher: Fetch, timers: Timers, query: string): Promise<Place[] | null> {
  const trimmed = query.trim();
  if ([...trimmed].length < MIN_SEARCH_LENGTH) return [];
  const body = await getJson(fetcher, searchUrl(trimmed), timers);
  if (!isRecord(body)) return null;
  // The service leaves the list out when nothing matches.
  const results = Array.isArray(body.results) ? body.results : [];
  const places: Place[] = [];
  for (const result of results) {
    const place = resultToPlace(result);
    if (place) places.push(place);
    if (places.length === MAX_PLACES) break;
  }
  return places;
}
