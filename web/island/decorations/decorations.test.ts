import { describe, expect, it, vi } from "vitest";
import { drawGarland, garlandCount, starPath } from "./index";

/** A context at transform `m` that records the named calls and ignores the rest. */
function recorder(
  names: readonly string[],
  m: { a: number; d?: number; e: number; f: number } = { a: 1, e: 0, f: 0 },
) {
  const calls: { name: string; args: unknown[] }[] = [];
  const ctx = new Proxy(
    {},
    {
      get: (_, key) =>
        typeof key === "string" && names.includes(key)
          ? (...args: unknown[]) => void calls.push({ name: key, args })
          : key === "getTransform"
            ? () => ({ a: m.a, b: 0, c: 0, d: m.d ?? m.a, e: m.e, f: m.f })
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

  it.each([
    ["at its own scale", { a: 1, e: 0, f: 0 }],
    ["twice as large, between pixels", { a: 2, e: 10.4, f: 3.7 }],
  ])(
    "%s, hangs five items on a narrow string from the pixels nearest the middles of five equal parts on its curve",
    (_, m) => {
      // The pictures are drawn on canvases of their own, which need not paint here.
      vi.stubGlobal("document", { createElement: () => ({ getContext: () => null }) });
      const { ctx, calls } = recorder(["drawImage"], m);
      drawGarland(ctx, "festaJunina", 40, 10, 6, 1, 0, false);
      // The string is stamped first; the items are cells of one picture, stamped at their hooks
      // less the cell's corner.
      const items = calls.slice(1).map((c) => c.args.slice(5, 7) as number[]);
      expect(items).toHaveLength(5);
      const hooks = items.map((_, k) => {
        const u = (k + 0.5) / 5;
        return [Math.round(m.e + m.a * (-4 + 48 * u)), Math.round(m.f + m.a * (10 + 4 * u * (1 - u) * 6))];
      });
      const [[x0 = 0, y0 = 0] = [], [h0 = 0, v0 = 0] = []] = [items[0], hooks[0]];
      items.forEach(([x = 0, y = 0], k) => {
        expect([x - x0, y - y0]).toEqual([(hooks[k]?.[0] ?? 0) - h0, (hooks[k]?.[1] ?? 0) - v0]);
      });
      vi.unstubAllGlobals();
    },
  );

  it("under a stretching transform, hangs each item at its point on the curve, turned and scaled there", () => {
    vi.stubGlobal("document", { createElement: () => ({ getContext: () => null }) });
    const { ctx, calls } = recorder(["translate"], { a: 1, d: 2, e: 0, f: 0 });
    drawGarland(ctx, "festaJunina", 40, 10, 6, 1, 0, false);
    const at = calls.map((c) => c.args as number[]);
    expect(at).toHaveLength(5);
    at.forEach(([x = 0, y = 0], k) => {
      const u = (k + 0.5) / 5;
      expect(x).toBeCloseTo(-4 + 48 * u, 9);
      expect(y).toBeCloseTo(10 + 4 * u * (1 - u) * 6, 9);
    });
    vi.unstubAllGlobals();
  });
});
