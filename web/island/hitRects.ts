// The island page's interactive rectangles; the Host lets clicks through everywhere else.
import type { IslandRect } from "../shared/bridge";

type Send = (rects: IslandRect[]) => unknown;
type Schedule = (callback: () => void) => void;

/**
 * Named rectangles ("island", "cat"), published in a microtask so that several changes in one
 * task go out once, and only when their rounded values changed.
 */
export class HitRects {
  private readonly rects = new Map<string, IslandRect>();
  lastSent = "";
  private scheduled = false;

  constructor(
    private readonly send: Send,
    private readonly schedule: Schedule = (callback) => queueMicrotask(callback),
  ) {}

  set(name: string, rect: IslandRect | null): void {
    if (rect) this.rects.set(name, { ...rect });
    else this.rects.delete(name);
    if (this.scheduled) return;
    this.scheduled = true;
    this.schedule(() => {
      this.scheduled = false;
      this.publish();
    });
  }

  private publish(): void {
    const live = [...this.rects.values()].filter((r) => r.w > 0 && r.h > 0);
    const text = JSON.stringify(live.map((r) => [r.x, r.y, r.w, r.h].map(Math.round)));
    if (text === this.lastSent) return;
    this.lastSent = text;
    void this.send(live);
  }
}
