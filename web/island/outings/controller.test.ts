import { describe, expect, it } from "vitest";
import type { IslandRect } from "../../shared/bridge";
import type { Room } from "../../shared/life/state";
import { FakeTime, ScriptedRandom } from "../../shared/life/testing";
import type { FocusPhase } from "../seams";
import { FakeFrames } from "../testing";
import { OutingController, type DesktopQueries, type OutingIsland, type OutingLife } from "./controller";
import { DeskPlans } from "./plans";
import { FakeMindLife } from "./testing";
import type { Scan } from "./terrain";

class FakeLife extends FakeMindLife implements OutingLife {
  calls: string[] = [];
  goOut(): void {
    this.calls.push("goOut");
  }
  comeHome(): void {
    this.calls.push("comeHome");
  }
  wakeToGoOut(): void {
    this.calls.push("wakeToGoOut");
    this.isSleeping = false;
  }
}

class FakeIsland implements OutingIsland {
  mode: "hidden" | "compact" | "expanded" = "hidden";
  isOnboarding = false;
  modes: boolean[] = [];
  rooms: Room[] = [];
  catRect: IslandRect | null = null;
  constructor(private readonly isOut: () => boolean) {}
  refreshWindowMode(): Promise<unknown> {
    this.modes.push(this.isOut());
    return Promise.resolve();
  }
  openRoom(room: Room): void {
    this.rooms.push(room);
  }
  setHitRect(_name: "cat", rect: IslandRect | null): void {
    this.catRect = rect;
  }
}

const geometry = { width: 1920, height: 1080, scale: 1, work: { x: 0, y: 0, w: 1920, h: 1032 } };
const windowOne = { id: 5, pid: 50, x: 600, y: 500, w: 800, h: 400 };

