import { describe, expect, it } from "vitest";
import { changedRects, type PixelRect } from "./present";

const W = 64;
const H = 40;

/** A picture of W × H pixels, and the same with the given pixels changed. */
function pictures(changed: [number, number][]): [Uint32Array, Uint32Array] {
  const last = new Uint32Array(W * H).fill(0xff203040);
  const next = last.slice();
  for (const [x, y] of changed) next[y * W + x] = 0xff203041;
  return [last, next];
}

describe("the changed part of a frame", () => {
  // [what changed, the pixels, the rectangles with 16 px tiles]
  const cases: [string, [number, number][], PixelRect[]][] = [
    ["nothing", [], []],
    ["one pixel", [[20, 5]], [{ x: 16, y: 0, w: 16, h: 16 }]],
    ["the last pixel, in a cut tile", [[W - 1, H - 1]], [{ x: 48, y: 32, w: 16, h: 8 }]],
    [
      "two neighbouring tiles of a row, as one run",
      [
        [15, 3],
        [16, 3],
      ],
      [{ x: 0, y: 0, w: 32, h: 16 }],
    ],
    [
      "the same run in rows below, as one rectangle",
      [
        [17, 3],
        [17, 20],
        [17, 39],
      ],
      [{ x: 16, y: 0, w: 16, h: 40 }],
    ],
    [
      "apart, as two",
      [
        [2, 2],
        [60, 2],
      ],
      [
        { x: 0, y: 0, w: 16, h: 16 },
        { x: 48, y: 0, w: 16, h: 16 },
      ],
    ],
    [
      "runs of different widths above each other stay apart",
      [
        [2, 2],
        [2, 20],
        [20, 20],
      ],
      [
        { x: 0, y: 0, w: 16, h: 16 },
        { x: 0, y: 16, w: 32, h: 16 },
      ],
    ],
  ];

  it.each(cases)("%s", (_, changed, rects) => {
    const [last, next] = pictures(changed);
    expect(changedRects(last, next, W, H)).toEqual(rects);
  });

  it("covers every changed pixel, and no more than the tiles around them", () => {
    let seed = 7;
    const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
    for (let round = 0; round < 50; round++) {
      const changed: [number, number][] = [];
      for (let i = 0; i < 1 + (round % 6); i++)
        changed.push([Math.floor(random() * W), Math.floor(random() * H)]);
      const [last, next] = pictures(changed);
      const rects = changedRects(last, next, W, H);
      for (const [x, y] of changed) {
        expect(rects.some((r) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h)).toBe(true);
      }
      const tiles = new Set(changed.map(([x, y]) => `${x >> 4},${y >> 4}`));
      const area = rects.reduce((sum, r) => sum + r.w * r.h, 0);
      expect(area).toBeLessThanOrEqual(tiles.size * 16 * 16);
    }
  });
});
