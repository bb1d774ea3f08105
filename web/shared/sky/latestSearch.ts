// A place search typed into a field: it waits for the typing to pause, and only the answer to the
// newest search is shown, whatever order the answers come back in.
import type { Timers } from "../clock";
import type { Place } from "../prefs";

export const SEARCH_PAUSE_MS = 300;

export class LatestSearch {
  private timer: unknown = null;
  private newest = 0;

  constructor(
    private readonly search: (text: string) => Promise<Place[]>,
    private readonly timers: Timers,
  ) {}

  /** The text changed: after the pause, `show` gets the places found for it (none for short text). */
  type(text: string, show: (places: Place[]) => void): void {
    this.cancel();
    const ticket = this.newest;
    this.timer = this.timers.setTimeout(() => {
      this.timer = null;
      this.search(text).then(
        (places) => {
          if (ticket === this.newest) show(places);
        },
        () => undefined,
      );
    }, SEARCH_PAUSE_MS);
  }

  /** Forgets the pending search and any answer still on its way. */
  cancel(): void {
    if (this.timer !== null) this.timers.clearTimeout(this.timer);
    this.timer = null;
    this.newest++;
  }
}
