// The worn pieces as the cat painter asks for them: head-level pieces in head units, body-level
// pieces in body units. The cat painter wears it unless its caller hands in another wardrobe.
import type { Ctx } from "../../painter/draw";
import type { BodyWear, HeadWear, Wardrobe } from "../../painter/wear";
import { baseOf, recolour, swayFactor, type Recolour } from "../catalogue";
import { footColour } from "../ops";
import type { Outfit } from "../record";
import * as body from "./body";
import { extraPieces } from "./extras";
import { facePieces } from "./face";
import { footPieces } from "./feet";
import { headPieces } from "./head";
import { neckPieces } from "./neck";
import type { PieceDrawing } from "./pen";

/** Draws the head-level pieces of an outfit; each operation takes the canvas in head-box pixels. */
export class OutfitPainter implements HeadWear {
  constructor(
    readonly outfit: Outfit,
    /** The head width offset. */
    readonly W: number,
    /** The accessory sway angle, radians. */
    readonly sway: number,
  ) {}

  /** Draws the piece when the table has a drawing for its base; anything else draws nothing. */
  private piece(ctx: Ctx, S: number, table: ReadonlyMap<string, PieceDrawing>, id: unknown): void {
    if (typeof id !== "string") return;
    const draw = table.get(baseOf(id));
    if (!draw) return;
    ctx.save();
    ctx.scale(S, S);
    draw({ ctx, W: this.W, c: recolour(id), swing: this.swingOf(id) });
    ctx.restore();
  }

  /** The sway angle as it turns this piece. */
  private swingOf(id: string | null | undefined): number {
    return typeof id === "string" ? this.sway * swayFactor(id) : 0;
  }

  drawNeck(ctx: Ctx, S: number): void {
    this.piece(ctx, S, neckPieces, this.outfit.neck);
  }

  drawFace(ctx: Ctx, S: number): void {
    this.piece(ctx, S, facePieces, this.outfit.face);
  }

  /** The hat, turned by the sway about the head point (0.5, 0.3). */
  drawHead(ctx: Ctx, S: number): void {
    ctx.save();
    ctx.translate(0.5 * S, 0.3 * S);
    ctx.rotate(this.swingOf(this.outfit.head));
    ctx.translate(-0.5 * S, -0.3 * S);
    this.drawHat(ctx, S);
    ctx.restore();
  }

  /** The hat as it sits when still. */
  drawHat(ctx: Ctx, S: number): void {
    this.piece(ctx, S, headPieces, this.outfit.head);
  }

  drawExtras(ctx: Ctx, S: number): void {
    for (const id of this.outfit.extras ?? []) this.piece(ctx, S, extraPieces, id);
  }
}

/** The body-level pieces of an outfit: the raincoat or backpack, the tail ribbon, the foot wear. */
export class BodyOutfit implements BodyWear {
  readonly raincoat: boolean;
  readonly backpack: boolean;
  private readonly bodyColours: Recolour;
  private readonly tailBow: boolean;
  private readonly feet: string | null;

  constructor(outfit: Outfit) {
    const bodyPiece = typeof outfit.body === "string" ? outfit.body : "";
    const base = baseOf(bodyPiece);
    this.raincoat = base === "raincoat";
    this.backpack = base === "backpack";
    this.tailBow = base === "tailBow";
    this.bodyColours = recolour(bodyPiece);
    this.feet = typeof outfit.feet === "string" ? outfit.feet : null;
  }

  raincoatGradient(ctx: Ctx, y0: number, y1: number): CanvasGradient {
    return body.raincoatGradient(ctx, y0, y1);
  }

  drawRaincoat(ctx: Ctx, w: number, h: number, s: number, buttons: boolean): void {
    if (this.raincoat) body.drawRaincoat(ctx, w, h, s, buttons);
  }

  drawBackpack(ctx: Ctx): void {
    if (this.backpack) body.drawBackpack(ctx, this.bodyColours);
  }

  drawBackpackStraps(ctx: Ctx): void {
    if (this.backpack) body.drawBackpackStraps(ctx, this.bodyColours);
  }

  drawTailBow(ctx: Ctx): void {
    if (this.tailBow) body.drawTailBow(ctx, this.bodyColours);
  }

  drawFootWear(ctx: Ctx, e: number, i: number): void {
    if (this.feet === null) return;
    footPieces.get(baseOf(this.feet))?.(ctx, e, i, recolour(this.feet));
  }

  footColour(fallback: string): string {
    return footColour(this.feet, fallback);
  }
}

export const outfitWardrobe: Wardrobe = {
  head: (outfit, W, sway) => new OutfitPainter(outfit, W, sway),
  body: (outfit) => new BodyOutfit(outfit),
};
