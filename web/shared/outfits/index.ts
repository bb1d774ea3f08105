// The outfits: the catalogue of pieces, the outfit record, its operations and the closet schedule.
// The drawing of the pieces is in ./draw; the cat painter wears it.
export {
  baseOf,
  groupOf,
  isOutfitId,
  isSeasonalPiece,
  isWeatherPiece,
  outfitIds,
  outfitTitles,
  recolour,
  seasonalPieces,
  slotOf,
  slots,
  starterPieces,
  swayFactor,
  unlockOrder,
  variants,
  wardrobePieces,
  weatherPieces,
  type Group,
  type OutfitId,
  type Recolour,
  type Slot,
} from "./catalogue";
export { compactOutfit, sanitizeOutfit, type Outfit, type StoredOutfit } from "./record";
export {
  dressForConditions,
  footColour,
  isRainGearWeather,
  isWorn,
  toggleWorn,
  wearingOnly,
  type Conditions,
} from "./ops";
export {
  countdown,
  isOpen,
  isUnlocked,
  newPieceEvery,
  opensAfter,
  timeUntil,
  unlocked,
  unlockedCount,
} from "./schedule";
