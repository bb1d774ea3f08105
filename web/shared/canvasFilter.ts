// Canvas filter effects that look the same in every engine. WebKitGTK ignores `ctx.filter`, so
// instead of it the drawing goes to a scratch canvas, whose pixels are filtered here in script and
// then composited back through the target's clip, opacity and composite mode.

/** A Gaussian blur (standard deviation in the current drawing units) or a 4×5 colour matrix. */
export type CanvasFilter =
  | { readonly kind: "blur"; readonly sigma: number }
  | { readonly kind: "matrix"; readonly values: readonly number[] };

export interface Bounds {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Like CSS `blur(r)`: the radius is the standard deviation. */
export function blur(sigma: number): CanvasFilter {
  return { kind: "blur", sigma };
}

export function colourMatrix(values: readonly number[]): CanvasFilter {
  if (values.length !== 20) throw new RangeError("a colour matrix has 20 values");
  return { kind: "matrix", values };
}

/** Like CSS `saturate(amount)`, on sRGB values. */
export function saturate(amount: number): CanvasFilter {
  const s = amount;
  return colourMatrix([
    0.213 + 0.787 * s, 0.715 - 0.715 * s, 0.072 - 0.072 * s, 0, 0,
    0.213 - 0.213 * s, 0.715 + 0.285 * s, 0.072 - 0.072 * s, 0, 0,
    0.213 - 0.213 * s, 0.715 - 0.715 * s, 0.072 + 0.928 * s, 0, 0,
    0, 0, 0, 1, 0,
  ]); // prettier-ignore
}

/** The green-grey cast of a sick cat. */
export const sickFilter = colourMatrix([
  0.72, 0, 0, 0, 0,
  0, 0.95, 0, 0, 0,
  0, 0, 0.7, 0, 0,
  0, 0, 0, 1, 0,
]); // prettier-ignore

/** Every colour darkened to a plum silhouette. */
export const duskFilter = colourMatrix([
  0.1333, 0, 0, 0, 0,
  0, 0.1059, 0, 0, 0,
  0, 0, 0.1725, 0, 0,
  0, 0, 0, 1, 0,
]); // prettier-ignore

export const deadFilter = saturate(0.55);

// One scratch canvas per nesting depth, so that a filtered drawing may contain another.
const scratches: HTMLCanvasElement[] = [];
let depth = 0;

function scratchOf(level: number, w: number, h: number): CanvasRenderingContext2D | null {
  let canvas = scratches[level];
  if (!canvas) {
    canvas = document.createElement("canvas");
    scratches[level] = canvas;
  }
  if (canvas.width < w || canvas.height < h) {
    canvas.width = Math.max(canvas.width, w);
    canvas.height = Math.max(canvas.height, h);
  }
  return canvas.getContext("2d", { willReadFrequently: true });
}

// The device pixels the filtered drawing covers, in whole cells of `cell` pixels.
function deviceRect(ctx: CanvasRenderingContext2D, bounds: Bounds | null, margin: number, cell: number) {
  const canvas = ctx.canvas;
  let x0 = 0;
  let y0 = 0;
  let x1 = canvas.width;
  let y1 = canvas.height;
  if (bounds) {
    const m = ctx.getTransform();
    const xs: number[] = [];
    const ys: number[] = [];
    for (const [x, y] of [
      [bounds.x, bounds.y],
      [bounds.x + bounds.w, bounds.y],
      [bounds.x, bounds.y + bounds.h],
      [bounds.x + bounds.w, bounds.y + bounds.h],
    ] as const) {
      xs.push(m.a * x + m.c * y + m.e);
      ys.push(m.b * x + m.d * y + m.f);
    }
    x0 = Math.max(x0, Math.min(...xs));
    y0 = Math.max(y0, Math.min(...ys));
    x1 = Math.min(x1, Math.max(...xs));
    y1 = Math.min(y1, Math.max(...ys));
  }
  // Blurred content just outside the canvas still bleeds into it.
  const left = Math.floor((x0 - margin) / cell) * cell;
  const top = Math.floor((y0 - margin) / cell) * cell;
  return {
    left,
    top,
    w: Math.ceil((x1 + margin - left) / cell) * cell,
    h: Math.ceil((y1 + margin - top) / cell) * cell,
  };
}

// A blur narrower than a pixel looks like the edge smoothing every fill has already.
const SUBPIXEL_BLUR = 1;

function deviceScale(m: DOMMatrix): number {
  return Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));
}

