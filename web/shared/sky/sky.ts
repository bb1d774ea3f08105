import { systemTimers, type Timers } from "../clock";
import { prefs, type Place, type Prefs } from "../prefs";
import { requestWeather } from "./forecast";
import { pageFetch, type Fetch } from "./http";
import { lookAt, type Look, type WeatherKind } from "./look";
import { lookUpPlaces, searchPlaces, toPlace } from "./places";
import { statusText, type WeatherStatus } from "./status";

export const REFRESH_MS = 1_800_000;
export const RETRY_MS = 5_000;

export interface SkyDeps {
  prefs: Pick<Prefs, "liveWeather" | "weatherPlace">;
  fetch?: Fetch;
  timers?: Timers;
  now?: () => Date;
}

type Listener = () => void;

/** What it looks like outside: the clock's time of day, and the live weather when the user wants it. */
export class Sky {
  private currentStatus: WeatherStatus = { kind: "off" };
  private received: WeatherKind | null = null;
  private refreshTimer: unknown = null;
  private retryTimer: unknown = null;
  // Each refresh takes the next number; an answer is used only while its number is the newest,
  // so a slow answer for another place, or one that lands after the user switched off, is dropped.
  private newest = 0;
  private readonly listeners = new Set<Listener>();
  private readonly prefs: SkyDeps["prefs"];
  private readonly fetch: Fetch;
  private readonly timers: Timers;
  private readonly now: () => Date;

  constructor(deps: SkyDeps) {
    this.prefs = deps.prefs;
    this.fetch = deps.fetch ?? pageFetch;
    this.timers = deps.timers ?? systemTimers;
    this.now = deps.now ?? (() => new Date());
  }

  get status(): WeatherStatus {
    return this.currentStatus;
  }

  /** The last weather received, or null. */
  get liveWeather(): WeatherKind | null {
    return this.received;
  }

  get isEnabled(): boolean {
    return this.prefs.liveWeather;
  }

  get look(): Look {
    return lookAt(this.now(), this.isEnabled ? this.received : null);
  }

  get statusText(): string {
    return statusText(this.currentStatus);
  }

  /** Starts the live weather when the user has it on. The island page calls it once at boot. */
  start(): void {
    if (this.isEnabled) this.begin();
  }

  /** Stops every timer and drops answers still on their way; settings and status stay. */
  stop(): void {
    this.clearTimer("refreshTimer");
    this.clearTimer("retryTimer");
    this.newest++;
  }

  setEnabled(on: boolean): void {
    this.prefs.liveWeather = on;
    if (on) {
      this.begin();
    } else {
      this.stop();
      this.received = null;
      this.currentStatus = { kind: "off" };
    }
    this.notify();
  }

  /** Chooses the place; anything that is not a valid place record is ignored. */
  async setPlace(value: unknown): Promise<void> {
    const place = toPlace(value);
    if (!place) return;
    this.prefs.weatherPlace = place;
    this.received = null;
    if (this.isEnabled) await this.refresh(true);
    this.notify();
  }

  search(text: string): Promise<Place[]> {
    return searchPlaces(this.fetch, this.timers, text);
  }

  /** As `search`, but null when the service could not be reached. */
  lookUp(text: string): Promise<Place[] | null> {
    return lookUpPlaces(this.fetch, this.timers, text);
  }

  onChange(callback: Listener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  private begin(): void {
    void this.refresh(true);
    if (this.refreshTimer === null) this.armRefreshTimer();
  }

  private armRefreshTimer(): void {
    this.refreshTimer = this.timers.setTimeout(() => {
      this.armRefreshTimer();
      void this.refresh(true);
    }, REFRESH_MS);
  }

  private async refresh(mayRetry: boolean): Promise<void> {
    if (!this.isEnabled) return;
    const number = ++this.newest;
    this.clearTimer("retryTimer");
    const place = toPlace(this.prefs.weatherPlace);
    if (!place) {
      this.setStatus({ kind: "noPlace" });
      return;
    }
    if (this.received === null) this.setStatus({ kind: "locating" });
    const weather = await requestWeather(this.fetch, this.timers, place);
    if (number !== this.newest || !this.isEnabled) return;
    if (weather !== null) {
      this.received = weather;
      this.setStatus({ kind: "live", what: weather });
    } else if (mayRetry) {
      this.retryTimer = this.timers.setTimeout(() => {
        this.retryTimer = null;
        void this.refresh(false);
      }, RETRY_MS);
    } else {
      // A failure after an earlier success keeps the old weather and its "live" status.
      this.setStatus(this.received === null ? { kind: "failed" } : this.currentStatus);
    }
  }

  private setStatus(status: WeatherStatus): void {
    this.currentStatus = status;
    this.notify();
  }

  private clearTimer(which: "refreshTimer" | "retryTimer"): void {
    if (this[which] !== null) this.timers.clearTimeout(this[which]);
    this[which] = null;
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

/** This page's sky. */
export const sky = new Sky({ prefs });
