// The desk cat's body: where its feet are, how it falls, lands, hops, walks, is carried and thrown,
// rides moving windows and flies back into the island. What it decides to do is its mind's.
import { FaceAnimator } from "../../shared/animator";
import type { Need } from "../../shared/life/state";
import { headOffset, type Expression, type Look } from "../../shared/painter";
import type { DeskCatView, DeskPop } from "../desk";
import type { Point } from "../seams";
import { fallStep, flightPoint, flightProgress, makeFlight, type Flight } from "./physics";
import {
  clampOnto,
  isOnLedge,
  ledgeWidth,
  NOTCH,
  WATCHED,
  type Ledge,
  type Rect,
  type Terrain,
} from "./terrain";

export type Random = () => number;

/** One step of a plan: a kind and what that kind needs. */
export interface Step {
  k: string;
  d?: number;
  x?: number;
  window?: number;
  run?: boolean;
}

/** What the body reads of and asks from Life. */
export interface BodyLife {
  readonly isDead: boolean;
  readonly isSleeping: boolean;
  readonly build: { readonly body: number; readonly head: number };
  wakeOutside(): void;
}

/**
 * The cat's decisions, over the body: reactions to the user, the plan's steps, requests, and what
 * the face shows.
 */
export interface DeskMind {
  /** Reacts to the user; true when the plan was replaced. */
  react(now: number): boolean;
  /** Runs the current step, planning anew when the plan is empty. */
  run(now: number): void;
  pet(now: number): void;
  ask(need: Need): void;
  perform(trick: string): void;
  callBackToWork(now: number): void;
  /** Called home: breaks and requests are dropped. */
  dropRequests(): void;
  /** The window being watched from inside, which he rides while he sits in it. */
  readonly watchWindow: number | null;
  /** A new terrain: the mind puts back the ledges it made. */
  rescanned(terrain: Terrain, oldFrames: ReadonlyMap<number, Rect>): void;
  /** Every frame, whatever the body does: props that move on their own. */
  frame?(now: number, dt: number): void;
  cupOpacity?(t: number): number;
  giftOpacity?(t: number): number;
  readonly isAsking: boolean;
  readonly asking: Need | null;
  expression(t: number): Expression;
  look(t: number): Look;
}

export interface DeskCatDeps {
  life: BodyLife;
  terrain: Terrain;
  random: Random;
  play: (sound: string) => void;
  /** Page-clock seconds when it comes out. */
  now: number;
  mind: (cat: DeskCat) => DeskMind;
}

const UPRIGHT_SIT = new Set(["sit", "groom", "swat", "stare", "back"]);
const MAX_DT = 0.05;
const POP_LIFE = 1.8;
const DRAG_WINDOW = 0.12;
const THROW_MAX = 900;
const OFF: Point = { x: -999, y: -999 };

function isLying(pose: string): boolean {
  return pose === "lie" || pose === "sleep";
}

export class DeskCat implements DeskCatView {
  readonly life: BodyLife;
  terrain: Terrain;
  readonly random: Random;
  readonly play: (sound: string) => void;
  readonly mind: DeskMind;
  readonly face: FaceAnimator;

  feet: Point;
  window = 0;
  facingRight: boolean;
  pose = "air";
  vx: number;
  vy = -120;
  falling = true;
  flight: Flight | null = null;
  isDragged = false;
  dragHistory: { t: number; p: Point }[] = [];
  homeBound = false;
  appear = 0;
  squash = 1;
  turn: number;
  sit = 0;
  mouse: Point = { ...OFF };
  mouseMovedAt = -Infinity;
  mouseSpeed = 0;
  userDragging = false;
  idleSeconds = 0;
  mischief = true;
  pops: (DeskPop & { id: number })[] = [];
  plan: Step[] = [];
  stepStarted: number;
  surprisedUntil = -Infinity;
  /** A newly activated application, for the behaviours to notice. */
  pendingApp: { pid: number; at: number } | null = null;

  // Drawn as the behaviours set them; at rest by default.
  bellyUp = false;
  wiggle = false;
  vibing = false;
  peekOffset = 0;
  peekLine: number | null = null;
  backTilt = 0;
  backTurn = 0;
  cup: { p: Point; angle: number } | null = null;
  toy: Point | null = null;
  gift: { p: Point; carried: boolean } | null = null;

