import { HostLink } from "../bridge";
import { Prefs } from "../prefs";
import { StoreClient } from "../store";
import { MemoryStorage } from "../testing/fakeHost";
import type { LifeTimers } from "./deps";
import { Life } from "./life";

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

/** A random source that repeats the given draws in turn. */
export function draws(...values: number[]): () => number {
  let i = 0;
  return () => values[i++ % values.length] ?? 0;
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
  const make = () => new Life({ store, prefs, clock: time.now, timers: time, random: draws(0.5) });
  return { time, store, prefs, storage, make };
}
