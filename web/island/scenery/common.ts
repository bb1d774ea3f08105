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
  const visible = discs.filter((g) => g.alpha > 0.001);
  if (visible.length === 0) return;
  // A shadow's blur is twice the deviation of its Gaussian.
  const sigma = blurAmount / 2;
  const reach = Math.max(...visible.map((g) => g.d / 2)) + 3 * sigma;
  const xs = visible.map((g) => g.x);
  const ys = visible.map((g) => g.y);
  const bounds = {
    x: Math.min(...xs) - reach,
    y: Math.min(...ys) - reach,
    w: Math.max(...xs) - Math.min(...xs) + 2 * reach,
    h: Math.max(...ys) - Math.min(...ys) + 2 * reach,
  };
  drawFiltered(ctx, blur(sigma), bounds, (c) => {
    c.fillStyle = glowColour;
    for (const g of visible) {
      c.globalAlpha = g.alpha * (g.glow ?? 1);
      c.beginPath();
      addDisc(c, g.x, g.y, g.d);
      c.fill();
    }
  });
  ctx.save();
  ctx.fillStyle = colour;
  const base = ctx.globalAlpha;
  for (const g of visible) {
    ctx.globalAlpha = base * g.alpha;
    ctx.beginPath();
    addDisc(ctx, g.x, g.y, g.d);
    ctx.fill();
  }
  ctx.restore();
}
