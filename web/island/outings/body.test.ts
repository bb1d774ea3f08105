import { describe, expect, it } from "vitest";
import { DeskCat, type BodyLife } from "./body";
import { DeskPlans } from "./plans";
import { FakeMindLife, frameRunner, PACES, type Pace } from "./testing";
import { Terrain, type Geometry, type ScannedWindow } from "./terrain";

const W = 1920;
const H = 1080;
const screen: Geometry = { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H - 48 } };
const FLOOR = H - 48;

function terrainOf(windows: ScannedWindow[]): Terrain {
  return new Terrain(screen, { windows, foreground: 0 });
}

class FakeLife extends FakeMindLife implements BodyLife {
  wakes = 0;
  override wakeOutside(): void {
    this.wakes++;
    this.isSleeping = false;
  }
}

/** A cat on an exact clock: `run` ticks it at the pace's frames. */
function world(pace: Pace, windows: ScannedWindow[], random = () => 0.5) {
  const life = new FakeLife();
  const start = 100;
  const sounds: string[] = [];
  const cat = new DeskCat({
    life,
    terrain: terrainOf(windows),
    random,
    play: (s) => sounds.push(s),
    now: start,
    mind: (c) => new DeskPlans(c, { life, wallNow: () => 0 }),
  });
  let home = 0;
  cat.onHome = () => home++;
  const { run, now } = frameRunner(cat, pace, start);
  return { cat, life, run, sounds, now, homeCount: () => home };
}

/** Puts the cat standing still on a ledge, plan held by a long sit. */
function standOn(cat: DeskCat, window: number, x: number, y: number) {
  cat.falling = false;
  cat.flight = null;
  cat.window = window;
  cat.feet = { x, y };
  cat.plan = [{ k: "sit", d: 1e6 }];
}

const win = (id: number, x: number, y: number, w: number, h: number): ScannedWindow => ({
  id,
  pid: id,
  x,
  y,
  w,
  h,
});

describe.each(PACES)("DeskCat body, frames %s", (pace) => {
  it("pops out of the island with a trill and lands on the ledge below", () => {
    const w = win(1, 700, 400, 600, 400);
    const { cat, run, sounds } = world(pace, [w]);
    expect(sounds).toEqual(["trill"]);
    run(3, () => !cat.falling);
    expect(cat.falling).toBe(false);
    expect(cat.window).toBe(1);
    expect(cat.feet.y).toBe(400);
    expect(cat.pose).toBe("stand");
  });

  it("falls past a window it is not over onto the dock", () => {
    const { cat, run } = world(pace, [win(1, 100, 400, 400, 300)]);
    standOn(cat, 1, 1500, 600);
    cat.startFalling(0, 0);
    run(3, () => !cat.falling);
    expect(cat.window).toBe(-2);
    expect(cat.feet.y).toBe(FLOOR);
  });

  it.each([
    ["a fast throw lands squashed to 0.72", 900, 800, 0.72],
    ["a gentle drop lands squashed to 0.86", 0, 0, 0.86],
  ])("%s", (_name, dx, dy, squash) => {
    const { cat, run, now } = world(pace, [win(1, 400, 700, 1200, 300)]);
    standOn(cat, 1, 900, 700);
    // Held 80 px over the edge, then let go after a swing of (dx, dy) px/s for 0.1 s.
    const from = { x: 900 - dx * 0.1, y: 580 - dy * 0.1 };
    cat.mouse = { ...from };
    cat.grab(now());
    run(0.05);
    const swung = now();
    while (now() - swung < 0.1) {
      run(1 / 60);
      const a = Math.min(0.1, now() - swung);
      cat.mouse = { x: from.x + dx * a, y: from.y + dy * a };
    }
    run(1 / 60);
    cat.drop();
    run(3, () => !cat.falling);
    expect(cat.falling).toBe(false);
    expect(cat.squash).toBeCloseTo(squash, 5);
  });

  it("never leaves the screen sideways, even thrown hard at an edge", () => {
    const { cat, run, now } = world(pace, []);
    standOn(cat, -2, 60, FLOOR);
    cat.mouse = { x: 60, y: 300 };
    cat.grab(now());
    for (let i = 0; i < 8; i++) {
      cat.mouse = { x: 60 - 15 * i, y: 300 - 10 * i };
      run(1 / 60);
    }
    cat.drop();
    let minX = Infinity;
    run(4, () => {
      minX = Math.min(minX, cat.feet.x);
      return !cat.falling;
    });
    expect(minX).toBeGreaterThanOrEqual(20);
    expect(cat.window).toBe(-2);
  });

  it("rides a window that moves and falls when it closes", () => {
    const w = win(1, 400, 500, 800, 300);
    const { cat, run } = world(pace, [w]);
    standOn(cat, 1, 700, 500);
    run(0.1);
    cat.rescan(terrainOf([{ ...w, x: 520, y: 450 }]));
    run(1 / 60);
    expect(cat.feet).toEqual({ x: 820, y: 450 });
    expect(cat.falling).toBe(false);

    cat.rescan(terrainOf([]));
    run(1 / 60);
    expect(cat.falling).toBe(true);
    run(3, () => !cat.falling);
    expect(cat.window).toBe(-2);
    expect(cat.feet.x).toBe(820);
  });

  it("goes home from far below by hops ledge by ledge, then flies into the notch", () => {
    const windows = [win(1, 700, 250, 500, 300), win(2, 500, 520, 900, 300), win(3, 300, 800, 1300, 200)];
    const { cat, run, homeCount, life } = world(pace, windows);
    standOn(cat, -2, 200, FLOOR);
    life.isSleeping = true;
    cat.goHome(true);
    expect(life.wakes).toBe(1);
    const windowsVisited: number[] = [];
    run(30, () => {
      if (!cat.falling && !cat.flight && windowsVisited.at(-1) !== cat.window)
        windowsVisited.push(cat.window);
      return homeCount() > 0;
    });
    expect(windowsVisited).toEqual([-2, 3, 2, 1]);
    expect(homeCount()).toBe(1);
    expect(cat.appear).toBe(0);
  });

  it("a dragged cat hangs under the pointer and sits a hit rectangle around its feet", () => {
    const { cat, run, now, sounds } = world(pace, []);
    standOn(cat, -2, 900, FLOOR);
    cat.mouse = { x: 300, y: 200 };
    cat.grab(now());
    run(1 / 60);
    expect(cat.pose).toBe("dangle");
    expect(cat.feet).toEqual({ x: 300, y: 200 + 30 * 1.45 });
    expect(sounds.at(-1)).toBe("mew");
    const r = cat.hitRect;
    expect(r.x + r.w / 2).toBeCloseTo(300);
    expect(r.y + r.h).toBeCloseTo(cat.feet.y + 2 * 1.45);
  });
});
