// The focus timer: focus and break phases, rounds and their coins, the cat's nap beside the clock,
// and its introduction cards. It lives in memory only; the island reads it and publishes it.
import { systemLifeTimers, wallClock, type Clock, type LifeTimers } from "../../shared/life/deps";
import type { Room } from "../../shared/life/state";
import type { Prefs } from "../../shared/prefs";
import type { StoreClient } from "../../shared/store";
import { forRound } from "../../shared/wallet/shop";
import type { FocusPhase, IslandLife, Outings, Wallet } from "../seams";

export const INTRO_SEEN_KEY = "pomodoroIntroSeen";
export const INTRO_CARDS = 3;
const TICK_MS = 1000;
/** A user idle longer than this on the ring has walked away: his break starts by itself. */
const AWAY_SECONDS = 20;
const LONG_BREAK_EVERY = 4;

export interface FocusTimerDeps {
  prefs: Pick<Prefs, "focusLength" | "breakLength" | "longBreakLength">;
  wallet: Pick<Wallet, "enabled" | "earn">;
  store: Pick<StoreClient, "get" | "set">;
  /** The Host's answer to how long the user has been idle; anything but a number is no answer. */
  idleSeconds(): Promise<unknown>;
  clock?: Clock;
  timers?: Pick<LifeTimers, "setInterval" | "clearInterval">;
}

