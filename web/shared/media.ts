import { host, type HostLink } from "./bridge";
import { systemTimers, type Timers } from "./clock";

export const mediaKinds = ["nothing", "video", "music"] as const;
export type MediaKind = (typeof mediaKinds)[number];

type Listener = () => void;

/**
 * The Host reports a reading only when it changes, so a steady video or song sends one report
 * and never the second that would confirm it. A reading that stands this long unchanged (the
 * watcher's 3 s round plus the system's answer) counts as confirmed too.
 */
export const CONFIRM_MS = 5_000;

function toKind(value: unknown): MediaKind {
  return mediaKinds.find((kind) => kind === value) ?? "nothing";
}

/** Whether the computer is playing a video or music, from the Host's media watcher. */
export class MediaAwareness {
  private kind: MediaKind = "nothing";
  private currentTrack: string | null = null;
  private seen: MediaKind = "nothing";
  private subscribed = false;
  private active = false;
  private confirmTimer: unknown = null;
  private readonly listeners = new Set<Listener>();

  constructor(
    private readonly link: Pick<HostLink, "listenHost">,
    private readonly timers: Timers = systemTimers,
  ) {}

  get playing(): MediaKind {
    return this.kind;
  }

  get now(): MediaKind {
    return this.kind;
  }

  /** The music's title and artist, or null. */
  get track(): string | null {
    return this.currentTrack;
  }

  /** Follows the Host's "media" event. The island page calls it once at boot. */
  async start(): Promise<void> {
    this.active = true;
    if (this.subscribed) return;
    this.subscribed = true;
    // A Host subscription lasts the page's life; stop() only makes it ignore reports.
    await this.link.listenHost("media", (payload) => {
      if (!this.active) return;
      const report =
        typeof payload === "object" && payload !== null ? (payload as Record<string, unknown>) : {};
      this.update(toKind(report.playing), typeof report.track === "string" ? report.track : null);
    });
  }

  stop(): void {
    this.active = false;
    this.cancelConfirm();
  }

  /**
   * One reading. "nothing" takes effect at once; "video" and "music" when two readings in a
   * row agree or the reading stands for CONFIRM_MS, so a moment's blip does not set the cat dancing.
   */
  update(kind: MediaKind, track: string | null): void {
    this.currentTrack = kind === "music" ? track : null;
    this.cancelConfirm();
    if (kind === "nothing" || kind === this.seen) {
      this.become(kind);
    } else {
      this.confirmTimer = this.timers.setTimeout(() => {
        this.confirmTimer = null;
        this.become(kind);
      }, CONFIRM_MS);
    }
    this.seen = kind;
  }

  /** Listens for changes of `playing`. */
  onChange(callback: Listener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  private become(kind: MediaKind): void {
    if (kind === this.kind) return;
    this.kind = kind;
    for (const listener of [...this.listeners]) listener();
  }

  private cancelConfirm(): void {
    if (this.confirmTimer !== null) this.timers.clearTimeout(this.confirmTimer);
    this.confirmTimer = null;
  }
}

/** This page's media awareness. */
export const media = new MediaAwareness(host);
