// The candid pages: every few days, a moment caught while the user watches a content cat, worded
// after what he is doing. And what he is doing and where he is, as the album tells it.
import type { Errand, Room } from "../../shared/life/state";
import type { Words } from "./texts";

export type Doing = "asleep" | "eating" | "drinking" | "playing" | "scratching" | "watching" | "lounging";
export type Place = "house" | "garden" | "hearth" | "tv";

export interface CatNow {
  isSleeping: boolean;
  currentErrand: Errand | null;
  inHouse: boolean;
  room: Room;
}

const lounging: ReadonlySet<Errand> = new Set<Errand>([
  "lounge",
  "rest",
  "catShelf",
  "tvTop",
  "fridgeTop",
  "carrierTop",
]);

export function doingOf(cat: CatNow): Doing | null {
  if (cat.isSleeping) return "asleep";
  const errand = cat.currentErrand;
  if (errand === null || lounging.has(errand)) return "lounging";
  switch (errand) {
    case "eat":
      return "eating";
    case "drink":
      return "drinking";
    case "play":
      return "playing";
    case "scratch":
      return "scratching";
    case "window":
      return "watching";
    default:
      return null;
  }
}

export function placeOf(cat: CatNow): Place | null {
  if (cat.inHouse) return "house";
  if (cat.room === "garden") return "garden";
  if (cat.currentErrand === "lounge") return "hearth";
  if (cat.currentErrand === "watchTV") return "tv";
  return null;
}

/** The island must have been open this long before a candid page. */
export const candidAfterOpen = 40;

/** Days between the n-th candid page and the one before it (or birth): 4, 2.5, 3.5, 4.5, 3, repeating. */
export function candidInterval(n: number): number {
  return 2.5 + ((7 * n + 3) % 5) * 0.5;
}

export interface Light {
  rain: boolean;
  sunset: boolean;
  night: boolean;
}

type Variant = (n: string) => Words;
const w =
  (title: string, note: string): Variant =>
  () => ({ title, note });

const watching = {
  rain: [
    (n: string) => ({
      title: "rainy day",
      note: `Rain again. ${n} kept watch all morning, in case it tried anything.`,
    }),
    w("raindrops", "He counts the raindrops. He loses count. He starts again."),
  ],
  sunset: [
    (n: string) => ({ title: "sunset", note: `${n} never misses a sunset. We watched this one together.` }),
    w("golden hour", "The whole room went gold, and he sat very still so it would stay."),
  ],
  night: [
    w("night watch", "He was up late watching the street. Someone has to, apparently."),
    (n: string) => ({
      title: "stargazing",
      note: `${n} and the moon, having a staring contest. I think the moon won.`,
    }),
  ],
  otherwise: [
    (n: string) => ({
      title: "bird watch",
      note: `A bird landed on the sill today. ${n} chattered at it for ten whole minutes.`,
    }),
    w("window seat", "His window, his street, his whole little kingdom."),
  ],
};

const others: Partial<Record<Doing, Variant[]>> = {
  playing: [
    w("the ball", "His ball rolled under the bed, and he had to be very brave to get it back."),
    w("zoomies", "Three laps of the room at full speed, for no reason at all. I laughed so much."),
  ],
  scratching: [
    w("claws", "He used the scratching post, not the sofa! I'm writing it down so I remember."),
    w("stretch", "A big scratch and a bigger stretch."),
  ],
  drinking: [w("sip sip", "Tiny laps of water. He gets more on his chin than in his mouth.")],
  lounging: [
    (n) => ({
      title: "doing nothing",
      note: `${n}, doing absolutely nothing, beautifully. I could watch him for hours.`,
    }),
    w("loaf", "Paws tucked in. A perfect loaf."),
  ],
  asleep: [
    w(
      "sweet dreams",
      "Asleep with his nose under his tail. Dreaming of something, by the way his whiskers twitch.",
    ),
  ],
};

function variants(doing: Doing, light: Light): Variant[] {
  if (doing !== "watching") return others[doing] ?? [];
  if (light.rain) return watching.rain;
  if (light.sunset) return watching.sunset;
  if (light.night) return watching.night;
  return watching.otherwise;
}

/** The words of the n-th candid page, or null when what he does makes none (eating). */
export function candidWords(doing: Doing, n: number, light: Light, name: string): Words | null {
  const list = variants(doing, light);
  const variant = list[n % Math.max(1, list.length)];
  return variant ? variant(name) : null;
}
