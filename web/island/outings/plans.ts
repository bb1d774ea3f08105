// The desk cat's mind: its plan of steps, the requests waiting for the next choice, the answers
// to petting, and the face and gaze it shows.
import type { PetResult } from "../../shared/life/behaviours/petting";
import type { MediaKind } from "../../shared/media";
import type { StoreClient } from "../../shared/store";
import { between, pick } from "../../shared/life/random";
import type { Mood, Need, Stage, Waking } from "../../shared/life/state";
import type { Expression, Look } from "../../shared/painter";
import type { Point } from "../seams";
import type { DeskCat, DeskMind, Step } from "./body";
import { choosePlan } from "./choice";
import { reactToUser } from "./reactions";
import { cupOpacity, giftOpacity, keepProps, type Cup, type Gift } from "./mischief";
import { runStep } from "./steps";
import { placeInside } from "./watching";
import { BREAK_SPOT, WATCHED, type Ledge, type Rect, type Terrain } from "./terrain";

/** What the mind reads of and asks from Life. */
export interface MindLife {
  readonly isDead: boolean;
  readonly isSleeping: boolean;
  readonly energy: number;
  readonly happiness: number;
  readonly mood: Mood;
  readonly need: Need | null;
  readonly stage: Stage;
  readonly lastWake: Readonly<Waking> | null;
  readonly world: { readonly media: MediaKind };
  petClicked(): PetResult;
  napOutside(): void;
  wakeOutside(): void;
}

/**
 * The peek's, the gift's and the mug's cool-downs, kept from one outing to the next: an outing
 * lasts 180 to 420 s, so a cat that began them afresh each time he came out would peek only in
 * the last moments of the longest outings, and never bring a gift nor knock a mug.
 */
export interface KeptCoolDowns {
  lastPeek?: number;
  lastGift?: number;
  lastKnock?: number;
}

export interface MindDeps {
  life: MindLife;
  /** Shared by the outings of a page; without it each outing starts its own. */
  kept?: KeptCoolDowns;
  /** Where the last walk on the keyboard is kept. */
  store?: Pick<StoreClient, "get" | "set">;
  petName?: () => string;
  /** The playing track's title, when known. */
  trackTitle?: () => string | null;
  /** Wall-clock seconds, as Life keeps its wake records. */
  wallNow: () => number;
}

/** Steps that run to their end whatever the user does. */
const UNINTERRUPTIBLE = new Set([
  "sleep",
  "intoNotch",
  "nudgeCup",
  "plea",
  "ask",
  "dropGift",
  "bringGift",
  "chase",
  "pounce",
  "stomp",
  "rummage",
  "meow",
]);

const NEVER = -Infinity;
const BREAK_SPOT_WIDTH = 140;

export class DeskPlans implements DeskMind {
  readonly life: MindLife;
  readonly wallNow: () => number;
  readonly trackTitle: () => string | null;
  readonly store: Pick<StoreClient, "get" | "set"> | null;
  readonly petName: () => string;

  queuedTrick: string | null = null;
  pendingBreak = false;
  pendingAsk: Need | null = null;
  asking: Need | null = null;
  breakSpot: Ledge | null = null;
  breakOver = false;
  gift: Gift | null = null;
  cup: Cup | null = null;
  nudges = 0;
  watchWindow: number | null = null;
  watchOver = false;
  forceBelly = false;

  lovedUntil = NEVER;
  grumpyUntil = NEVER;
  smugUntil = NEVER;
  meowUntil = NEVER;

  lastPounce = NEVER;
  lastFollow = NEVER;
  lastWatchVideo = NEVER;
  lastVibe = NEVER;
  lastAppHop = NEVER;
  lastPlea = NEVER;
  lastAskSay = NEVER;
  lastMeow: number;
  /** When a meow was last said, which a "meow" step does not repeat within 0.9 s. */
  lastMeowSaid = NEVER;
  lastPlay: number;
  lastWatchWork: number;