  onHome: (() => void) | null = null;
  onOpenRoom: ((need: Need) => void) | null = null;
  onKeyboard: ((name: string, text: string) => void) | null = null;
  /** Petted while pleading for a break: the island takes the break. */
  onPleaPetted: (() => void) | null = null;

  private lastTick: number;
  private lastMouse: Point = { ...OFF };
  private popSerial = 0;
  /** Called home at once: later calls change nothing. */
  private hurried = false;

  constructor(deps: DeskCatDeps) {
    this.life = deps.life;
    this.terrain = deps.terrain;
    this.random = deps.random;
    this.play = deps.play;
    this.face = new FaceAnimator(deps.random);
    this.feet = { ...deps.terrain.notch };
    this.facingRight = deps.random() < 0.5;
    this.turn = this.facingRight ? 1 : -1;
    this.vx = (60 + 80 * deps.random()) * this.turn;
    this.lastTick = deps.now;
    this.stepStarted = deps.now;
    this.mind = deps.mind(this);
    deps.play("trill");
  }

  get scale(): number {
    return 1.45 * this.life.build.body;
  }

  /** Where `sit` is heading for the current pose. */
  get sitTarget(): number {
    return this.pose === "crouch" ? 0.5 : UPRIGHT_SIT.has(this.pose) ? 1 : 0;
  }

  get hitRect(): Rect {
    const s = this.scale;
    const h = (isLying(this.pose) ? 28 : 46) * s;
    return { x: this.feet.x - 27 * s, y: this.feet.y + 2 * s - h, w: 54 * s, h };
  }

  get headPoint(): Point {
    const s = this.scale;
    const lying = isLying(this.pose) && !(this.pose === "sleep" && this.bellyUp);
    const [hx, hy] = headOffset(lying ? 0 : this.sit, lying);
    const f = this.facingRight ? 1 : -1;
    return {
      x: this.feet.x + hx * s * f,
      y: this.feet.y - (lying ? 10 : 15) * s + hy * s + this.peekOffset,
    };
  }

  get asking(): Need | null {
    return this.mind.asking;
  }

  get isAsking(): boolean {
    return this.mind.isAsking;
  }

  get step(): Step | null {
    return this.plan[0] ?? null;
  }

  /** The ledge under the feet, when standing. */
  get ledge(): Ledge | null {
    return this.terrain.ledgeNear(this.window, this.feet.x);
  }

  expression(t: number): Expression {
    return this.mind.expression(t);
  }

  look(t: number): Look {
    return this.mind.look(t);
  }

  cupOpacity(t: number): number {
    return this.mind.cupOpacity?.(t) ?? 1;
  }

  giftOpacity(t: number): number {
    return this.mind.giftOpacity?.(t) ?? 1;
  }

  setPointer(p: Point): void {
    this.mouse = { ...p };
  }

  tick(now: number): void {
    // The pointer's speed is over the real time between frames; only motion takes the cap.
    const elapsed = Math.max(0, now - this.lastTick);
    const dt = Math.min(MAX_DT, elapsed);
    this.lastTick = now;
    this.pops = this.pops.filter((pop) => now - pop.born <= POP_LIFE);
    this.followPointer(now, elapsed);
    this.ease(now, dt);
    this.mind.frame?.(now, dt);
    if (this.isDragged || this.flight || this.falling) this.clearDrawingFlags(null);
    if (this.isDragged) {
      this.feet = { x: this.mouse.x, y: this.mouse.y + 30 * this.scale };
      this.dragHistory.push({ t: now, p: { ...this.mouse } });
      this.dragHistory = this.dragHistory.filter((s) => now - s.t <= DRAG_WINDOW);
      this.pose = "dangle";
      return;
    }
    if (this.flight) return this.fly(now);
    if (this.falling) return this.fall(now, dt);
    const ledge = this.ledge;
    if (!ledge || !isOnLedge(ledge, this.feet.x, -8)) return this.startFalling(0, 0);
    this.feet.y = ledge.y;
    if (!this.mind.react(now)) this.mind.run(now);
  }

