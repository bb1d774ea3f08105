// The 42 pieces the cat can wear: ids, titles, slots, groups, sway and colour variants.

export const slots = ["head", "face", "neck", "body", "feet"] as const;
export type Slot = (typeof slots)[number];

/** Starter, unlockable, seasonal gift or weather gear (put on automatically, never chosen). */
export type Group = "starter" | "unlockable" | "seasonal" | "weather";

interface PieceRow {
  title: string;
  slot: Slot;
  group: Group;
  /** How far the accessory sway turns the piece; 0 is rigid. */
  sway: number;
}

const row = (title: string, slot: Slot, group: Group, sway = 0): PieceRow => ({ title, slot, group, sway });

// In the order of the wardrobe grid. A variant's slot and sway are its base's, repeated here so that
// the table reads as a whole.
const pieces = {
  bow: row("Bow", "head", "starter", 0.55),
  bellCollar: row("Bell collar", "neck", "starter", 1.4),
  glasses: row("Round glasses", "face", "starter"),
  beanie: row("Beanie", "head", "starter", 0.55),
  scarf: row("Scarf", "neck", "starter"),
  boots: row("Boots", "feet", "starter"),
  partyHat: row("Party hat", "head", "seasonal", 0.55),
  bandana: row("Bandana", "neck", "starter"),
  flowerCrown: row("Flower crown", "head", "unlockable", 0.55),
  bowtie: row("Bow tie", "neck", "unlockable"),
  socks: row("Striped socks", "feet", "starter"),
  topHat: row("Top hat", "head", "unlockable", 0.3),
  sunglasses: row("Sunglasses", "face", "starter"),
  beret: row("Beret", "head", "unlockable", 0.55),
  tagCollar: row("Collar & tag", "neck", "unlockable", 1.4),
  backpack: row("Backpack", "body", "starter"),
  tailBow: row("Tail ribbon", "body", "starter"),
  bowBlue: row("Blue bow", "head", "starter", 0.55),
  beanieGreen: row("Green beanie", "head", "unlockable", 0.55),
  partyHatPink: row("Pink party hat", "head", "seasonal", 0.55),
  beretNavy: row("Navy beret", "head", "unlockable", 0.55),
  glassesPink: row("Pink glasses", "face", "starter"),
  sunglassesBlue: row("Pool shades", "face", "unlockable"),
  sunglassesAmber: row("Amber shades", "face", "unlockable"),
  scarfRed: row("Red scarf", "neck", "unlockable"),
  bandanaBlue: row("Blue bandana", "neck", "unlockable"),
  bellCollarBlue: row("Blue bell collar", "neck", "unlockable", 1.4),
  tailBowBlue: row("Blue tail ribbon", "body", "starter"),
  backpackGreen: row("Green backpack", "body", "unlockable"),
  bootsYellow: row("Wellies", "feet", "starter"),
  socksBlue: row("Blue socks", "feet", "unlockable"),
  witchHat: row("Witch hat", "head", "seasonal", 1),
  santaHat: row("Santa hat", "head", "seasonal", 1),
  bunnyEars: row("Bunny ears", "head", "seasonal", 1),
  heartGlasses: row("Heart glasses", "face", "seasonal"),
  partyCrown: row("Party crown", "head", "seasonal", 0.3),
  carnivalMask: row("Carnival mask", "face", "seasonal"),
  strawHat: row("Straw hat", "head", "seasonal", 0.55),
  // Worn as an extra, beside whatever is on the head.
  headphones: row("Headphones", "head", "weather"),
  raincoat: row("Raincoat", "body", "weather"),
  rainHat: row("Rain hat", "head", "weather", 0.55),
  sleepMask: row("Sleep mask", "face", "weather"),
} satisfies Record<string, PieceRow>;

export type OutfitId = keyof typeof pieces;

const table: Readonly<Record<string, PieceRow | undefined>> = pieces;

export const outfitIds = Object.keys(pieces) as readonly OutfitId[];

export const outfitTitles: Readonly<Record<OutfitId, string>> = Object.fromEntries(
  outfitIds.map((id) => [id, pieces[id].title]),
) as Record<OutfitId, string>;

export function isOutfitId(value: unknown): value is OutfitId {
  return typeof value === "string" && Object.hasOwn(pieces, value);
}

