// The small pictures of the wardrobe and the shop, each drawn once per coat and kept: a render then
// only copies them, so rebuilding a tab with 29 outfit previews stays cheap.
import type { Coat } from "../shared/coat";
import { wearingOnly } from "../shared/outfits";
import { drawCat, drawUprightLeg, paintHead } from "../shared/painter";
import { slotOf } from "../shared/outfits";
import { drawCoin, drawShopItem, SHOP_TILE } from "../shared/shopPictures";
import { copyOf, hiDpiCanvas } from "./dom";

const PREVIEW = 40;
const BOX = 50;
const SHOP = { w: 56, h: 48 } as const;

/** One piece worn alone, in a 50-unit box scaled to the 40 px preview. */
export function paintPiecePreview(ctx: CanvasRenderingContext2D, coat: Coat, id: string): void {
  const outfit = wearingOnly(id);
  ctx.save();
  ctx.scale(PREVIEW / BOX, PREVIEW / BOX);
  switch (slotOf(id)) {
    case "feet":
      ctx.translate(25, 25);
      ctx.scale(2.6, 2.6);
      for (const x of [-4, 4]) drawUprightLeg(ctx, coat, x, 0, 10, outfit);
      break;
    case "body":
      drawCat(ctx, {
        coat,
        outfit,
        pose: { sit: 0, lying: false, tail: 14, swing: 0, pawAngle: 0, pawRaise: 0 },
        face: { expression: "content" },
        look: { x: 0.5, y: 0 },
        x: 25,
        y: 27,
        scale: 0.92,
      });
      break;
    default:
      paintHead(ctx, BOX, coat, { expression: "content", outfit });
  }
  ctx.restore();
}

/** The shop picture at 0.3 s, scaled 1.15 and centred in the tile's canvas. */
export function paintShopPicture(ctx: CanvasRenderingContext2D, coat: Coat, id: string): void {
  ctx.save();
  ctx.translate(SHOP.w / 2, SHOP.h / 2);
  ctx.scale(1.15, 1.15);
  ctx.translate(-SHOP_TILE.w / 2, -SHOP_TILE.h / 2);
  drawShopItem(ctx, id, coat, 0.3);
  ctx.restore();
}

/**
 * Drawn canvases by key. The first use in a render gets the drawn canvas itself (taken from the
 * render before, which is thrown away); a second use in the same render gets a copy.
 */
export class PictureCache {
  private readonly drawn = new Map<string, HTMLCanvasElement>();
  private used = new Set<string>();

  constructor(private readonly ratio: () => number = () => globalThis.devicePixelRatio || 1) {}

  /** Keyed by breed and piece id (a variant is an id of its own). */
  piece(breed: string, coat: Coat, id: string): HTMLCanvasElement {
    return this.get(`piece|${breed}|${id}`, PREVIEW, PREVIEW, (ctx) => paintPiecePreview(ctx, coat, id));
  }

  shopItem(breed: string, coat: Coat, id: string): HTMLCanvasElement {
    return this.get(`shop|${breed}|${id}`, SHOP.w, SHOP.h, (ctx) => paintShopPicture(ctx, coat, id));
  }

  coin(size: number): HTMLCanvasElement {
    return this.get(`coin|${size}`, size, size, (ctx) => drawCoin(ctx, size / 2, size / 2, size));
  }

  /** A new render begins: every drawn canvas may be handed out once more. */
  newRender(): void {
    this.used = new Set();
  }

  private get(
    key: string,
    w: number,
    h: number,
    paint: (ctx: CanvasRenderingContext2D) => void,
  ): HTMLCanvasElement {
    const ratio = this.ratio();
    const full = `${key}|${ratio}`;
    let source = this.drawn.get(full);
    if (!source) {
      const made = hiDpiCanvas(w, h, ratio);
      if (made.ctx) paint(made.ctx);
      source = made.canvas;
      source.className = "picture";
      this.drawn.set(full, source);
    }
    if (this.used.has(full)) return copyOf(source, "picture");
    this.used.add(full);
    return source;
  }
}
