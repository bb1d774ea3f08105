// The Host injects this object into every page it serves, before any page
// script runs. Its presence is what tells a page that it lives inside the Host.
export interface HostBridge {
  /** Runs a Host command; rejects with the Host's error text when the call fails. */
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to a Host event; resolves once the subscription stands. */
  listen(event: string, callback: (payload: unknown) => void): Promise<void>;
}

export const BRIDGE_GLOBAL = "__purrloftHost";

function isBridge(value: unknown): value is HostBridge {
  if (typeof value !== "object" || value === null) return false;
  const candidate = value as Partial<HostBridge>;
  return typeof candidate.invoke === "function" && typeof candidate.listen === "function";
}

/** The injected bridge, or null in a plain browser (and in unit tests). */
export function findBridge(scope: object = globalThis): HostBridge | null {
  const value: unknown = Object.hasOwn(scope, BRIDGE_GLOBAL)
    ? (scope as Record<string, unknown>)[BRIDGE_GLOBAL]
    : undefined;
  return isBridge(value) ? value : null;
}

/** Looks a name up among an object's own properties, so "constructor" or "__proto__" find nothing. */
export function ownEntry<T>(table: Readonly<Record<string, T>>, name: string): T | undefined {
  return Object.hasOwn(table, name) ? table[name] : undefined;
}
