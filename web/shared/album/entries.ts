// The album's pages as the store keeps them, and their reader. The island writes them; the album
// window shows them. A stored value that is not a list reads as no pages; a malformed page is left out.
import { compactOutfit, sanitizeOutfit, type StoredOutfit } from "../outfits";
import { field, isRecord } from "../wallet/stored";

export const albumKeys = {
  entries: "album.v1",
  openedAt: "albumOpenedAt",
  giftBase: "albumGiftBase",
} as const;

/** At most this many pages are kept; the oldest go first. */
export const albumCap = 400;

/** One page of the album. Times are seconds since the epoch. */
export interface AlbumEntry {
  /** The rounded date, the key and up to four random base-36 characters, joined by "-". */
  id: string;
  /** The moment's identity ("arrived", "months-3", "holiday-easter-2026", "life-12" ...). */
  key: string;
  date: number;
  /** The cat's birth: the chapter the page belongs to. */
  catBirth: number;
  name: string;
  breed: string;
  /** `date` − birth, in seconds. */
  age: number;
  title: string;
  note: string;
  /** True on the farewell page only. */
  died: boolean;
  /** Photo file names, 0 to 2. */
  photos: string[];
  /** One text per photo. */
  captions: string[];
  /** What the cat drawn on the page wears. */
  outfit?: StoredOutfit;
}

const text = (value: unknown): string | null => (typeof value === "string" ? value : null);
const time = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];

/** A stored page, or null when it has no key or no date; other malformed fields read as empty. */
export function readEntry(value: unknown): AlbumEntry | null {
  if (!isRecord(value)) return null;
  const key = text(field(value, "key"));
  const date = time(field(value, "date"));
  if (key === null || key === "" || date === null) return null;
  const catBirth = time(field(value, "catBirth")) ?? 0;
  const photos = texts(field(value, "photos")).slice(0, 2);
  const captions = texts(field(value, "captions"));
  const entry: AlbumEntry = {
    id: text(field(value, "id")) ?? `${Math.round(date)}-${key}`,
    key,
    date,
    catBirth,
    name: text(field(value, "name")) ?? "",
    breed: text(field(value, "breed")) ?? "",
    age: time(field(value, "age")) ?? date - catBirth,
    title: text(field(value, "title")) ?? "",
    note: text(field(value, "note")) ?? "",
    died: field(value, "died") === true,
    photos,
    captions: photos.map((_, i) => captions[i] ?? ""),
  };
  const outfit = field(value, "outfit");
  if (outfit !== undefined) entry.outfit = compactOutfit(sanitizeOutfit(outfit));
  return entry;
}

/** The stored pages; anything but a list reads as none. */
export function albumEntries(value: unknown): AlbumEntry[] {
  if (!Array.isArray(value)) return [];
  const entries: AlbumEntry[] = [];
  for (const item of value) {
    const entry = readEntry(item);
    if (entry) entries.push(entry);
  }
  return entries;
}

/** A cat's chapter opens with "arrived" and ends with "farewell": the cap never drops them. */
export function isChapterMark(key: string): boolean {
  return key === "arrived" || key === "farewell";
}

/** Sorted by date; over the cap, the oldest pages go, but never a chapter's first or last page. */
export function capEntries(entries: readonly AlbumEntry[], cap = albumCap): AlbumEntry[] {
  const sorted = [...entries].sort((a, b) => a.date - b.date);
  let excess = sorted.length - cap;
  if (excess <= 0) return sorted;
  return sorted.filter((entry) => {
    if (excess <= 0 || isChapterMark(entry.key)) return true;
    excess--;
    return false;
  });
}
