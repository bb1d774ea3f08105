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

// A glow is the same picture at every size: a disc and its blur grow together. So one picture of
// a given colour and shape serves every size within an eighth of an octave of its own, stamped at
// the size asked for. It goes through the filter shim once and is then only stamped, which keeps
// a frame of fireflies cheap, and the opening (whose growing scale and island height would
// otherwise ask for a new picture every frame) reuses a handful. A cache of pictures, not state:
// what is drawn depends on the arguments alone.
const sprites = new Map<string, { canvas: HTMLCanvasElement; d: number }>();
const MAX_SPRITES = 48;
const STEPS_PER_OCTAVE = 4;
const SMALLEST = 1;

/** The picture for a disc `deviceD` device pixels across, whose blur deviation is `shape` × its diameter. */
function glowSprite(colour: string, deviceD: number, shape: number) {
  const step = Math.round(STEPS_PER_OCTAVE * Math.log2(Math.max(SMALLEST, deviceD)));
  const key = `${colour} ${shape.toFixed(3)} ${step}`;
  let sprite = sprites.get(key);
  if (sprite) return sprite;
  const d = 2 ** (step / STEPS_PER_OCTAVE);
  const sigma = shape * d;
  const reach = d / 2 + 3 * sigma + 1;
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = Math.ceil(2 * reach);
  const c = canvas.getContext("2d");
  if (c) {
    const half = canvas.width / 2;
    c.translate(half, half);
    drawFiltered(c, blur(sigma), { x: -half, y: -half, w: 2 * half, h: 2 * half }, (target) => {
      fillDisc(target, 0, 0, d, colour);
    });
  }
  if (sprites.size >= MAX_SPRITES) sprites.clear();
  sprite = { canvas, d };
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
    // A disc of no size casts no glow either.
    if (g.alpha <= 0.001 || g.d <= 0) continue;
    const sprite = glowSprite(glowColour, g.d * scale, sigma / g.d);
    // Sprite pixels to drawing units.
    const k = g.d / sprite.d;
    const side = sprite.canvas.width * k;
    ctx.globalAlpha = base * g.alpha * (g.glow ?? 1);
    ctx.drawImage(sprite.canvas, g.x - side / 2, g.y - side / 2, side, side);
    ctx.globalAlpha = base * g.alpha;
    fillDisc(ctx, g.x, g.y, g.d, colour);
  }
  ctx.restore();
}

/** A shape's outline in its own drawing units, and the box that holds it. */
export interface GlowShape {
  /** Names the shape in the cache: the same name must always trace the same path. */
  key: string;
  bounds: { x: number; y: number; w: number; h: number };
  /** Traces the shape as the current path. */
  trace(ctx: Ctx): void;
}

// Pictures of a shape's glow alone, one per shape, colour, blur and size step, made through the
// filter shim once and then stamped. Their device size follows the transform, in the same eighths
// of an octave as the discs' pictures.
const shapeSprites = new Map<string, { canvas: HTMLCanvasElement; k: number; margin: number }>();

function shapeSprite(shape: GlowShape, colour: string, sigma: number, scale: number) {
  const step = Math.round(STEPS_PER_OCTAVE * Math.log2(Math.max(1 / 16, scale)));
  const key = `${shape.key} ${colour} ${sigma.toFixed(3)} ${step}`;
  let sprite = shapeSprites.get(key);
  if (sprite) return sprite;
  // Sprite pixels per drawing unit.
  const k = 2 ** (step / STEPS_PER_OCTAVE);
  const margin = 3 * sigma + 1 / k;
  const { x, y, w, h } = shape.bounds;
  const canvas = document.createElement("canvas");
  canvas.width = Math.ceil((w + 2 * margin) * k);
  canvas.height = Math.ceil((h + 2 * margin) * k);
  const c = canvas.getContext("2d");
  if (c) {
    c.scale(k, k);
    c.translate(margin - x, margin - y);
    drawFiltered(
      c,
      blur(sigma),
      { x: x - margin, y: y - margin, w: w + 2 * margin, h: h + 2 * margin },
      (target) => {
        shape.trace(target);
        target.fillStyle = colour;
        target.fill();
      },
    );
  }
  if (shapeSprites.size >= MAX_SPRITES) shapeSprites.clear();
  sprite = { canvas, k, margin };
  shapeSprites.set(key, sprite);
  return sprite;
}

/**
 * The glow a canvas shadow of `colour` with blur `blurAmount` would give the shape, at opacity
 * `alpha`, without the shape itself: WebKitGTK's software renderer blurs every shadowed fill anew,
 * which costs milliseconds a frame, where this stamps a picture made once. In drawing units.
 */
export function glowOfShape(
  ctx: Ctx,
  shape: GlowShape,
  colour: string,
  blurAmount: number,
  alpha: number,
): void {
  if (alpha <= 0.001) return;
  // The size along x: a flame stretched to its flicker keeps its picture.
  const m = ctx.getTransform();
  const sprite = shapeSprite(shape, colour, blurAmount / 2, Math.hypot(m.a, m.b));
  const { x, y } = shape.bounds;
  ctx.save();
  ctx.globalAlpha *= Math.min(1, alpha);
  ctx.drawImage(
    sprite.canvas,
    x - sprite.margin,
    y - sprite.margin,
    sprite.canvas.width / sprite.k,
    sprite.canvas.height / sprite.k,
  );
  ctx.restore();
}
