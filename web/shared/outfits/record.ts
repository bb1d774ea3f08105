// The outfit record: one piece id or none per slot, and extras drawn in addition.
import { isOutfitId, slots, type Slot } from "./catalogue";

export interface Outfit {
  head?: string | null;
  face?: string | null;
  neck?: string | null;
  body?: string | null;
  feet?: string | null;
  /** Drawn in addition; only the headphones are ever drawn from it. */
  extras?: readonly string[];
}

/** How an outfit is stored: only the slots that hold a piece. */
export type StoredOutfit = Partial<Record<Slot, string>>;

/** Only the slots that hold a piece, without extras. */
export function compactOutfit(outfit: Outfit): StoredOutfit {
  const stored: StoredOutfit = {};
  for (const slot of slots) {
    const id = outfit[slot];
    if (typeof id === "string" && id !== "") stored[slot] = id;
  }
  return stored;
}

/**
 * A stored value read back: nothing for anything but an object, and in each slot only a known
 * piece id (a known id in the wrong slot stays, and is simply not drawn there).
 */
export function sanitizeOutfit(value: unknown): Outfit {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return {};
  const stored = value as Record<string, unknown>;
  const outfit: Outfit = {};
  for (const slot of slots) {
    const id = Object.hasOwn(stored, slot) ? stored[slot] : undefined;
    if (isOutfitId(id)) outfit[slot] = id;
  }
  return outfit;
}
