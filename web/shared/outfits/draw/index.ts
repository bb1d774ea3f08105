// The drawing of every piece, at the cat painter's hooks.
export { BodyOutfit, OutfitPainter, outfitWardrobe } from "./wardrobe";
export { drawBackpack, drawRaincoat, drawTailBow, raincoatGradient } from "./body";
export { heartPath } from "./pen";