class FakeQueries implements DesktopQueries {
  scans: (Scan | null)[] = [];
  lastScan: Scan | null = { windows: [windowOne], foreground: 5 };
  notes: string[] = [];
  desktopInfo(): Promise<unknown> {
    return Promise.resolve(geometry);
  }
  desktopScan(): Promise<unknown> {
    const next = this.scans.length > 0 ? this.scans.shift() : this.lastScan;
    return Promise.resolve(next);
  }
  idleSeconds(): Promise<unknown> {
    return Promise.resolve(0);
  }
  keyboardNote(name: string, text: string): Promise<unknown> {
    this.notes.push(`${name}:${text}`);
    return Promise.resolve(null);
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function world(options: { roam?: boolean; phase?: FocusPhase } = {}) {
  const time = new FakeTime(1_000_000);
  const frames = new FakeFrames(time);
  const life = new FakeLife();
  const prefs = { roam: options.roam ?? true, mischief: true, onboarded: true, petName: "Zibbo" };
  const focus = { phase: options.phase ?? ("idle" as FocusPhase) };
  const queries = new FakeQueries();
  const random = new ScriptedRandom(0.5);
  let outings: OutingController | null = null;
  const island = new FakeIsland(() => outings?.isOut ?? false);
  const changes: boolean[] = [];
  outings = new OutingController({
    life,
    island,
    prefs,
    focus,
    queries,
    insideHost: true,
    windowSize: () => ({ width: 1920, height: 1080 }),
    clock: () => time.seconds,
    frames,
    timers: time,
    random: random.source,
    play: () => undefined,
    painter: null,
    mind: (cat) => new DeskPlans(cat, { life, wallNow: () => 0 }),
  });
  const o = outings;
  o.onChange(() => changes.push(o.isOut));
  o.start();
  /** Lets the page run: frames at 60 a second, the checks every second. */
  const run = async (seconds: number) => {
    for (let i = 0; i < seconds * 10; i++) {
      frames.run(100);
      await settle();
    }
  };
  /** Lets the page wait at home, a frame a second. */
  const wait = async (seconds: number) => {
    for (let i = 0; i < seconds; i++) {
      frames.run(1000, 1000);
      await settle();
    }
  };
  /** Let out by hand and sitting still on his window for `seconds`. */
  const sittingOut = async (seconds: number) => {
    o.letOutFromMenu();
    await run(3);
    const cat = o.cat;
    if (!cat) throw new Error("no cat");
    cat.plan = [{ k: "sit", d: 1e6 }];
    await run(seconds);
    return cat;
  };
  return { o, life, prefs, focus, island, queries, time, frames, run, wait, changes, sittingOut };
}

describe("OutingController", () => {
  it("a tray outing with roam off is forced, lasts, and comes home into the island", async () => {
    const w = world({ roam: false });
    w.o.toggle();
    expect(w.o.isOut).toBe(true);
    await settle();
    expect(w.o.forced).toBe(true);
    expect(w.o.cat).not.toBeNull();
    expect(w.island.modes).toEqual([true]);
    expect(w.life.calls).toEqual(["goOut"]);
    await w.run(30);
    expect(w.o.cat?.homeBound).toBe(false);
    expect(w.o.cat?.window).toBe(5);
    expect(w.island.catRect).not.toBeNull();

    w.o.toggle();
    await w.run(10);
    expect(w.o.isOut).toBe(false);
    expect(w.o.cat).toBeNull();
    expect(w.island.catRect).toBeNull();
    expect(w.island.modes).toEqual([true, false]);
    expect(w.life.calls).toEqual(["goOut", "comeHome"]);
    expect(w.changes).toEqual([true, false]);
    expect(w.o.forced).toBe(false);
  });

  it("switching roam off during a spontaneous outing sends him home at once", async () => {
    const w = world();
    await w.wait(151);
    expect(w.o.cat).not.toBeNull();
    expect(w.o.forced).toBe(false);
    await w.run(5);
    w.prefs.roam = false;
    await w.run(1);
    expect(w.o.cat?.homeBound).toBe(true);
    await w.run(10);
    expect(w.o.isOut).toBe(false);
  });

  it("opening the island sends him home at once", async () => {
    const w = world({ roam: false });
    w.o.letOutFromMenu();
    await w.run(5);
    expect(w.o.cat?.homeBound).toBe(false);
    w.island.mode = "expanded";
    w.o.tick(w.time.seconds + 0.02);
    expect(w.o.cat?.homeBound).toBe(true);
  });

  it("a sleeping cat is never let out on his own; by hand he is woken first", async () => {
    const w = world();
    w.life.isSleeping = true;
    await w.wait(600);
    expect(w.o.isOut).toBe(false);
    expect(w.o.nextOuting).toBeGreaterThan(w.time.seconds);
    w.o.letOutFromMenu();
    await settle();
    expect(w.life.calls).toEqual(["wakeToGoOut", "goOut"]);
    expect(w.o.cat).not.toBeNull();
  });

  it("a call home during set-up takes effect when the cat appears; a trick waits for him", async () => {
    const w = world({ roam: false });
    w.o.letOutFromMenu();
    expect(w.o.isOut).toBe(true);
    expect(w.o.cat).toBeNull();
    w.o.perform("breakTime");
    w.o.toggle();
    await settle();
    const cat = w.o.cat;
    expect(cat?.homeBound).toBe(true);
    expect(w.o.pendingTrick).toBeNull();
    await w.run(10);
    expect(w.o.isOut).toBe(false);
  });

  it("a trick handed over during set-up reaches the cat", async () => {
    const w = world({ roam: false });
    w.o.letOutFromMenu();
    w.o.perform("breakTime");
    await settle();
    // Taken at his first choice once he stands: the way to the break spot, then the plea.
    await w.run(6);
    expect(w.o.cat?.plan.map((s) => s.k)).toContain("plea");
  });

  it("a failed rescan keeps him on his window; an empty desk drops him", async () => {
    const w = world({ roam: false });
    w.o.letOutFromMenu();
    await w.run(5);
    const cat = w.o.cat;
    expect(cat?.window).toBe(5);
    w.queries.lastScan = null;
    await w.run(2);
    expect(cat?.falling).toBe(false);
    expect(cat?.window).toBe(5);
    // The last window closed: nothing on the desk, and no foreground either.
    w.queries.lastScan = { windows: [], foreground: 0 };
    await w.run(2);
    expect(cat?.window).toBe(-2);
  });

  it("a window that moves carries him; scans slow down while nothing moves", async () => {
    const w = world({ roam: false });
    const cat = await w.sittingOut(4);
    const x = cat.feet.x;
    let scans = 0;
    const scan = w.queries.desktopScan.bind(w.queries);
    w.queries.desktopScan = () => (scans++, scan());
    await w.run(2);
    expect(scans).toBeLessThanOrEqual(5);
    w.queries.lastScan = { windows: [{ ...windowOne, x: 700, y: 450 }], foreground: 5 };
    await w.run(1);
    expect(cat.feet).toEqual({ x: x + 100, y: 450 });
  });

  it("a window the Host sees move carries a still cat within a tenth of a second", async () => {
    const w = world({ roam: false });
    const cat = await w.sittingOut(4);
    const x = cat.feet.x;
    const rect = w.island.catRect;
    w.queries.lastScan = { windows: [{ ...windowOne, x: 700, y: 450 }], foreground: 5 };
    w.o.desktopChanged();
    // The scan's answer, then frames for the rest of the tenth of a second.
    await settle();
    w.frames.run(100);
    expect(cat.feet).toEqual({ x: x + 100, y: 450 });
    expect(w.island.catRect?.x).toBeCloseTo((rect?.x ?? 0) + 100);
  });

  it("asks for a need by letting him out, and a pet opens the room for it", async () => {
    const w = world();
    w.life.need = "hungry";
    await w.run(2);
    const cat = w.o.cat;
    expect(cat?.asking).toBe("hungry");
    cat?.pet(w.time.seconds);
    expect(w.island.rooms).toEqual(["kitchen"]);
  });
});

describe("a press on the cat", () => {
  /** Out on his window, sitting still, picked up by a press and a move. */
  const heldCat = async () => {
    const w = world({ roam: false });
    const cat = await w.sittingOut(2);
    const r = cat.hitRect;
    const at = { x: r.x + r.w / 2, y: r.y + r.h / 2 };
    expect(w.o.pointerDown(at, 0)).toBe(true);
    w.o.pointerMove({ x: at.x + 20, y: at.y });
    await w.run(0.2);
    expect(cat.isDragged).toBe(true);
    expect(w.island.catRect?.w).toBe(20000);
    return { w, cat, at };
  };

  it.each([
    ["the pointer is cancelled", (w: ReturnType<typeof world>) => w.o.pointerLost()],
    [
      "the Host reads the button up after it read it held",
      (w: ReturnType<typeof world>, at: { x: number; y: number }) => {
        w.o.onCursor(at.x + 20, at.y, false, true);
        w.o.onCursor(at.x + 20, at.y, false, false);
      },
    ],
  ])("lets go when %s: the desktop is the user's again", async (_name, lose) => {
    const { w, cat, at } = await heldCat();
    lose(w, at);
    await w.run(0.2);
    expect(cat.isDragged).toBe(false);
    expect(w.o.press).toBeNull();
    expect(w.island.catRect?.w).toBeLessThan(200);
  });

  it("a Host reading from before the press does not end it", async () => {
    const { w, cat, at } = await heldCat();
    w.o.onCursor(at.x + 20, at.y, false, false);
    await w.run(0.2);
    expect(cat.isDragged).toBe(true);
    w.o.pointerUp();
    expect(cat.isDragged).toBe(false);
  });

  it("a press that is cancelled is no pet", async () => {
    const w = world({ roam: false });
    w.o.letOutFromMenu();
    await w.run(5);
    const cat = w.o.cat;
    if (!cat) throw new Error("no cat");
    const r = cat.hitRect;
    w.o.pointerDown({ x: r.x + r.w / 2, y: r.y + r.h / 2 }, 0);
    const said = cat.pops.length;
    w.o.pointerLost();
    w.o.pointerUp();
    expect(cat.pops.length).toBe(said);
  });
});

describe("frames", () => {
  it("a crouch that wiggles before a pounce gets every frame, a still sit ten a second", async () => {
    const w = world({ roam: false });
    const cat = await w.sittingOut(2);
    const count = async (seconds: number) => {
      const before = w.frames.requests;
      await w.run(seconds);
      return w.frames.requests - before;
    };
    expect(await count(1)).toBeLessThanOrEqual(10);
    // Facing the pointer already, so that only the wiggle moves.
    cat.facingRight = true;
    cat.turn = 1;
    w.o.onCursor(cat.feet.x + 300, cat.feet.y - 100);
    cat.plan = [{ k: "pounce" }];
    cat.stepStarted = w.time.seconds;
    expect(await count(0.3)).toBeGreaterThanOrEqual(16);
  });
});

describe("break requests", () => {
  it("a cat who pleads for a break and is petted hands the break to the island", async () => {
    const w = world({ roam: true, phase: "focusDone" });
    let breaks = 0;
    w.o.onPleaPetted = () => breaks++;
    w.o.askForBreak();
    await w.run(3);
    const cat = w.o.cat;
    expect(cat?.step?.k).toBe("plea");
    cat?.pet(w.time.seconds);
    expect(breaks).toBe(1);
    expect(cat?.step?.k).toBe("loaf");
  });
});
