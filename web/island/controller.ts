// The island's reaction to its machine: sizes, views, sounds, window mode, hit rectangles, the
// pointer and the render loop that animates it all.
import type { HostCommands, IslandRect, WindowMode } from "../shared/bridge";
import type { Timers } from "../shared/clock";
import { clamp } from "../shared/easing";
import type { Room } from "../shared/life/state";
import type { Prefs } from "../shared/prefs";
import {
  POINTER_MARGIN,
  STAGE_WIDTH,
  centredRect,
  containsPoint,
  hitBox,
  modeOf,
  modeRank,
  targetSize,
  viewOf,
  type IslandMode,
  type IslandView,
} from "./geometry";
import { HitRects } from "./hitRects";
import { WindowShape } from "./windowShape";
import type {
  FocusTimer,
  GreetingFilm,
  IslandLife,
  OnboardingFlow,
  Point,
  RoomInterface,
  RoomScene,
} from "./seams";
import { AnimatedValue } from "./spring";
import { IslandStateMachine, type IslandState } from "./stateMachine";

/** The window shrinks to the strip only once the island has had this long to animate down. */
export const STRIP_DELAY_MS = 420;
const MAX_FRAME_STEP = 0.05;
/** A wait shorter than about one display frame is no wait: the next animation frame draws. */
const ONE_FRAME_S = 1 / 50;
const COUNTDOWN_WIDTH = 160;
const OFF_PAGE: Point = { x: -10000, y: -10000 };

/** The island element over the drawn island, as the controller sees it. */
export interface IslandSurface {
  placeBox(rect: IslandRect, radius: number): void;
  setCursor(cursor: "" | "pointer"): void;
  setTitle(text: string): void;
  setCountdownWidth(css: string): void;
}

/** Animation frames and the monotonic clock they share, in milliseconds. */
export interface Frames {
  request(callback: (timestamp: number) => void): unknown;
  now(): number;
}

export interface IslandViews {
  greeting: Pick<GreetingFilm, "text" | "begin" | "interrupt">;
  room: Pick<RoomScene, "kind" | "show" | "setPointer" | "hitAt" | "click">;
  roomUI: Pick<RoomInterface, "setShown" | "sync">;
  onboarding: Pick<OnboardingFlow, "begin" | "end" | "setShown">;
}

export interface IslandControllerDeps {
  life: Pick<IslandLife, "isWatched" | "lookAt">;
  prefs: Pick<Prefs, "openIdle" | "peekIdle" | "onboarded" | "greeted" | "petName" | "peekOnHover">;
  timers: Timers;
  frames: Frames;
  windowWidth: () => number;
  commands: Pick<HostCommands, "setWindowMode" | "setHitRects" | "setWindowShape">;
  surface: IslandSurface;
  views: IslandViews;
  sounds: { play(id: string): void; resume(): void };
  focus: Pick<FocusTimer, "isRunning" | "isWaiting" | "acknowledge">;
}

export class IslandController {
  readonly fsm: IslandStateMachine;
  mode: IslandMode = "hidden";
  view: IslandView = "room";
  readonly width: AnimatedValue;
  readonly height: AnimatedValue;
  readonly radius: AnimatedValue;
  windowMode: WindowMode = "panel";
  collapseTimer: unknown = null;
  mouse: Point = { ...OFF_PAGE };
  wasInIsland = false;
  /** Page-clock seconds at which the pointer left the open island. */
  leftAt: number | null = null;
  frame: unknown = null;
  lastFrame = 0;
  isOut: () => boolean = () => false;
  /**
   * Paints the frame (the page's frame drawing); `now` in milliseconds. It may answer the seconds
   * until its picture next changes by itself (0: on every frame, Infinity: only on a change).
   */
  drawFrame: ((now: number) => number | undefined) | null = null;
  /**
   * At `now` (milliseconds), when a frame drawn then would look as the last one did: the seconds
   * until its picture next changes by itself; otherwise null.
   */
  unchangedFor: ((now: number) => number | null) | null = null;
  /** The pending timer of a frame the loop waits for, while nothing on screen moves. */
  wake: unknown = null;
  readonly hitRects: HitRects;
  readonly shape: WindowShape;
  private countdownText = "";

