// What the cat can stand on: the floor or taskbar and the visible top edges of the user's windows,
// built from the desktop's geometry and one window scan (front to back).
import type { Point } from "../seams";

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** The island monitor in page coordinates, and its work area (the screen minus the taskbar). */
export interface Geometry {
  width: number;
  height: number;
  scale: number;
  work: Rect;
}

export interface ScannedWindow extends Rect {
  id: number;
  pid: number;
}

/** The user's windows from front to back, and the foreground window's id. */
export interface Scan {
  windows: ScannedWindow[];
  foreground: number;
}

/**
 * A line the cat can stand on. `window`: a window id (> 0) for its top edge, 0 the screen's bottom,
 * −2 the taskbar's upper edge, −3 the break spot, −4 inside a watched window; as flight targets only,
 * −1 the notch and −9 thin air.
 */
export interface Ledge {
  window: number;
  y: number;
  x0: number;
  x1: number;
}

export const SCREEN_BOTTOM = 0;
export const DOCK = -2;
export const BREAK_SPOT = -3;
export const WATCHED = -4;
export const NOTCH = -1;
export const THIN_AIR = -9;

const MIN_WINDOW_W = 160;
const MIN_WINDOW_H = 80;
const MIN_PIECE = 70;
/** A taskbar this high or lower counts as none. */
const MIN_TASKBAR = 8;

export function isFloor(ledge: Ledge): boolean {
  return ledge.window === SCREEN_BOTTOM || ledge.window === DOCK;
}

export function ledgeWidth(ledge: Ledge): number {
  return ledge.x1 - ledge.x0;
}

/** A negative margin lets x lie beyond the ends. */
export function isOnLedge(ledge: Ledge, x: number, margin: number): boolean {
  return ledge.x0 + margin <= x && x <= ledge.x1 - margin;
}

export function clampOnto(ledge: Ledge, x: number, margin: number): number {
  if (ledgeWidth(ledge) <= 2 * margin) return (ledge.x0 + ledge.x1) / 2;
  return Math.min(ledge.x1 - margin, Math.max(ledge.x0 + margin, x));
}

/** Cuts [x0, x1] by every span in `cuts`. */
function cutSpan(x0: number, x1: number, cuts: [number, number][]): [number, number][] {
  let pieces: [number, number][] = [[x0, x1]];
  for (const [c0, c1] of cuts) {
    const next: [number, number][] = [];
    for (const [a, b] of pieces) {
      if (c1 <= a || c0 >= b) {
        next.push([a, b]);
        continue;
      }
      if (c0 > a) next.push([a, c0]);
      if (c1 < b) next.push([c1, b]);
    }
    pieces = next;
  }
  return pieces;
}

export class Terrain {
  readonly width: number;
  readonly height: number;
  /** The highest y a window's edge may have to give a ledge. */
  readonly top: number;
  readonly floorY: number;
  readonly dock: [number, number] | null;
  readonly ledges: Ledge[] = [];
  readonly frames = new Map<number, Rect>();
  readonly owners = new Map<number, number>();
  readonly order: number[] = [];
  readonly foreground: number;

  constructor(geometry: Geometry, scan: Scan) {
    const { width, height, work } = geometry;
    this.width = width;
    this.height = height;
    this.top = Math.max(32, work.y + 24);
    const gap = height - (work.y + work.h);
    this.floorY = height - Math.max(0, gap);
    this.foreground = scan.foreground;
    if (gap > MIN_TASKBAR) {
      this.dock = [0, width];
      this.ledges.push({ window: DOCK, y: this.floorY, x0: 0, x1: width });
    } else {
      this.dock = null;
      this.ledges.push({ window: SCREEN_BOTTOM, y: this.floorY - 1, x0: 0, x1: width });
    }
    const seen: Rect[] = [];
    for (const win of scan.windows) {
      const usable =
        win.w >= MIN_WINDOW_W &&
        win.h >= MIN_WINDOW_H &&
        win.x + win.w > 0 &&
        win.x < width &&
        win.y < this.floorY;
      if (usable) this.addWindow(win, seen);
      seen.push(win);
    }
  }

