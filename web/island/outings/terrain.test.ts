import { describe, expect, it } from "vitest";
import { madeUpDesktop, readScan, Terrain, type Geometry, type Ledge, type ScannedWindow } from "./terrain";

const W = 1920;
const H = 1080;
/** A 1920 × 1080 screen with a taskbar of `bar` px at the bottom. */
function screen(bar = 48): Geometry {
  return { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H - bar } };
}
let nextId = 1;
function win(x: number, y: number, w: number, h: number, pid = 7): ScannedWindow {
  return { id: nextId++, pid, x, y, w, h };
}
const dock: Ledge = { window: -2, y: 1032, x0: 0, x1: W };

describe("Terrain from a desktop", () => {
  const back = win(100, 400, 800, 500);
  const small = win(400, 300, 150, 300);
  const front = win(300, 300, 400, 300);
  const cases: [string, Geometry, ScannedWindow[], Ledge[]][] = [
    [
      "a lone window gives its top edge over the dock",
      screen(),
      [back],
      [dock, { window: back.id, y: 400, x0: 100, x1: 900 }],
    ],
    [
      "a window in front splits the top edge in two",
      screen(),
      [front, back],
      [
        dock,
        { window: front.id, y: 300, x0: 300, x1: 700 },
        { window: back.id, y: 400, x0: 100, x1: 300 },
        { window: back.id, y: 400, x0: 700, x1: 900 },
      ],
    ],
    [
      "a piece narrower than 70 px is no ledge",
      screen(),
      [{ id: 90, pid: 1, x: 140, y: 300, w: 720, h: 300 }, back],
      [dock, { window: 90, y: 300, x0: 140, x1: 860 }],
    ],
    [
      "a window too narrow gives no ledge but still covers",
      screen(),
      [small, back],
      [dock, { window: back.id, y: 400, x0: 100, x1: 400 }, { window: back.id, y: 400, x0: 550, x1: 900 }],
    ],
    ["a window too low gives no ledge", screen(), [win(100, 400, 800, 79)], [dock]],
    [
      "a taskbar of 8 px is none: the floor is the bottom edge",
      screen(8),
      [],
      [{ window: 0, y: H - 9, x0: 0, x1: W }],
    ],
    ["a taskbar of 9 px is a dock", screen(9), [], [{ window: -2, y: H - 9, x0: 0, x1: W }]],
    [
      "windows off-screen or below the floor give nothing",
      screen(),
      [win(-900, 400, 800, 300), win(W, 400, 800, 300), win(100, 1032, 800, 300)],
      [dock],
    ],
    [
      "a window partly off-screen is cut at the edge",
      screen(),
      [{ id: 91, pid: 1, x: -200, y: 400, w: 800, h: 300 }],
      [dock, { window: 91, y: 400, x0: 0, x1: 600 }],
    ],
    [
      "a top edge too near the top or the floor gives no ledge",
      screen(),
      [win(100, 80, 800, 300), win(1000, 1000, 800, 300)],
      [dock],
    ],
  ];
  it.each(cases)("%s", (_name, geometry, windows, ledges) => {
    const terrain = new Terrain(geometry, { windows, foreground: 0 });
    expect(terrain.ledges).toEqual(ledges);
  });

  it("keeps the usable windows' frames, owners and order, front to back", () => {
    const a = win(300, 300, 350, 300, 11);
    const b = win(100, 400, 800, 500, 12);
    const t = new Terrain(screen(), { windows: [win(10, 10, 100, 60), a, b], foreground: b.id });
    expect(t.order).toEqual([a.id, b.id]);
    expect(t.owners.get(b.id)).toBe(12);
    expect(t.frontLedge(12)).toEqual({ window: b.id, y: 400, x0: 650, x1: 900 });
    expect(t.frontLedge(99)).toBeNull();
  });

  it("finds the highest ledge under a point within reach, and a window's ledge near x", () => {
    const a = win(300, 300, 400, 300);
    const b = win(100, 400, 800, 500);
    const t = new Terrain(screen(), { windows: [a, b], foreground: 0 });
    expect(t.ledgeUnder({ x: 500, y: 290 })?.window).toBe(a.id);
    // 30 px below the edge: out of reach, the next one down is the dock.
    expect(t.ledgeUnder({ x: 500, y: 340 })?.window).toBe(-2);
    // Within 12 px of the end is not on it.
    expect(t.ledgeUnder({ x: 295, y: 390 })?.window).toBe(-2);
    expect(t.ledgeUnder({ x: 200, y: 390 })?.window).toBe(b.id);
    expect(t.ledgeNear(b.id, 850)?.x0).toBe(700);
    expect(t.ledgeNear(b.id, 560)?.x0).toBe(700);
    expect(t.ledgeNear(b.id, 400)?.x0).toBe(100);
    expect(t.notch).toEqual({ x: W / 2, y: 30 });
  });

  it("the made-up desktop has a dock and both windows' edges, the second one the foreground", () => {
    const { geometry, scan } = madeUpDesktop(1000, 800);
    const t = new Terrain(geometry, scan);
    expect(t.dock).toEqual([0, 1000]);
    expect(t.foreground).toBe(102);
    expect(t.ledges.map((l) => l.window)).toEqual([-2, 101, 102]);
  });
});

describe("readScan", () => {
  it.each([
    [null, null],
    [{ windows: "x" }, null],
    [
      { windows: [{ id: 1, pid: 2, x: 0, y: 0, w: 5, h: 5 }, { id: "bad" }] },
      { windows: [{ id: 1, pid: 2, x: 0, y: 0, w: 5, h: 5 }], foreground: 0 },
    ],
  ])("%j → %j", (input, output) => {
    expect(readScan(input)).toEqual(output);
  });
});
