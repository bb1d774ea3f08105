import { prefs as pagePrefs } from "../prefs";
import { store as pageStore, type StoreClient } from "../store";
import { isOlderStage } from "./ageing";
import { ambienceLevels, type AmbienceLevels } from "./behaviours/ambience";
import { setCursor, setWatched } from "./behaviours/attention";
import { sitFor, stopZoomies } from "./behaviours/beats";
import { petClicked, type PetResult } from "./behaviours/petting";
import { followSprings } from "./behaviours/posture";
import { sneezeCheck, startle } from "./behaviours/reflexes";
import {
  beginFocusNap,
  endFocusNap,
  napOutside,
  sleepRules,
  wake,
  wakeOutside,
  wakeSilently,
  wakeToGoOut,
} from "./behaviours/sleep";
import type { LifeContext } from "./context";
import {
  noShopItems,
  noWallet,
  pageWorld,
  systemLifeTimers,
  wallClock,
  type CareKind,
  type CareWallet,
  type Clock,
  type LifeTimers,
  type LifeWorld,
  type ShopGoods,
} from "./deps";
import { withoutErrands, type ErrandHooks } from "./errandHooks";
import {
  cleanLitter,
  comeHome,
  dropErrand,
  goOut,
  houseErrands,
  lookAt,
  playWith,
  request,
  serve,
} from "./errands";
import { clockTurnedBack, loadPet } from "./load";
import { catchUpMotion, motionStep, motionTick } from "./motion";
import {
  addPoop,
  changeStats,
  deathGraceFor,
  drainAsleep,
  drainAwake,
  faceOf,
  litterDelay,
  moodOf,
  needOf,
  restingRate,
  shouldAnnounce,
  unitRate,
} from "./needs";
import { LifeReadings, type LifePrefs } from "./readings";
import { addReactions } from "./reactions";
import { between, type RandomSource } from "./random";
import { petRecordKey, petRecordOf, storedPet, toJson } from "./record";
import { GardenMood } from "../sky";
import {
  clamp,
  createState,
  isHere,
  lifeConstants,
  type Errand,
  type Face,
  type LifeState,
  type Room,
  type WakeMood,
} from "./state";

export type { LifePrefs } from "./readings";
export type { Meal, ShopGoods, ToyPlay } from "./deps";
export {
  boxOffset,
  boxTimeline,
  climbTime,
  errandRooms,
  highSpotHeights,
  highSpotRooms,
  isTallSpot,
  places,
  roomWidth,
  type BoxMoment,
  type BoxPhase,
  type Place,
} from "./errands";
export type { PetResult } from "./behaviours/petting";
export type LifeStore = Pick<StoreClient, "get" | "set">;
export type LifeTurn = "died" | "newCat";

export interface LifeDeps {
  store?: LifeStore;
  prefs?: LifePrefs;
  clock?: Clock;
  timers?: LifeTimers;
  random?: RandomSource;
  /** The sky's look and the computer's media; the page's own by default. */
  world?: LifeWorld;
  wallet?: CareWallet;
  /** The shop's catalogue: what can be served and played with. */
  shopItems?: readonly ShopGoods[];
  /** Builds the errands, rooms and places over the shared context; the house's own by default. */
  errands?: (ctx: LifeContext) => ErrandHooks;
}

/** The record is written by the stat tick once this long has passed since the last save. */
const saveEvery = 15;
/** While nothing of him is on screen, his motion is worked out this often. */
const backgroundMotionMs = 1000;

/** How often his motion runs: see `Life.motionPace`. */
export type MotionPace = "live" | "background";
/** A suspended page resumes without making up what it missed. */
const maxStatStep = 3 * lifeConstants.tickInterval;

/**
 * The simulated cat. One state is shared by the modules that make up his life (needs
 * and ageing, behaviours, errands); this class owns it, runs the two ticks, takes the
 * page's calls and tells its owner through the hooks.
 */
export class Life extends LifeReadings {
  static readonly tickInterval = lifeConstants.tickInterval;
  static readonly poseDuration = lifeConstants.poseDuration;
  static readonly tvDuration = lifeConstants.tvDuration;
  static readonly deathGrace = lifeConstants.deathGrace;
  static readonly playDuration = lifeConstants.playDuration;
  static readonly ballStep = lifeConstants.ballStep;
  static readonly roomTravel = lifeConstants.roomTravel;
  static readonly realertInterval = lifeConstants.realertInterval;
  static readonly stretchDuration = lifeConstants.stretchDuration;
  static readonly lickDuration = lifeConstants.lickDuration;
  static readonly kneadDuration = lifeConstants.kneadDuration;
  static readonly roomOrder = lifeConstants.roomOrder;
  static readonly nightTapsToWake = lifeConstants.nightTapsToWake;