  nextTilt = NEVER;
  nextWonder = NEVER;
  nextNote = NEVER;
  nextSwat = NEVER;
  toyVX = 0;
  peekDepth = 0;
  vibeAnyway = false;
  tiltTarget = 0;
  lastMedia: MediaKind;
  /** The drag flag as last seen, to notice a drag start and end. */
  wasDragging = false;

  lastTick: number | null = null;
  /** The step whose start has been seen, to act once on entering a step. */
  begun: Step | null = null;
  private hearts: { at: number; drift: number }[] = [];
  private readonly kept: Required<KeptCoolDowns>;

  constructor(
    readonly cat: DeskCat,
    deps: MindDeps,
  ) {
    this.life = deps.life;
    this.wallNow = deps.wallNow;
    this.trackTitle = deps.trackTitle ?? (() => null);
    this.store = deps.store ?? null;
    this.petName = deps.petName ?? (() => "Zibbo");
    const out = cat.stepStarted;
    this.lastMeow = out;
    this.lastPlay = out;
    const kept = deps.kept ?? {};
    // The first outing starts them when he comes out, as the others do.
    kept.lastPeek ??= out;
    kept.lastGift ??= out;
    kept.lastKnock ??= out;
    this.kept = kept as Required<KeptCoolDowns>;
    this.lastWatchWork = out;
    this.lastMedia = deps.life.world.media;
  }

  get lastPeek(): number {
    return this.kept.lastPeek;
  }
  set lastPeek(at: number) {
    this.kept.lastPeek = at;
  }

  get lastGift(): number {
    return this.kept.lastGift;
  }
  set lastGift(at: number) {
    this.kept.lastGift = at;
  }

  get lastKnock(): number {
    return this.kept.lastKnock;
  }
  set lastKnock(at: number) {
    this.kept.lastKnock = at;
  }

  get isAsking(): boolean {
    return this.asking !== null || this.pendingAsk !== null;
  }

  uniform(lo: number, hi: number): number {
    return between(this.cat.random, lo, hi);
  }

  oneOf<T>(list: readonly [T, ...T[]]): T {
    return pick(this.cat.random, list);
  }

  /** Whether the current step may give way to a reaction or a request. */
  get canInterrupt(): boolean {
    const cat = this.cat;
    if (cat.homeBound || this.life.isSleeping) return false;
    if (cat.flight || cat.falling || cat.isDragged) return false;
    const step = cat.step;
    return !step || !UNINTERRUPTIBLE.has(step.k);
  }

  frame(now: number, dt: number): void {
    keepProps(this, now, dt);
    const cat = this.cat;
    // Picked up, the cat drops what it carries.
    if (cat.isDragged && this.gift?.carried) this.gift = null;
    cat.gift = this.gift;
    cat.cup = this.cup;
  }

  cupOpacity(t: number): number {
    return cupOpacity(this.cup, t);
  }

  giftOpacity(t: number): number {
    return giftOpacity(this.gift, t);
  }

  react(now: number): boolean {
    this.flushHearts(now);
    return reactToUser(this, now);
  }

  /** A new plan from now. */
  replan(now: number, steps: Step[]): void {
    this.cat.plan = steps;
    this.cat.stepStarted = now;
    this.cat.clearDrawingFlags(steps[0]?.k ?? null);
  }

  run(now: number): void {
    const cat = this.cat;
    const dt = this.lastTick === null ? 0 : Math.min(0.05, Math.max(0, now - this.lastTick));
    this.lastTick = now;
    this.flushHearts(now);
    this.endLostAsk();
    this.leaveBreakSpot();
    this.leaveWatch();
    if (cat.plan.length === 0) {
      cat.plan = choosePlan(this, now);
      cat.stepStarted = now;
    }
    const step = cat.step;
    cat.clearDrawingFlags(step?.k ?? null);
    if (!step) return;
    const entering = step !== this.begun;
    this.begun = step;
    runStep(this, step, now, dt, entering);
  }

