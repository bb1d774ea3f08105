// What the album has to say now: the moments due, each with its key, date and words, in the order
// the pages are written. A pure function of the context the writer gathers.
import type { Outfit } from "../../shared/outfits";
import { outfitTitles, slotOf, unlockOrder, type OutfitId } from "../../shared/outfits";
import { anniversaries, holidayIds, holidays, isHolidayDay } from "../../shared/wallet";
import { lifeAnecdotes } from "./anecdotes";
import { candidAfterOpen, candidInterval, candidWords, type Doing, type Light, type Place } from "./candid";
import { anniversaryWords, fixedWords, holidayWords, type Words } from "./texts";

export interface Moment {
  key: string;
  /** Seconds since the epoch. */
  date: number;
  title: string;
  note: string;
  outfit?: Outfit;
  died?: boolean;
}

/** What has been written for this cat, and in the whole album. */
export interface Written {
  /** This cat has had the page. */
  has(key: string): boolean;
  /** This cat has had a page whose key begins so. */
  hasAny(prefix: string): boolean;
  /** Some cat of the album has had the page. */
  inAlbum(key: string): boolean;
  /** How many candid pages this cat has had, and the date of the latest. */
  readonly candids: number;
  readonly lastCandid: number | null;
}

export interface MomentContext extends Light {
  name: string;
  birth: number;
  now: number;
  /** Seconds a kitten stays a kitten. */
  kittenLength: number;
  dead: boolean;
  /** His age as the farewell tells it. */
  ageText: string;
  snow: boolean;
  /** The closet's unlocked pieces, in unlock order. */
  unlocked: readonly string[];
  /** How many pieces were unlocked when the album first wrote. */
  giftBase: number;
  written: Written;
  /** Seconds since the island opened fully; 0 while it is not. */
  openFor: number;
  /** He has no need. */
  content: boolean;
  /** Only known while he is here and the island is open. */
  doing: Doing | null;
  place: Place | null;
}

const day = 86_400;

function moment(key: string, date: number, words: Words, outfit?: Outfit): Moment {
  return outfit ? { key, date, ...words, outfit } : { key, date, ...words };
}

const wearing = (id: string): Outfit => ({ [slotOf(id)]: id });

/** "3 days", "1 hour", "12 minutes" (at least one minute). */
export function ageText(seconds: number): string {
  const unit = (count: number, one: string) => `${count} ${one}${count === 1 ? "" : "s"}`;
  if (seconds >= day) return unit(Math.floor(seconds / day), "day");
  if (seconds >= 3600) return unit(Math.floor(seconds / 3600), "hour");
  return unit(Math.max(1, Math.floor(seconds / 60)), "minute");
}

function growingUp(c: MomentContext): Moment[] {
  const out: Moment[] = [];
  const { birth, now, name, written } = c;
  const junior = birth + c.kittenLength;
  const adult = birth + 3 * c.kittenLength;
  if (now >= junior && !written.has("junior")) out.push(moment("junior", junior, fixedWords.junior(name)));
  if (now >= adult && !written.has("adult")) out.push(moment("adult", adult, fixedWords.adult()));
  for (const days of [7, 100] as const) {
    const key = `days-${days}` as const;
    const date = birth + days * day;
    if (now >= date && !written.has(key)) out.push(moment(key, date, fixedWords[key]()));
  }
  return out;
}

function anniversaryMoments(c: MomentContext): Moment[] {
  const out: Moment[] = [];
  const reached = anniversaries.reached(new Date(c.birth * 1000), new Date(c.now * 1000));
  for (const { months, date } of reached) {
    const key = months < 12 ? `months-${months}` : `years-${months / 12}`;
    if (c.written.has(key)) continue;
    // Older albums counted the first month and year in days.
    if (key === "months-1" && c.written.has("days-30")) continue;
    if (key === "years-1" && c.written.has("days-365")) continue;
    out.push(moment(key, date.getTime() / 1000, anniversaryWords(months, c.name), { head: "partyHat" }));
  }
  return out;
}