  onAlert?: () => void;
  onSound?: (sound: string) => void;
  onEmote?: (emote: string) => void;
  onAmbience?: (levels: AmbienceLevels | null) => void;
  onChange?: () => void;
  onFaceChange?: (face: Face | null) => void;

  readonly state: LifeState;
  readonly prefs: LifePrefs;
  readonly clock: Clock;
  readonly timers: LifeTimers;
  readonly random: RandomSource;
  readonly world: LifeWorld;
  /** What the modules of his life share. */
  readonly ctx: LifeContext;
  private readonly store: LifeStore;
  private readonly wallet: CareWallet;
  private readonly shopItems: readonly ShopGoods[];
  private motionTimer: unknown = null;
  private pace: MotionPace = "live";
  private statTimer: unknown = null;
  private readonly turnListeners = new Set<(turn: LifeTurn) => void>();

  constructor(deps: LifeDeps = {}) {
    super();
    this.store = deps.store ?? pageStore;
    this.prefs = deps.prefs ?? pagePrefs;
    this.clock = deps.clock ?? wallClock;
    this.timers = deps.timers ?? systemLifeTimers;
    this.random = deps.random ?? Math.random;
    this.world = deps.world ?? pageWorld;
    this.wallet = deps.wallet ?? noWallet;
    this.shopItems = deps.shopItems ?? noShopItems;
    const now = this.clock();
    this.state = createState(now);
    this.ctx = this.context(deps.errands ?? houseErrands);
    loadPet(this.state, storedPet(this.store), now, this.prefs);
    this.backToWaitingMeal(now);
  }

  get isWatched(): boolean {
    return this.state.isWatched;
  }
  /** The island is open: he meows now and then while it stays so. */
  set isWatched(watched: boolean) {
    setWatched(this.state, watched, this.clock());
  }

  get cursor(): number | null {
    return this.state.cursor;
  }
  /** The pointer's place across the room (0..1), or null when it is not over the room. */
  set cursor(value: number | null) {
    setCursor(this.state, value, this.clock());
  }

  start(): void {
    if (this.statTimer !== null) return;
    const now = this.clock();
    this.state.lastMotion = now;
    this.state.lastStatTick = now;
    this.runMotion();
    this.statTimer = this.timers.setInterval(() => this.statTick(), lifeConstants.tickInterval * 1000);
  }

  stop(): void {
    if (this.motionTimer !== null) this.timers.clearInterval(this.motionTimer);
    if (this.statTimer !== null) this.timers.clearInterval(this.statTimer);
    this.motionTimer = null;
    this.statTimer = null;
  }

  get motionPace(): MotionPace {
    return this.pace;
  }
  /**
   * "live" while anything of him is on screen: a step every thirtieth of a second. "background"
   * while nothing is: the same steps worked out once a second, so the page wakes once instead of
   * thirty times. Either way he is caught up to now first.
   */
  set motionPace(pace: MotionPace) {
    if (pace === this.pace) return;
    this.pace = pace;
    if (this.motionTimer === null) return;
    this.timers.clearInterval(this.motionTimer);
    this.catchUp();
    this.runMotion();
  }

  /** His motion worked out up to now, step by step. */
  catchUp(): void {
    catchUpMotion(this.ctx, this.clock());
  }

  private runMotion(): void {
    this.motionTimer =
      this.pace === "live"
        ? this.timers.setInterval(() => this.motionTick(), motionStep * 1000)
        : this.timers.setInterval(() => this.catchUp(), backgroundMotionMs);
  }

  save(): void {
    const now = this.clock();
    this.store.set(petRecordKey, toJson(petRecordOf(this.state, now)));
    this.state.lastSave = now;
  }

  /** Told when he dies and when a new cat takes his place: what ran for the old cat stops. */
  onLifeTurn(callback: (turn: LifeTurn) => void): () => void {
    this.turnListeners.add(callback);
    return () => void this.turnListeners.delete(callback);
  }

  /** Recomputes mood, need and face; called after anything changes a need. */
  refreshMood(): void {
    this.state.mood = moodOf(this.state);
    this.recomputeNeed(this.clock());
    this.onChange?.();
  }

  syncFace(): void {
    this.onFaceChange?.(this.state.lastFace);
  }

