// A 2D context that draws nothing, for running the room's drawing in Node: it keeps its state
// through save and restore, gradients take their stops, and reads of pixels give transparent black.
import { vi } from "vitest";

function stub(): unknown {
  return { addColorStop: () => undefined };
}

/** One drawing call that puts paint down, with the opacity it was made at. */
export interface PaintCall {
  op: string;
  alpha: number;
  fill: unknown;
}

const PAINTING = new Set(["fill", "stroke", "fillRect", "strokeRect", "fillText", "strokeText", "drawImage"]);

/**
 * A context that keeps its opacity and transform through save and restore, as a real one does, and
 * tells `onPaint` of every call that puts paint down.
 */
export function fakeContext(
  width = 640,
  height = 160,
  onPaint?: (call: PaintCall) => void,
): CanvasRenderingContext2D {
  const canvas = {
    width,
    height,
    getContext: () => ctx,
  };
  const values: Record<string | symbol, unknown> = { canvas, globalAlpha: 1 };
  let matrix = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };
  const saved: { alpha: unknown; matrix: typeof matrix }[] = [];
  const transform = (a: number, b: number, c: number, d: number, e: number, f: number) => {
    const m = matrix;
    matrix = {
      a: m.a * a + m.c * b,
      b: m.b * a + m.d * b,
      c: m.a * c + m.c * d,
      d: m.b * c + m.d * d,
      e: m.a * e + m.c * f + m.e,
      f: m.b * e + m.d * f + m.f,
    };
  };
  const methods: Record<string, (...args: number[]) => unknown> = {
    createLinearGradient: stub,
    createRadialGradient: stub,
    createPattern: stub,
    getTransform: () => ({ ...matrix }),
    setTransform: (a = 1, b = 0, c = 0, d = 1, e = 0, f = 0) => void (matrix = { a, b, c, d, e, f }),
    resetTransform: () => void (matrix = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 }),
    transform: (a = 1, b = 0, c = 0, d = 1, e = 0, f = 0) => transform(a, b, c, d, e, f),
    translate: (x = 0, y = 0) => transform(1, 0, 0, 1, x, y),
    scale: (x = 1, y = 1) => transform(x, 0, 0, y, 0, 0),
    rotate: (r = 0) => transform(Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0),
    save: () => void saved.push({ alpha: values.globalAlpha, matrix: { ...matrix } }),
    restore: () => {
      const top = saved.pop();
      if (!top) return;
      values.globalAlpha = top.alpha;
      matrix = top.matrix;
    },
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
      if (typeof key === "string" && PAINTING.has(key))
        return () =>
          onPaint?.({
            op: key,
            alpha: Number(target.globalAlpha),
            fill: key.startsWith("stroke") ? target.strokeStyle : target.fillStyle,
          });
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
