import type { Timers } from "../clock";

export type Fetch = (url: string, init?: RequestInit) => Promise<Response>;

/** Looked up at call time, so a page's own fetch (or a test's route) is the one used. */
export const pageFetch: Fetch = (url, init) => globalThis.fetch(url, init);

/** A request that has not answered by then counts as failed, so the sky never waits forever. */
export const REQUEST_TIMEOUT_MS = 15_000;

/**
 * GETs a JSON body. Resolves to undefined on any failure (network error, a status other
 * than success, a body that is not JSON, the time-out); never rejects.
 */
export async function getJson(fetcher: Fetch, url: string, timers: Timers): Promise<unknown> {
  const abort = new AbortController();
  const timer = timers.setTimeout(() => abort.abort(), REQUEST_TIMEOUT_MS);
  try {
    const response = await fetcher(url, { signal: abort.signal });
    if (!response.ok) return undefined;
    return (await response.json()) as unknown;
  } catch {
    return undefined;
  } finally {
    timers.clearTimeout(timer);
  }
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
