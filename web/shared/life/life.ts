import { prefs as pagePrefs, type Prefs } from "../prefs";
import { store as pageStore, type StoreClient } from "../store";
import { ageLabel, buildAt, isOlderStage, stageAt, type Build } from "./ageing";
import { ambienceLevels, sleepRules, wakeSilently, type AmbienceLevels } from "./behaviours";
import { catchUp } from "./catchup";
import { systemLifeTimers, wallClock, type Clock, type LifeTimers } from "./deps";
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
import { addReactions, dropExpiredReactions } from "./reactions";
import { type RandomSource } from "./random";
import { legacyPetRecordKey, petRecordKey, petRecordOf, readPetRecord, toJson } from "./record";
import {
  bedSpot,
  clamp,
  createState,
  isHere,
  lifeConstants,
  type Face,
  type LifeState,
  type Mood,
  type Need,
  type Pose,
  type Reaction,
  type Room,
  type Stage,
} from "./state";

export type LifePrefs = Pick<Prefs, "statDrain" | "kittenLength" | "beatLength">;
export type LifeStore = Pick<StoreClient, "get" | "set">;

export interface LifeDeps {
  store?: LifeStore;
  prefs?: LifePrefs;
  clock?: Clock;
  timers?: LifeTimers;
  random?: RandomSource;
}

/** The record is written by the stat tick once this long has passed since the last save. */
const saveEvery = 15;
/** A suspended page resumes without making up what it missed. */
const maxStatStep = 3 * lifeConstants.tickInterval;

/**
 * The simulated cat: his needs, age, health and death, with the pet record and
 * the catch-up over the time the program was closed. One state is shared by the
 * modules that make up his life; this class runs the ticks and tells its owner.
 */
export class Life {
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
  // Shared with the modules that make up his life.
  readonly prefs: LifePrefs;
  readonly clock: Clock;
  readonly timers: LifeTimers;
  readonly random: RandomSource;
  private readonly store: LifeStore;
  private motionTimer: unknown = null;
  private statTimer: unknown = null;

  constructor(deps: LifeDeps = {}) {
    this.store = deps.store ?? pageStore;
    this.prefs = deps.prefs ?? pagePrefs;
    this.clock = deps.clock ?? wallClock;
    this.timers = deps.timers ?? systemLifeTimers;
    this.random = deps.random ?? Math.random;
    const now = this.clock();
    this.state = createState(now);
    this.load(now);
  }

  get foodFill(): number {
    return clamp(100 - this.state.hunger, 0, 100);
  }
  get stage(): Stage {
    return this.state.stage;
  }
  get ageLabel(): string {
    return ageLabel(this.clock() - this.state.birth);
  }
  get build(): Build {
    return buildAt(this.clock() - this.state.birth, this.prefs.kittenLength);
  }
  get mood(): Mood {
    return this.state.mood;
  }
  get need(): Need | null {
    return this.state.need;
  }
  get face(): Face | null {
    return this.state.lastFace;
  }
  get isDead(): boolean {
    return this.state.isDead;
  }
  get isSleeping(): boolean {
    return this.state.isSleeping;
  }
  get health(): number {
    return this.state.health;
  }
  get hunger(): number {
    return this.state.hunger;
  }
  get happiness(): number {
    return this.state.happiness;
  }
  get energy(): number {
    return this.state.energy;
  }
  get poops(): number {
    return this.state.poops;
  }
  get birth(): number {
    return this.state.birth;
  }
  get pose(): Pose {
    return this.state.pose;
  }
  get room(): Room {
    return this.state.room;
  }
  get viewRoom(): Room {
    return this.state.viewRoom;
  }
  get isHere(): boolean {
    return isHere(this.state);
  }
  get reactions(): readonly Reaction[] {
    return this.state.reactions;
  }
  get isWatched(): boolean {
    return this.state.isWatched;
  }
  set isWatched(watched: boolean) {
    this.state.isWatched = watched;
  }

  /** The stage at that time. */
  currentStage(time: number): Stage {
    return stageAt(time - this.state.birth, this.prefs.kittenLength);
  }

  start(): void {
    if (this.statTimer !== null) return;
    const now = this.clock();
    this.state.lastMotion = now;
    this.state.lastStatTick = now;
    this.motionTimer = this.timers.setInterval(() => this.motionTick(), 1000 / 30);
    this.statTimer = this.timers.setInterval(() => this.statTick(), lifeConstants.tickInterval * 1000);
  }

