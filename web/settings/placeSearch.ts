// The city field's search: 350 ms after the last keystroke, and only the newest answer counts.
import type { Timers } from "../shared/clock";
import type { Place } from "../shared/prefs";

export const SEARCH_AFTER_MS = 350;

export class PlaceSearch {
  private timer: unknown = null;
  // Every keystroke and every search takes the next number; an answer is shown only while its
  // search is still the newest thing that happened.
  private newest = 0;

  constructor(
    private readonly search: (text: string) => Promise<Place[]>,
    private readonly timers: Timers,
    private readonly show: (places: Place[]) => void,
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
    const places = await this.search(text).catch((): Place[] => []);
    if (mine === this.newest) this.show(places);
  }

  private cancel(): void {
    if (this.timer !== null) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }
}
