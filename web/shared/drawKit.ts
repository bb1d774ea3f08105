// The few primitives every prop and picture is drawn with. Props stand on their own origin with y
// growing downwards, so a standing prop occupies negative y; boxes are (left, top, width, height).
export type Ctx = CanvasRenderingContext2D;
export type Fill = string | CanvasGradient;

const RAD = Math.PI / 180;
/** The island's typeface for text drawn on the canvas. */
export const FONT = '"Segoe UI Variable Display", "Segoe UI", system-ui, sans-serif';

export type Radii = number | [number, number, number, number];

/** A rounded rectangle path; radii are clamped to fit, per corner (tl, tr, br, bl) when a list. */
export function roundPath(ctx: Ctx, x: number, y: number, w: number, h: number, r: Radii = 0): void {
  const max = Math.max(0, Math.min(Math.abs(w), Math.abs(h)) / 2);
  const [a, b, c, d] = (typeof r === "number" ? [r, r, r, r] : r).map((k) => Math.min(Math.max(0, k), max));
  ctx.beginPath();
  ctx.moveTo(x + (a ?? 0), y);
  ctx.arcTo(x + w, y, x + w, y + h, b ?? 0);
  ctx.arcTo(x + w, y + h, x, y + h, c ?? 0);
  ctx.arcTo(x, y + h, x, y, d ?? 0);
  ctx.arcTo(x, y, x + w, y, a ?? 0);
  ctx.closePath();
}

export function rect(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill, r: Radii = 0): void {
  ctx.fillStyle = fill;
  if (r === 0) {
    ctx.fillRect(x, y, w, h);
    return;
  }
  roundPath(ctx, x, y, w, h, r);
  ctx.fill();
}

/** A box standing on (x, b): centred across x, its bottom on b. */
export function standing(
  ctx: Ctx,
  x: number,
  b: number,
  w: number,
  h: number,
  fill: Fill,
  r: Radii = 0,
): void {
  rect(ctx, x - w / 2, b - h, w, h, fill, r);
}

/** A box centred on (x, y). */
export function centred(
  ctx: Ctx,
  x: number,
  y: number,
  w: number,
  h: number,
  fill: Fill,
  r: Radii = 0,
): void {
  rect(ctx, x - w / 2, y - h / 2, w, h, fill, r);
}

export function pill(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill): void {
  rect(ctx, x, y, w, h, fill, Math.min(w, h) / 2);
}

export function ovalPath(ctx: Ctx, x: number, y: number, w: number, h: number): void {
  ctx.beginPath();
  ctx.ellipse(x + w / 2, y + h / 2, Math.abs(w) / 2, Math.abs(h) / 2, 0, 0, Math.PI * 2);
}

export function oval(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill): void {
  ovalPath(ctx, x, y, w, h);
  ctx.fillStyle = fill;
  ctx.fill();
}

export function disc(ctx: Ctx, x: number, y: number, d: number, fill: Fill): void {
  oval(ctx, x - d / 2, y - d / 2, d, d, fill);
}

export function vGrad(ctx: Ctx, y0: number, y1: number, ...colours: string[]): Fill {
  if (colours.length === 1) return colours[0] ?? "#000";
  const g = ctx.createLinearGradient(0, y0, 0, y1);
  colours.forEach((c, i) => g.addColorStop(i / (colours.length - 1), c));
  return g;
}

export function hGrad(ctx: Ctx, x0: number, x1: number, ...colours: string[]): Fill {
  if (colours.length === 1) return colours[0] ?? "#000";
  const g = ctx.createLinearGradient(x0, 0, x1, 0);
  colours.forEach((c, i) => g.addColorStop(i / (colours.length - 1), c));
  return g;
}

/** A colour text with an opacity, for the gradients that fade to nothing. */
export function rgba(hex: string, alpha: number): string {
  const n = parseInt(hex.slice(1), 16);
  return `rgba(${(n >> 16) & 255},${(n >> 8) & 255},${n & 255},${alpha})`;
}