  private addWindow(win: ScannedWindow, inFront: readonly Rect[]): void {
    const rect = { x: win.x, y: win.y, w: win.w, h: win.h };
    this.frames.set(win.id, rect);
    this.owners.set(win.id, win.pid);
    this.order.push(win.id);
    if (!(this.top + 60 < win.y && win.y < this.floorY - 40)) return;
    const line = win.y - 2;
    const cuts = inFront
      .filter((r) => r.y < line && line < r.y + r.h)
      .map((r): [number, number] => [r.x, r.x + r.w]);
    for (const [x0, x1] of cutSpan(Math.max(0, win.x), Math.min(this.width, win.x + win.w), cuts)) {
      if (x1 - x0 >= MIN_PIECE) this.ledges.push({ window: win.id, y: win.y, x0, x1 });
    }
  }

  get notch(): Point {
    return { x: this.width / 2, y: 30 };
  }

  /** The widest ledge of the frontmost window that process owns. */
  frontLedge(pid: number): Ledge | null {
    const id = this.order.find((w) => this.owners.get(w) === pid);
    if (id === undefined) return null;
    let best: Ledge | null = null;
    for (const ledge of this.ledges) {
      if (ledge.window === id && (!best || ledgeWidth(ledge) > ledgeWidth(best))) best = ledge;
    }
    return best;
  }

  /** The highest ledge under the point's x that lies no more than `reach` px above it. */
  ledgeUnder(point: Point, reach = 20): Ledge | null {
    let best: Ledge | null = null;
    for (const ledge of this.ledges) {
      if (!isOnLedge(ledge, point.x, 12) || ledge.y < point.y - reach) continue;
      if (!best || ledge.y < best.y) best = ledge;
    }
    return best;
  }

  /** That window's ledge with x on it, else the one whose centre is nearest to x. */
  ledgeNear(window: number, x: number): Ledge | null {
    const own = this.ledges.filter((l) => l.window === window);
    const on = own.find((l) => isOnLedge(l, x, 0));
    if (on) return on;
    let best: Ledge | null = null;
    for (const ledge of own) {
      const d = Math.abs((ledge.x0 + ledge.x1) / 2 - x);
      if (!best || d < Math.abs((best.x0 + best.x1) / 2 - x)) best = ledge;
    }
    return best;
  }

  /** The floor: the dock, else the screen's bottom. */
  get floor(): Ledge {
    return this.ledges.find(isFloor) ?? { window: SCREEN_BOTTOM, y: this.height - 1, x0: 0, x1: this.width };
  }
}

/** Outside the Host: the window's inner size with a 48 px taskbar and two windows of another program. */
export function madeUpDesktop(width: number, height: number): { geometry: Geometry; scan: Scan } {
  const geometry = { width, height, scale: 1, work: { x: 0, y: 0, w: width, h: height - 48 } };
  const windows: ScannedWindow[] = [
    {
      id: 101,
      pid: 1,
      x: 0.12 * width,
      y: 0.42 * height,
      w: Math.min(520, 0.4 * width),
      h: 0.4 * height,
    },
    {
      id: 102,
      pid: 2,
      x: 0.55 * width,
      y: 0.3 * height,
      w: Math.min(560, 0.38 * width),
      h: 0.45 * height,
    },
  ];
  return { geometry, scan: { windows, foreground: 102 } };
}

function num(value: unknown): number | null {
  return typeof value === "number" && Number.isFinite(value) ? value : null;
}

function readRect(value: unknown): Rect | null {
  if (typeof value !== "object" || value === null) return null;
  const r = value as Record<string, unknown>;
  const x = num(r.x);
  const y = num(r.y);
  const w = num(r.w);
  const h = num(r.h);
  return x === null || y === null || w === null || h === null ? null : { x, y, w, h };
}

/** A `desktop_info` answer, or null when it is none or malformed. */
export function readGeometry(value: unknown): Geometry | null {
  if (typeof value !== "object" || value === null) return null;
  const g = value as Record<string, unknown>;
  const width = num(g.width);
  const height = num(g.height);
  const work = readRect(g.work);
  if (width === null || height === null || !work || width <= 0 || height <= 0) return null;
  return { width, height, scale: num(g.scale) ?? 1, work };
}

/** A `desktop_scan` answer; null when the call failed or the answer is malformed. */
export function readScan(value: unknown): Scan | null {
  if (typeof value !== "object" || value === null) return null;
  const s = value as Record<string, unknown>;
  if (!Array.isArray(s.windows)) return null;
  const windows: ScannedWindow[] = [];
  for (const item of s.windows as unknown[]) {
    const rect = readRect(item);
    const w = item as Record<string, unknown>;
    const id = rect ? num(w.id) : null;
    if (rect && id !== null) windows.push({ ...rect, id, pid: num(w.pid) ?? 0 });
  }
  return { windows, foreground: num(s.foreground) ?? 0 };
}
