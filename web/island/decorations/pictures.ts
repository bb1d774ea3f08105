// Pictures of small pieces drawn once and then stamped: a string of thirty-odd items costs a
// stamp each instead of a few filled paths, which keeps a dressed room within its frame budget. A
// cache of pictures, not state: what is drawn depends on the arguments alone.
import type { Ctx } from "./shapes";

interface Picture {
  canvas: HTMLCanvasElement;
  /** Picture pixels per drawing unit. */
  k: number;
}

const pictures = new Map<string, Picture>();
// Christmas alone has four baubles at thirty-three twinkles and the tree at sixty-four, at two
// sizes while the island opens.
const MAX_PICTURES = 600;
// Eighths of an octave: a picture is never more than 4 % coarser than the pixels it lands on.
const STEPS_PER_OCTAVE = 8;

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** The size step of a transform's scale: never below it. */
function sizeStep(ctx: Ctx): number {
  const m = ctx.getTransform();
  return Math.ceil(STEPS_PER_OCTAVE * Math.log2(Math.max(1 / 16, Math.hypot(m.a, m.b))));
}

/** A blank picture of the box at size step `step`. */
function blank(box: Box, step: number): Picture {
  const k = 2 ** (step / STEPS_PER_OCTAVE);
  const canvas = document.createElement("canvas");
  canvas.width = Math.ceil(box.w * k);
  canvas.height = Math.ceil(box.h * k);
  return { canvas, k };
}

function pictureOf(key: string, box: Box, step: number, draw: (ctx: Ctx) => void): Picture {
  const full = `${key} ${step}`;
  let picture = pictures.get(full);
  if (picture) return picture;
  picture = blank(box, step);
  const { canvas, k } = picture;
  const c = canvas.getContext("2d");
  if (c) {
    c.scale(k, k);
    c.translate(-box.x, -box.y);
    draw(c);
  }
  if (pictures.size >= MAX_PICTURES) pictures.clear();
  pictures.set(full, picture);
  return picture;
}

/**
 * Stamps what `draw` paints inside `box` (drawing units), at the current transform and opacity.
 * `key` names the drawing: the same key must always paint the same.
 */
export function stamp(ctx: Ctx, key: string, box: Box, draw: (ctx: Ctx) => void): void {
  const picture = pictureOf(key, box, sizeStep(ctx), draw);
  put(ctx, picture, box);
}

/** The scale of a transform that only scales evenly and moves, in canvas pixels a unit; else null. */
export function evenScale(m: DOMMatrix): number | null {
  return m.b === 0 && m.c === 0 && m.a > 0 && m.a === m.d ? m.a : null;
}

interface Strip {
  canvas: HTMLCanvasElement;
  /** The cells drawn so far. */
  drawn: boolean[];
  /** The canvas pixel of a cell's top left corner from the pixel its point lies in. */
  x0: number;
  y0: number;
  /** A cell's size in pixels. */
  w: number;
  h: number;
}

// Strips of pictures of one piece side by side, one canvas for all the steps of its motion.
const strips = new Map<string, Strip>();
const MAX_STRIPS = 120;

/**
 * Stamps what `draw` paints inside `box` (units about the point (px, py), in canvas pixels) at
 * `scale` canvas pixels a unit, unscaled and on whole pixels: engines draw such a picture several
 * times faster than one that is scaled, turned or between pixels. The context's transform must be
 * the identity. The picture is cell `cell.index` of a strip of `cell.of` pictures of one piece side
 * by side (the steps of its motion), named by `key`: `draw` must paint the same for the same key
 * and cell. The point's place between pixels is part of the strip: give a point on a whole pixel
 * where many pieces share one.
 */
export function stampOnPixels(
  ctx: Ctx,
  px: number,
  py: number,
  scale: number,
  key: string,
  box: Box,
  draw: (ctx: Ctx) => void,
  cell = { index: 0, of: 1 },
): void {
  const [ix, iy] = [Math.floor(px), Math.floor(py)];
  const [fx, fy] = [px - ix, py - iy];
  const full = `${key} ${cell.of} @${scale} ${fx} ${fy}`;
  let strip = strips.get(full);
  if (!strip) {
    const [x0, y0] = [Math.floor(box.x * scale + fx), Math.floor(box.y * scale + fy)];
    const w = Math.ceil((box.x + box.w) * scale + fx) - x0;
    const h = Math.ceil((box.y + box.h) * scale + fy) - y0;
    const canvas = document.createElement("canvas");
    canvas.width = w * cell.of;
    canvas.height = h;
    strip = { canvas, drawn: [], x0, y0, w, h };
    if (strips.size >= MAX_STRIPS) strips.clear();
    strips.set(full, strip);
  }
  const { canvas, x0, y0, w, h } = strip;
  const left = cell.index * w;
  if (!strip.drawn[cell.index]) {
    strip.drawn[cell.index] = true;
    const c = canvas.getContext("2d");
    if (c) {
      c.save();
      c.beginPath();
      c.rect(left, 0, w, h);
      c.clip();
      c.translate(left - x0 + fx, fy - y0);
      c.scale(scale, scale);
      draw(c);
      c.restore();
    }
  }
  ctx.drawImage(canvas, left, 0, w, h, ix + x0, iy + y0, w, h);
}

