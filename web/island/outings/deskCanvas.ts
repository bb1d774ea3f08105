// The cat's canvases while he is out. He is painted on a small canvas that moves with him, so
// the page holds no window-wide picture inside the Host (a full-screen canvas is megabytes). Outside
// the Host a window-wide canvas under it holds the made-up desktop, painted once per scan.
import { drawDeskScene, type DeskDress, type DeskLife } from "../desk";
import type { DeskCat } from "./body";
import type { DeskPainter } from "./controller";
import type { Rect, Scan, Terrain } from "./terrain";
import { paintedShape, type WindowShape } from "../windowShape";

const WINDOW_FILL = "#e9e6e1";
const WINDOW_LINE = "#8a8a8a";
const TITLE_FILL = "#cfcac3";
const TITLE_HEIGHT = 26;
const TASKBAR_FILL = "#202330";

/** The area a frame of the cat may paint: the figure, its speech, bubble, letters and props. */
export function paintedArea(cat: DeskCat): Rect {
  const s = cat.scale;
  const boxes: Rect[] = [{ x: cat.feet.x - 60 * s, y: cat.feet.y - 80 * s, w: 120 * s, h: 92 * s }];
  const head = cat.headPoint;
  boxes.push({ x: head.x - 40 - 40 * s, y: head.y - 60 - 55 * s, w: 80 + 80 * s, h: 80 + 60 * s });
  for (const pop of cat.pops) boxes.push({ x: pop.p.x - 110, y: pop.p.y - 90, w: 220, h: 100 });
  for (const p of [cat.cup?.p, cat.toy, cat.gift?.p]) {
    if (p) boxes.push({ x: p.x - 50, y: p.y - 50, w: 100, h: 100 });
  }
  return boxes.reduce(unite);
}

function unite(a: Rect, b: Rect): Rect {
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return {
    x,
    y,
    w: Math.max(a.x + a.w, b.x + b.w) - x,
    h: Math.max(a.y + a.h, b.y + b.h) - y,
  };
}

/** Outside the Host: the made-up windows from back to front, and the taskbar. */
export function drawMadeUpDesktop(ctx: CanvasRenderingContext2D, terrain: Terrain, scan: Scan): void {
  for (const w of [...scan.windows].reverse()) {
    ctx.fillStyle = WINDOW_FILL;
    ctx.fillRect(w.x, w.y, w.w, w.h);
    ctx.fillStyle = TITLE_FILL;
    ctx.fillRect(w.x, w.y, w.w, TITLE_HEIGHT);
    ctx.strokeStyle = WINDOW_LINE;
    ctx.lineWidth = 1;
    ctx.strokeRect(w.x + 0.5, w.y + 0.5, w.w - 1, w.h - 1);
  }
  ctx.fillStyle = TASKBAR_FILL;
  ctx.fillRect(0, terrain.floorY, terrain.width, terrain.height - terrain.floorY);
}

export interface DeskCanvasDeps {
  life: DeskLife;
  dress: () => DeskDress;
  pixelRatio: () => number;
  size: () => { width: number; height: number };
  /** Told the cat's shown pixels, to which the Host cuts the window. */
  shape?: Pick<WindowShape, "wanted" | "setCat">;
}

/** Room around the painted area, so that a walking cat moves the canvas only now and then. */
const MARGIN = 48;

/** The page rectangle the cat's canvas covers for `area`: grown by the margin, whole pixels. */
function catFrame(area: Rect): Rect {
  const x = Math.floor(area.x) - MARGIN;
  const y = Math.floor(area.y) - MARGIN;
  return { x, y, w: Math.ceil(area.x + area.w) + MARGIN - x, h: Math.ceil(area.y + area.h) + MARGIN - y };
}

const inside = (inner: Rect, outer: Rect) =>
  inner.x >= outer.x &&
  inner.y >= outer.y &&
  inner.x + inner.w <= outer.x + outer.w &&
  inner.y + inner.h <= outer.y + outer.h;

