// The hooks through which worn pieces are painted. The painter fixes where each piece goes and in
// which order; the wardrobe decides what a piece looks like. Every drawing wears the outfits' own
// wardrobe unless its caller hands in another, so no page has to dress the painter first.
import type { Ctx } from "./draw";
import type { Outfit } from "./types";

/** Head-level pieces, painted in the head box (0..S) after the whiskers. */
export interface HeadWear {
  drawNeck(ctx: Ctx, S: number): void;
  drawFace(ctx: Ctx, S: number): void;
  /** Turns the hat by the sway before painting it. */
  drawHead(ctx: Ctx, S: number): void;
  drawExtras(ctx: Ctx, S: number): void;
}

/** Body-level pieces, painted in body units. */
export interface BodyWear {
  readonly raincoat: boolean;
  readonly backpack: boolean;
  raincoatGradient(ctx: Ctx, y0: number, y1: number): CanvasGradient;
  /** A coat of w × h centred on the origin, for a sit amount s. */
  drawRaincoat(ctx: Ctx, w: number, h: number, s: number, buttons: boolean): void;
  /** The bag centred on the origin. */
  drawBackpack(ctx: Ctx): void;
  /** The two straps over the back, seen from behind. */
  drawBackpackStraps(ctx: Ctx): void;
  /** Centred on the origin; nothing when no tail ribbon is worn. */
  drawTailBow(ctx: Ctx): void;
  /** On a leg box of length e and leg width i; nothing when no foot piece is worn. */
  drawFootWear(ctx: Ctx, e: number, i: number): void;
  /** The colour of a bare foot painted as a pill, or the foot piece's colour. */
  footColour(fallback: string): string;
}

export interface Wardrobe {
  head(outfit: Outfit, W: number, sway: number): HeadWear;
  body(outfit: Outfit): BodyWear;
}

const nothing = () => undefined;

/** No body-level piece: bare fur and paws. */
export const bareBody: BodyWear = {
  raincoat: false,
  backpack: false,
  raincoatGradient: (ctx, y0, y1) => ctx.createLinearGradient(0, y0, 0, y1),
  drawRaincoat: nothing,
  drawBackpack: nothing,
  drawBackpackStraps: nothing,
  drawTailBow: nothing,
  drawFootWear: nothing,
  footColour: (fallback) => fallback,
};
