import { describe, expect, it } from "vitest";
import { bookScale, pageLabel } from "./controls";

describe("the album window", () => {
  it.each([
    // The window's own size: the height decides.
    [480, 720, ((720 - 188) * 0.68) / 340],
    // A wide, short window: still the height.
    [1200, 500, ((500 - 188) * 0.68) / 340],
    // A narrow, tall one: the width.
    [300, 1200, 252 / 340],
    // Never below 0.3.
    [100, 200, 0.3],
  ])("scales the book in a %i × %i window by %f", (width, height, scale) => {
    expect(bookScale(width, height)).toBeCloseTo(scale, 10);
  });

  it.each([
    [0, "Miso"],
    [1, "page 1"],
    [4, "page 4"],
    [5, "the last page, for now"],
  ])("labels page %i as %s", (pageIndex, label) => {
    expect(pageLabel({ chapter: { name: "Miso" } as never, pageIndex, lastPage: 5 })).toBe(label);
  });
});