export class DeskCanvas implements DeskPainter {
  /** The window-wide "desk" canvas: the made-up desktop outside the Host, else left empty. */
  readonly canvas: HTMLCanvasElement;
  /** The "desk-cat" canvas, over the cat's frame. */
  readonly catCanvas: HTMLCanvasElement;
  private readonly ctx: CanvasRenderingContext2D | null;
  private readonly catCtx: CanvasRenderingContext2D | null;
  /** The page rectangle the cat's canvas covers; null while it is hidden. */
  private frame: Rect | null = null;
  private ratio = 1;
  private desktopShown: Scan | null = null;

  constructor(
    root: HTMLElement,
    private readonly deps: DeskCanvasDeps,
  ) {
    this.canvas = document.createElement("canvas");
    this.canvas.id = "desk";
    this.catCanvas = document.createElement("canvas");
    this.catCanvas.id = "desk-cat";
    this.catCanvas.hidden = true;
    root.prepend(this.canvas, this.catCanvas);
    this.ctx = this.canvas.getContext("2d");
    // Its pixels are read after every draw, for the window's shape: kept where they are drawn.
    this.catCtx = this.catCanvas.getContext("2d", { willReadFrequently: true });
    // The window-wide canvas holds no pixels until a made-up desktop needs them.
    this.canvas.width = 0;
    this.canvas.height = 0;
  }

  /** The page changed size or pixel ratio: both canvases are placed and painted again. */
  resize(): void {
    this.desktopShown = null;
    this.frame = null;
  }

  clear(): void {
    if (this.desktopShown) this.ctx?.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.desktopShown = null;
    this.frame = null;
    this.catCanvas.hidden = true;
    this.deps.shape?.setCat([]);
  }

  draw(cat: DeskCat, t: number, desktop: { terrain: Terrain; scan: Scan } | null): void {
    if (desktop && this.desktopShown !== desktop.scan) this.paintDesktop(desktop.terrain, desktop.scan);
    const ctx = this.catCtx;
    if (!ctx) return;
    const area = paintedArea(cat);
    const frame = this.frame;
    // A frame far larger than the area (a word that rose and went) is made small again.
    if (
      !frame ||
      !inside(area, frame) ||
      frame.w * frame.h > 4 * (area.w + 2 * MARGIN) * (area.h + 2 * MARGIN)
    ) {
      this.place(catFrame(area));
    }
    const at = this.frame ?? catFrame(area);
    const ratio = this.ratio;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, this.catCanvas.width, this.catCanvas.height);
    ctx.setTransform(ratio, 0, 0, ratio, -at.x * ratio, -at.y * ratio);
    drawDeskScene(ctx, cat, this.deps.life, t, this.deps.dress());
    const shape = this.deps.shape;
    if (shape?.wanted) {
      const { width, height } = this.catCanvas;
      shape.setCat(paintedShape(ctx.getImageData(0, 0, width, height), at, ratio));
    }
  }

  /** Moves the cat's canvas over `frame`; its backing store is kept while it is big enough. */
  private place(frame: Rect): void {
    const ratio = this.deps.pixelRatio();
    const width = Math.ceil(frame.w * ratio);
    const height = Math.ceil(frame.h * ratio);
    const c = this.catCanvas;
    if (
      ratio !== this.ratio ||
      c.width < width ||
      c.height < height ||
      c.width * c.height > 4 * width * height
    ) {
      c.width = width;
      c.height = height;
    }
    this.ratio = ratio;
    // The canvas may be larger than the frame: the frame grows to what it covers.
    this.frame = { x: frame.x, y: frame.y, w: c.width / ratio, h: c.height / ratio };
    const style = c.style;
    style.transform = `translate(${frame.x}px, ${frame.y}px)`;
    style.width = `${c.width / ratio}px`;
    style.height = `${c.height / ratio}px`;
    c.hidden = false;
  }

  /** Outside the Host: the made-up desktop, whole, on the window-wide canvas. */
  private paintDesktop(terrain: Terrain, scan: Scan): void {
    const ctx = this.ctx;
    this.desktopShown = scan;
    if (!ctx) return;
    const { width, height } = this.deps.size();
    const ratio = this.deps.pixelRatio();
    const w = Math.round(width * ratio);
    const h = Math.round(height * ratio);
    if (this.canvas.width !== w) this.canvas.width = w;
    if (this.canvas.height !== h) this.canvas.height = h;
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, w, h);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    drawMadeUpDesktop(ctx, terrain, scan);
  }
}
