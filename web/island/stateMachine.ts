// Which size the island has: hidden tab, peek pill, open island, greeting or first-run flow.
import type { Timers } from "../shared/clock";
import type { Prefs } from "../shared/prefs";

export type IslandState = "hidden" | "petit" | "home" | "coucou" | "onboarding";

export type MachinePrefs = Pick<Prefs, "openIdle" | "peekIdle" | "onboarded">;

type TimerName = "petitHide" | "homeCollapse" | "greetCollapse";

/**
 * The island's states and the three one-shot timers between them. Every timer re-checks the
 * state when it fires, so one that outlived its state does nothing.
 */
export class IslandStateMachine {
  state: IslandState = "hidden";
  onTransition?: (from: IslandState, to: IslandState) => void;
  greetAutoCollapseDelay = 0.6;
  greetHoverCollapseDelay = 10;
  /** While true the peek pill stays; the island holds it while the focus timer runs. */
  holdPetit: () => boolean = () => false;
  petitHide: unknown = null;
  homeCollapse: unknown = null;
  greetCollapse: unknown = null;

  constructor(
    private readonly prefs: MachinePrefs,
    private readonly timers: Timers,
  ) {}

  // Read at each scheduling, so a changed preference applies from the next one.
  get homeToPetitDelay(): number {
    return this.prefs.openIdle;
  }
  get petitToHiddenDelay(): number {
    return this.prefs.peekIdle;
  }

  get homeCollapseScheduled(): boolean {
    return this.homeCollapse !== null;
  }

  /**
   * An automatic start at sign-in greets nobody: an onboarded user finds the island hidden. The
   * tray can open the island while the page is still starting: the greeting then stays away.
   */
  launch(autostarted: boolean): void {
    const onboarded = this.prefs.onboarded;
    if (onboarded && this.state !== "hidden") return;
    this.cancelTimers();
    if (autostarted && onboarded) return;
    this.transition(onboarded ? "coucou" : "onboarding");
  }

  finishOnboarding(): void {
    if (this.state !== "onboarding") return;
    this.prefs.onboarded = true;
    this.transition("home");
  }

  replayOnboarding(): void {
    this.cancelTimers();
    this.transition("onboarding");
  }

  mouseEntered(): void {
    switch (this.state) {
      case "hidden":
        this.cancelTimers();
        this.transition("petit");
        break;
      case "petit":
        this.clear("petitHide");
        break;
      case "home":
        this.clear("homeCollapse");
        break;
      case "coucou":
        this.scheduleGreetCollapse(this.greetHoverCollapseDelay);
        break;
      case "onboarding":
        break;
    }
  }

  mouseLeft(): void {
    switch (this.state) {
      case "petit":
        this.schedulePetitHide();
        break;
      case "home":
        this.schedule("homeCollapse", this.homeToPetitDelay, () => {
          if (this.state === "home") this.transition("petit");
        });
        break;
      case "coucou":
        this.clear("greetCollapse");
        this.transition("petit");
        break;
      case "hidden":
      case "onboarding":
        break;
    }
  }

  click(): void {
    if (this.state !== "petit") return;
    this.cancelTimers();
    this.transition("home");
  }

  greetComplete(): void {
    if (this.state !== "coucou" || this.greetCollapse !== null) return;
    this.scheduleGreetCollapse(this.greetAutoCollapseDelay);
  }

  open(): void {
    if (this.state === "onboarding") return;
    this.cancelTimers();
    this.transition("home");
  }

  reveal(): void {
    if (this.state !== "hidden") return;
    this.cancelTimers();
    this.transition("petit");
    this.schedulePetitHide();
  }

  cancelTimers(): void {
    this.clear("petitHide");
    this.clear("homeCollapse");
    this.clear("greetCollapse");
  }

  transition(to: IslandState): void {
    const from = this.state;
    if (to === from) return;
    this.state = to;
    this.onTransition?.(from, to);
  }

  private schedulePetitHide(): void {
    // While held, the timer lapses; whoever releases the hold schedules it again.
    this.schedule("petitHide", this.petitToHiddenDelay, () => {
      if (this.state === "petit" && !this.holdPetit()) this.transition("hidden");
    });
  }

  private scheduleGreetCollapse(delay: number): void {
    this.schedule("greetCollapse", delay, () => {
      if (this.state === "coucou") this.transition("petit");
    });
  }

  private schedule(name: TimerName, seconds: number, fire: () => void): void {
    this.clear(name);
    this[name] = this.timers.setTimeout(() => {
      this[name] = null;
      fire();
    }, seconds * 1000);
  }

  private clear(name: TimerName): void {
    if (this[name] !== null) this.timers.clearTimeout(this[name]);
    this[name] = null;
  }
}