  /** Runs every second: saving, the room's sounds, draining, growing up, sleeping and dying. */
  statTick(): void {
    const s = this.state;
    const now = this.clock();
    // A clock turned back must not hold off saving until it catches up again.
    if (now - s.lastSave > saveEvery || now < s.lastSave) this.save();
    this.onAmbience?.(ambienceLevels(s, this.world.look));
    if (s.isDead) return;
    sneezeCheck(this.ctx, now);
    if (now < s.lastStatTick) clockTurnedBack(s, now, this.prefs.statDrain);
    const dt = clamp(now - s.lastStatTick, 0, maxStatStep);
    s.lastStatTick = now;
    this.checkStage(now);
    const u = unitRate(this.prefs.statDrain);
    if (s.isSleeping) {
      // No death check in his sleep: waking at zero health after the grace kills him then.
      drainAsleep(s, u, dt);
      sleepRules(this.ctx, now);
      this.refreshMood();
      return;
    }
    drainAwake(s, u, dt);
    if (s.pose === "resting") s.health = Math.min(100, s.health + restingRate(u) * dt);
    if (this.checkDeath(now)) return;
    this.refreshMood();
  }

  /** Runs 30 times a second: his beats, errands and everything that moves. */
  motionTick(): void {
    motionTick(this.ctx, this.clock());
  }

  /** The user clicked him in the room. */
  petClicked(): PetResult {
    return petClicked(this.ctx, this.clock());
  }

  /** Wakes him from an ordinary sleep; the waking mood, or null when he was not asleep. */
  wake(byUser: boolean, time = this.clock()): WakeMood | null {
    const mood = wake(this.ctx, byUser, time);
    if (mood !== null) this.refreshMood();
    return mood;
  }

  /** A lightning flash, known by its key: each is seen once. */
  startle(key: number): void {
    startle(this.ctx, key, this.clock());
  }

  /** A focus round begins: he naps through it. */
  beginFocusNap(): void {
    beginFocusNap(this.ctx, this.clock());
  }

  endFocusNap(): void {
    endFocusNap(this.ctx, this.clock());
    this.refreshMood();
  }

  /** The user asks for an errand by clicking a thing in the room. */
  request(errand: Errand): void {
    request(this.ctx, errand, this.clock());
  }

  /** A bought food is served: he goes to eat it. True when he takes it; one meal waits at a time. */
  serve(food: string): boolean {
    return serve(this.ctx, food, this.clock());
  }

  /** Plays with an owned toy; true when the play started. */
  playWith(toy: string): boolean {
    return playWith(this.ctx, toy, this.clock());
  }

  cleanLitter(): void {
    cleanLitter(this.ctx, this.clock());
  }

  /** The user now looks at that room; he follows unless something holds him. */
  lookAt(room: Room): void {
    lookAt(this.ctx, room, this.clock());
  }

  /** He leaves the house for the desktop. */
  goOut(): void {
    goOut(this.ctx, this.clock());
  }

  comeHome(): void {
    comeHome(this.ctx, this.clock());
  }

  /** The garden's weather as he reads it. */
  get gardenMood(): GardenMood {
    return new GardenMood(this.world.look);
  }

  /** Out on the desktop he may nap where he is. */
  napOutside(): void {
    if (napOutside(this.state)) this.refreshMood();
  }

  wakeOutside(): void {
    if (wakeOutside(this.state)) this.refreshMood();
  }

  /** Wakes him quietly so that he can be let out. */
  wakeToGoOut(): void {
    if (wakeToGoOut(this.state)) this.refreshMood();
  }

  /** Moves the posture springs one frame on; the room drawing calls it before reading them. */
  followSprings(time: number): void {
    followSprings(this.state, time, { look: this.world.look, isUpHigh: this.isUpHigh });
  }

  die(): void {
    const s = this.state;
    dropErrand(s);
    s.isZooming = false;
    wakeSilently(s);
    s.isDead = true;
    s.pose = "dead";
    s.mood = "dead";
    s.isStepping = false;
    this.recomputeNeed(this.clock());
    this.save();
    this.onChange?.();
    this.turned("died");
  }

  /** A new cat in the room on view. The night he last slept and the ball's place carry over. */
  restart(): void {
    const s = this.state;
    const now = this.clock();
    const fresh = createState(now);
    s.hunger = fresh.hunger;
    s.happiness = fresh.happiness;
    s.energy = fresh.energy;
    s.health = fresh.health;
    s.poops = 0;
    s.poopDue = null;
    s.meal = null;
    s.birth = now;
    s.stage = fresh.stage;
    dropErrand(s);
    s.zeroHealthSince = null;
    s.petClicks = [];
    s.fussUntil = null;
    s.room = s.viewRoom;
    s.arrivalDue = null;
    s.queuedErrand = null;
    s.place = fresh.place;
    s.alertedNeed = null;
    stopZoomies(s, now);
    wakeSilently(s);
    s.isDead = false;
    sitFor(s, now, 2);
    this.refreshMood();
    this.save();
    this.turned("newCat");
  }

