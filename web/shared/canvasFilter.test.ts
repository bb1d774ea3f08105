import { describe, expect, it } from "vitest";
import { blurPixels, colourMatrix, gaussianKernel, matrixPixels, saturate, sickFilter } from "./canvasFilter";

/** An image of w × h whose columns from `from` to `to` are opaque red. */
function band(w: number, h: number, from: number, to: number): ImageData {
  const data = new Uint8ClampedArray(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = from; x < to; x++) data.set([255, 0, 0, 255], (y * w + x) * 4);
  }
  return { width: w, height: h, data, colorSpace: "srgb" } as ImageData;
}

/** Deviation and centre of the edge of a blurred band, from the slope of its alpha along a row. */
function edgeSpread(image: ImageData, y: number, upTo: number) {
  const alpha = (x: number) => (image.data[(y * image.width + x) * 4 + 3] ?? 0) / 255;
  let mass = 0;
  let mean = 0;
  let variance = 0;
  for (let x = 1; x < upTo; x++) {
    mass += alpha(x) - alpha(x - 1);
    mean += (alpha(x) - alpha(x - 1)) * x;
  }
  mean /= mass;
  for (let x = 1; x < upTo; x++) variance += (alpha(x) - alpha(x - 1)) * (x - mean) ** 2;
  return { sigma: Math.sqrt(variance / mass), edge: mean };
}

describe("blurPixels", () => {
  it.each([1, 2.5, 4])("spreads an edge with a deviation of %s pixels, in place", (sigma) => {
    const image = band(200, 81, 60, 140);
    blurPixels(image, sigma);
    const spread = edgeSpread(image, 40, 100);
    expect(spread.sigma).toBeCloseTo(sigma, 1);
    expect(spread.edge).toBeCloseTo(60, 5);
  });

  it("keeps the colour of what it spreads (premultiplied), and leaves the rest transparent", () => {
    const image = band(60, 30, 20, 40);
    blurPixels(image, 3);
    const at = (x: number) => Array.from(image.data.slice((15 * 60 + x) * 4, (15 * 60 + x) * 4 + 4));
    expect(at(30)).toEqual([255, 0, 0, 255]);
    expect(at(18).slice(0, 3)).toEqual([255, 0, 0]);
    expect(at(18)[3]).toBeGreaterThan(40);
    expect(at(2)).toEqual([0, 0, 0, 0]);
  });

  it("uses a normalised kernel three deviations wide", () => {
    const kernel = gaussianKernel(2);
    expect(kernel.length).toBe(13);
    expect(kernel.reduce((a, b) => a + b, 0)).toBeCloseTo(1, 6);
  });
});

describe("colour matrices", () => {
  it("multiply straight sRGB values, offsets in 0..1", () => {
    const image = {
      width: 2,
      height: 1,
      data: new Uint8ClampedArray([192, 128, 64, 255, 10, 20, 30, 0]),
    } as ImageData;
    matrixPixels(image, sickFilter.kind === "matrix" ? sickFilter.values : []);
    expect(Array.from(image.data)).toEqual([138, 122, 45, 255, 7, 19, 21, 0]);
    const lift = { width: 1, height: 1, data: new Uint8ClampedArray([0, 0, 0, 255]) } as ImageData;
    matrixPixels(lift, [1, 0, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0]);
    expect(Array.from(lift.data)).toEqual([128, 0, 0, 255]);
  });

  it("saturate 1 is the identity and 0 the luminance", () => {
    expect(saturate(1)).toEqual(colourMatrix([1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0]));
    const grey = { width: 1, height: 1, data: new Uint8ClampedArray([255, 0, 0, 255]) } as ImageData;
    matrixPixels(grey, (saturate(0) as { values: readonly number[] }).values);
    expect(Array.from(grey.data)).toEqual([54, 54, 54, 255]);
  });

  it("refuse a matrix of the wrong size", () => {
    expect(() => colourMatrix([1, 0, 0])).toThrow(RangeError);
  });
});
