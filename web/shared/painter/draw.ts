// Drawing primitives shared by every piece of the cat.

export type Ctx = CanvasRenderingContext2D;
export type Point = readonly [number, number];

const TAU = Math.PI * 2;
const RAD = Math.PI / 180;

/** The ellipse inscribed in the box (left, top, width, height), as the current path. */
export function ovalPath(ctx: Ctx, left: number, top: number, w: number, h: number): void {
  ctx.beginPath();
  ctx.ellipse(
    left + w / 2,
    top + h / 2,
    Math.max(0, Math.abs(w) / 2),
    Math.max(0, Math.abs(h) / 2),
    0,
    0,
    TAU,
  );
}

export function fillOval(
  ctx: Ctx,
  left: number,
  top: number,
  w: number,
  h: number,
  style: string | CanvasGradient,
): void {
  ovalPath(ctx, left, top, w, h);
  ctx.fillStyle = style;
  ctx.fill();
}

/** A rounded rectangle as the current path; the radius is clamped to fit. */
export function roundRectPath(ctx: Ctx, left: number, top: number, w: number, h: number, r: number): void {
  const k = Math.max(0, Math.min(r, w / 2, h / 2));
  ctx.beginPath();
  ctx.moveTo(left + k, top);
  ctx.arcTo(left + w, top, left + w, top + h, k);
  ctx.arcTo(left + w, top + h, left, top + h, k);
  ctx.arcTo(left, top + h, left, top, k);
  ctx.arcTo(left, top, left + w, top, k);
  ctx.closePath();
}

/** A rounded rectangle whose corner radius is half its smaller side. */
export function pillPath(ctx: Ctx, left: number, top: number, w: number, h: number): void {
  roundRectPath(ctx, left, top, w, h, Math.min(w, h) / 2);
}

export function vGradient(ctx: Ctx, y0: number, y1: number, from: string, to: string): CanvasGradient {
  const g = ctx.createLinearGradient(0, y0, 0, y1);
  g.addColorStop(0, from);
  g.addColorStop(1, to);
  return g;
}

export function hGradient(ctx: Ctx, x0: number, x1: number, from: string, to: string): CanvasGradient {
  const g = ctx.createLinearGradient(x0, 0, x1, 0);
  g.addColorStop(0, from);
  g.addColorStop(1, to);
  return g;
}

export interface StrokeStyle {
  colour: string | CanvasGradient;
  width: number;
  cap?: CanvasLineCap;
  join?: CanvasLineJoin;
  alpha?: number;
}

/** Strokes the current path. */
export function stroke(ctx: Ctx, style: StrokeStyle): void {
  ctx.save();
  ctx.strokeStyle = style.colour;
  ctx.lineWidth = style.width;
  ctx.lineCap = style.cap ?? "butt";
  ctx.lineJoin = style.join ?? "miter";
  if (style.alpha !== undefined) ctx.globalAlpha *= style.alpha;
  ctx.stroke();
  ctx.restore();
}

/** A straight segment with round caps. */
export function line(ctx: Ctx, from: Point, to: Point, colour: string, width: number, alpha?: number): void {
  ctx.beginPath();
  ctx.moveTo(from[0], from[1]);
  ctx.lineTo(to[0], to[1]);
  stroke(ctx, { colour, width, cap: "round", ...(alpha === undefined ? {} : { alpha }) });
}

/** Starts a path at `from` and follows quadratic curves given as [control, end] pairs. */
export function quadPath(ctx: Ctx, from: Point, ...segments: [Point, Point][]): void {
  ctx.beginPath();
  ctx.moveTo(from[0], from[1]);
  for (const [c, p] of segments) ctx.quadraticCurveTo(c[0], c[1], p[0], p[1]);
}

/** Runs `draw` with the opacity multiplied by `alpha`; nothing at all at 0.001 or less. */
export function withAlpha(ctx: Ctx, alpha: number, draw: () => void): void {
  if (alpha <= 0.001) return;
  ctx.save();
  ctx.globalAlpha *= alpha;
  draw();
  ctx.restore();
}

export interface BoxPlacement {
  /** Degrees, about `anchor`. */
  rotate?: number;
  /** The turning point as fractions of the box; the box centre by default. */
  anchor?: Point;
  opacity?: number;
}

/**
 * Draws a piece into a box of w × h centred on (cx, cy); the piece draws in box coordinates
 * (0..w, 0..h). A piece whose opacity is 0.001 or less is skipped altogether.
 */
export function placeBox(
  ctx: Ctx,
  cx: number,
  cy: number,
  w: number,
  h: number,
  draw: (w: number, h: number) => void,
  placement: BoxPlacement = {},
): void {
  const opacity = placement.opacity ?? 1;
  if (opacity <= 0.001) return;
  ctx.save();
  ctx.translate(cx - w / 2, cy - h / 2);
  if (placement.rotate) {
    const [ax, ay] = placement.anchor ?? [0.5, 0.5];
    ctx.translate(ax * w, ay * h);
    ctx.rotate(placement.rotate * RAD);
    ctx.translate(-ax * w, -ay * h);
  }
  ctx.globalAlpha *= opacity;
  draw(w, h);
  ctx.restore();
}

export function degrees(d: number): number {
  return d * RAD;
}
