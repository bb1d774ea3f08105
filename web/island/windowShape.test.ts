import { describe, expect, it } from "vitest";
import type { IslandRect } from "../shared/bridge";
import { paintedShape, roundedBoxShape, WindowShape } from "./windowShape";

const area = (bands: IslandRect[]) => bands.reduce((sum, b) => sum + b.w * b.h, 0);
const covers = (bands: IslandRect[], x: number, y: number) =>
  bands.some((b) => x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);

describe("the island's box as bands", () => {
  it.each([
    { name: "the hidden tab", rect: { x: 268, y: 0, w: 184, h: 24 }, radius: 10 },
    { name: "the pill", rect: { x: 188, y: 0, w: 344, h: 32 }, radius: 14 },
    { name: "the open room", rect: { x: 40, y: 0, w: 640, h: 160 }, radius: 22 },
    { name: "a box between sizes", rect: { x: 101.4, y: 0, w: 517.2, h: 91.7 }, radius: 22 },
  ])("$name: square top corners, round bottom ones, no overlap", ({ rect, radius }) => {
    const bands = roundedBoxShape(rect, radius);
    const x0 = Math.round(rect.x);
    const x1 = Math.round(rect.x + rect.w);
    const bottom = Math.round(rect.h);
    expect(covers(bands, x0, 0) && covers(bands, x1 - 1, 0)).toBe(true);
    expect(covers(bands, x0, bottom - 1) || covers(bands, x1 - 1, bottom - 1)).toBe(false);
    expect(covers(bands, (x0 + x1) / 2, bottom - 1)).toBe(true);
    expect(covers(bands, x0, bottom)).toBe(false);
    // Two corners cut away (1 - π/4) r² each, give or take the rounding of each row.
    const cut = (x1 - x0) * bottom - area(bands);
    expect(Math.abs(cut - 2 * (1 - Math.PI / 4) * radius * radius)).toBeLessThan(radius);
    // Bands never overlap: their area is the count of covered pixels.
    let counted = 0;
    for (let y = 0; y < bottom; y++) for (let x = x0; x < x1; x++) if (covers(bands, x, y)) counted++;
    expect(counted).toBe(area(bands));
  });

  it("a box with no corner radius is one band, and an empty box none", () => {
    expect(roundedBoxShape({ x: 0, y: 0, w: 10, h: 4 }, 0)).toEqual([{ x: 0, y: 0, w: 10, h: 4 }]);
    expect(roundedBoxShape({ x: 5, y: 0, w: 10, h: 0 }, 10)).toEqual([]);
  });
});

describe("a canvas's shown pixels as bands", () => {
  // 4 × 3 pixels: "." clear, "o" half-seen (alpha 100), "#" shown.
  const picture = (rows: string[]) => {
    const width = rows[0]?.length ?? 0;
    const data = new Uint8ClampedArray(width * rows.length * 4);
    rows.forEach((row, y) =>
      [...row].forEach((c, x) => {
        data[4 * (y * width + x) + 3] = c === "#" ? 255 : c === "o" ? 100 : 0;
      }),
    );
    return { data, width, height: rows.length };
  };

  it("runs of shown pixels, placed on the page, rows alike joined", () => {
    const bands = paintedShape(picture([".##.", ".##o", "#..#"]), { x: 100, y: 50 }, 1);
    expect(bands).toEqual([
      { x: 101, y: 50, w: 2, h: 2 },
      { x: 100, y: 52, w: 1, h: 1 },
      { x: 103, y: 52, w: 1, h: 1 },
    ]);
  });

  it("at two canvas pixels per page pixel, one band per page pixel", () => {
    const bands = paintedShape(picture(["..##", "..##", "####", "####"]), { x: 10.6, y: 0 }, 2);
    expect(bands).toEqual([
      { x: 11, y: 0, w: 1, h: 1 },
      { x: 10, y: 1, w: 2, h: 1 },
    ]);
  });

  it("an empty picture has no bands", () => {
    expect(paintedShape(picture(["....", "...."]), { x: 0, y: 0 }, 1)).toEqual([]);
  });
});

describe("the shape sent to the Host", () => {
  function harness(answer: unknown) {
    const sent: IslandRect[][] = [];
    const queued: (() => void)[] = [];
    const shape = new WindowShape(
      async (rects) => {
        sent.push(rects);
        return answer;
      },
      () => 720,
      (callback) => queued.push(callback),
    );
    const flush = async () => {
      for (let next = queued.shift(); next; next = queued.shift()) next();
      await Promise.resolve();
      await Promise.resolve();
    };
    return { shape, sent, flush };
  }

  it("the island and the cat go out together, once per task, only when changed", async () => {
    const h = harness(true);
    h.shape.setIsland({ x: 268, y: 0, w: 184, h: 24 }, 0);
    h.shape.setCat([{ x: 500, y: 600, w: 30, h: 20 }]);
    await h.flush();
    expect(h.sent).toEqual([
      [
        { x: 268, y: 0, w: 184, h: 24 },
        { x: 500, y: 600, w: 30, h: 20 },
      ],
    ]);
    h.shape.setIsland({ x: 268, y: 0, w: 184, h: 24 }, 0);
    await h.flush();
    expect(h.sent).toHaveLength(1);
    h.shape.setCat([]);
    await h.flush();
    expect(h.sent.at(-1)).toEqual([{ x: 268, y: 0, w: 184, h: 24 }]);
  });

  it("an island drawn smaller than the tab keeps the tab's box, with the tab's corners", async () => {
    const h = harness(true);
    h.shape.setIsland({ x: 360, y: 0, w: 0, h: 0 }, 22);
    await h.flush();
    expect(h.sent).toEqual([roundedBoxShape({ x: 268, y: 0, w: 184, h: 24 }, 10)]);
  });

  it.each([false, null])(
    "while the Host does not cut the window (answer %s), nothing more is sent",
    async (reply) => {
      const h = harness(reply);
      h.shape.setIsland({ x: 268, y: 0, w: 184, h: 24 }, 0);
      await h.flush();
      expect(h.shape.wanted).toBe(false);
      h.shape.setIsland({ x: 188, y: 0, w: 344, h: 32 }, 0);
      await h.flush();
      expect(h.sent).toHaveLength(1);
    },
  );
});
