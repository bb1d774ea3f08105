// When the closet opens and when each piece turns up, from the seconds spent together.
import { isSeasonalPiece, starterPieces, unlockOrder, type OutfitId } from "./catalogue";

export const opensAfter = 5 * 3600;
export const newPieceEvery = 2 * 3600;

export function isOpen(t: number): boolean {
  return t >= opensAfter;
}

export function unlockedCount(t: number): number {
  if (!isOpen(t)) return 0;
  const later = Math.floor((t - opensAfter) / newPieceEvery);
  return Math.min(unlockOrder.length, starterPieces.length + later);
}

export function unlocked(t: number): readonly OutfitId[] {
  return unlockOrder.slice(0, unlockedCount(t));
}

/** Seasonal pieces once collected (and the closet open); weather gear never. */
export function isUnlocked(id: string, t: number, collected: ReadonlySet<string>): boolean {
  if (isSeasonalPiece(id)) return isOpen(t) && collected.has(id);
  const index = (unlockOrder as readonly string[]).indexOf(id);
  return index >= 0 && index < unlockedCount(t);
}

/** Seconds until the piece unlocks (until the closet opens for a starter), at least 0. */
export function timeUntil(id: string, t: number): number {
  const index = Math.max(0, (unlockOrder as readonly string[]).indexOf(id));
  const k = Math.max(0, index - starterPieces.length + 1);
  return Math.max(0, opensAfter + k * newPieceEvery - t);
}

/** "in 2h", "in 5 min". */
export function countdown(seconds: number): string {
  if (seconds >= 3600) return `in ${Math.ceil(seconds / 3600)}h`;
  return `in ${Math.max(1, Math.ceil(seconds / 60))} min`;
}
