import { afterEach, describe, expect, it, vi } from "vitest";
import { fakeContext } from "../rooms/testing";
import { glowingDiscs } from "./common";

// The island opens by growing: the room's furniture scales from 92 % to 100 %, the garden's sky
// with the island's height. Each glow picture goes through a blur in script, far too slow to make
// one every frame of that opening.

function countCanvases(): { made: number } {
  const count = { made: 0 };
  vi.stubGlobal("document", {
    createElement: () => {
      count.made++;
      return fakeContext().canvas;
    },
  });
  return count;
}

afterEach(() => vi.unstubAllGlobals());

describe("glow pictures over an opening", () => {
  const FRAMES = 90;
  const cases: [string, string, (u: number) => { scale: number; d: number; blur: number }][] = [
    // A sun in the window: the drawing scale grows, the sun keeps its size.
    ["the scale grows", "#FFF2B0", (u) => ({ scale: 2 * (0.6 + 0.4 * u), d: 10, blur: 12 })],
    // The garden's sun: its size and blur follow the island's height.
    [
      "the sun grows with the island",
      "#FFD27A",
      (u) => {
        const h = 36 + 124 * u;
        return { scale: 2, d: 0.24 * h, blur: 0.24 * h };
      },
    ],
  ];

  it.each(cases)("when %s, a handful of pictures serve every frame", (_name, colour, at) => {
    const count = countCanvases();
    const ctx = fakeContext();
    const open = () => {
      for (let frame = 0; frame <= FRAMES; frame++) {
        const { scale, d, blur } = at(frame / FRAMES);
        ctx.setTransform(scale, 0, 0, scale, 0, 0);
        glowingDiscs(ctx, [{ x: 50, y: 50, d, alpha: 1, glow: 0.8 }], colour, colour, blur);
      }
    };
    open();
    // At most one scratch canvas for the blur, and a picture per quarter octave of size.
    expect(count.made).toBeGreaterThan(1);
    expect(count.made).toBeLessThanOrEqual(12);
    // Opening again makes none.
    const before = count.made;
    open();
    expect(count.made).toBe(before);
  });
});