/**
 * Draws through a filter. `bounds` (in current drawing units) holds everything `draw` paints; null
 * means the whole canvas. `draw` gets the context to paint on, with the same transform. Everything
 * `draw` paints is filtered together, where `ctx.filter` would filter each drawing call alone.
 */
export function drawFiltered(
  ctx: CanvasRenderingContext2D,
  filter: CanvasFilter,
  bounds: Bounds | null,
  draw: (target: CanvasRenderingContext2D) => void,
): void {
  const m = ctx.getTransform();
  const sigma = filter.kind === "blur" ? filter.sigma * deviceScale(m) : 0;
  if (filter.kind === "blur" && sigma < SUBPIXEL_BLUR) {
    draw(ctx);
    return;
  }
  // A wide blur is computed at a lower resolution, a deviation of about two pixels there, and
  // scaled back up: it looks the same and costs a fraction.
  const cell = Math.max(1, Math.round(sigma / 2));
  const rect = deviceRect(ctx, bounds, Math.ceil(3 * sigma) + 1, cell);
  if (rect.w <= 0 || rect.h <= 0) return;
  const [w, h] = [rect.w / cell, rect.h / cell];
  // A clear row and column beyond the image, for smoothing to sample at its edges.
  const scratch = scratchOf(depth, w + 1, h + 1);
  if (!scratch) return;
  scratch.save();
  scratch.setTransform(1, 0, 0, 1, 0, 0);
  scratch.clearRect(0, 0, w + 1, h + 1);
  scratch.scale(1 / cell, 1 / cell);
  scratch.transform(m.a, m.b, m.c, m.d, m.e - rect.left, m.f - rect.top);
  depth += 1;
  try {
    draw(scratch);
  } finally {
    depth -= 1;
    scratch.restore();
  }
  const image = scratch.getImageData(0, 0, w, h);
  // Rasterising into cells and scaling back up each smooth a little already (a box and a tent).
  if (filter.kind === "blur")
    blurPixels(image, cell > 1 ? Math.sqrt(sigma * sigma - (cell * cell) / 4) / cell : sigma);
  else matrixPixels(image, filter.values);
  scratch.putImageData(image, 0, 0);
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(scratch.canvas, 0, 0, w, h, rect.left, rect.top, rect.w, rect.h);
  ctx.restore();
}

/** Applies a colour matrix to straight (not premultiplied) sRGB values, as an SVG filter does. */
export function matrixPixels(image: ImageData, v: readonly number[]): void {
  const d = image.data;
  const k = (i: number) => v[i] ?? 0;
  for (let i = 0; i < d.length; i += 4) {
    const r = (d[i] ?? 0) / 255;
    const g = (d[i + 1] ?? 0) / 255;
    const b = (d[i + 2] ?? 0) / 255;
    const a = (d[i + 3] ?? 0) / 255;
    d[i] = 255 * (k(0) * r + k(1) * g + k(2) * b + k(3) * a + k(4));
    d[i + 1] = 255 * (k(5) * r + k(6) * g + k(7) * b + k(8) * a + k(9));
    d[i + 2] = 255 * (k(10) * r + k(11) * g + k(12) * b + k(13) * a + k(14));
    d[i + 3] = 255 * (k(15) * r + k(16) * g + k(17) * b + k(18) * a + k(19));
  }
}

/** A normalised Gaussian kernel reaching three deviations each way. */
export function gaussianKernel(sigma: number): Float32Array {
  const r = Math.max(1, Math.ceil(3 * sigma));
  const kernel = new Float32Array(2 * r + 1);
  let sum = 0;
  for (let i = -r; i <= r; i++) {
    const v = Math.exp(-(i * i) / (2 * sigma * sigma));
    kernel[i + r] = v;
    sum += v;
  }
  for (let i = 0; i < kernel.length; i++) kernel[i] = (kernel[i] as number) / sum;
  return kernel;
}

