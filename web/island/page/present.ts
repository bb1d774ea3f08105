// A frame is composed off screen and only what differs from the frame before is put on the scene
// canvas. WebKitGTK without a GPU paints a canvas's changed area into a new bitmap, sends it to its
// UI process and redraws it there on every frame: a frame drawn whole costs as much as the island
// is large, however little of it moved (a breathing cat, a swaying plant).

/** A rectangle in device pixels. */
export interface PixelRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Tiles this many device pixels square are compared; a changed one is put on screen whole. */
export const TILE = 16;
/** Past this share of the canvas, one copy of the whole is cheaper than many pieces. */
const WHOLE_SHARE = 0.6;

/** Whether any pixel of the tile at (tx, ty) differs. */
function tileDiffers(
  last: Uint32Array,
  next: Uint32Array,
  width: number,
  height: number,
  tx: number,
  ty: number,
  tile: number,
): boolean {
  const x1 = Math.min(width, tx + tile);
  const y1 = Math.min(height, ty + tile);
  for (let y = ty; y < y1; y++) {
    for (let i = y * width + tx, end = y * width + x1; i < end; i++) {
      if (last[i] !== next[i]) return true;
    }
  }
  return false;
}

/**
 * Where `next` differs from `last` (both `width` × `height` pixels, row by row), as tiles merged
 * into rectangles: neighbouring changed tiles of a row become one run, and a run equal to the one
 * just above it extends it downwards. Empty when nothing changed.
 */
export function changedRects(
  last: Uint32Array,
  next: Uint32Array,
  width: number,
  height: number,
  tile = TILE,
): PixelRect[] {
  const rects: PixelRect[] = [];
  /** The rectangles that reach the row of tiles above, by their run's first column. */
  let above = new Map<number, PixelRect>();
  for (let ty = 0; ty < height; ty += tile) {
    const th = Math.min(tile, height - ty);
    const here = new Map<number, PixelRect>();
    let run: number | null = null;
    const close = (tx: number) => {
      if (run === null) return;
      const w = tx - run;
      const upper = above.get(run);
      if (upper && upper.w === w) {
        upper.h += th;
        here.set(run, upper);
      } else {
        const rect = { x: run, y: ty, w, h: th };
        rects.push(rect);
        here.set(run, rect);
      }
      run = null;
    };
    for (let tx = 0; tx < width; tx += tile) {
      if (tileDiffers(last, next, width, height, tx, ty, tile)) run ??= tx;
      else close(tx);
    }
    close(width);
    above = here;
  }
  return rects;
}

/** Puts frames composed on `work` onto `target`, the same size, where they changed. */
export class Presenter {
  private last: Uint32Array | null = null;
  /** The scene canvas's size when `last` was put on it: a canvas resized since was cleared. */
  private shown = { width: 0, height: 0 };
  /** Device pixels put on screen by the last frame (what WebKitGTK redraws for it). */
  lastArea = 0;

  constructor(
    private readonly target: CanvasRenderingContext2D,
    private readonly work: CanvasRenderingContext2D,
  ) {}

  /**
   * Shows the composed frame. While the island changes size every pixel changes anyway, so a
   * frame that is not `still` is copied whole without reading it back.
   */
  present(still: boolean): void {
    const { width, height } = this.work.canvas;
    const target = this.target;
    target.setTransform(1, 0, 0, 1, 0, 0);
    if (target.canvas.width !== width) target.canvas.width = width;
    if (target.canvas.height !== height) target.canvas.height = height;
    if (this.shown.width !== width || this.shown.height !== height) this.last = null;
    this.shown = { width, height };
    if (width === 0 || height === 0) return;
    const next = still ? new Uint32Array(this.work.getImageData(0, 0, width, height).data.buffer) : null;
    const last = this.last;
    this.last = next;
    let rects: PixelRect[] = [{ x: 0, y: 0, w: width, h: height }];
    if (next && last && last.length === next.length) {
      const changed = changedRects(last, next, width, height);
      const area = changed.reduce((sum, r) => sum + r.w * r.h, 0);
      if (area <= WHOLE_SHARE * width * height) rects = changed;
    }
    this.lastArea = 0;
    for (const r of rects) {
      target.clearRect(r.x, r.y, r.w, r.h);
      target.drawImage(this.work.canvas, r.x, r.y, r.w, r.h, r.x, r.y, r.w, r.h);
      this.lastArea += r.w * r.h;
    }
  }
}
