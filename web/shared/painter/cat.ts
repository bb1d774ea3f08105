// The two compositions: the whole cat from the side and the head alone.
import type { Coat } from "../coat";
import { outfitWardrobe } from "../outfits/draw/wardrobe";
import { drawBody, drawFrontPaw } from "./body";
import { degrees, type Ctx } from "./draw";
import { paintHead } from "./head";
import type { FaceRecord, Look, Outfit, Pose } from "./types";
import type { Wardrobe } from "./wear";

/** Where the head's centre goes relative to the body origin; `dip` lowers it towards a bowl. */
export function headOffset(sit: number, lying: boolean, dip = 0): [number, number] {
  if (lying) return [15, -1];
  return [14 - 9 * sit + 6 * dip, -9 - 4 * sit + 9 * dip];
}

export interface CatOptions {
  coat: Coat;
  pose: Pose;
  /** The face record without `look` and `outfit`. */
  face: Omit<FaceRecord, "look" | "outfit">;
  look?: Look;
  outfit?: Outfit;
  /** What paints the worn pieces; the outfits' own unless the caller brings another. */
  wardrobe?: Wardrobe;
  /** Where the body-unit origin goes, in canvas pixels. */
  x: number;
  y: number;
  /** Canvas pixels per body unit. */
  scale: number;
  facingRight?: boolean;
  /** 0..1. */
  stretch?: number;
  /** Upward head offset, body units. */
  hop?: number;
  /** Degrees. */
  headTilt?: number;
  headScale?: number;
  /** Signed squash amount. */
  flinch?: number;
}

const HEAD = 30;

export function drawCat(ctx: Ctx, options: CatOptions): void {
  const { coat, pose } = options;
  const facingRight = options.facingRight ?? true;
  const stretch = options.stretch ?? 0;
  const flinch = options.flinch ?? 0;
  const outfit = options.outfit ?? {};
  const wardrobe = options.wardrobe ?? outfitWardrobe;
  ctx.save();
  ctx.translate(options.x, options.y);
  ctx.scale(options.scale, options.scale);
  if (stretch > 0) {
    const line = 26 * 1.07 - 13;
    ctx.translate(0, line);
    ctx.scale(1 - 0.05 * stretch, 1 + 0.12 * stretch);
    ctx.translate(0, -line);
  }
  if (!facingRight) ctx.scale(-1, 1);
  drawBody(ctx, coat, pose, outfit, wardrobe);

  ctx.save();
  const [hx, hy] = headOffset(pose.sit, pose.lying);
  ctx.translate(hx, hy - (options.hop ?? 0));
  ctx.rotate(degrees(options.headTilt ?? 0));
  const headScale = options.headScale ?? 1;
  ctx.scale(headScale, headScale);
  if (flinch !== 0) {
    ctx.translate(0, HEAD / 2);
    ctx.scale(1 + 0.14 * flinch, 1 - 0.16 * flinch);
    ctx.translate(0, -HEAD / 2);
  }
  // The face is never drawn mirrored: markings and highlights keep their side.
  if (!facingRight) ctx.scale(-1, 1);
  ctx.translate(-HEAD / 2, -HEAD / 2);
  paintHead(ctx, HEAD, coat, { ...options.face, look: options.look ?? { x: 0, y: 0 }, outfit }, wardrobe);
  ctx.restore();

  // A grooming or swatting paw passes in front of the face.
  if (!pose.lying) drawFrontPaw(ctx, coat, pose, outfit, wardrobe);
  ctx.restore();
}

/** The head alone, `size` pixels wide, centred on (x, y − hop). */
export function drawCatHead(
  ctx: Ctx,
  coat: Coat,
  face: FaceRecord,
  x: number,
  y: number,
  size: number,
  look: Look = { x: 0, y: 0 },
  flinch = 0,
  hop = 0,
  outfit: Outfit = {},
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  ctx.save();
  ctx.translate(x, y - hop);
  if (flinch !== 0) {
    ctx.translate(0, size / 2);
    ctx.scale(1 + 0.14 * flinch, 1 - 0.16 * flinch);
    ctx.translate(0, -size / 2);
  }
  ctx.translate(-size / 2, -size / 2);
  paintHead(ctx, size, coat, { ...face, look, outfit }, wardrobe);
  ctx.restore();
}