  constructor(private readonly deps: IslandControllerDeps) {
    const clock = () => deps.frames.now();
    this.width = new AnimatedValue(targetSize("hidden", "room").width, clock);
    // Invisible until the first transition, or until the pointer first reaches the tab.
    this.height = new AnimatedValue(0, clock);
    this.radius = new AnimatedValue(14, clock);
    this.fsm = new IslandStateMachine(deps.prefs, deps.timers);
    this.fsm.onTransition = (from, to) => this.transitioned(from, to);
    this.fsm.holdPetit = () => deps.focus.isRunning;
    this.hitRects = new HitRects((rects) => deps.commands.setHitRects(rects));
    this.shape = new WindowShape((rects) => deps.commands.setWindowShape(rects), deps.windowWidth);
  }

  get isExpanded(): boolean {
    return this.mode === "expanded";
  }

  private get nowSeconds(): number {
    return this.deps.frames.now() / 1000;
  }

  launch(autostarted: boolean): void {
    const { prefs, views } = this.deps;
    views.greeting.text = prefs.greeted ? "welcome back!" : `hi, I'm ${prefs.petName}!`;
    this.fsm.launch(autostarted);
    // A launch without a transition still needs the window mode and a first frame for the tab.
    if (autostarted) this.refreshWindowMode();
    this.ensureRunning();
  }

  /**
   * The greeting's bubble came up: only now has he been greeted. A launch into the welcome, or
   * one at login that shows nothing, leaves his named greeting for the next start.
   */
  greetingShown(): void {
    if (!this.deps.prefs.greeted) this.deps.prefs.greeted = true;
  }

  /** Opens the island; one already open with the pointer away starts closing again. */
  open(): void {
    const wasHome = this.fsm.state === "home";
    this.fsm.open();
    if (wasHome && !this.pointerInside()) this.pointerLeft();
  }

  openRoom(kind: Room): void {
    this.deps.views.room.show(kind);
    this.open();
    this.deps.views.roomUI.sync();
  }

  islandRect(): IslandRect {
    return centredRect(this.deps.windowWidth(), this.width.value, this.height.value);
  }

  /** The gaze offset toward the pointer from a point in page coordinates. */
  lookAt(x: number, y: number, scale = 1): Point {
    return {
      x: Math.tanh((this.mouse.x - x) / 260) * scale,
      y: Math.tanh((this.mouse.y - y) / 200) * scale,
    };
  }

  /** Settles once the Host has the window mode (at once when it waits for the strip or is unchanged). */
  refreshWindowMode(): Promise<unknown> {
    if (this.collapseTimer !== null) this.deps.timers.clearTimeout(this.collapseTimer);
    this.collapseTimer = null;
    if (this.isOut()) {
      return this.applyWindowMode("full");
    } else if (this.mode === "hidden") {
      this.collapseTimer = this.deps.timers.setTimeout(() => {
        this.collapseTimer = null;
        if (this.mode === "hidden" && !this.isOut()) this.applyWindowMode("strip");
      }, STRIP_DELAY_MS);
    } else {
      return this.applyWindowMode("panel");
    }
    return Promise.resolve();
  }

  /** A pointer position in page coordinates, from the Host's poller or the page's own events. */
  onCursor(x: number, y: number): void {
    this.mouse = { x, y };
    const inside = this.pointerInside();
    if (inside && !this.wasInIsland) {
      this.leftAt = null;
      if (this.mode !== "hidden" || this.deps.prefs.peekOnHover) this.fsm.mouseEntered();
    } else if (!inside && this.wasInIsland) {
      this.pointerLeft();
    }
    this.wasInIsland = inside;
    this.followPointer(inside);
    // The faces follow the pointer; the hidden tab has none.
    if (this.mode !== "hidden") this.ensureRunning();
  }

  /** The island element's mouseenter: the Host does not poll in the strip, so hover comes here. */
  onIslandEnter(): void {
    this.deps.sounds.resume();
    if (this.fsm.state === "hidden" && this.deps.prefs.peekOnHover) this.fsm.mouseEntered();
  }

