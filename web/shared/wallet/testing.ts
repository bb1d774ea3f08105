// Test helpers: a page's real store client over memory, and a clock the test moves.
import { HostLink } from "../bridge";
import { LOCAL_STORE_KEY, StoreClient } from "../store";
import { MemoryStorage } from "../testing/fakeHost";

const noTimers = { setTimeout: () => 0, clearTimeout: () => {} };

/** A store outside the Host, hydrated from the JSON text of its entries. */
export async function storeFromText(text: string): Promise<StoreClient> {
  const storage = new MemoryStorage();
  storage.setItem(LOCAL_STORE_KEY, text);
  const store = new StoreClient({ link: new HostLink(null), storage, timers: noTimers });
  await store.hydrate();
  return store;
}

export function storeWith(entries: Record<string, unknown> = {}): Promise<StoreClient> {
  return storeFromText(JSON.stringify(entries));
}

/** Wall-clock seconds of a local date and time. */
export function at(year: number, month: number, day: number, hour = 12, minute = 0): number {
  return new Date(year, month - 1, day, hour, minute).getTime() / 1000;
}

export class TestClock {
  constructor(public seconds: number) {}
  readonly now = (): number => this.seconds;
  advance(seconds: number): void {
    this.seconds += seconds;
  }
}
