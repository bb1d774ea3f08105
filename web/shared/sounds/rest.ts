// Lets the audio context rest when nothing has been heard for a while: loops at gain 0 and an idle
// context otherwise keep the audio thread busy for as long as the island runs. Whatever plays next
// wakes it first (the sound player resumes on every play and every press; the music and the loops
// through their `wake`). Every page with a sound player has one: a context made and left running
// costs its audio thread for as long as the program runs, hidden windows too.

/** Seconds of silence before the context is suspended. */
export const QUIET_SECONDS = 10;
export const CHECK_MS = 5000;

export interface RestDeps {
  context: () => BaseAudioContext | null;
  /** Whether anything is, or is about to be, heard. */
  audible: () => boolean;
  /** Seconds on a monotonic clock. */
  now: () => number;
  timers: { setInterval(callback: () => void, ms: number): unknown };
}

export class AudioRest {
  private quietSince: number | null = null;
  /** Whether anything has been heard since the page started. */
  private heard = false;

  constructor(private readonly deps: RestDeps) {}

  start(): void {
    this.deps.timers.setInterval(() => this.check(), CHECK_MS);
  }

  check(): void {
    const ctx = this.deps.context() as AudioContext | null;
    const audible = this.deps.audible();
    if (audible) this.heard = true;
    if (!ctx || ctx.state !== "running" || audible) {
      this.quietSince = null;
      return;
    }
    // A page started hidden has heard nothing yet: the context rests at once.
    if (this.heard) {
      const now = this.deps.now();
      this.quietSince ??= now;
      if (now - this.quietSince < QUIET_SECONDS) return;
    }
    this.quietSince = null;
    ctx
      .suspend()
      // Something asked to be heard while the context went to rest.
      .then(() => (this.deps.audible() ? ctx.resume() : undefined))
      .catch(() => undefined);
  }
}
