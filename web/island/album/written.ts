// What the album has ever written for the current cat, kept apart from its pages: the pages are
// capped and their oldest dropped, and a dropped page must not be written (and paid) again. Compact:
// fixed moments by key, the daily stories by their latest day, the candid pages by count and date.
import type { AlbumEntry } from "../../shared/album/entries";
import type { JsonValue } from "../../shared/store";
import { field, isRecord } from "../../shared/wallet/stored";
import type { Written } from "./moments";

export const writtenKey = "albumWritten.v1";

/** Looked up across all cats. */
const albumWide: ReadonlySet<string> = new Set(["wardrobe", "wardrobe-full"]);

export interface WrittenRecord {
  /** The cat the record is about. */
  birth: number;
  /** His fixed moments written. */
  keys: string[];
  /** The latest day whose story is written. */
  lifeDay: number;
  candids: number;
  lastCandid: number | null;
  /** Album-wide moments written, for any cat. */
  album: string[];
}

const numbered = (key: string, prefix: string): number | null => {
  if (!key.startsWith(prefix)) return null;
  const n = Number(key.slice(prefix.length));
  return Number.isInteger(n) && n >= 0 ? n : null;
};

const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];
const whole = (value: unknown): number =>
  typeof value === "number" && Number.isFinite(value) && value >= 0 ? Math.floor(value) : 0;

export function readWritten(value: unknown): WrittenRecord | null {
  if (!isRecord(value)) return null;
  const birth = field(value, "birth");
  if (typeof birth !== "number" || !Number.isFinite(birth)) return null;
  const last = field(value, "lastCandid");
  return {
    birth,
    keys: texts(field(value, "keys")),
    lifeDay: whole(field(value, "lifeDay")),
    candids: whole(field(value, "candids")),
    lastCandid: typeof last === "number" && Number.isFinite(last) ? last : null,
    album: texts(field(value, "album")),
  };
}

/** The record of this cat: the stored one and his pages still in the album, together. */
export function writtenFor(
  birth: number,
  stored: WrittenRecord | null,
  entries: readonly AlbumEntry[],
): WrittenRecord {
  const own = stored !== null && stored.birth === birth ? stored : null;
  const record: WrittenRecord = {
    birth,
    keys: [...(own?.keys ?? [])],
    lifeDay: own?.lifeDay ?? 0,
    candids: own?.candids ?? 0,
    lastCandid: own?.lastCandid ?? null,
    // Album-wide moments outlive the cat.
    album: [...(stored?.album ?? [])],
  };
  const moments = entries.map((e) => ({ key: e.key, date: e.date, mine: e.catBirth === birth }));
  return note(record, moments);
}

/** The record with these moments added; `mine` false for another cat's pages (album-wide only). */
export function note(
  record: WrittenRecord,
  moments: readonly { key: string; date: number; mine?: boolean }[],
): WrittenRecord {
  const keys = new Set(record.keys);
  const album = new Set(record.album);
  let { lifeDay, candids, lastCandid } = record;
  for (const { key, date, mine = true } of moments) {
    if (albumWide.has(key)) {
      album.add(key);
      continue;
    }
    if (!mine) continue;
    const day = numbered(key, "life-");
    const candid = numbered(key, "candid-");
    if (day !== null) lifeDay = Math.max(lifeDay, day);
    else if (candid !== null) {
      candids = Math.max(candids, candid + 1);
      lastCandid = Math.max(lastCandid ?? date, date);
    } else keys.add(key);
  }
  return { ...record, keys: [...keys], lifeDay, candids, lastCandid, album: [...album] };
}

export function writtenView(record: WrittenRecord): Written {
  const keys = new Set(record.keys);
  const album = new Set(record.album);
  return {
    has(key) {
      const day = numbered(key, "life-");
      if (day !== null) return day <= record.lifeDay;
      const candid = numbered(key, "candid-");
      if (candid !== null) return candid < record.candids;
      return keys.has(key) || album.has(key);
    },
    hasAny: (prefix) => record.keys.some((key) => key.startsWith(prefix)),
    inAlbum: (key) => album.has(key),
    candids: record.candids,
    lastCandid: record.lastCandid,
  };
}

export function writtenValue(record: WrittenRecord): JsonValue {
  const { lastCandid, ...rest } = record;
  return lastCandid === null ? rest : { ...rest, lastCandid };
}
