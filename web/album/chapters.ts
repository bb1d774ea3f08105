// One chapter per cat: rebuilt from the stored pages and the island's status record.
import { isBreed, type BreedId } from "../shared/breeds";
import type { AlbumEntry } from "../shared/album/entries";

export interface Chapter {
  /** Seconds since the epoch; the chapter's identity. */
  birth: number;
  name: string;
  /** When the story ended, or null while it goes on. */
  died: number | null;
  breed: BreedId;
  current: boolean;
  /** This cat's pages in date order. */
  entries: AlbumEntry[];
}

/** What the book takes from the island's status record. */
export interface StatusFacts {
  birth: number | null;
  isDead: boolean;
}

export function readStatusFacts(record: unknown): StatusFacts | null {
  if (typeof record !== "object" || record === null) return null;
  const { birth, isDead } = record as { birth?: unknown; isDead?: unknown };
  return {
    birth: typeof birth === "number" && Number.isFinite(birth) ? birth : null,
    isDead: isDead === true,
  };
}

export interface ChapterFacts {
  entries: readonly AlbumEntry[];
  status: StatusFacts | null;
  /** Seconds since the epoch. */
  now: number;
  petName: string;
  breed: BreedId;
}

function currentBirth({ entries, status, now }: ChapterFacts): number {
  if (status?.birth != null) return status.birth;
  if (entries.length === 0) return now;
  return Math.max(...entries.map((e) => e.catBirth));
}

export function buildChapters(facts: ChapterFacts): Chapter[] {
  const current = currentBirth(facts);
  const byBirth = new Map<number, AlbumEntry[]>([[current, []]]);
  for (const entry of facts.entries) {
    const list = byBirth.get(entry.catBirth);
    if (list) list.push(entry);
    else byBirth.set(entry.catBirth, [entry]);
  }
  const chapters: Chapter[] = [];
  for (const birth of [...byBirth.keys()].sort((a, b) => a - b)) {
    const entries = (byBirth.get(birth) ?? []).slice().sort((a, b) => a.date - b.date);
    const farewell = entries.find((e) => e.died);
    const isCurrent = birth === current;
    // An earlier cat whose story never ended (no farewell page) has no chapter.
    if (!isCurrent && !farewell) continue;
    const last = entries.at(-1);
    let died = farewell ? farewell.date : null;
    if (died === null && isCurrent && facts.status?.isDead) died = facts.now;
    chapters.push({
      birth,
      name: isCurrent ? facts.petName : last?.name || "Him",
      died,
      breed: isCurrent ? facts.breed : isBreed(last?.breed) ? last.breed : facts.breed,
      current: isCurrent,
      entries,
    });
  }
  return chapters;
}

const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const weekdays = ["SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"];
const longMonths = [
  "JANUARY",
  "FEBRUARY",
  "MARCH",
  "APRIL",
  "MAY",
  "JUNE",
  "JULY",
  "AUGUST",
  "SEPTEMBER",
  "OCTOBER",
  "NOVEMBER",
  "DECEMBER",
];

const local = (seconds: number) => new Date(seconds * 1000);

/** "Mar 5". */
export function shortDay(seconds: number): string {
  const d = local(seconds);
  return `${months[d.getMonth()]} ${d.getDate()}`;
}

/** "Mar 5, 2025". */
export function shortDate(seconds: number): string {
  return `${shortDay(seconds)}, ${local(seconds).getFullYear()}`;
}

/** "FRIDAY, MARCH 7": the date line of a leaf. */
export function leafDate(seconds: number): string {
  const d = local(seconds);
  return `${weekdays[d.getDay()]}, ${longMonths[d.getMonth()]} ${d.getDate()}`;
}

/** The dates line under the name on a cover. */
export function coverDates(chapter: Chapter): string {
  if (chapter.died === null) return `since ${shortDate(chapter.birth)}`;
  return `${shortDate(chapter.birth)} – ${shortDate(chapter.died)}`;
}

/** The chapter as the picker lists it. */
export function pickerLabel(chapter: Chapter): string {
  const when = chapter.died === null ? "now" : `${shortDay(chapter.birth)} – ${shortDay(chapter.died)}`;
  return `${chapter.name} · ${when}`;
}

/** The age on a leaf's foot line. */
export function ageLine(ageSeconds: number): string {
  const days = Math.floor(ageSeconds / 86400);
  if (days < 1) return "his first day";
  return days === 1 ? "1 day old" : `${days} days old`;
}

/** Pages of a chapter: the cover, a leaf per entry, the end page. */
export const pageCount = (chapter: Chapter): number => chapter.entries.length + 2;
