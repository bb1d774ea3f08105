import { describe, expect, it, vi } from "vitest";
import { drawGarland, garlandCount, starPath } from "./index";

/** A context that records the named calls and ignores the rest. */
function recorder(names: readonly string[]) {
  const calls: { name: string; args: number[] }[] = [];
  const ctx = new Proxy(
    {},
    {
      get: (_, key) =>
        typeof key === "string" && names.includes(key)
          ? (...args: number[]) => void calls.push({ name: key, args })
          : key === "getTransform"
            ? () => ({ a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 })
            : () => undefined,
      set: () => true,
    },
  ) as CanvasRenderingContext2D;
  return { ctx, calls };
}

describe("starPath", () => {
  it("has ten points from the top, every 36°, alternately at r and 0.45 r", () => {
    const { ctx, calls } = recorder(["moveTo", "lineTo"]);
    starPath(ctx, 10, 20, 4);
    expect(calls.map((c) => c.name)).toEqual(["moveTo", ...Array<string>(9).fill("lineTo")]);
    calls.forEach(({ args: [x = 0, y = 0] }, k) => {
      const a = ((-90 + 36 * k) * Math.PI) / 180;
      const r = k % 2 === 0 ? 4 : 1.8;
      expect(x).toBeCloseTo(10 + r * Math.cos(a), 9);
      expect(y).toBeCloseTo(20 + r * Math.sin(a), 9);
    });
  });
});

describe("drawGarland", () => {
  it.each([
    [60, 1, 5],
    [74, 1, 5],
    [75, 1, 5],
    [150, 1, 10],
    [640, 1.3, 32],
    [60, 0.5, 8],
  ])("a string %s wide at scale %s carries %s items", (w, a, n) => {
    expect(garlandCount(w, a)).toBe(n);
  });

  it("hangs five items on a narrow string, at the middles of five equal parts, on its curve", () => {
    // The items' pictures are drawn on canvases of their own, which need not paint here.
    vi.stubGlobal("document", { createElement: () => ({ getContext: () => null }) });
    const { ctx, calls } = recorder(["translate"]);
    drawGarland(ctx, "festaJunina", 40, 10, 6, 1, 0, false);
    const at = calls.map((c) => c.args);
    expect(at).toHaveLength(5);
    at.forEach(([x = 0, y = 0], k) => {
      const u = (k + 0.5) / 5;
      expect(x).toBeCloseTo(-4 + 48 * u, 9);
      expect(y).toBeCloseTo(10 + 4 * u * (1 - u) * 6, 9);
    });
    vi.unstubAllGlobals();
  });
});