/** Radial: the colour at `inner`, fading to transparent at `outer`. */
export function glow(
  ctx: Ctx,
  x: number,
  y: number,
  inner: number,
  outer: number,
  hex: string,
  alpha = 1,
): Fill {
  const g = ctx.createRadialGradient(x, y, inner, x, y, outer);
  g.addColorStop(0, rgba(hex, alpha));
  g.addColorStop(1, rgba(hex, 0));
  return g;
}

/**
 * A disc of diameter d seen through a blur of `blur` px: a radial fall-off standing in for a
 * filter, which WebKitGTK lacks on canvases and which would cost far more every frame.
 */
export function softDisc(
  ctx: Ctx,
  x: number,
  y: number,
  d: number,
  blur: number,
  hex: string,
  alpha: number,
): void {
  const r = d / 2;
  const outer = r + 2 * blur;
  const g = ctx.createRadialGradient(x, y, 0, x, y, outer);
  const core = Math.max(0, r - 2 * blur) / outer;
  g.addColorStop(0, rgba(hex, alpha));
  g.addColorStop(core, rgba(hex, alpha));
  g.addColorStop(r / outer, rgba(hex, alpha / 2));
  g.addColorStop(1, rgba(hex, 0));
  ctx.fillStyle = g;
  ctx.fillRect(x - outer, y - outer, 2 * outer, 2 * outer);
}

/** The same for an oval of w × h centred on (x, y). */
export function softOval(
  ctx: Ctx,
  x: number,
  y: number,
  w: number,
  h: number,
  blur: number,
  hex: string,
  alpha: number,
): void {
  if (w <= 0 || h <= 0) return;
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(1, h / w);
  softDisc(ctx, 0, 0, w, (blur * w) / Math.max(h, w), hex, alpha);
  ctx.restore();
}

/** Translate, rotate (degrees), scale, draw, restore. */
export function at(
  ctx: Ctx,
  x: number,
  y: number,
  deg: number,
  sx: number,
  sy: number,
  draw: () => void,
): void {
  ctx.save();
  ctx.translate(x, y);
  if (deg) ctx.rotate(deg * RAD);
  if (sx !== 1 || sy !== 1) ctx.scale(sx, sy);
  draw();
  ctx.restore();
}

/** Rotates about (x, y) by `deg` degrees. */
export function turned(ctx: Ctx, x: number, y: number, deg: number, draw: () => void): void {
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(deg * RAD);
  ctx.translate(-x, -y);
  draw();
  ctx.restore();
}

/** Draws at opacity a; nothing at all at 0.001 or less. */
export function faded(ctx: Ctx, a: number, draw: () => void): void {
  if (a <= 0.001) return;
  ctx.save();
  ctx.globalAlpha *= Math.min(1, a);
  draw();
  ctx.restore();
}

export function text(
  ctx: Ctx,
  s: string,
  x: number,
  y: number,
  size: number,
  colour: string,
  weight = 700,
): void {
  ctx.font = `${weight} ${size}px ${FONT}`;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.fillStyle = colour;
  ctx.fillText(s, x, y);
}

/** A box whose top (or bottom) corners are pulled in by 3. */
export function trapezoid(
  ctx: Ctx,
  x: number,
  y: number,
  w: number,
  h: number,
  narrow: "top" | "bottom",
  fill: Fill,
): void {
  const [top, bottom] = narrow === "top" ? [3, 0] : [0, 3];
  ctx.beginPath();
  ctx.moveTo(x + top, y);
  ctx.lineTo(x + w - top, y);
  ctx.lineTo(x + w - bottom, y + h);
  ctx.lineTo(x + bottom, y + h);
  ctx.closePath();
  ctx.fillStyle = fill;
  ctx.fill();
}

