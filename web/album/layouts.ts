// Which layout a leaf's body takes: by the entry's key, else by its page number, then falling
// back by how many photos it has.
import type { AlbumEntry } from "../shared/album/entries";

export type Layout = "hero" | "heroBelow" | "side" | "pair" | "stamp" | "sticker" | "letter";

const byKey: Readonly<Record<string, Layout>> = {
  arrived: "hero",
  farewell: "hero",
  "wardrobe-full": "hero",
  junior: "pair",
  adult: "pair",
  wardrobe: "pair",
  rain: "side",
  snow: "side",
};

/** Candid pages are keyed "candid" or "candid-" with something that keeps each key unique. */
export const isCandid = (key: string): boolean => key === "candid" || key.startsWith("candid-");

const byPage: readonly Layout[] = ["side", "heroBelow", "pair", "hero", "sticker"];

function chosen(entry: Pick<AlbumEntry, "key">, page: number): Layout {
  const fixed = Object.hasOwn(byKey, entry.key) ? byKey[entry.key] : undefined;
  if (fixed) return fixed;
  if (entry.key.startsWith("days-")) return "stamp";
  return byPage[((page % 5) + 5) % 5] ?? "letter";
}

export function layoutOf(entry: Pick<AlbumEntry, "key" | "photos">, page: number): Layout {
  const layout = chosen(entry, page);
  const photos = entry.photos.length;
  switch (layout) {
    case "pair":
      return photos >= 2 ? "pair" : photos === 1 ? "side" : "letter";
    case "sticker":
      if (isCandid(entry.key)) return "sticker";
      return photos > 0 ? "heroBelow" : "letter";
    case "hero":
    case "heroBelow":
    case "side":
      return photos > 0 ? layout : "letter";
    default:
      return layout;
  }
}

/** The days of a "days-" page, from its key. */
export function stampDays(key: string): number {
  const days = Number.parseInt(key.slice("days-".length), 10);
  return Number.isFinite(days) && days > 0 ? days : 0;
}