  heart(now: number, drift = 0): void {
    this.cat.say(null, now, true, drift);
  }

  private flushHearts(now: number): void {
    const due = this.hearts.filter((h) => h.at <= now);
    if (due.length === 0) return;
    this.hearts = this.hearts.filter((h) => h.at > now);
    for (const h of due) this.heart(now, h.drift);
  }

  /** The middle-of-screen spot for break and need requests, put into the terrain while in use. */
  makeBreakSpot(): Ledge {
    const t = this.cat.terrain;
    const spot: Ledge = {
      window: BREAK_SPOT,
      y: 0.55 * t.height,
      x0: t.width / 2 - BREAK_SPOT_WIDTH / 2,
      x1: t.width / 2 + BREAK_SPOT_WIDTH / 2,
    };
    this.dropBreakSpot();
    this.breakSpot = spot;
    this.breakOver = false;
    t.ledges.push(spot);
    return spot;
  }

  private dropBreakSpot(): void {
    removeLedge(this.cat.terrain, BREAK_SPOT);
    this.breakSpot = null;
  }

  /** A spot whose break is over goes once the cat stands elsewhere. */
  private leaveBreakSpot(): void {
    const cat = this.cat;
    if (!this.breakSpot || !this.breakOver) return;
    if (cat.window === BREAK_SPOT && !cat.falling && !cat.flight) return;
    this.dropBreakSpot();
  }

  /**
   * A need request lasts as long as its "ask" step: a plan cleared under it (a trick, a drag) ends
   * the request, or the cat would show it, and refuse every later one, for ever.
   */
  private endLostAsk(): void {
    if (this.asking === null || this.cat.plan.some((s) => s.k === "ask")) return;
    this.asking = null;
    this.breakOver = true;
  }

  /**
   * The inside ledge of a watched window goes once the watch is over or was cut short, and the
   * cat is no longer on it nor on his way there.
   */
  private leaveWatch(): void {
    const cat = this.cat;
    if (this.watchWindow === null) return;
    const planned = cat.plan.some((s) => s.k === "watch" || s.window === WATCHED);
    const there = cat.window === WATCHED && !cat.falling && !cat.flight;
    if (planned || there || cat.flight?.window === WATCHED) return;
    this.watchOver = true;
    this.watchWindow = null;
    removeLedge(cat.terrain, WATCHED);
  }

  /** A hop down to the floor (the dock, or the screen's bottom) at the cat's x. */
  hopToFloor(): Step {
    return { k: "hop", window: this.cat.terrain.floor.window, x: this.cat.feet.x };
  }

  /** Leaves a request: a heart-less way home at once. */
  goHome(): void {
    this.cat.plan = [];
    this.cat.goHome(true);
  }

  pet(now: number): void {
    const cat = this.cat;
    if (this.asking) {
      const need = this.asking;
      this.asking = null;
      this.breakOver = true;
      this.lovedUntil = now + 1.2;
      this.heart(now);
      cat.play("trill");
      cat.onOpenRoom?.(need);
      return;
    }
    switch (this.life.petClicked()) {
      case "love":
        return this.loved(now);
      case "angry":
        this.grumpyUntil = now + 1.2;
        cat.squash = 0.82;
        cat.face.kick(cat.random() < 0.5 ? -3 : 3);
        cat.say("hss!", now);
        cat.play("growl");
        return;
      case "snooze":
        cat.say("mrrmm…", now);
        return;
      default:
    }
  }