  private followPointer(now: number, elapsed: number): void {
    const moved = Math.hypot(this.mouse.x - this.lastMouse.x, this.mouse.y - this.lastMouse.y);
    if (moved > 1.5) this.mouseMovedAt = now;
    if (elapsed > 0) {
      const speed = Math.min(4000, moved / elapsed);
      this.mouseSpeed += (speed - this.mouseSpeed) * Math.min(1, 18 * elapsed);
    }
    this.lastMouse = { ...this.mouse };
  }

  private ease(now: number, dt: number): void {
    this.sit += (this.sitTarget - this.sit) * Math.min(1, 9 * dt);
    this.squash += (1 - this.squash) * Math.min(1, 10 * dt);
    const facing = this.facingRight ? 1 : -1;
    this.turn += (facing - this.turn) * (1 - Math.pow(10, -9 * dt));
    if (this.flight?.intoNotch) {
      const p = flightProgress(this.flight, now);
      this.appear = Math.min(this.appear, Math.max(0, (1 - p) / 0.35));
    } else {
      this.appear = Math.min(1, this.appear + 4 * dt);
    }
  }

  private fly(now: number): void {
    const flight = this.flight as Flight;
    const p = flightProgress(flight, now);
    this.pose = "air";
    this.feet = flightPoint(flight, p);
    if (p < 1) return;
    this.flight = null;
    if (flight.intoNotch) {
      this.appear = 0;
      this.onHome?.();
      return;
    }
    const ledge = this.terrain.ledgeNear(flight.window, this.feet.x);
    if (ledge && isOnLedge(ledge, this.feet.x, -4) && Math.abs(ledge.y - this.feet.y) <= 30) {
      this.land(ledge, this.feet.x, 600, now);
    } else {
      this.startFalling(0, 200);
    }
  }

  private fall(now: number, dt: number): void {
    this.pose = "air";
    const body = { x: this.feet.x, y: this.feet.y, vx: this.vx, vy: this.vy };
    const outcome = fallStep(body, dt, this.terrain);
    this.feet = { x: body.x, y: body.y };
    this.vx = body.vx;
    this.vy = body.vy;
    if (outcome.landed) this.land(outcome.landed, outcome.x, outcome.speed, now);
  }

  startFalling(vx: number, vy: number): void {
    this.falling = true;
    this.flight = null;
    this.vx = vx;
    this.vy = vy;
    this.pose = "air";
  }

  land(ledge: Ledge, x: number, speed: number, now: number): void {
    this.feet = { x, y: ledge.y };
    this.window = ledge.window;
    this.flight = null;
    this.falling = false;
    this.vx = 0;
    this.vy = 0;
    this.squash = speed > 900 ? 0.72 : 0.86;
    this.face.kick(Math.min(4, 1 + speed / 400) * (this.facingRight ? 1 : -1));
    this.pose = "stand";
    this.stepStarted = now;
  }

  /** A hop or jump to the target, onto that window's ledge (or into the island). */
  launch(target: Point, window: number, now: number, intoNotch = false): void {
    this.flight = makeFlight(this.feet, target, window, intoNotch, now);
    this.falling = false;
    this.facingRight = target.x >= this.feet.x;
    this.pose = "air";
  }

  /** Moves toward x at up to `speed` px/s; true on arrival. */
  walk(x: number, speed: number, dt: number): boolean {
    const gap = x - this.feet.x;
    if (Math.abs(gap) <= 1.5) {
      this.feet.x = x;
      return true;
    }
    this.facingRight = gap > 0;
    this.feet.x += Math.sign(gap) * Math.min(Math.abs(gap), speed * dt);
    return false;
  }

  /**
   * Drawing flags belong to the step that sets them: each goes unless `step` is its own kind (none
   * keeps any, as in the air or in the user's hand).
   */
  clearDrawingFlags(step: string | null): void {
    if (step !== "peek") {
      this.peekLine = null;
      this.peekOffset = 0;
    }
    this.wiggle = false;
    if (step !== "playAlone") this.toy = null;
    if (step !== "vibe") this.vibing = false;
    if (step !== "sleep") this.bellyUp = false;
    if (step !== "watch") {
      this.backTilt = 0;
      this.backTurn = 0;
    }
  }