  stop(): void {
    if (this.motionTimer !== null) this.timers.clearInterval(this.motionTimer);
    if (this.statTimer !== null) this.timers.clearInterval(this.statTimer);
    this.motionTimer = null;
    this.statTimer = null;
  }

  save(): void {
    const now = this.clock();
    this.store.set(petRecordKey, toJson(petRecordOf(this.state, now)));
    this.state.lastSave = now;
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

  /** Runs every second: saving, draining, growing up and dying. */
  statTick(): void {
    const s = this.state;
    const now = this.clock();
    // A clock turned back must not hold off saving until it catches up again.
    if (now - s.lastSave > saveEvery || now < s.lastSave) this.save();
    this.onAmbience?.(ambienceLevels(s));
    if (s.isDead) return;
    const dt = clamp(now - s.lastStatTick, 0, maxStatStep);
    s.lastStatTick = now;
    this.checkStage(now);
    const u = unitRate(this.prefs.statDrain);
    if (s.isSleeping) {
      // No death check in his sleep: waking at zero health after the grace kills him then.
      drainAsleep(s, u, dt);
      sleepRules(s, now);
      this.refreshMood();
      return;
    }
    drainAwake(s, u, dt);
    if (s.pose === "resting") s.health = Math.min(100, s.health + restingRate(u) * dt);
    if (this.checkDeath(now)) return;
    this.refreshMood();
  }

  /** Runs 30 times a second; the behaviours and errands move him here. */
  motionTick(): void {
    const now = this.clock();
    this.state.lastMotion = now;
    dropExpiredReactions(this.state, now);
  }

  die(): void {
    const s = this.state;
    s.errand = null;
    s.actingUntil = null;
    s.isZooming = false;
    wakeSilently(s);
    s.isDead = true;
    s.pose = "dead";
    s.mood = "dead";
    s.isStepping = false;
    this.recomputeNeed(this.clock());
    this.save();
    this.onChange?.();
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
    s.birth = now;
    s.stage = fresh.stage;
    s.errand = null;
    s.actingUntil = null;
    s.zeroHealthSince = null;
    s.petClicks = [];
    s.fussUntil = null;
    s.room = s.viewRoom;
    s.arrivalDue = null;
    s.queuedErrand = null;
    s.place = fresh.place;
    s.alertedNeed = null;
    s.isZooming = false;
    wakeSilently(s);
    s.isDead = false;
    s.beat = { kind: "sit", until: now + 2 };
    s.beatStarted = now;
    s.pose = "sitting";
    this.refreshMood();
    this.save();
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

  private load(now: number): void {
    const s = this.state;
    const record =
      readPetRecord(this.store.get(petRecordKey, null)) ??
      readPetRecord(this.store.get(legacyPetRecordKey, null));
    if (!record) {
      s.stage = this.currentStage(now);
      s.lastFace = faceOf(s, s.need);
      return;
    }
    s.hunger = record.hunger;
    s.happiness = record.happiness;
    s.energy = record.energy;
    s.health = record.health;
    s.isDead = record.isDead;
    // Death wakes him, so a dead cat is never asleep.
    s.isSleeping = record.isSleeping && !record.isDead;
    s.poops = record.poops;
    s.birth = record.birth ?? now;
    s.poopDue = record.poopDue;
    s.ballPlace = record.ballPlace;
    s.stage = this.currentStage(now);
    if (!s.isDead) {
      if (record.savedAt !== null && now > record.savedAt) {
        catchUp(s, now - record.savedAt, unitRate(this.prefs.statDrain));
      }
      s.sleptNight = record.sleptNight;
      if (record.isSleeping && record.nightSleepUntil !== null && record.nightSleepUntil > now) {
        s.isSleeping = true;
        s.nightSleepUntil = record.nightSleepUntil;
      }
      if (s.poopDue !== null && s.poopDue <= now) {
        addPoop(s);
        s.poopDue = null;
      }
    }
    if (s.isDead) {
      s.pose = "dead";
    } else if (s.isSleeping) {
      s.pose = "sleeping";
      s.place = bedSpot;
      s.facingRight = false;
      s.springBed = 1;
      s.velBed = 0;
    }
    s.mood = moodOf(s);
    s.need = needOf(s);
    // A need he had when the program started is not announced at once.
    s.alertedNeed = s.need;
    s.lastAlert = now;
    s.lastFace = faceOf(s, s.need);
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

  private sound(id: string): void {
    this.onSound?.(id);
  }
}
