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

/** Draws the picture over its box, at the current transform and opacity. */
function put(ctx: Ctx, { canvas, k }: Picture, box: Box): void {
  ctx.drawImage(canvas, box.x, box.y, canvas.width / k, canvas.height / k);
}

interface Layer extends Picture {
  /** What the layer holds: the drawing's key, box and size step. */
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

/**
 * Stamps what `draw` paints inside `box` at time t, drawn again only once t enters a new step of
 * 1/rate s, and then as at the step's start: for pieces that move too slowly for a step to show.
 * `slot` names the layer (one canvas each); `key` names the drawing with every input but the time.
 */
export function stampSlow(
  ctx: Ctx,
  slot: string,
  key: string,
  box: Box,
  t: number,
  rate: number,
  draw: (ctx: Ctx, t: number) => void,
): void {
  const size = sizeStep(ctx);
  const holds = `${key} ${box.x} ${box.y} ${box.w} ${box.h} ${size}`;
  const step = Math.floor(t * rate);
  let layer = layers.get(slot);
  if (!layer) {
    if (layers.size >= MAX_LAYERS) layers.clear();
    layer = { ...blank(box, size), holds, step: Number.NaN };
    layers.set(slot, layer);
  } else if (layer.holds !== holds) {
    const k = 2 ** (size / STEPS_PER_OCTAVE);
    // Only ever grown: a smaller picture uses the canvas's top left corner.
    const [w, h] = [Math.ceil(box.w * k), Math.ceil(box.h * k)];
    if (layer.canvas.width < w) layer.canvas.width = w;
    if (layer.canvas.height < h) layer.canvas.height = h;
    layer.k = k;
    layer.holds = holds;
    layer.step = Number.NaN;
  }
  if (layer.step !== step) {
    layer.step = step;
    const c = layer.canvas.getContext("2d");
    if (c) {
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.clearRect(0, 0, layer.canvas.width, layer.canvas.height);
      c.save();
      c.scale(layer.k, layer.k);
      c.translate(-box.x, -box.y);
      draw(c, step / rate);
      c.restore();
    }
  }
  const { canvas, k } = layer;
  const [sw, sh] = [
    Math.min(canvas.width, Math.ceil(box.w * k)),
    Math.min(canvas.height, Math.ceil(box.h * k)),
  ];
  ctx.drawImage(canvas, 0, 0, sw, sh, box.x, box.y, sw / k, sh / k);
}
