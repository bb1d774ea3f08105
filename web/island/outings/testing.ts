// A Life for the desk cat's tests: readings a test sets, and what was asked of it.
import type { PetResult } from "../../shared/life/behaviours/petting";
import type { Mood, Need, Stage, Waking } from "../../shared/life/state";
import type { MediaKind } from "../../shared/media";
import { seeded } from "../../shared/life/testing";
import { DeskCat } from "./body";
import { frameDelay } from "./pace";
import { DeskPlans, type KeptCoolDowns, type MindLife } from "./plans";
import { Terrain, type Geometry, type ScannedWindow } from "./terrain";

export class FakeMindLife implements MindLife {
  isDead = false;
  isSleeping = false;
  energy = 100;
  happiness = 80;
  mood: Mood = "idle";
  need: Need | null = null;
  stage: Stage = "adult";
  lastWake: Waking | null = null;
  world: { media: MediaKind } = { media: "nothing" };
  build = { body: 1, head: 1 };
  /** The answers to the next pets; then "love". */
  pets: PetResult[] = [];
  naps = 0;
  petClicked(): PetResult {
    return this.pets.shift() ?? "love";
  }
  napOutside(): void {
    this.naps++;
    this.isSleeping = true;
  }
  wakeOutside(): void {
    this.isSleeping = false;
  }
}

/**
 * The paces frames come at: a steady 60 a second; the outing controller's own, which waits 100 ms
 * (166 ms lying or asleep) before the next frame of a still cat; and the controller's in a browser
 * whose frames come anywhere from 8 to 50 ms apart.
 */
export const PACES = ["60 a second", "the controller's", "jittery"] as const;
export type Pace = (typeof PACES)[number];

/** Seconds from one frame to the next at that pace, for the cat as he stands now. */
export function framePacer(pace: Pace, seed = 11): (cat: DeskCat) => number {
  if (pace === "60 a second") return () => 1 / 60;
  const jitter = seeded(seed);
  const vsync = pace === "jittery" ? () => 0.008 + 0.042 * jitter() : () => 1 / 60;
  return (cat) => (frameDelay(cat, false) ?? 0) / 1000 + vsync();
}

/**
 * Frames for a cat under an exact clock from `start`: `run` gives at least one frame, then frames
 * at the pace until `seconds` have passed or `until` holds; `onFrame` hears each step of the clock.
 */
export function frameRunner(
  cat: DeskCat,
  pace: Pace,
  start: number,
  onFrame: (dt: number) => void = () => undefined,
) {
  const pacer = framePacer(pace);
  let t = start;
  const run = (seconds: number, until?: () => boolean) => {
    const end = t + seconds - 1e-9;
    do {
      const dt = pacer(cat);
      t += dt;
      onFrame(dt);
      cat.tick(t);
      if (until?.()) return;
    } while (t < end);
  };
  return { run, now: () => t };
}

export const W = 1920;
export const H = 1080;
export const FLOOR = H - 48;
export const withDock: Geometry = { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H - 48 } };
export const noDock: Geometry = { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H } };

export const win = (id: number, x: number, y: number, w: number, h: number): ScannedWindow => ({
  id,
  pid: id,
  x,
  y,
  w,
  h,
});

interface WorldOptions {
  windows?: ScannedWindow[];
  geometry?: Geometry;
  random?: () => number;
  trackTitle?: () => string | null;
  life?: MindLife & { build: { body: number; head: number } };
  /** Cool-downs shared with other outings. */
  kept?: KeptCoolDowns;
  /** Page-clock seconds when he comes out. */
  start?: number;
  /** How frames come; 60 a second unless told. */
  pace?: Pace;
}

/** A cat standing still on a ledge under an exact clock: `run` ticks it at the world's pace. */
export function deskWorld(options: WorldOptions = {}) {
  const life = options.life ?? new FakeMindLife();
  const terrain = new Terrain(options.geometry ?? withDock, {
    windows: options.windows ?? [],
    foreground: 0,
  });
  const start = options.start ?? 100;
  let wall = 1_700_000_000;
  const sounds: string[] = [];
  let mind: DeskPlans | null = null;
  const stored = new Map<string, unknown>();
  const store = {
    get: <T>(key: string, fallback: T) => (stored.has(key) ? stored.get(key) : fallback) as T,
    set: (key: string, value: unknown) => void stored.set(key, value),
  };
  const notes: string[] = [];
  const cat = new DeskCat({
    life,
    terrain,
    random: options.random ?? seeded(7),
    play: (s) => sounds.push(s),
    now: start,
    mind: (c) =>
      (mind = new DeskPlans(c, {
        life,
        wallNow: () => wall,
        store,
        petName: () => "Mochi",
        trackTitle: options.trackTitle,
        kept: options.kept,
      })),
  });
  cat.onKeyboard = (name, text) => notes.push(`${name}:${text}`);
  let home = 0;
  cat.onHome = () => home++;
  const rooms: Need[] = [];
  cat.onOpenRoom = (need) => rooms.push(need);
  const stand = (window: number, x: number, y: number) => {
    cat.falling = false;
    cat.flight = null;
    cat.window = window;
    cat.feet = { x, y };
    cat.plan = [];
  };
  stand(terrain.floor.window, 900, terrain.floor.y);
  const { run, now } = frameRunner(cat, options.pace ?? "60 a second", start, (dt) => (wall += dt));
  // Pops fade after 1.8 s: everything said is kept here, hearts as "♥".
  const said: string[] = [];
  const say = cat.say.bind(cat);
  cat.say = (text, at, heart = false, drift = 0) => {
    said.push(heart ? "♥" : (text ?? ""));
    say(text, at, heart, drift);
  };
  const texts = () => said.filter((x) => x !== "♥");
  const hearts = () => said.filter((x) => x === "♥").length;
  return {
    cat,
    life,
    mind: mind as unknown as DeskPlans,
    stored,
    notes,
    wall: () => wall,
    run,
    sounds,
    rooms,
    stand,
    texts,
    hearts,
    now,
    homes: () => home,
  };
}