/** A flame in the box (x, y, w, h), its tip at the top middle. */
export function flame(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill): void {
  const mid = x + w / 2;
  const bottom = y + h;
  ctx.beginPath();
  ctx.moveTo(mid, y);
  ctx.bezierCurveTo(x + 1.15 * w, y + 0.6 * h, x + w, bottom, mid, bottom);
  ctx.bezierCurveTo(x, bottom, x - 0.15 * w, y + 0.6 * h, mid, y);
  ctx.closePath();
  ctx.fillStyle = fill;
  ctx.fill();
}

export function triangle(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill): void {
  ctx.beginPath();
  ctx.moveTo(x + w / 2, y);
  ctx.lineTo(x + w, y + h);
  ctx.lineTo(x, y + h);
  ctx.closePath();
  ctx.fillStyle = fill;
  ctx.fill();
}

/** A wedge from the top edge curving down to the bottom-left corner: a shelf bracket. */
export function bracket(ctx: Ctx, x: number, y: number, w: number, h: number, fill: Fill): void {
  ctx.beginPath();
  ctx.moveTo(x, y);
  ctx.lineTo(x + w, y);
  ctx.quadraticCurveTo(x + w * 0.35, y + h * 0.25, x, y + h);
  ctx.closePath();
  ctx.fillStyle = fill;
  ctx.fill();
}

export function heartPath(ctx: Ctx, x: number, y: number, a: number): void {
  ctx.beginPath();
  ctx.moveTo(x, y + 0.42 * a);
  ctx.bezierCurveTo(x - 0.62 * a, y - 0.02 * a, x - 0.42 * a, y - 0.55 * a, x, y - 0.22 * a);
  ctx.bezierCurveTo(x + 0.42 * a, y - 0.55 * a, x + 0.62 * a, y - 0.02 * a, x, y + 0.42 * a);
  ctx.closePath();
}

export function heart(ctx: Ctx, x: number, y: number, a: number, fill: Fill): void {
  heartPath(ctx, x, y, a);
  ctx.fillStyle = fill;
  ctx.fill();
}

export function drop(ctx: Ctx, x: number, y: number, a: number, fill: Fill): void {
  ctx.beginPath();
  ctx.moveTo(x, y - 0.5 * a);
  ctx.bezierCurveTo(x + 0.35 * a, y - 0.05 * a, x + 0.4 * a, y + 0.15 * a, x + 0.4 * a, y + 0.2 * a);
  ctx.arc(x, y + 0.2 * a, 0.4 * a, 0, Math.PI);
  ctx.bezierCurveTo(x - 0.4 * a, y + 0.15 * a, x - 0.35 * a, y - 0.05 * a, x, y - 0.5 * a);
  ctx.closePath();
  ctx.fillStyle = fill;
  ctx.fill();
}

/** A paw print of size a centred on (x, y): a pad and four toes. */
export function pawPrint(ctx: Ctx, x: number, y: number, a: number, fill: Fill): void {
  ctx.beginPath();
  const add = (l: number, t: number, w: number, h: number) => {
    ctx.moveTo(x + (l + w) * a, y + (t + h / 2) * a);
    ctx.ellipse(x + (l + w / 2) * a, y + (t + h / 2) * a, (w / 2) * a, (h / 2) * a, 0, 0, Math.PI * 2);
  };
  add(-0.32, -0.05, 0.64, 0.52);
  add(-0.5, -0.32, 0.24, 0.3);
  add(-0.24, -0.52, 0.22, 0.3);
  add(0.02, -0.52, 0.22, 0.3);
  add(0.26, -0.32, 0.24, 0.3);
  ctx.fillStyle = fill;
  ctx.fill();
}

export function strokeLine(
  ctx: Ctx,
  pts: readonly (readonly [number, number])[],
  colour: string,
  width: number,
  cap: CanvasLineCap = "round",
): void {
  ctx.beginPath();
  pts.forEach(([px, py], i) => (i === 0 ? ctx.moveTo(px, py) : ctx.lineTo(px, py)));
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.lineCap = cap;
  ctx.lineJoin = "round";
  ctx.stroke();
}

/** x modulo m, never negative. */
export function wrap(x: number, m = 1): number {
  const r = x % m;
  return r < 0 ? r + m : r;
}
