import { HostLink } from "../bridge";
import type { MediaKind } from "../media";
import { Prefs } from "../prefs";
import { timeOfDay, type Look, type TimeOfDay, type WeatherKind } from "../sky";
import { StoreClient } from "../store";
import { MemoryStorage } from "../testing/fakeHost";
import type { CareKind, LifeTimers, LifeWorld, ShopGoods } from "./deps";
import { withoutErrands, type ErrandHooks } from "./errandHooks";
import { Life, type LifeDeps } from "./life";
import type { Errand, LifeState } from "./state";

interface Pending {
  due: number;
  every: number | null;
  callback: () => void;
}

/**
 * A hand-driven wall clock with the timers that follow it, in seconds. Timers run
 * on their own steady time, as in a browser, so setting `seconds` back or forward
 * moves only the wall clock.
 */
export class FakeTime implements LifeTimers {
  private pending = new Map<number, Pending>();
  private serial = 0;
  private steady = 0;

  constructor(private offset: number) {}

  get seconds(): number {
    return this.offset + this.steady;
  }
  set seconds(value: number) {
    this.offset = value - this.steady;
  }

  readonly now = (): number => this.seconds;

  setTimeout(callback: () => void, ms: number): unknown {
    return this.add(callback, ms, null);
  }
  setInterval(callback: () => void, ms: number): unknown {
    return this.add(callback, ms, ms / 1000);
  }
  clearTimeout(handle: unknown): void {
    this.pending.delete(handle as number);
  }
  clearInterval(handle: unknown): void {
    this.pending.delete(handle as number);
  }

  /** Lets time pass, running each timer at its own moment. */
  advance(seconds: number): void {
    const end = this.steady + seconds;
    for (;;) {
      let next: [number, Pending] | null = null;
      for (const entry of this.pending) if (!next || entry[1].due < next[1].due) next = entry;
      if (!next || next[1].due > end + 1e-9) break;
      const [id, timer] = next;
      this.pass(timer.due);
      if (timer.every === null) this.pending.delete(id);
      else timer.due += timer.every;
      timer.callback();
    }
    this.pass(end);
  }

  private pass(to: number): void {
    this.steady = Math.max(this.steady, to);
  }

  private add(callback: () => void, ms: number, every: number | null): number {
    this.pending.set(++this.serial, { due: this.steady + ms / 1000, every, callback });
    return this.serial;
  }
}

/** A random source that gives the draws queued for it, then always the fallback. */
export class ScriptedRandom {
  private queue: number[] = [];
  constructor(private readonly fallback = 0.5) {}

  readonly source = (): number => this.queue.shift() ?? this.fallback;

  /** The next draws, in order. */
  next(...values: number[]): void {
    this.queue.push(...values);
  }

  get pending(): number {
    return this.queue.length;
  }
}

/** A uniform generator from a seed (mulberry32), for runs whose distribution is measured. */
export function seeded(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The sky and media as a test sets them. The time of day may follow the fake clock instead. */
export class TestWorld implements LifeWorld {
  weather: WeatherKind = "clear";
  /** Null follows the clock's local hour, as the sky does. */
  time: TimeOfDay | null = "day";
  media: MediaKind = "nothing";

  constructor(private readonly clock: FakeTime) {}

  get look(): Look {
    return { time: this.time ?? timeOfDay(new Date(this.clock.seconds * 1000)), weather: this.weather };
  }
}

/** The errands seam, writing down what the behaviours send him on; otherwise as without errands. */
export function recordingErrands(log: string[]): NonNullable<LifeDeps["errands"]> {
  return (ctx) => {
    const plain: ErrandHooks = withoutErrands(ctx.state);
    return {
      ...plain,
      start: (errand: Errand) => void log.push(`start ${errand}`),
      request: (errand: Errand) => void log.push(`request ${errand}`),
    };
  };
}

export const petKey = "petLife.v1";

/** A page's store in local storage, prefs over it, and a clock: what a Life needs. */
export async function lifeWorld(entries: Record<string, unknown> = {}, start = 1_700_000_000) {
  const time = new FakeTime(start);
  const storage = new MemoryStorage();
  storage.setItem("zibbo.store.v1", JSON.stringify(entries));
  const store = new StoreClient({ link: new HostLink(null), storage, timers: time });
  await store.hydrate();
  const prefs = new Prefs(store);
  const random = new ScriptedRandom();
  const world = new TestWorld(time);
  const make = (deps: LifeDeps = {}) =>
    new Life({ store, prefs, clock: time.now, timers: time, random: random.source, world, ...deps });
  return { time, store, prefs, storage, random, world, make };
}

/**
 * A running cat in a test world: what he asks of his owner (sounds, emotes, alerts) and
 * the errands the behaviours send him on are written down in order.
 */
export async function livingCat(
  entries: Record<string, unknown> = {},
  start = 1_700_000_000,
  deps: LifeDeps = {},
) {
  const world = await lifeWorld(entries, start);
  const errands: string[] = [];
  const life = world.make({ errands: recordingErrands(errands), ...deps });
  const heard: string[] = [];
  life.onAlert = () => heard.push("alert");
  life.onSound = (id) => heard.push(`sound:${id}`);
  life.onEmote = (name) => heard.push(`emote:${name}`);
  life.start();
  return { ...world, life, heard, errands };
}

/** The shop's foods and toys as he meets them, and an item that is neither. */
export const testShop: readonly ShopGoods[] = [
  { id: "treats", meal: { fill: 10, joy: 12, health: 0 } },
  { id: "salmon", meal: { fill: 80, joy: 15, health: 6 } },
  { id: "yarn", play: "bat" },
  { id: "box", play: "hide" },
  { id: "feather", play: "leap" },
  { id: "laser", play: "chase" },
  { id: "rug" },
];

/**
 * A running cat in his house with real errands, stats that barely drain, the test shop, and
 * a wallet that writes down the care it pays for. Sounds, emotes and alerts are written down too.
 */
export async function houseCat(state: Partial<LifeState> = {}, entries: Record<string, unknown> = {}) {
  const world = await lifeWorld({ statDrainSeconds: 1e12, ...entries });
  const cared: CareKind[] = [];
  const life = world.make({ shopItems: testShop, wallet: { earnForCare: (kind) => void cared.push(kind) } });
  Object.assign(life.state, state);
  const heard: string[] = [];
  life.onSound = (id) => heard.push(`sound:${id}`);
  life.onEmote = (name) => heard.push(`emote:${name}`);
  life.start();
  /** Lets time pass a motion tick at a time until the test holds; fails after `limit` seconds. */
  const until = (done: () => boolean, limit = 300) => {
    const end = world.time.seconds + limit;
    while (!done()) {
      if (world.time.seconds > end) throw new Error("it never came to pass");
      world.time.advance(1 / 30);
    }
  };
  return { ...world, life, heard, cared, until };
}
