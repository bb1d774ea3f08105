import type { Prefs } from "../prefs";
import { ageLabel, buildAt, stageAt, type Build } from "./ageing";
import { isNightSleeping } from "./behaviours/sleep";
import { isBusy, isLying, statusLabel } from "./behaviours/status";
import type { LifeContext } from "./context";
import type { Clock, LifeWorld } from "./deps";
import { toySince } from "./errands/toys";
import {
  clamp,
  isHere,
  isWindowOpen,
  type Beat,
  type Descent,
  type Errand,
  type Face,
  type HighSpot,
  type LifeState,
  type Mood,
  type Need,
  type PlayPhase,
  type Pose,
  type Reaction,
  type Room,
  type Stage,
  type Waking,
} from "./state";

export type LifePrefs = Pick<Prefs, "statDrain" | "kittenLength" | "beatLength">;

/**
 * Everything the page, the drawing and the outings read of the cat. Nothing here
 * changes him.
 */
export abstract class LifeReadings {
  abstract readonly state: LifeState;
  abstract readonly clock: Clock;
  abstract readonly prefs: LifePrefs;
  abstract readonly world: LifeWorld;
  abstract readonly ctx: LifeContext;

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
  get isOut(): boolean {
    return this.state.isOut;
  }
  get place(): number {
    return this.state.place;
  }
  get facingRight(): boolean {
    return this.state.facingRight;
  }
  get isWindowOpen(): boolean {
    return isWindowOpen(this.state);
  }
  get reactions(): readonly Reaction[] {
    return this.state.reactions;
  }

  // Errands and what they leave about the room.
  get currentErrand(): Errand | null {
    return this.state.errand;
  }
  get queuedErrand(): Errand | null {
    return this.state.queuedErrand;
  }
  get highSpot(): HighSpot | null {
    return this.state.highSpot;
  }
  get cameDown(): Readonly<Descent> | null {
    return this.state.cameDown;
  }
  get inHouse(): boolean {
    return this.state.inHouse;
  }
  get toy(): string | null {
    return this.state.toy;
  }
  /** Seconds since the toy play began, or null without a toy. */
  get toySince(): number | null {
    return toySince(this.ctx, this.clock());
  }
  /** The shop food being served, by id. */
  get meal(): string | null {
    return this.state.meal;
  }
  get ballPlace(): number {
    return this.state.ballPlace;
  }
  get ballSide(): 1 | -1 {
    return this.state.ballSide;
  }

  /** The stage at that time. */
  currentStage(time: number): Stage {
    return stageAt(time - this.state.birth, this.prefs.kittenLength);
  }

  // What he is doing from moment to moment.
  get beat(): Readonly<Beat> {
    return this.state.beat;
  }
  get isZooming(): boolean {
    return this.state.isZooming;
  }
  get isStepping(): boolean {
    return this.state.isStepping;
  }
  get isNightSleeping(): boolean {
    return isNightSleeping(this.state);
  }
  get isLying(): boolean {
    return isLying(this.state);
  }
  get isBusy(): boolean {
    return isBusy(this.state);
  }
  get isUpHigh(): boolean {
    return this.ctx.errands.isUpHigh(this.clock());
  }
  get lastWake(): Readonly<Waking> | null {
    return this.state.lastWake;
  }
  get lookingAtYouUntil(): number | null {
    return this.state.lookingAtYouUntil;
  }
  get lovedUntil(): number | null {
    return this.state.lovedUntil;
  }
  get statusLabel(): string {
    return statusLabel(this.state, this.world.look);
  }
  get playPhase(): PlayPhase {
    return this.state.playPhase;
  }
  get pawReach(): number {
    return this.state.pawReach;
  }
  get ballRoll(): number {
    return this.state.ballRoll;
  }

  // The posture springs, as `followSprings` left them.
  get springY(): number {
    return this.state.springY;
  }
  get springTilt(): number {
    return this.state.springTilt;
  }
  get springSquash(): number {
    return this.state.springSquash;
  }
  get springTail(): number {
    return this.state.springTail;
  }
  get springSit(): number {
    return this.state.springSit;
  }
  get springDip(): number {
    return this.state.springDip;
  }
  get springStretch(): number {
    return this.state.springStretch;
  }
  get springPerch(): number {
    return this.state.springPerch;
  }
  get springBed(): number {
    return this.state.springBed;
  }
  get springFacing(): number {
    return this.state.springFacing;
  }
}
