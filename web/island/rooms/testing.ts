// A 2D context that draws nothing, for running the room's drawing in Node: every method is a
// no-op, gradients take their stops, and reads of pixels give transparent black.
import { vi } from "vitest";

function stub(): unknown {
  return { addColorStop: () => undefined };
}

export function fakeContext(width = 640, height = 160): CanvasRenderingContext2D {
  const canvas = {
    width,
    height,
    getContext: () => ctx,
  };
  const values: Record<string | symbol, unknown> = { canvas, globalAlpha: 1 };
  const matrix = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };
  const methods: Record<string, (...args: number[]) => unknown> = {
    createLinearGradient: stub,
    createRadialGradient: stub,
    createPattern: stub,
    getTransform: () => ({ ...matrix }),
    getImageData: (_x, _y, w = 1, h = 1) => ({
      data: new Uint8ClampedArray(Math.max(1, w * h * 4)),
      width: w,
      height: h,
    }),
    measureText: () => ({ width: 10 }),
    isPointInPath: () => false,
  };
  const ctx: CanvasRenderingContext2D = new Proxy(values, {
    get(target, key) {
      if (key in target) return target[key];
      if (typeof key === "string" && key in methods) return methods[key];
      return () => undefined;
    },
    set(target, key, value) {
      target[key] = value;
      return true;
    },
  }) as unknown as CanvasRenderingContext2D;
  return ctx;
}

/** Filters draw through scratch canvases; in Node those are fake too. */
export function stubCanvasDocument(): void {
  vi.stubGlobal("document", { createElement: () => fakeContext().canvas });
  vi.stubGlobal("Path2D", FakePath);
}

class FakePath {
  readonly commands: string[] = [];
  moveTo(): void {
    this.commands.push("moveTo");
  }
  lineTo(): void {
    this.commands.push("lineTo");
  }
  arc(): void {
    this.commands.push("arc");
  }
  closePath(): void {
    this.commands.push("closePath");
  }
}