/** "M:SS" of whole seconds rounded up. */
export function clockText(remaining: number): string {
  const s = Math.max(0, Math.ceil(remaining));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, "0")}`;
}

export class FocusTimer {
  phase: FocusPhase = "idle";
  startedAt: number | null = null;
  endsAt: number | null = null;
  rounds = 0;
  minutesLeft = 0;
  introStep: number | null = null;
  readonly introCards = INTRO_CARDS;
  life: Pick<IslandLife, "isDead" | "beginFocusNap" | "endFocusNap"> | null = null;
  roam: Pick<Outings, "callHome" | "askForBreak" | "callBackToWork"> | null = null;
  onRing: (() => void) | null = null;
  onOpenRoom: ((room: Room) => void) | null = null;
  private timer: unknown = null;
  private readonly listeners = new Set<() => void>();
  /** `rounds` when the last long break began: a long break is due only after a new fourth ring. */
  private longBreakAt = 0;
  /** Counts phase beginnings, so that a late idle answer acts only on the ring it was asked for. */
  private serial = 0;
  private readonly clock: Clock;

  constructor(private readonly deps: FocusTimerDeps) {
    this.clock = deps.clock ?? wallClock;
  }

  get isRunning(): boolean {
    return this.phase !== "idle";
  }
  get isFocusing(): boolean {
    return this.phase === "focus";
  }
  get isWaiting(): boolean {
    return this.phase === "focusDone" || this.phase === "restDone";
  }
  get longBreakNext(): boolean {
    return this.rounds > 0 && this.rounds % LONG_BREAK_EVERY === 0 && this.longBreakAt !== this.rounds;
  }
  get remaining(): number {
    return this.endsAt === null ? 0 : Math.max(0, this.endsAt - this.clock());
  }
  get progress(): number {
    if (this.startedAt === null || this.endsAt === null) return 0;
    const span = this.endsAt - this.startedAt;
    if (!(span > 0)) return 1;
    return Math.min(1, Math.max(0, (this.clock() - this.startedAt) / span));
  }
  get label(): string {
    switch (this.phase) {
      case "idle":
        return "";
      case "focusDone":
        return "break!";
      case "restDone":
        return "ready?";
      default:
        return clockText(this.remaining);
    }
  }
  get help(): string {
    switch (this.phase) {
      case "idle":
        return `Pomodoro: ${Math.round(this.deps.prefs.focusLength / 60)} minutes of focus`;
      case "focus":
        return `Focus: ${this.minutesLeft} min left`;
      case "focusDone":
        return "Take your break";
      case "rest":
        return `Break: ${this.minutesLeft} min left`;
      case "restDone":
        return "Start the next round";
    }
  }

  startFocus(): void {
    if (!this.deps.wallet.enabled || this.life?.isDead === true) return;
    this.begin("focus", this.deps.prefs.focusLength);
    this.roam?.callHome();
    this.life?.beginFocusNap();
  }

  /** An early break counts no round and pays nothing. */
  startBreak(): void {
    if (this.phase !== "focus" && this.phase !== "focusDone") return;
    this.life?.endFocusNap();
    this.beginRest();
  }

  acknowledge(): void {
    if (this.phase === "idle" || this.phase === "restDone") this.startFocus();
    else if (this.phase === "focusDone") this.startBreak();
  }

  stop(): void {
    if (this.timer !== null) this.timers.clearInterval(this.timer);
    this.timer = null;
    this.life?.endFocusNap();
    this.phase = "idle";
    this.startedAt = this.endsAt = null;
    this.rounds = this.minutesLeft = this.longBreakAt = 0;
    this.serial++;
    this.notify();
  }

  /** His death or a new cat ends the round: the clock stops where it is and pays nothing. */
  endWithCat(): void {
    if (this.isRunning) this.stop();
  }

  beginIntro(): void {
    if (this.deps.store.get(INTRO_SEEN_KEY, false) === true) return;
    this.introStep = 0;
    this.onOpenRoom?.("bedroom");
    this.notify();
  }

  nextIntro(): void {
    if (this.introStep === null) return;
    if (this.introStep + 1 < INTRO_CARDS) this.introStep++;
    else this.endIntro();
    this.notify();
  }

  endIntro(): void {
    this.introStep = null;
    this.deps.store.set(INTRO_SEEN_KEY, true);
    this.notify();
  }

  onChange(callback: () => void): () => void {
    this.listeners.add(callback);
    return () => void this.listeners.delete(callback);
  }

  /** Compares times rather than counting ticks: a page that slept through an end rings once on waking. */
  private tick(): void {
    // A cat who died since the last tick ends the round before it can ring or pay.
    if (this.life?.isDead === true) return this.endWithCat();
    const before = this.minutesLeft;
    this.minutesLeft = Math.max(0, Math.ceil(this.remaining / 60));
    if (this.phase === "focus" && this.remaining <= 0) {
      this.onRing?.();
      this.phase = "focusDone";
      this.rounds++;
      this.deps.wallet.earn(forRound(this.rounds));
      this.life?.endFocusNap();
      this.roam?.askForBreak();
      this.notify();
    } else if (this.phase === "rest" && this.remaining <= 0) {
      this.onRing?.();
      this.phase = "restDone";
      this.roam?.callBackToWork();
      this.notify();
    } else if (this.phase === "focusDone") {
      this.startBreakIfAway();
    } else if (this.minutesLeft !== before) {
      this.notify();
    }
  }

  private get timers(): Pick<LifeTimers, "setInterval" | "clearInterval"> {
    return this.deps.timers ?? systemLifeTimers;
  }

  private startBreakIfAway(): void {
    const asked = this.serial;
    void this.deps.idleSeconds().then(
      (idle) => {
        const away = typeof idle === "number" && idle > AWAY_SECONDS;
        if (away && this.phase === "focusDone" && this.serial === asked) this.beginRest();
      },
      () => undefined,
    );
  }

  private beginRest(): void {
    const long = this.longBreakNext;
    if (long) this.longBreakAt = this.rounds;
    const { prefs } = this.deps;
    this.begin("rest", long ? prefs.longBreakLength : prefs.breakLength);
  }

  private begin(phase: "focus" | "rest", seconds: number): void {
    const now = this.clock();
    this.serial++;
    this.phase = phase;
    this.startedAt = now;
    this.endsAt = now + seconds;
    this.minutesLeft = Math.ceil(seconds / 60);
    this.timer ??= this.timers.setInterval(() => this.tick(), TICK_MS);
    this.notify();
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

/** Petting the cat who pleads for a break takes it, once the clock has rung. */
export function breakOnPlea(focus: Pick<FocusTimer, "phase" | "startBreak">): void {
  if (focus.phase === "focusDone") focus.startBreak();
}
