import { describe, expect, it } from "vitest";
import type { IslandRect } from "../shared/bridge";
import { HitRects } from "./hitRects";

function world() {
  const sent: IslandRect[][] = [];
  const hits = new HitRects((rects) => sent.push(rects));
  const task = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
  return { sent, hits, task };
}

describe("HitRects", () => {
  it("publishes once per task, whatever the number of changes", async () => {
    const { sent, hits, task } = world();
    hits.set("island", { x: 268, y: 0, w: 184, h: 24 });
    hits.set("island", { x: 200, y: 0, w: 320, h: 30 });
    hits.set("cat", { x: 10, y: 300, w: 40, h: 30 });
    expect(sent).toEqual([]);
    await task();
    expect(sent).toEqual([
      [
        { x: 200, y: 0, w: 320, h: 30 },
        { x: 10, y: 300, w: 40, h: 30 },
      ],
    ]);
  });

  it("compares rounded values but sends the rectangles as they are", async () => {
    const { sent, hits, task } = world();
    hits.set("island", { x: 187.8, y: 0, w: 344.4, h: 31.6 });
    await task();
    hits.set("island", { x: 188.2, y: 0, w: 344.1, h: 32.2 });
    await task();
    hits.set("island", { x: 188.2, y: 0, w: 344.1, h: 33.4 });
    await task();
    expect(sent).toEqual([[{ x: 187.8, y: 0, w: 344.4, h: 31.6 }], [{ x: 188.2, y: 0, w: 344.1, h: 33.4 }]]);
  });

  it("leaves out empty rectangles and removed names", async () => {
    const { sent, hits, task } = world();
    hits.set("island", { x: 268, y: 0, w: 184, h: 24 });
    hits.set("cat", { x: 5, y: 5, w: 0, h: 20 });
    await task();
    hits.set("island", null);
    await task();
    expect(sent).toEqual([[{ x: 268, y: 0, w: 184, h: 24 }], []]);
  });

  it("a rectangle changed after being set does not change what was stored", async () => {
    const { sent, hits, task } = world();
    const rect = { x: 1, y: 0, w: 10, h: 10 };
    hits.set("island", rect);
    rect.w = 0;
    await task();
    expect(sent).toEqual([[{ x: 1, y: 0, w: 10, h: 10 }]]);
  });
});
