import { describe, expect, it } from "vitest";
import { snapshotCrop } from "./snapshot";

const width = 118 / 0.68;

describe("room snapshot crop", () => {
  it.each([
    [0.5, 320 - width / 2],
    [0.42, 0.42 * 640 - width / 2],
    [0.05, 0],
    [0.98, 640 - width],
  ])("a cat at %f is cropped from x %f, kept inside the stage", (place, x) => {
    expect(snapshotCrop(place)).toEqual({ x: expect.closeTo(x, 9), y: 38, w: width, h: 118 });
  });
});