function holidayMoments(c: MomentContext): Moment[] {
  const out: Moment[] = [];
  const today = new Date(c.now * 1000);
  for (const id of holidayIds) {
    if (id === "birthday" || !isHolidayDay(id, today)) continue;
    // New Year's Eve belongs to the year it welcomes.
    const year = today.getFullYear() + (id === "newYear" && today.getMonth() === 11 ? 1 : 0);
    const key = `holiday-${id}-${year}`;
    if (c.written.has(key)) continue;
    const words = holidayWords[id];
    const first = !c.written.hasAny(`holiday-${id}-`);
    out.push(moment(key, c.now, first ? words.first(c.name) : words.again, wearing(holidays[id].piece)));
  }
  return out;
}

function placeMoment(c: MomentContext): Moment | null {
  const n = c.name;
  const found = (key: string, title: string, note: string) =>
    c.written.has(key) ? null : moment(key, c.now, { title, note });
  switch (c.place) {
    case "garden":
      return found(
        "place-garden",
        "out in the garden",
        `${n}'s first afternoon in the garden! He sniffed every blade of grass, chased a leaf all the way to the fence, and came back in with a twig in his fur.`,
      );
    case "house":
      if (c.snow) {
        return found(
          "place-house-snow",
          "snowed in",
          `It snowed, and ${n} went straight into his little house in the garden. Only his face in the door, watching the flakes come down. Very cosy, very serious.`,
        );
      }
      if (c.rain) {
        return found(
          "place-house-rain",
          "under his roof",
          `Rain in the garden, and ${n} ran for his little house. He sat in the door like a tiny shopkeeper, watching it pour.`,
        );
      }
      return null;
    case "hearth":
      return found(
        "place-hearth",
        "by the fire",
        c.sunset || c.night
          ? `${n} fell asleep by the fireplace tonight, paws tucked in, glowing orange on one side. I didn't have the heart to move him.`
          : `Found ${n} on the rug by the fire, eyes half shut, purring at the flames. He's decided that's his spot now.`,
      );
    case "tv":
      return found(
        "place-tv",
        "cat TV",
        `Caught ${n} watching TV. A bird show. He tried to catch one through the screen, then sat back down like nothing happened.`,
      );
    default:
      return null;
  }
}

function wardrobeMoments(c: MomentContext): Moment[] {
  const out: Moment[] = [];
  const first = c.unlocked[0];
  if (c.giftBase === 0 && first !== undefined && !c.written.inAlbum("wardrobe")) {
    const title = outfitTitles[first as OutfitId] ?? first;
    out.push(moment("wardrobe", c.now, fixedWords.wardrobe(title), wearing(first)));
  }
  const all = unlockOrder.length;
  if (c.giftBase < all && c.unlocked.length >= all && !c.written.inAlbum("wardrobe-full")) {
    out.push(
      moment("wardrobe-full", c.now, fixedWords["wardrobe-full"](), { head: "topHat", neck: "bowtie" }),
    );
  }
  return out;
}

function candidMoment(c: MomentContext): Moment | null {
  if (c.openFor < candidAfterOpen || !c.content || c.doing === null) return null;
  const n = c.written.candids;
  const since = c.written.lastCandid ?? c.birth;
  if (c.now - since <= candidInterval(n) * day) return null;
  const key = `candid-${n}`;
  if (c.written.has(key)) return null;
  const words = candidWords(c.doing, n, c, c.name);
  return words ? moment(key, c.now, words) : null;
}

/** The moments due now, in the order they are written; none that this cat (or album) has had. */
export function albumMoments(c: MomentContext): Moment[] {
  const out: Moment[] = [];
  if (!c.written.has("arrived")) out.push(moment("arrived", c.birth, fixedWords.arrived(c.name)));
  if (c.dead) {
    if (!c.written.has("farewell")) {
      out.push({ ...moment("farewell", c.now, fixedWords.farewell(c.name, c.ageText)), died: true });
    }
    return out;
  }
  out.push(...growingUp(c), ...anniversaryMoments(c), ...holidayMoments(c));
  if (c.rain && !c.written.has("rain")) out.push(moment("rain", c.now, fixedWords.rain()));
  if (c.snow && !c.written.has("snow")) out.push(moment("snow", c.now, fixedWords.snow()));
  const place = placeMoment(c);
  if (place) out.push(place);
  out.push(...wardrobeMoments(c));
  out.push(...lifeAnecdotes({ name: c.name, birth: c.birth, now: c.now, has: (key) => c.written.has(key) }));
  const candid = candidMoment(c);
  if (candid) out.push(candid);
  return out;
}