  /** The island element's mousedown, at a point in page coordinates. */
  onIslandPress(button: number, x: number, y: number): void {
    this.deps.sounds.resume();
    if (button !== 0) return;
    if (this.mode === "hidden") this.open();
    else if (this.mode === "compact") this.fsm.click();
    else if (this.view === "room") {
      const p = this.stagePoint(x, y);
      if (this.deps.views.room.click(p.x, p.y)) this.ensureRunning();
    }
  }

  /** The focus timer changed: a running timer keeps the peek pill out. */
  onFocusChange(): void {
    if (this.deps.focus.isRunning) this.fsm.reveal();
    else if (this.fsm.state === "petit" && !this.pointerInside()) this.fsm.mouseLeft();
    this.ensureRunning();
  }

  /** Shows the overlays that belong to the view, and gives the open island its view's height. */
  syncView(): void {
    const { roomUI, onboarding } = this.deps.views;
    roomUI.setShown(this.mode === "expanded" && this.view === "room");
    onboarding.setShown(this.mode === "expanded" && this.view === "onboarding");
    if (this.mode !== "expanded") return;
    const target = targetSize("expanded", this.view).height;
    if (Math.abs(this.height.target - target) > 0.5) this.height.springTo(target);
  }

  /** Draws at the next animation frame, cutting short a wait for a later one. */
  ensureRunning(): void {
    if (this.wake !== null) this.deps.timers.clearTimeout(this.wake);
    this.wake = null;
    if (this.frame !== null) return;
    this.lastFrame = this.deps.frames.now();
    this.frame = this.deps.frames.request((t) => this.tick(t));
  }

  tick(timestamp: number): void {
    this.frame = null;
    // A frame stamped before the request (or a stall) steps nothing backwards and at most 50 ms.
    const dt = clamp((timestamp - this.lastFrame) / 1000, 0, MAX_FRAME_STEP);
    this.lastFrame = timestamp;
    for (const value of [this.width, this.height, this.radius]) value.step(dt, timestamp);
    this.applyGeometry();
    const still = this.drawFrame?.(timestamp) ?? 0;
    if (this.mode === "expanded" && this.view === "room") this.deps.views.roomUI.sync();
    this.updateCountdown();
    const moving = this.width.animating || this.height.animating || this.radius.animating;
    if (this.mode === "hidden" && !moving) return;
    // Only as often as the picture changes: every frame while anything moves, else when it next will.
    const wait = moving ? 0 : Math.min(still, this.countdownStill());
    if (wait < ONE_FRAME_S) {
      this.frame = this.deps.frames.request((t) => this.tick(t));
    } else {
      this.sleep(wait);
    }
  }

  /** Waits `seconds` for the next frame (forever when infinite). */
  private sleep(seconds: number): void {
    if (!Number.isFinite(seconds)) return;
    this.wake = this.deps.timers.setTimeout(() => {
      this.wake = null;
      this.awake();
    }, seconds * 1000);
  }

  /**
   * A wait is over. Asking the browser for a frame starts its display refreshes even when nothing
   * is drawn, so a frame that would look as the last one did is not asked for: the loop waits on.
   */
  private awake(): void {
    const still = this.unchangedFor?.(this.deps.frames.now()) ?? null;
    const wait = still === null ? 0 : Math.min(still, this.countdownStill());
    if (wait < ONE_FRAME_S) this.ensureRunning();
    else this.sleep(wait);
  }

  /** Seconds until the countdown bar next changes: 0 while it shrinks. */
  private countdownStill(): number {
    const left = this.countdownLeft();
    return left ? Math.max(0, left.remaining - left.window) : Infinity;
  }

