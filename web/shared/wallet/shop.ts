// What coins buy and what pays them: the shop's eleven items with their prices and effects, and the
// coin rules of the focus timer, daily care and the album's big days.
import { ownEntry } from "../host";
import type { Room } from "../life/state";

export type ShopSectionId = "food" | "home" | "toys";

export interface ShopSection {
  id: ShopSectionId;
  title: string;
}

export const shopSections: readonly ShopSection[] = [
  { id: "food", title: "Treats" },
  { id: "home", title: "Home" },
  { id: "toys", title: "Toys" },
];

/** Taken off hunger, added to happiness and to health when the meal ends. */
export interface Meal {
  fill: number;
  joy: number;
  health: number;
}

export type PlayKind = "bat" | "hide" | "leap" | "chase";

export interface ShopItem {
  id: string;
  section: ShopSectionId;
  title: string;
  detail: string;
  price: number;
  /** Food only. */
  meal?: Meal;
  /** Home items: the room they are placed in. */
  room?: Room;
  /** Toys only. */
  play?: PlayKind;
}

const meal = (fill: number, joy: number, health: number): Meal => ({ fill, joy, health });

/** In shop order. */
export const shopItems: readonly ShopItem[] = [
  {
    id: "treats",
    section: "food",
    title: "Fish treats",
    detail: "A handful. Not filling, but oh, the joy.",
    price: 3,
    meal: meal(10, 12, 0),
  },
  {
    id: "tuna",
    section: "food",
    title: "Tuna pouch",
    detail: "Fills him up more than his kibble.",
    price: 6,
    meal: meal(55, 8, 0),
  },
  {
    id: "salmon",
    section: "food",
    title: "Salmon dinner",
    detail: "A proper dinner: full, happy and healthy.",
    price: 10,
    meal: meal(80, 15, 6),
  },
  {
    id: "rug",
    section: "home",
    title: "Round rug",
    detail: "Soft and striped, by the bed.",
    price: 25,
    room: "bedroom",
  },
  {
    id: "hangingPlant",
    section: "home",
    title: "Hanging plant",
    detail: "Green, out of reach. Mostly.",
    price: 30,
    room: "bedroom",
  },
  {
    id: "cushion",
    section: "home",
    title: "Floor cushion",
    detail: "Plump and round, on the floor.",
    price: 35,
    room: "bedroom",
  },
  {
    id: "portrait",
    section: "home",
    title: "His portrait",
    detail: "A painting of him, of course.",
    price: 40,
    room: "bedroom",
  },
  {
    id: "yarn",
    section: "toys",
    title: "Yarn ball",
    detail: "He bats it all over the floor.",
    price: 12,
    play: "bat",
  },
  {
    id: "box",
    section: "toys",
    title: "Cardboard box",
    detail: "If he fits, he sits.",
    price: 8,
    play: "hide",
  },
  {
    id: "feather",
    section: "toys",
    title: "Feather wand",
    detail: "He leaps for the feather.",
    price: 15,
    play: "leap",
  },
  {
    id: "laser",
    section: "toys",
    title: "Laser pointer",
    detail: "The red dot. He will catch it one day.",
    price: 20,
    play: "chase",
  },
];

const byId: Readonly<Record<string, ShopItem>> = Object.fromEntries(shopItems.map((item) => [item.id, item]));

/** The item with that id, or null; only the shop's own ids count ("constructor" is none). */
export function shopItem(id: unknown): ShopItem | null {
  return typeof id === "string" ? (ownEntry(byId, id) ?? null) : null;
}

export function isShopId(id: unknown): id is string {
  return shopItem(id) !== null;
}

/** Seconds a toy keeps him busy, by the toy's id or its kind of play. */
export function playSeconds(toyOrKind: string): number {
  const kind = shopItem(toyOrKind)?.play ?? toyOrKind;
  if (kind === "hide") return 45;
  if (kind === "chase") return 7;
  return 6;
}

export const coinRules = {
  /** A finished focus round. */
  pomodoro: 10,
  /** Added on every fourth round. */
  fourthRoundBonus: 15,
  /** Once a day for each kind of care. */
  care: 2,
  /** Each new album page of a big day. */
  milestone: 20,
} as const;

/** The pay for the focus round numbered n. */
export function forRound(n: number): number {
  const fourth = n > 0 && n % 4 === 0;
  return coinRules.pomodoro + (fourth ? coinRules.fourthRoundBonus : 0);
}

/** Album pages of the cat's months and years and of holidays pay a milestone. */
export function isMilestone(pageKey: string): boolean {
  return ["months-", "years-", "holiday-"].some((prefix) => pageKey.startsWith(prefix));
}
