// Pixel helpers for checking the painter in a real engine: the page tests (Chromium) and the engine
// parity checks (Chromium and WebKitGTK) share them.
import type { Coat } from "../shared/coat";
import { drawCatHead, type FaceRecord, type Outfit } from "../shared/painter";

export type Rgba = [number, number, number, number];

export function makeCanvas(w: number, h: number): CanvasRenderingContext2D {
  const canvas = document.createElement("canvas");
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext("2d", { willReadFrequently: true });
  if (!ctx) throw new Error("no 2D canvas");
  return ctx;
}

export function pixelAt(ctx: CanvasRenderingContext2D, x: number, y: number): Rgba {
  const d = ctx.getImageData(Math.floor(x), Math.floor(y), 1, 1).data;
  return [d[0] ?? 0, d[1] ?? 0, d[2] ?? 0, d[3] ?? 0];
}

export function rgbOf(hex: string): [number, number, number] {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

/** Largest difference of one channel between a pixel and an opaque colour. */
export function distance(pixel: Rgba, hex: string): number {
  const [r, g, b] = rgbOf(hex);
  return Math.max(Math.abs(pixel[0] - r), Math.abs(pixel[1] - g), Math.abs(pixel[2] - b), 255 - pixel[3]);
}

/** FNV-1a over the canvas's pixels. */
export function hashPixels(ctx: CanvasRenderingContext2D): string {
  const data = ctx.getImageData(0, 0, ctx.canvas.width, ctx.canvas.height).data;
  let h = 0x811c9dc5;
  for (let i = 0; i < data.length; i++) h = Math.imul(h ^ (data[i] ?? 0), 0x01000193);
  return (h >>> 0).toString(16);
}

/** The box of pixels whose alpha is above `threshold`, or null for an empty canvas. */
export function opaqueBounds(ctx: CanvasRenderingContext2D, threshold = 40) {
  const { width, height } = ctx.canvas;
  const data = ctx.getImageData(0, 0, width, height).data;
  let left = width;
  let top = height;
  let right = -1;
  let bottom = -1;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if ((data[(y * width + x) * 4 + 3] ?? 0) <= threshold) continue;
      left = Math.min(left, x);
      right = Math.max(right, x + 1);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y + 1);
    }
  }
  return right < 0 ? null : { left, top, right, bottom };
}

/** A head painted alone on its own canvas, with a sampler in head units. */
export function headAt(coat: Coat, face: FaceRecord, size: number, outfit: Outfit = {}) {
  const margin = Math.round(size * 0.3);
  const ctx = makeCanvas(size + 2 * margin, size + 2 * margin);
  const centre = margin + size / 2;
  drawCatHead(ctx, coat, face, centre, centre, size, { x: 0, y: 0 }, 0, 0, outfit);
  return {
    ctx,
    /** Head units to canvas pixels. */
    toPixel: (u: number, v: number): [number, number] => [margin + u * size, margin + v * size],
    at: (u: number, v: number) => pixelAt(ctx, margin + u * size, margin + v * size),
  };
}
