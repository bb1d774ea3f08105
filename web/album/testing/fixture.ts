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