/** Variants are drawn like their base with some colours replaced. */
export const variants: Readonly<Record<string, { base: OutfitId; colours: Record<string, string> }>> = {
  bowBlue: { base: "bow", colours: { "#F07A93": "#6FA8DC", "#C94F6B": "#3E78B0" } },
  beanieGreen: { base: "beanie", colours: { "#E36B5B": "#7FB77E", "#C8503F": "#4F8F55" } },
  partyHatPink: {
    base: "partyHat",
    colours: { "#8FC5F0": "#F7A6B9", "#5E9BD6": "#E0607E", "#F07A93": "#8FC5F0" },
  },
  beretNavy: {
    base: "beret",
    colours: { "#C8434F": "#3B4F7A", "#E35D69": "#5A6F9E", "#9E2F3A": "#2A3757" },
  },
  glassesPink: { base: "glasses", colours: { "#C99A3E": "#E0607E" } },
  sunglassesBlue: {
    base: "sunglasses",
    colours: { "#3A3550": "#5FA8E0", "#1E1B2A": "#2F6FB0", "#15131C": "#F7F4F0" },
  },
  sunglassesAmber: {
    base: "sunglasses",
    colours: { "#3A3550": "#F2B04E", "#1E1B2A": "#C7752A", "#15131C": "#C99A3E" },
  },
  scarfRed: { base: "scarf", colours: { "#5E9BD6": "#D9454F", "#4A86C2": "#B5323E" } },
  bandanaBlue: { base: "bandana", colours: { "#D9454F": "#4F6FD9" } },
  bellCollarBlue: { base: "bellCollar", colours: { "#E04F5F": "#4F8FCB" } },
  tailBowBlue: { base: "tailBow", colours: { "#F07A93": "#6FA8DC", "#D9567A": "#3E78B0" } },
  backpackGreen: {
    base: "backpack",
    colours: { "#7FB8E8": "#9BD08F", "#4F8FCB": "#5E9E5A", "#3E78B0": "#4A8048" },
  },
  bootsYellow: {
    base: "boots",
    colours: { "#A0563B": "#F5C63C", "#7A3E2A": "#D9A41E", "#F2D3B0": "#FFF1C2" },
  },
  socksBlue: { base: "socks", colours: { "#F07A93": "#5E9BD6" } },
};

/** The base piece a variant is drawn as; any other id is its own base. */
export function baseOf(id: string): string {
  return variants[id]?.base ?? id;
}

export type Recolour = (colour: string) => string;

const unchanged: Recolour = (colour) => colour;

// Built once, so that a colour of a piece costs a single lookup while painting. The drawing names
// its colours exactly as the maps do.
const recolourers: ReadonlyMap<string, Recolour> = new Map(
  Object.entries(variants).map(([id, { colours }]) => {
    const map = new Map(Object.entries(colours));
    return [id, (colour: string) => map.get(colour) ?? colour] as const;
  }),
);

/** Maps a colour of the base drawing to the piece's own; unchanged for base pieces and for none. */
export function recolour(id: string | null | undefined): Recolour {
  return (id && recolourers.get(id)) || unchanged;
}

/** The slot of the piece's base; anything not listed under another slot counts as feet. */
export function slotOf(id: string): Slot {
  return table[baseOf(id)]?.slot ?? "feet";
}

/** By the base; 0 (rigid) for an unknown id. */
export function swayFactor(id: string): number {
  return table[baseOf(id)]?.sway ?? 0;
}

export function groupOf(id: string): Group | null {
  return table[id]?.group ?? null;
}

export function isWeatherPiece(id: string): boolean {
  return groupOf(id) === "weather";
}

export function isSeasonalPiece(id: string): boolean {
  return groupOf(id) === "seasonal";
}

/** Available from the day the closet opens: three of everything. */
export const starterPieces: readonly OutfitId[] = [
  "bow",
  "beanie",
  "bowBlue",
  "glasses",
  "sunglasses",
  "glassesPink",
  "bellCollar",
  "scarf",
  "bandana",
  "backpack",
  "tailBow",
  "tailBowBlue",
  "boots",
  "socks",
  "bootsYellow",
];

/** The starters, then the other unlockable pieces in catalogue order: one every two hours. */
export const unlockOrder: readonly OutfitId[] = [
  ...starterPieces,
  ...outfitIds.filter((id) => pieces[id].group === "unlockable"),
];

/** Holiday gifts and the two anniversary party hats, in catalogue order. */
export const seasonalPieces: readonly OutfitId[] = outfitIds.filter((id) => pieces[id].group === "seasonal");

export const weatherPieces: readonly OutfitId[] = outfitIds.filter((id) => pieces[id].group === "weather");

/** What the wardrobe offers: every piece but the weather gear, in catalogue order. */
export const wardrobePieces: readonly OutfitId[] = outfitIds.filter((id) => pieces[id].group !== "weather");