  /** After a meal: his next litter visit, unless one is already due. */
  scheduleLitterVisit(mealEnd: number): void {
    if (this.state.poopDue === null) this.state.poopDue = mealEnd + litterDelay(this.prefs.statDrain);
  }

  /** His own visit to the litter box leaves one more dropping; a full box upsets him. */
  litterVisitEnded(): void {
    const s = this.state;
    addPoop(s);
    if (s.poops >= 3) changeStats(s, { happiness: -8 });
    this.save();
  }

  /** The user cleans the box; true when there was something to clean. */
  cleanUsedLitter(): boolean {
    const s = this.state;
    if (s.poops === 0) return false;
    s.poops = 0;
    changeStats(s, { happiness: 4 });
    this.sound("pop");
    if (isHere(s)) addReactions(s, this.random, "heart", 2, this.clock());
    this.save();
    return true;
  }

  /** A meal paid for before the reload still waits in his bowl: awake, he goes to eat it. */
  private backToWaitingMeal(now: number): void {
    const s = this.state;
    if (s.meal === null) return;
    if (!this.ctx.goods(s.meal)?.meal) s.meal = null;
    else if (!s.isDead && !s.isSleeping) this.ctx.errands.start("eat", now);
  }

  private context(errands: (ctx: LifeContext) => ErrandHooks): LifeContext {
    const ctx = {
      state: this.state,
      random: this.random,
      timers: this.timers,
      world: this.world,
      // Replaced at once by the errands built over this context.
      errands: withoutErrands(this.state),
      beatTime: (low: number, high: number) => this.prefs.beatLength * between(this.random, low, high),
      sound: (id: string) => this.sound(id),
      emote: (name: string) => this.onEmote?.(name),
      react: (...args: Parameters<LifeContext["react"]>) => addReactions(this.state, this.random, ...args),
      refreshMood: () => this.refreshMood(),
      save: () => this.save(),
      earnForCare: (kind: CareKind) => this.wallet.earnForCare(kind),
      prefs: this.prefs,
      litter: {
        scheduleVisit: (mealEnd: number) => this.scheduleLitterVisit(mealEnd),
        visitEnded: () => this.litterVisitEnded(),
        cleanUsed: () => this.cleanUsedLitter(),
      },
      goods: (id: string) => this.shopItems.find((item) => item.id === id) ?? null,
    };
    ctx.errands = errands(ctx);
    return ctx;
  }

  private recomputeNeed(now: number): void {
    const s = this.state;
    const need = needOf(s);
    s.need = need;
    const face = faceOf(s, need);
    if (face !== s.lastFace) {
      s.lastFace = face;
      this.onFaceChange?.(face);
    }
    if (need === null) {
      s.alertedNeed = null;
      return;
    }
    if (!shouldAnnounce(need, s, now)) return;
    s.alertedNeed = need;
    s.lastAlert = now;
    this.onAlert?.();
    if (need !== "dead") this.sound("mew");
  }

  private checkStage(now: number): void {
    const s = this.state;
    const stage = this.currentStage(now);
    if (stage === s.stage) return;
    const grewUp = isOlderStage(stage, s.stage);
    s.stage = stage;
    // Growing younger happens only when the kitten length is raised; it passes unremarked.
    if (!grewUp || !isHere(s)) return;
    addReactions(s, this.random, "note", 1, now, stage === "adult" ? "all grown up!" : "growing up!");
    addReactions(s, this.random, "heart", 3, now + 0.3);
    this.onEmote?.("proud");
    this.sound("trill");
    this.save();
  }

  /** True when he died: health stayed at zero for the grace while awake. */
  private checkDeath(now: number): boolean {
    const s = this.state;
    if (s.health > 0) {
      s.zeroHealthSince = null;
      return false;
    }
    s.zeroHealthSince ??= now;
    if (now - s.zeroHealthSince < deathGraceFor(this.prefs.statDrain)) return false;
    this.die();
    return true;
  }

  private turned(turn: LifeTurn): void {
    for (const listener of [...this.turnListeners]) listener(turn);
  }

  private sound(id: string): void {
    this.onSound?.(id);
  }
}