/** Draws the picture over its box, at the current transform and opacity. */
function put(ctx: Ctx, { canvas, k }: Picture, box: Box): void {
  ctx.drawImage(canvas, box.x, box.y, canvas.width / k, canvas.height / k);
}

interface Layer {
  canvas: HTMLCanvasElement;
  /** What the layer holds: the drawing's key, box and scale. */
  holds: string;
  /** The time step the layer holds. */
  step: number;
}

// One canvas per slot, drawn again whenever what it holds changes: while the island opens, the
// room's size and scale change every frame, and a canvas per size would leave a trail of dead
// canvases (and their pixels) behind every opening.
const layers = new Map<string, Layer>();
// A few rooms; more means slots named by changing values: start again.
const MAX_LAYERS = 24;

/** Where a layer's pixels go: drawn at scale `k` moved by (dx, dy) inside the layer, put at `put`. */
interface Placing {
  holds: string;
  w: number;
  h: number;
  k: number;
  dx: number;
  dy: number;
  put: (ctx: Ctx, canvas: HTMLCanvasElement) => void;
}

/** A layer at the transform's size step, put over its box at the current transform. */
function atSizeStep(ctx: Ctx, box: Box): Placing {
  const size = sizeStep(ctx);
  const k = 2 ** (size / STEPS_PER_OCTAVE);
  const [w, h] = [Math.ceil(box.w * k), Math.ceil(box.h * k)];
  return {
    holds: `${box.x} ${box.y} ${box.w} ${box.h} ${size}`,
    w,
    h,
    k,
    dx: -k * box.x,
    dy: -k * box.y,
    put: (c, canvas) => c.drawImage(canvas, 0, 0, w, h, box.x, box.y, w / k, h / k),
  };
}

/**
 * A layer at the canvas's own scale holding the box's place between pixels, put unscaled on whole
 * pixels (several times faster to draw); null for a transform that turns or stretches.
 */
function onPixels(ctx: Ctx, box: Box): Placing | null {
  const m = ctx.getTransform();
  const k = evenScale(m);
  if (k === null) return null;
  const [px, py] = [k * box.x + m.e, k * box.y + m.f];
  const [ix, iy] = [Math.floor(px), Math.floor(py)];
  const [fx, fy] = [px - ix, py - iy];
  const [w, h] = [Math.ceil(box.w * k + fx), Math.ceil(box.h * k + fy)];
  return {
    holds: `${box.x} ${box.y} ${box.w} ${box.h} @${k} ${fx} ${fy}`,
    w,
    h,
    k,
    dx: fx - k * box.x,
    dy: fy - k * box.y,
    put: (c, canvas) => {
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.drawImage(canvas, 0, 0, w, h, ix, iy, w, h);
      c.restore();
    },
  };
}

/**
 * Stamps what `draw` paints inside `box` at time t, drawn again only once t enters a new step of
 * 1/rate s, and then as at the step's start: for pieces that move too slowly for a step to show.
 * `slot` names the layer (one canvas each); `key` names the drawing with every input but the time.
 * The layer is drawn at the transform's size step, or, `exact`, at the canvas's own scale and put
 * on whole pixels: then the pieces drawn into it must not make pictures of each scale they meet,
 * as the scale changes every frame while the island opens.
 */
export function stampSlow(
  ctx: Ctx,
  slot: string,
  key: string,
  box: Box,
  t: number,
  rate: number,
  draw: (ctx: Ctx, t: number) => void,
  exact = false,
): void {
  const placing = (exact ? onPixels(ctx, box) : null) ?? atSizeStep(ctx, box);
  const holds = `${key} ${placing.holds}`;
  const step = Math.floor(t * rate);
  let layer = layers.get(slot);
  if (!layer) {
    if (layers.size >= MAX_LAYERS) layers.clear();
    const canvas = document.createElement("canvas");
    layer = { canvas, holds: "", step: Number.NaN };
    layers.set(slot, layer);
  }
  const { canvas } = layer;
  if (layer.holds !== holds) {
    // Only ever grown: a smaller picture uses the canvas's top left corner.
    if (canvas.width < placing.w) canvas.width = placing.w;
    if (canvas.height < placing.h) canvas.height = placing.h;
    layer.holds = holds;
    layer.step = Number.NaN;
  }
  if (layer.step !== step) {
    layer.step = step;
    const c = canvas.getContext("2d");
    if (c) {
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.clearRect(0, 0, canvas.width, canvas.height);
      c.save();
      const { k, dx, dy } = placing;
      c.setTransform(k, 0, 0, k, dx, dy);
      draw(c, step / rate);
      c.restore();
    }
  }
  placing.put(ctx, canvas);
}
