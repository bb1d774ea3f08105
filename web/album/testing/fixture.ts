// Stored album pages as the island writes them, for the book's tests.
const day = 86400;

export interface StoredEntry {
  id: string;
  key: string;
  date: number;
  catBirth: number;
  name: string;
  breed: string;
  age: number;
  title: string;
  note: string;
  died?: boolean;
  photos: string[];
  captions: string[];
  outfit?: Record<string, string>;
}

/** One stored page of the cat born at `birth`, `days` after his birth. */
export function storedEntry(
  birth: number,
  key: string,
  days: number,
  more: Partial<StoredEntry> = {},
): StoredEntry {
  const date = birth + days * day;
  return {
    id: `${Math.round(date)}-${key}-a1`,
    key,
    date,
    catBirth: birth,
    name: "Zibbo",
    breed: "orange",
    age: date - birth,
    title: key,
    note: `A note for ${key}.`,
    photos: [],
    captions: [],
    ...more,
  };
}

const keys = [
  "arrived",
  "days-7",
  "candid-1",
  "life-3",
  "junior",
  "rain",
  "place-tv",
  "months-1",
  "holiday-easter-2025",
];

/** A full album of `count` pages for the cat born at `birth`, most with a photo or two (named by page). */
export function fullAlbum(birth: number, count: number): StoredEntry[] {
  const entries: StoredEntry[] = [];
  for (let i = 0; i < count; i++) {
    const key = i === 0 ? "arrived" : `${keys[i % keys.length] ?? "life"}-${i}`;
    const photos = key.startsWith("days-")
      ? []
      : i % 4 === 0
        ? [`${1000 + i}-a.jpg`, `${1000 + i}-b.jpg`]
        : [`${1000 + i}-a.jpg`];
    entries.push(
      storedEntry(birth, key, i * 0.5, {
        title: `page ${i + 1}`,
        note: `Day ${i}: he sat by the window and watched the rain, then slept on my jumper all afternoon.`,
        photos,
        captions: photos.map((_, p) => (p === 0 ? "then" : "now")),
      }),
    );
  }
  return entries;
}

/** An 8 × 8 blue JPEG, as the Host answers `album_photo`. */
export const bluePhoto =
  "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAARCAAIAAgDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAb/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFQEBAQAAAAAAAAAAAAAAAAAABgf/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCSAUkZf//Z";