// One pass of the kernel along rows or columns, with transparency outside the image. The four
// channels run together; typed-array reads are in range by construction.
function convolve(
  src: Float32Array,
  dst: Float32Array,
  w: number,
  h: number,
  kernel: Float32Array,
  alongRows: boolean,
) {
  const r = (kernel.length - 1) / 2;
  const lines = alongRows ? h : w;
  const length = alongRows ? w : h;
  const step = alongRows ? 4 : 4 * w;
  for (let line = 0; line < lines; line++) {
    const base = alongRows ? line * w * 4 : line * 4;
    for (let i = 0; i < length; i++) {
      let sr = 0;
      let sg = 0;
      let sb = 0;
      let sa = 0;
      const from = Math.max(0, i - r);
      const to = Math.min(length - 1, i + r);
      for (let t = from; t <= to; t++) {
        const k = kernel[t - i + r] as number;
        const j = base + t * step;
        sr += (src[j] as number) * k;
        sg += (src[j + 1] as number) * k;
        sb += (src[j + 2] as number) * k;
        sa += (src[j + 3] as number) * k;
      }
      const j = base + i * step;
      dst[j] = sr;
      dst[j + 1] = sg;
      dst[j + 2] = sb;
      dst[j + 3] = sa;
    }
  }
}

/** Gaussian blur of the image in place, on premultiplied values so that edges keep their colour. */
export function blurPixels(image: ImageData, sigma: number): void {
  const { width: w, height: h, data } = image;
  const a = new Float32Array(data.length);
  const b = new Float32Array(data.length);
  for (let i = 0; i < data.length; i += 4) {
    const alpha = data[i + 3] as number;
    const k = alpha / 255;
    a[i] = (data[i] as number) * k;
    a[i + 1] = (data[i + 1] as number) * k;
    a[i + 2] = (data[i + 2] as number) * k;
    a[i + 3] = alpha;
  }
  const kernel = gaussianKernel(sigma);
  convolve(a, b, w, h, kernel, true);
  convolve(b, a, w, h, kernel, false);
  for (let i = 0; i < data.length; i += 4) {
    const alpha = a[i + 3] as number;
    const k = alpha > 0 ? 255 / alpha : 0;
    data[i] = (a[i] as number) * k;
    data[i + 1] = (a[i + 1] as number) * k;
    data[i + 2] = (a[i + 2] as number) * k;
    data[i + 3] = alpha;
  }
}

// Pictures that are the same every frame go through the filter once per key and device scale and
// are then only stamped. The scale is rounded to steps of about 4 %: a picture drawn a little
// larger or smaller than it was made looks the same once blurred, and an animated scale does not
// remake it every frame. A cache of pictures, not state: what is drawn depends on the arguments.
const pictures = new Map<string, HTMLCanvasElement>();
const MAX_PICTURES = 64;
const SCALE_STEPS_PER_DOUBLING = 16;

/**
 * Like `drawFiltered`, for a picture that never changes: `key` names what `draw` paints inside
 * `bounds` (in current drawing units), whatever the transform, and the same key must always paint
 * the same picture. The filtered picture is kept and drawn through the current transform.
 */
export function drawFilteredPicture(
  ctx: CanvasRenderingContext2D,
  filter: CanvasFilter,
  bounds: Bounds,
  key: string,
  draw: (target: CanvasRenderingContext2D) => void,
): void {
  const scale = deviceScale(ctx.getTransform());
  if (filter.kind === "blur" && filter.sigma * scale < SUBPIXEL_BLUR) {
    draw(ctx);
    return;
  }
  if (!(scale > 0)) return;
  const made = 2 ** (Math.round(Math.log2(scale) * SCALE_STEPS_PER_DOUBLING) / SCALE_STEPS_PER_DOUBLING);
  // Room for the blur to spread, and a pixel more.
  const margin = (filter.kind === "blur" ? 3 * filter.sigma : 0) + 1 / made;
  const x = bounds.x - margin;
  const y = bounds.y - margin;
  const w = bounds.w + 2 * margin;
  const h = bounds.h + 2 * margin;
  const id = `${filter.kind === "blur" ? filter.sigma : filter.values.join(",")} ${key} ${made.toFixed(4)}`;
  let picture = pictures.get(id);
  if (!picture) {
    picture = document.createElement("canvas");
    picture.width = Math.max(1, Math.ceil(w * made));
    picture.height = Math.max(1, Math.ceil(h * made));
    const c = picture.getContext("2d");
    if (!c) return;
    c.scale(picture.width / w, picture.height / h);
    c.translate(-x, -y);
    drawFiltered(c, filter, { x, y, w, h }, draw);
    if (pictures.size >= MAX_PICTURES) pictures.clear();
    pictures.set(id, picture);
  }
  ctx.save();
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(picture, x, y, w, h);
  ctx.restore();
}
