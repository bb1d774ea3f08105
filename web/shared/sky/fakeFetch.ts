// Test helpers: a fetch stand-in that records what was asked and answers as each test says.
import type { Fetch } from "./http";

export type Answer = (url: string, init?: RequestInit) => Response | Promise<Response>;

export const json = (body: unknown, status = 200): Response =>
  new Response(JSON.stringify(body), { status, headers: { "content-type": "application/json" } });

export const weatherAnswer = (code: unknown): Response => json({ current: { weather_code: code } });

/** Never answers; rejects like a real fetch once the caller aborts. */
export const hang: Answer = (_url, init) =>
  new Promise((_resolve, reject) => {
    init?.signal?.addEventListener("abort", () => reject(new DOMException("aborted", "AbortError")));
  });

export class FakeFetch {
  readonly urls: string[] = [];
  private readonly queue: Answer[] = [];

  constructor(private fallback: Answer = () => json({}, 404)) {}

  /** Answers the next calls in order, then the fallback. */
  answer(...answers: Answer[]): this {
    this.queue.push(...answers);
    return this;
  }

  always(answer: Answer): this {
    this.fallback = answer;
    return this;
  }

  readonly fetch: Fetch = async (url, init) => {
    this.urls.push(url);
    return (this.queue.shift() ?? this.fallback)(url, init);
  };
}

/** A promise the test settles by hand, for answers that arrive late. */
export function deferred<T>(): { promise: Promise<T>; resolve: (value: T) => void } {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((settle) => (resolve = settle));
  return { promise, resolve };
}
