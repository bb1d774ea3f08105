// Small helpers every scenery painter shares: repeatable noise, discs and glows.
import { blur, drawFiltered } from "../../shared/canvasFilter";

export type Ctx = CanvasRenderingContext2D;

/** x modulo m, never negative. */
export function wrap(x: number, m = 1): number {
  const r = x % m;
  return r < 0 ? r + m : r;
}

/** A repeatable pseudo-random number in [0, 1) for any x. */
export function hashNoise(x: number): number {
  const v = Math.abs(Math.sin(12.9898 * x + 78.233) * 43758.5453);
  return v - Math.floor(v);
}

/** Adds a circle to the current path, so that many discs fill in one call. */
export function addDisc(ctx: Ctx, x: number, y: number, d: number): void {
  const r = Math.max(0, d / 2);
  ctx.moveTo(x + r, y);
  ctx.arc(x, y, r, 0, Math.PI * 2);
}

export function fillDisc(ctx: Ctx, x: number, y: number, d: number, colour: string): void {
  ctx.beginPath();
  addDisc(ctx, x, y, d);
  ctx.fillStyle = colour;
  ctx.fill();
}

export interface GlowingDisc {
  x: number;
  y: number;
  d: number;
  /** Opacity of the disc; its glow fades with it, as a shadow does. */
  alpha: number;
  /** Opacity of the glow colour, 1 when absent. */
  glow?: number;
}

// Every glow of one colour, size and device scale is the same picture: it goes through the filter
// shim once and is then only stamped, which keeps a frame of fireflies cheap. A cache of pictures,
// not state: what is drawn depends on the arguments alone.
const sprites = new Map<string, { canvas: HTMLCanvasElement; reach: number }>();
const MAX_SPRITES = 48;

function glowSprite(colour: string, d: number, sigma: number, scale: number) {
  const key = `${colour} ${d.toFixed(3)} ${sigma.toFixed(3)} ${scale.toFixed(3)}`;
  let sprite = sprites.get(key);
  if (sprite) return sprite;
  const reach = d / 2 + 3 * sigma + 1;
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = Math.max(1, Math.ceil(2 * reach * scale));
  const c = canvas.getContext("2d");
  if (c) {
    c.scale(canvas.width / (2 * reach), canvas.height / (2 * reach));
    c.translate(reach, reach);
    drawFiltered(c, blur(sigma), { x: -reach, y: -reach, w: 2 * reach, h: 2 * reach }, (target) => {
      fillDisc(target, 0, 0, d, colour);
    });
  }
  if (sprites.size >= MAX_SPRITES) sprites.clear();
  sprite = { canvas, reach };
  sprites.set(key, sprite);
  return sprite;
}

/**
 * Discs with a glow: the glow is what a canvas shadow of the given colour and blur would paint, made
 * through the filter shim so that every engine draws it, and in drawing units like everything else.
 */
export function glowingDiscs(
  ctx: Ctx,
  discs: readonly GlowingDisc[],
  colour: string,
  glowColour: string,
  blurAmount: number,
): void {
  const m = ctx.getTransform();
  const scale = Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));
  // A shadow's blur is twice the deviation of its Gaussian.
  const sigma = blurAmount / 2;
  ctx.save();
  const base = ctx.globalAlpha;
  for (const g of discs) {
    if (g.alpha <= 0.001) continue;
    const { canvas, reach } = glowSprite(glowColour, g.d, sigma, scale);
    ctx.globalAlpha = base * g.alpha * (g.glow ?? 1);
    ctx.drawImage(canvas, g.x - reach, g.y - reach, 2 * reach, 2 * reach);
    ctx.globalAlpha = base * g.alpha;
    fillDisc(ctx, g.x, g.y, g.d, colour);
  }
  ctx.restore();
}
