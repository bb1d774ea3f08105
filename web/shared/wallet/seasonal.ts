// Which seasonal piece a moment gives: the holiday season's, or on one of the cat's anniversaries
// the next party hat (once that day).
import type { OutfitId } from "../outfits";
import { anniversaries } from "./anniversaries";
import { startOfDay } from "./dates";
import { holidays, holidaySeason } from "./holidays";

export const seasonalKeys = {
  /** Sorted ids collected. */
  pieces: "seasonalPieces",
  /** Sorted ids the user has seen in the closet. */
  seen: "seasonalPiecesSeen",
  /** The start of the local day of the last anniversary gift, in milliseconds. */
  anniversary: "seasonalAnniversary",
} as const;

/** The first anniversaries give these, in turn. */
export const partyPieces: readonly OutfitId[] = ["partyHat", "partyHatPink"];

export interface SeasonalGift {
  piece: OutfitId | null;
  /** The anniversary's day to remember, when this moment is one that gives a hat. */
  anniversaryDay: number | null;
}

const nothing: SeasonalGift = { piece: null, anniversaryDay: null };

export function seasonalGift(
  now: Date,
  birth: Date | null,
  collected: ReadonlySet<string>,
  lastAnniversaryDay: number | null,
): SeasonalGift {
  if (birth && anniversaries.isToday(now, birth)) {
    // His day: no holiday piece today, and one hat at most.
    const day = startOfDay(now);
    if (lastAnniversaryDay === day) return nothing;
    const piece = partyPieces.find((id) => !collected.has(id)) ?? null;
    return piece ? { piece, anniversaryDay: day } : nothing;
  }
  const season = holidaySeason(now);
  return season ? { piece: holidays[season].piece, anniversaryDay: null } : nothing;
}