  private loved(now: number): void {
    const cat = this.cat;
    this.lovedUntil = now + 1.4;
    for (let i = 0; i < 3; i++) this.hearts.push({ at: now + 0.18 * i, drift: this.uniform(-18, 18) });
    this.flushHearts(now);
    cat.play("purr");
    if (cat.step?.k === "plea") {
      cat.onPleaPetted?.();
      this.breakOver = true;
      cat.plan = [{ k: "loaf", d: 2.5 }, this.hopToFloor()];
      cat.stepStarted = now;
    } else if (this.life.isSleeping || cat.pose === "lie" || cat.pose === "sleep") {
      cat.plan = [{ k: "sit", d: 2.5 }];
      cat.stepStarted = now;
    }
  }

  ask(need: Need): void {
    const cat = this.cat;
    if (cat.homeBound || cat.isDragged) return;
    this.pendingAsk = need;
    this.breakOver = true;
    if (this.life.isSleeping) this.life.wakeOutside();
    if (this.canInterrupt) cat.plan = [];
  }

  perform(trick: string): void {
    const cat = this.cat;
    this.queuedTrick = trick;
    this.breakOver = true;
    if (cat.isDragged) return;
    if (this.life.isSleeping) this.life.wakeOutside();
    cat.plan = [];
  }

  callBackToWork(now: number): void {
    this.cat.say(this.oneOf(["back to it?", "ready?", "one more?"]), now);
    this.meowUntil = now + 1;
    this.cat.play("meow");
  }

  dropRequests(): void {
    this.queuedTrick = null;
    this.pendingBreak = false;
    this.pendingAsk = null;
    this.asking = null;
    this.breakOver = true;
  }

  rescanned(terrain: Terrain, oldFrames: ReadonlyMap<number, Rect>): void {
    if (this.breakSpot) terrain.ledges.push(this.breakSpot);
    if (this.watchWindow !== null && !placeInside(this, terrain)) this.watchWindow = null;
    // Placed props ride their window.
    for (const prop of [this.gift, this.cup]) {
      if (!prop || prop.window <= 0 || ("carried" in prop && prop.carried)) continue;
      const before = oldFrames.get(prop.window);
      const after = terrain.frames.get(prop.window);
      if (before && after) {
        prop.p.x += after.x - before.x;
        prop.p.y += after.y - before.y;
      }
    }
  }

  expression(t: number): Expression {
    const cat = this.cat;
    const k = cat.step?.k;
    if (this.life.isDead) return "dead";
    if (cat.pose === "sleep") return "asleep";
    if (cat.isDragged || t < cat.surprisedUntil) return "surprised";
    if (t < this.grumpyUntil) return "grumpy";
    if (t < this.lovedUntil) return "love";
    if (t < this.smugUntil) return "happy";
    if (k === "chase") return "happy";
    if (k === "plea") return "meow";
    if (this.asking) return t < this.meowUntil ? "meow" : "sad";
    if (t < this.meowUntil) return "meow";
    if (k === "playAlone" || cat.vibing || cat.pose === "groom") return "happy";
    return moodExpression(this.life.mood);
  }

  look(t: number): Look {
    const cat = this.cat;
    if (cat.pose === "stare" || cat.pose === "sleep") return { x: 0, y: 0 };
    if (this.cup && (this.cup.falling || t < this.smugUntil)) return this.gazeAt(this.cup.p);
    if (t - cat.mouseMovedAt <= 4) return this.gazeAt(cat.mouse);
    return { x: 0, y: 0 };
  }

  private gazeAt(p: Point): Look {
    const head = this.cat.headPoint;
    return { x: Math.tanh((p.x - head.x) / 220), y: Math.tanh((p.y - head.y) / 180) };
  }
}

function removeLedge(terrain: Terrain, window: number): void {
  const at = terrain.ledges.findIndex((l) => l.window === window);
  if (at >= 0) terrain.ledges.splice(at, 1);
}

function moodExpression(mood: Mood): Expression {
  switch (mood) {
    case "sick":
      return "sick";
    case "sad":
    case "crying":
    case "hungry":
      return "sad";
    case "sleepy":
      return "sleepy";
    default:
      return "content";
  }
}