  private transitioned(from: IslandState, to: IslandState): void {
    const { views, sounds, focus, life } = this.deps;
    const now = this.nowSeconds;
    const previous = this.mode;
    this.mode = modeOf(to);
    if (from === "coucou") views.greeting.interrupt(now);
    this.view = viewOf(to);
    if (to === "coucou") views.greeting.begin(now);
    if (to === "onboarding") views.onboarding.begin();
    if (from === "onboarding") views.onboarding.end();
    if (to === "home") {
      sounds.play("open");
      if (focus.isWaiting) focus.acknowledge();
    }
    if (from === "home" && to === "petit") sounds.play("close");
    life.isWatched = to === "home";
    if (to === "home") life.lookAt(views.room.kind);
    this.leftAt = null;
    this.syncView();
    this.animateGeometry(modeRank[this.mode] < modeRank[previous]);
    this.refreshWindowMode();
    // The hide or collapse timer starts without waiting for the pointer to move.
    if ((to === "petit" || to === "home") && !this.pointerInside()) this.pointerLeft();
    this.ensureRunning();
  }

  private animateGeometry(shrinking: boolean): void {
    const target = targetSize(this.mode, this.view);
    const pairs: [AnimatedValue, number][] = [
      [this.width, target.width],
      [this.height, target.height],
      [this.radius, target.radius],
    ];
    for (const [value, to] of pairs) {
      if (shrinking) value.curveTowards(to);
      else value.springTo(to);
    }
  }

  private applyWindowMode(mode: WindowMode): Promise<unknown> {
    if (mode === this.windowMode) return Promise.resolve();
    this.windowMode = mode;
    return this.deps.commands.setWindowMode(mode);
  }

  private pointerLeft(): void {
    if (this.fsm.state === "home") this.leftAt = this.nowSeconds;
    this.fsm.mouseLeft();
  }

  /** What takes the pointer: the drawn island, or the whole tab while hidden. */
  private pointerBox(): IslandRect {
    return hitBox(this.islandRect(), this.deps.windowWidth());
  }

  private pointerInside(): boolean {
    return containsPoint(this.pointerBox(), this.mouse.x, this.mouse.y, POINTER_MARGIN);
  }

  /** From page coordinates to the 640 px stage centred in the island. */
  private stagePoint(x: number, y: number): Point {
    const rect = this.islandRect();
    return { x: x - rect.x - (rect.w - STAGE_WIDTH) / 2, y: y - rect.y };
  }

  private followPointer(inside: boolean): void {
    const { room } = this.deps.views;
    const { surface } = this.deps;
    if (this.mode === "expanded" && this.view === "room") {
      const point = inside ? this.stagePoint(this.mouse.x, this.mouse.y) : null;
      room.setPointer(point, STAGE_WIDTH, this.height.value);
      const hit = point ? room.hitAt(point.x, point.y) : null;
      surface.setCursor(hit ? "pointer" : "");
      surface.setTitle(hit?.help ?? "");
    } else {
      room.setPointer(null, STAGE_WIDTH, this.height.value);
      surface.setCursor(this.mode === "compact" ? "pointer" : "");
      surface.setTitle("");
    }
  }

  private applyGeometry(): void {
    const box = this.pointerBox();
    this.deps.surface.placeBox(box, Math.min(this.radius.value, box.h / 2));
    this.hitRects.set("island", { x: box.x, y: 0, w: box.w, h: box.h });
    const drawn = this.islandRect();
    this.shape.setIsland(drawn, Math.min(this.radius.value, drawn.h / 2));
  }

  /** The open room's seconds left before it closes, and the stretch over which the bar shows them. */
  private countdownLeft(): { remaining: number; window: number } | null {
    if (this.mode !== "expanded" || this.view !== "room") return null;
    if (this.leftAt === null || !this.fsm.homeCollapseScheduled) return null;
    const idle = this.deps.prefs.openIdle;
    return { remaining: idle - (this.nowSeconds - this.leftAt), window: Math.min(10, 0.6 * idle) };
  }

  private updateCountdown(): void {
    const left = this.countdownLeft();
    let width = 0;
    if (left && left.remaining < left.window) {
      width = Math.max(0, (left.remaining / left.window) * COUNTDOWN_WIDTH);
    }
    const text = `${width.toFixed(1)}px`;
    if (text === this.countdownText) return;
    this.countdownText = text;
    this.deps.surface.setCountdownWidth(text);
  }
}
