/**
 * The Host tells every window "window-shown" when the settings or the album window is shown. This
 * window was the one shown only if it also comes into view (its document turns visible: a hidden
 * window's page is "hidden") or takes the focus (shown again while already on screen) close to
 * that event. The two reach the page in either order, so a sign a little before the event counts
 * too.
 */
export class ShownWatch {
  /** How long after the event a sign still counts, in ms. */
  static readonly after = 750;
  /** How long before the event a sign still counts, in ms. */
  static readonly before = 250;

  private lastSign = -Infinity;
  private waitingUntil = -Infinity;

  constructor(
    private readonly onShown: () => void,
    private readonly now: () => number = () => performance.now(),
  ) {}

  /** The Host's "window-shown", for whichever window. */
  event(): void {
    const t = this.now();
    if (t - this.lastSign <= ShownWatch.before) this.fire();
    else this.waitingUntil = t + ShownWatch.after;
  }

  /** The document turned visible, or the window took the focus. */
  sign(): void {
    const t = this.now();
    if (t <= this.waitingUntil) this.fire();
    else this.lastSign = t;
  }

  /** Feeds the page's own visibility and focus changes into `sign`. */
  watch(page: Window): void {
    page.document.addEventListener("visibilitychange", () => {
      if (page.document.visibilityState === "visible") this.sign();
    });
    page.addEventListener("focus", () => this.sign());
  }

  private fire(): void {
    this.lastSign = -Infinity;
    this.waitingUntil = -Infinity;
    this.onShown();
  }
}
