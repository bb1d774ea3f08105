/** A CSS colour text, "#RRGGBB" for every coat colour. */
export type Colour = string;

export type Pattern =
  | { readonly kind: "solid" }
  | { readonly kind: "tabby"; readonly color: Colour }
  | { readonly kind: "tuxedo"; readonly color: Colour }
  | { readonly kind: "points"; readonly color: Colour }
  | { readonly kind: "calico"; readonly orange: Colour; readonly black: Colour };

export type EarShape = "pointed" | "tall" | "small" | "folded";
export type Build = "regular" | "chonky" | "slim";

/** The colours and shape switches every picture of the cat is drawn from. */
export interface Coat {
  readonly furTop: Colour;
  readonly furBottom: Colour;
  readonly cream: Colour;
  readonly belly: Colour;
  readonly legs: Colour;
  readonly paws: Colour;
  /** Base colour first, tip colour second; null takes the fur colours. */
  readonly tail: readonly [Colour, Colour] | null;
  readonly earInner: Colour;
  readonly nose: Colour;
  readonly lines: Colour;
  readonly mouth: Colour;
  readonly whisker: Colour;
  /** Null paints a solid dark eye. */
  readonly iris: Colour | null;
  readonly pattern: Pattern;
  readonly ears: EarShape;
  readonly build: Build;
  readonly fluffy: boolean;
  readonly earTufts: boolean;
  readonly whiteMuzzle: boolean;
}

export type CoatFields = Partial<Coat> & Pick<Coat, "furTop" | "furBottom">;

const coatDefaults: Omit<Coat, "furTop" | "furBottom"> = {
  cream: "#FFE6C2",
  belly: "#FFE6C2",
  legs: "#E39455",
  paws: "#FFE6C2",
  tail: null,
  earInner: "#F4A7B4",
  nose: "#F28AA0",
  lines: "#2C2622",
  mouth: "#2C2622",
  whisker: "#2C2622",
  iris: null,
  pattern: { kind: "solid" },
  ears: "pointed",
  build: "regular",
  fluffy: false,
  earTufts: false,
  whiteMuzzle: false,
};

/** Lays a breed's own fields over the defaults (shallow: a pattern replaces the whole pattern). */
export function makeCoat(fields: CoatFields): Coat {
  const coat = { ...coatDefaults, ...fields };
  Object.freeze(coat.pattern);
  if (coat.tail) Object.freeze(coat.tail);
  return Object.freeze(coat);
}

export function tailColors(coat: Coat): readonly [Colour, Colour] {
  return coat.tail ?? [coat.furTop, coat.furBottom];
}

/** Drawing units added, in multiples, to body widths and positions. */
export function buildOffset(coat: Coat): number {
  return coat.build === "chonky" ? 1 : coat.build === "slim" ? -0.5 : 0;
}

/** Fraction of the head size added to the head's half-width and the ear positions. */
export function headWidthOffset(coat: Coat): number {
  return coat.build === "chonky" ? 0.025 : coat.build === "slim" ? -0.02 : 0;
}

export function legWidth(coat: Coat): number {
  return coat.build === "chonky" ? 4.6 : 4;
}

/** Tail thickness of the island cat; the curled tail is stroked one unit thinner. */
export function tailThickness(coat: Coat): number {
  return coat.fluffy ? 7.5 : 5;
}

/** Tail stroke width of the desktop figure and of the cat seen from behind. */
export function figureTailWidth(coat: Coat): number {
  return coat.fluffy ? 6.5 : 4.5;
}

export function cheekReach(coat: Coat): number {
  return coat.fluffy ? 1.7 : 1;
}

/** Dark whiskers are faint on light fur; any other whisker colour must read on dark fur. */
export function whiskerAlphas(coat: Coat): { middle: number; outer: number } {
  return coat.whisker === "#2C2622" ? { middle: 0.4, outer: 0.3 } : { middle: 0.75, outer: 0.55 };
}

/** The fill of an outer ear; null means the head's fur gradient. `side` is −1 for screen left. */
export function earShade(coat: Coat, side: -1 | 1): Colour | null {
  const p = coat.pattern;
  if (p.kind === "points") return p.color;
  if (p.kind === "calico") return side < 0 ? p.black : p.orange;
  return null;
}

export function earTuftColour(coat: Coat): Colour {
  return coat.pattern.kind === "tabby" ? coat.pattern.color : coat.furBottom;
}

/** Feet of the lying, walking and back-view cat: paws the colour of the muzzle read as legs. */
export function lyingFootColour(coat: Coat): Colour {
  return coat.paws === coat.cream ? coat.legs : coat.paws;
}

/** "#RRGGBB" to "rgba(R,G,B,alpha)"; anything else gives black channels. */
export function hexToRgba(colour: string, alpha = 1): string {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(colour);
  const [r, g, b] = match ? match.slice(1).map((hex) => parseInt(hex, 16)) : [0, 0, 0];
  return `rgba(${r},${g},${b},${alpha})`;
}
