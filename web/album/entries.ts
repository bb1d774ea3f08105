// The album's stored pages ("album.v1") as the book reads them: every field checked, a bad
// value replaced by its default, a malformed entry dropped.
import { sanitizeOutfit, type Outfit } from "../shared/outfits";
import { field, isRecord } from "../shared/wallet/stored";

export const albumKey = "album.v1";

export interface AlbumEntry {
  id: string;
  key: string;
  /** Seconds since the epoch. */
  date: number;
  /** The birth of the cat whose chapter holds the page. */
  catBirth: number;
  name: string;
  breed: string;
  age: number;
  title: string;
  note: string;
  died: boolean;
  photos: string[];
  captions: string[];
  outfit: Outfit | null;
}

const finite = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
const text = (value: unknown): string => (typeof value === "string" ? value : "");
const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((v) => typeof v === "string") : [];

/** One stored entry, or null when it has no date or no chapter to belong to. */
export function readEntry(value: unknown): AlbumEntry | null {
  if (!isRecord(value)) return null;
  const get = (key: string): unknown => field(value, key);
  const date = finite(get("date"));
  const catBirth = finite(get("catBirth"));
  if (date === null || catBirth === null) return null;
  const photos = texts(get("photos")).slice(0, 2);
  const captions = texts(get("captions"));
  const outfit = get("outfit");
  return {
    id: text(get("id")),
    key: text(get("key")),
    date,
    catBirth,
    name: text(get("name")),
    breed: text(get("breed")),
    age: finite(get("age")) ?? Math.max(0, date - catBirth),
    title: text(get("title")),
    note: text(get("note")),
    died: get("died") === true,
    photos,
    captions: photos.map((_, i) => captions[i] ?? ""),
    outfit: isRecord(outfit) ? sanitizeOutfit(outfit) : null,
  };
}

/** The stored list in date order; anything but a list reads as empty. */
export function readEntries(value: unknown): AlbumEntry[] {
  if (!Array.isArray(value)) return [];
  const entries: AlbumEntry[] = [];
  for (const item of value) {
    const entry = readEntry(item);
    if (entry) entries.push(entry);
  }
  return entries.sort((a, b) => a.date - b.date);
}
