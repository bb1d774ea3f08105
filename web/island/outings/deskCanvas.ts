// The "desk" canvas: the whole window, under the island, where the cat is painted while out.
// Each frame clears and repaints only the area the cat covered last and covers now: clearing the
// full-screen canvas costs milliseconds a frame in software rendering.
import { drawDeskScene, type DeskDress, type DeskLife } from "../desk";
import type { DeskCat } from "./body";
import type { DeskPainter } from "./controller";
import type { Rect, Scan, Terrain } from "./terrain";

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

export function unite(a: Rect, b: Rect): Rect {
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
}

export class DeskCanvas implements DeskPainter {
  readonly canvas: HTMLCanvasElement;
  private readonly ctx: CanvasRenderingContext2D | null;
  /** What the last frame painted, in page pixels; null when nothing is on the canvas. */
  private painted: Rect | null = null;
  private desktopShown: Scan | null = null;

  constructor(
    root: HTMLElement,
    private readonly deps: DeskCanvasDeps,
  ) {
    this.canvas = document.createElement("canvas");
    this.canvas.id = "desk";
    root.prepend(this.canvas);
    this.ctx = this.canvas.getContext("2d");
    this.resize();
  }

  /** Backing store at the inner size times the device pixel ratio; resizing empties it. */
  resize(): void {
    const { width, height } = this.deps.size();
    const ratio = this.deps.pixelRatio();
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    this.painted = null;
    this.desktopShown = null;
  }

  clear(): void {
    this.ctx?.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.painted = null;
    this.desktopShown = null;
  }

  draw(cat: DeskCat, t: number, desktop: { terrain: Terrain; scan: Scan } | null): void {
    const ctx = this.ctx;
    if (!ctx) return;
    const ratio = this.deps.pixelRatio();
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const now = paintedArea(cat);
    let area = this.painted ? unite(this.painted, now) : now;
    if (desktop && this.desktopShown !== desktop.scan) {
      // A new made-up desktop is painted whole once; later frames repaint it under the cat only.
      area = { x: 0, y: 0, w: this.canvas.width / ratio, h: this.canvas.height / ratio };
      this.desktopShown = desktop.scan;
    }
    ctx.save();
    ctx.beginPath();
    ctx.rect(Math.floor(area.x) - 1, Math.floor(area.y) - 1, Math.ceil(area.w) + 3, Math.ceil(area.h) + 3);
    ctx.clip();
    ctx.clearRect(
      Math.floor(area.x) - 1,
      Math.floor(area.y) - 1,
      Math.ceil(area.w) + 3,
      Math.ceil(area.h) + 3,
    );
    if (desktop) drawMadeUpDesktop(ctx, desktop.terrain, desktop.scan);
    drawDeskScene(ctx, cat, this.deps.life, t, this.deps.dress());
    ctx.restore();
    this.painted = now;
  }
}
