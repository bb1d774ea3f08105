import { host, type HostLink } from "./bridge";
import { systemTimers, type Timers } from "./clock";

export type JsonValue = number | boolean | string | JsonValue[] | { [key: string]: JsonValue };
export type StorePatch = Record<string, JsonValue | null>;

/** Outside the Host the whole cache lives under this local-storage key. */
export const LOCAL_STORE_KEY = "zibbo.store.v1";
/** Records that older versions kept in local storage, copied into the store once. */
export const LEGACY_KEYS = ["zibbo.prefs.v1", "zibbo.pet.v1"] as const;
export const WRITE_BACK_MS = 250;

type KeyValueStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;
type RemoteListener = (keys: string[]) => void;

function browserStorage(): KeyValueStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Copies own entries only, so a stored "__proto__" key stays an ordinary key. */
function toMap(value: unknown): Map<string, JsonValue> {
  const map = new Map<string, JsonValue>();
  if (!isRecord(value)) return map;
  for (const key of Object.keys(value)) {
    const entry = value[key];
    if (entry !== null && entry !== undefined) map.set(key, entry as JsonValue);
  }
  return map;
}

function toObject(map: Map<string, JsonValue | null>): Record<string, JsonValue | null> {
  const object: Record<string, JsonValue | null> = {};
  for (const [key, value] of map) {
    Object.defineProperty(object, key, { value, enumerable: true, writable: true, configurable: true });
  }
  return object;
}

export interface StoreDeps {
  link: HostLink;
  storage?: KeyValueStorage | null;
  timers?: Timers;
  log?: Pick<Console, "error">;
}

/**
 * This page's copy of the persistent store. Changes apply to the cache at once
 * and go to the Host in one patch per 250 ms window.
 */
export class StoreClient {
  private cache = new Map<string, JsonValue>();
  private pending = new Map<string, JsonValue | null>();
  private timer: unknown = null;
  private readonly listeners = new Set<RemoteListener>();
  private readonly link: HostLink;
  private readonly storage: KeyValueStorage | null;
  private readonly timers: Timers;
  private readonly log: Pick<Console, "error">;

  constructor(deps: StoreDeps) {
    this.link = deps.link;
    this.storage = deps.storage === undefined ? browserStorage() : deps.storage;
    this.timers = deps.timers ?? systemTimers;
    this.log = deps.log ?? console;
  }

  async hydrate(): Promise<void> {
    const bridge = this.link.bridge;
    if (!bridge) {
      this.cache = toMap(this.readLocal(LOCAL_STORE_KEY));
      return;
    }
    try {
      const text = await bridge.invoke("load_store", {});
      this.cache = typeof text === "string" && text !== "" ? toMap(JSON.parse(text)) : new Map();
    } catch (error) {
      this.log.error("[zibbo] load_store failed", error);
      this.cache = new Map();
    }
    for (const key of LEGACY_KEYS) {
      if (this.cache.has(key)) continue;
      const legacy = this.readLocal(key);
      if (legacy !== undefined && legacy !== null) this.set(key, legacy as JsonValue);
    }
    await this.link.listenHost("store-patch", (payload) => this.applyRemote(payload));
  }

  get<T>(key: string, fallback: T): JsonValue | T {
    return this.cache.has(key) ? (this.cache.get(key) as JsonValue) : fallback;
  }

  has(key: string): boolean {
    return this.cache.has(key);
  }

  set(key: string, value: JsonValue | undefined): void {
    if (value === undefined || value === null) this.cache.delete(key);
    else this.cache.set(key, value);
    if (!this.link.insideHost) this.writeLocal();
    this.pending.set(key, value ?? null);
    if (this.timer === null) this.timer = this.timers.setTimeout(() => void this.writeBack(), WRITE_BACK_MS);
  }

  remove(key: string): void {
    this.set(key, undefined);
  }

  async flush(): Promise<void> {
    await this.writeBack();
  }

  async wipe(): Promise<void> {
    this.cache.clear();
    this.pending.clear();
    this.cancelTimer();
    const bridge = this.link.bridge;
    if (bridge) {
      await bridge.invoke("store_wipe", {});
    } else {
      try {
        this.storage?.removeItem(LOCAL_STORE_KEY);
      } catch {
        // Local storage may be unavailable; the cache is already empty.
      }
    }
  }

  onRemoteChange(callback: RemoteListener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  /** Applies a "store-patch" event from another window. */
  applyRemote(payload: unknown): void {
    if (!isRecord(payload)) return;
    const wiped = payload.wiped === true;
    if (wiped) {
      this.cache.clear();
      // The other window's wipe wins over changes this page has not sent yet.
      this.pending.clear();
      this.cancelTimer();
    }
    const keys: string[] = [];
    const entries = isRecord(payload.entries) ? payload.entries : {};
    for (const key of Object.keys(entries)) {
      keys.push(key);
      // A pending local change goes to the file after this one, so the cache keeps it.
      if (this.pending.has(key)) continue;
      const value = entries[key];
      if (value === null || value === undefined) this.cache.delete(key);
      else this.cache.set(key, value as JsonValue);
    }
    const changed = wiped ? ["*"] : keys;
    for (const listener of [...this.listeners]) listener(changed);
  }

  private async writeBack(): Promise<void> {
    this.cancelTimer();
    const patch = this.pending;
    this.pending = new Map();
    // Outside the Host local storage already holds every change.
    if (!this.link.insideHost || patch.size === 0) return;
    await this.link.invokeCommand("store_patch", { entries: toObject(patch) });
  }

  private cancelTimer(): void {
    if (this.timer !== null) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  private readLocal(key: string): unknown {
    try {
      const text = this.storage?.getItem(key);
      return text ? JSON.parse(text) : undefined;
    } catch {
      return undefined;
    }
  }

  private writeLocal(): void {
    try {
      this.storage?.setItem(LOCAL_STORE_KEY, JSON.stringify(toObject(this.cache)));
    } catch {
      // Full or unavailable local storage: the cache still holds the change.
    }
  }
}

export const store = new StoreClient({ link: host });
