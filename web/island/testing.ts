// Hand-driven stand-ins for what the island controller talks to, for its tests.
import type { IslandRect, WindowMode } from "../shared/bridge";
import { FakeTime } from "../shared/life/testing";
import type { Room } from "../shared/life/state";
import { IslandController, type Frames, type IslandSurface } from "./controller";
import type { Point, RoomHit } from "./seams";

/** Animation frames on the fake clock: `run` lets time pass one frame at a time. */
export class FakeFrames implements Frames {
  pending: ((timestamp: number) => void) | null = null;
  requests = 0;

  constructor(readonly time: FakeTime) {}

  now(): number {
    return this.time.seconds * 1000;
  }

  request(callback: (timestamp: number) => void): unknown {
    this.requests++;
    this.pending = callback;
    return this.requests;
  }

  /** Lets `ms` pass in frames of `frameMs`, delivering each frame that was requested. */
  run(ms: number, frameMs = 1000 / 60): void {
    let left = ms;
    while (left > 1e-6) {
      const step = Math.min(frameMs, left);
      this.time.advance(step / 1000);
      left -= step;
      const callback = this.pending;
      this.pending = null;
      callback?.(this.now());
    }
  }
}

export class FakeSurface implements IslandSurface {
  box: IslandRect | null = null;
  radius = 0;
  cursor = "";
  title = "";
  countdown: string[] = [];
  placeBox(rect: IslandRect, radius: number): void {
    this.box = rect;
    this.radius = radius;
  }
  setCursor(cursor: "" | "pointer"): void {
    this.cursor = cursor;
  }
  setTitle(text: string): void {
    this.title = text;
  }
  setCountdownWidth(css: string): void {
    this.countdown.push(css);
  }
}

export interface IslandWorldOptions {
  onboarded?: boolean;
  greeted?: boolean;
  peekOnHover?: boolean;
  openIdle?: number;
  peekIdle?: number;
  windowWidth?: number;
}

/** An island controller over fakes, with everything it did written down. */
export function islandWorld(options: IslandWorldOptions = {}) {
  const time = new FakeTime(0);
  const frames = new FakeFrames(time);
  const surface = new FakeSurface();
  const log: string[] = [];
  const windowModes: WindowMode[] = [];
  const hitRects: IslandRect[][] = [];
  const prefs = {
    onboarded: options.onboarded ?? true,
    greeted: options.greeted ?? true,
    peekOnHover: options.peekOnHover ?? true,
    openIdle: options.openIdle ?? 5,
    peekIdle: options.peekIdle ?? 60,
    petName: "Momo",
  };
  const life = { isWatched: false, lookAt: (room: Room) => void log.push(`life looks at ${room}`) };
  const focus = { isRunning: false, isWaiting: false, acknowledge: () => void log.push("acknowledge") };
  const room = {
    kind: "bedroom" as Room,
    pointer: null as Point | null,
    hits: [] as (RoomHit & { x: number; y: number; w: number; h: number })[],
    show(kind: Room) {
      this.kind = kind;
    },
    setPointer(point: Point | null) {
      this.pointer = point;
    },
    hitAt(x: number, y: number): RoomHit | null {
      return this.hits.find((h) => x >= h.x && x <= h.x + h.w && y >= h.y && y <= h.y + h.h) ?? null;
    },
    click(x: number, y: number): boolean {
      const hit = this.hitAt(x, y);
      if (hit) log.push(`room click ${Math.round(x)},${Math.round(y)}`);
      return hit !== null;
    },
  };
  const greeting = {
    text: "",
    begin: () => void log.push("greeting begins"),
    interrupt: () => void log.push("greeting interrupted"),
  };
  const roomUI = {
    shown: false,
    setShown: (shown: boolean) => void (roomUI.shown = shown),
    sync: () => undefined,
  };
  const onboarding = {
    shown: false,
    begin: () => void log.push("onboarding begins"),
    end: () => void log.push("onboarding ends"),
    setShown: (shown: boolean) => void (onboarding.shown = shown),
  };
  const island = new IslandController({
    life,
    prefs,
    timers: time,
    frames,
    windowWidth: () => options.windowWidth ?? 720,
    commands: {
      setWindowMode: async (mode) => void windowModes.push(mode),
      setHitRects: async (rects) => void hitRects.push(rects),
      setWindowShape: async () => false,
    },
    surface,
    views: { greeting, room, roomUI, onboarding },
    sounds: { play: (id) => void log.push(`sound ${id}`), resume: () => undefined },
    focus,
  });
  /** Lets the hit-rectangle microtask run. */
  const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
  return {
    time,
    frames,
    surface,
    log,
    windowModes,
    hitRects,
    prefs,
    life,
    focus,
    room,
    greeting,
    roomUI,
    onboarding,
    island,
    settle,
  };
}