  /** The finished step goes; the next one's clock starts. */
  next(now: number): void {
    this.plan.shift();
    this.stepStarted = now;
    this.clearDrawingFlags(this.step?.k ?? null);
  }

  say(text: string | null, now: number, heart = false, drift = 0): void {
    this.pops.push({ id: ++this.popSerial, born: now, p: this.headPoint, heart, text, drift });
  }

  grab(now: number): void {
    if (this.isDragged) return;
    this.isDragged = true;
    this.flight = null;
    this.falling = false;
    this.plan = [];
    if (this.life.isSleeping) this.life.wakeOutside();
    this.surprisedUntil = now + 1.2;
    this.dragHistory = [];
    this.clearDrawingFlags(null);
    if (this.gift?.carried) this.gift = null;
    this.play("mew");
  }

  drop(): void {
    if (!this.isDragged) return;
    this.isDragged = false;
    const first = this.dragHistory[0];
    const last = this.dragHistory[this.dragHistory.length - 1];
    let vx = 0;
    let vy = 0;
    if (first && last && last.t > first.t) {
      const clampThrow = (v: number) => Math.min(THROW_MAX, Math.max(-THROW_MAX, v));
      vx = clampThrow((last.p.x - first.p.x) / (last.t - first.t));
      vy = clampThrow((last.p.y - first.p.y) / (last.t - first.t));
    }
    this.startFalling(vx, vy);
  }

  /** The windows were scanned again: a cat standing on a window moves along with it. */
  rescan(terrain: Terrain): void {
    const oldFrames = this.terrain.frames;
    this.terrain = terrain;
    this.mind.rescanned(terrain, oldFrames);
    if (this.flight || this.falling || this.isDragged) return;
    const riding = this.window > 0 ? this.window : this.window === WATCHED ? this.mind.watchWindow : null;
    if (riding === null) return;
    const before = oldFrames.get(riding);
    const after = terrain.frames.get(riding);
    if (before && after) this.feet.x += after.x - before.x;
  }

  /**
   * Called home. A gentle call lets the current step finish; an immediate one, even after a gentle
   * call, clears the plan so that he starts for home at once.
   */
  goHome(immediate: boolean): void {
    if (this.hurried || (this.homeBound && !immediate)) return;
    if (!this.homeBound) {
      this.homeBound = true;
      this.mind.dropRequests();
    }
    if (this.life.isSleeping) this.life.wakeOutside();
    this.hurried = immediate;
    this.plan = immediate ? [] : this.plan.slice(0, 1);
  }

  /** The way home from here: up ledge by ledge, then a run and the jump into the island. */
  homePlan(): Step[] {
    const notch = this.terrain.notch;
    const here = this.ledge;
    const x = here ? clampOnto(here, notch.x, 16 * this.scale) : this.feet.x;
    const intoNotch: Step[] = [{ k: "walk", x, run: true }, { k: "intoNotch" }];
    if (this.feet.y - notch.y <= 460) return intoNotch;
    let best: Ledge | null = null;
    let bestCost = Infinity;
    for (const ledge of this.terrain.ledges) {
      const rise = this.feet.y - ledge.y;
      if (rise < 60 || rise > 340 || ledgeWidth(ledge) < 90) continue;
      const cost = Math.abs((ledge.x0 + ledge.x1) / 2 - notch.x) + ledge.y;
      if (cost < bestCost) [best, bestCost] = [ledge, cost];
    }
    if (!best) return intoNotch;
    return [{ k: "hop", window: best.window, x: clampOnto(best, notch.x, 30) }];
  }

  /** The jump into the notch, with its trill. */
  jumpHome(now: number): void {
    this.launch(this.terrain.notch, NOTCH, now, true);
    this.play("trill");
  }

  appActivated(pid: number, now: number): void {
    this.pendingApp = { pid, at: now };
  }

  pet(now: number): void {
    this.mind.pet(now);
  }

  ask(need: Need): void {
    this.mind.ask(need);
  }

  perform(trick: string): void {
    this.mind.perform(trick);
  }

  callBackToWork(now: number): void {
    this.mind.callBackToWork(now);
  }
}
