// The city field's search: 350 ms after the last keystroke, and only the newest answer counts.
import type { Timers } from "../shared/clock";
import type { Place } from "../shared/prefs";

export const SEARCH_AFTER_MS = 350;

/** What the newest search is doing: on its way, answered (with places or none), or failed. */
export type SearchState = "searching" | "found" | "none" | "failed";

export class PlaceSearch {
  private timer: unknown = null;
  // Every keystroke and every search takes the next number; an answer is shown only while its
  // search is still the newest thing that happened.
  private newest = 0;

  /** `search` answers null when it could not ask at all (no network, no readable answer). */
  constructor(
    private readonly search: (text: string) => Promise<Place[] | null>,
    private readonly timers: Timers,
    private readonly show: (places: Place[]) => void,
    private readonly state: (state: SearchState) => void = () => undefined,
  ) {}

  typed(text: string): void {
    this.newest++;
    this.cancel();
    this.timer = this.timers.setTimeout(() => void this.run(text), SEARCH_AFTER_MS);
  }

  /** Drops the pending search and any answer still on its way. */
  clear(): void {
    this.newest++;
    this.cancel();
  }

  private async run(text: string): Promise<void> {
    this.timer = null;
    const mine = ++this.newest;
    this.state("searching");
    const places = await this.search(text).catch(() => null);
    if (mine !== this.newest) return;
    this.show(places ?? []);
    this.state(places === null ? "failed" : places.length > 0 ? "found" : "none");
  }

  private cancel(): void {
    if (this.timer !== null) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }
}
