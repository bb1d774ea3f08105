// What the island's window shows, for the Host, which cuts the window to it: the island's box with
// its rounded bottom corners, and the cat while he is out. Without a compositing manager the rest
// of the window would show black; with one, WebKitGTK's software drawing would keep old pixels
// wherever the page turns see-through (a shrunk island, the places the cat has left).
import type { IslandRect } from "../shared/bridge";
import { hitBox, targetSize } from "./geometry";

type Send = (rects: IslandRect[]) => Promise<unknown>;
type Schedule = (callback: () => void) => void;

const TAB_RADIUS = targetSize("hidden", "room").radius;

/** A pixel counts as shown from this alpha on: its colour over black is closer to it than to black. */
const SHOWN_ALPHA = 128;

/**
 * The island's box as whole-pixel bands: the body, then a band per row of each rounded bottom
 * corner, inset to the circle at the row's middle.
 */
export function roundedBoxShape(rect: IslandRect, radius: number): IslandRect[] {
  const x0 = Math.round(rect.x);
  const x1 = Math.round(rect.x + rect.w);
  const top = Math.round(rect.y);
  const bottom = Math.round(rect.y + rect.h);
  if (x1 <= x0 || bottom <= top) return [];
  const r = Math.max(0, Math.min(radius, (x1 - x0) / 2, bottom - top));
  const cornerRows = Math.ceil(r);
  const bands: IslandRect[] = [];
  const body = bottom - cornerRows - top;
  if (body > 0) bands.push({ x: x0, y: top, w: x1 - x0, h: body });
  for (let y = bottom - cornerRows; y < bottom; y++) {
    const dy = y + 0.5 - (bottom - r);
    const inset = dy <= 0 ? 0 : Math.round(r - Math.sqrt(Math.max(0, r * r - dy * dy)));
    const last = bands.at(-1);
    if (last && last.x === x0 + inset && last.y + last.h === y) last.h++;
    else if (x1 - x0 > 2 * inset) bands.push({ x: x0 + inset, y, w: x1 - x0 - 2 * inset, h: 1 });
  }
  return bands;
}

/**
 * The shown pixels of a canvas's picture as whole-page-pixel bands: runs of each row, rows with
 * the same runs joined. `at` is the page position of the canvas's top-left, `ratio` its pixels per
 * page pixel.
 */
export function paintedShape(
  image: { data: ArrayLike<number>; width: number; height: number },
  at: { x: number; y: number },
  ratio: number,
): IslandRect[] {
  const { data, width, height } = image;
  const columns = Math.floor(width / ratio);
  const rows = Math.floor(height / ratio);
  const bands: IslandRect[] = [];
  let previous: IslandRect[] = [];
  let previousKey = "";
  for (let row = 0; row < rows; row++) {
    const sy = Math.min(height - 1, Math.floor((row + 0.5) * ratio));
    const runs: IslandRect[] = [];
    let start = -1;
    for (let col = 0; col <= columns; col++) {
      const sx = Math.min(width - 1, Math.floor((col + 0.5) * ratio));
      const shown = col < columns && (data[4 * (sy * width + sx) + 3] ?? 0) >= SHOWN_ALPHA;
      if (shown && start < 0) start = col;
      if (!shown && start >= 0) {
        runs.push({ x: Math.floor(at.x) + start, y: Math.floor(at.y) + row, w: col - start, h: 1 });
        start = -1;
      }
    }
    const key = runs.map((r) => `${r.x},${r.w}`).join(";");
    if (key === previousKey && runs.length > 0) {
      for (const band of previous) band.h++;
      continue;
    }
    previous = runs;
    previousKey = key;
    bands.push(...runs);
  }
  return bands;
}

/**
 * Gathers the parts and sends them, once per task and only when they changed. The Host answers
 * whether it cuts the window; where it does not (outside the Host), nothing is sent again and
 * `wanted` tells the painters not to trace their pictures.
 */
export class WindowShape {
  private island: IslandRect[] = [];
  private islandKey = "";
  private cat: IslandRect[] = [];
  private lastSent = "";
  private scheduled = false;
  /** Whether the Host cuts the window to the shape; assumed until it answers. */
  wanted = true;

  constructor(
    private readonly send: Send,
    private readonly windowWidth: () => number,
    private readonly schedule: Schedule = (callback) => queueMicrotask(callback),
  ) {}

  /**
   * The drawn island. One drawn smaller than the hidden tab (0 px high after a start at login, or
   * growing from nothing) keeps the tab's box, where the pointer finds it.
   */
  setIsland(rect: IslandRect, radius: number): void {
    const box = hitBox(rect, this.windowWidth());
    const r = box === rect ? radius : TAB_RADIUS;
    // Told on every frame: bands are made only when the box or its corners changed.
    const key = `${box.x} ${box.w} ${box.h} ${r}`;
    if (key === this.islandKey) return;
    this.islandKey = key;
    this.island = roundedBoxShape(box, r);
    this.later();
  }

  /** The cat's shown pixels; empty while he is home. */
  setCat(bands: IslandRect[]): void {
    this.cat = bands;
    this.later();
  }

  private later(): void {
    if (this.scheduled || !this.wanted) return;
    this.scheduled = true;
    this.schedule(() => {
      this.scheduled = false;
      this.publish();
    });
  }

  private publish(): void {
    const rects = [...this.island, ...this.cat];
    const text = JSON.stringify(rects.map((r) => [r.x, r.y, r.w, r.h]));
    if (text === this.lastSent) return;
    this.lastSent = text;
    void this.send(rects).then(
      (answer) => {
        this.wanted = answer === true;
      },
      () => {
        this.wanted = false;
      },
    );
  }
}
