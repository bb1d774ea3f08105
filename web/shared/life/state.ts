// The one state of the simulated cat. Needs and ageing, behaviours and errands
// are separate modules that all read and change this record.

export const lifeConstants = {
  tickInterval: 1,
  poseDuration: 2,
  tvDuration: 8,
  deathGrace: 20,
  playDuration: 2.3,
  ballStep: 0.04,
  roomTravel: 3,
  realertInterval: 600,
  stretchDuration: 1.8,
  lickDuration: 1.5,
  kneadDuration: 2.2,
  roomOrder: ["bedroom", "living", "kitchen", "care", "garden"],
  nightTapsToWake: 5,
} as const;

export type Room = (typeof lifeConstants.roomOrder)[number];
export type Stage = "kitten" | "junior" | "adult";
export type Mood = "idle" | "hungry" | "sad" | "crying" | "sleepy" | "sick" | "sleeping" | "eating" | "dead";
export type Need = "dead" | "sick" | "hungry" | "dirty" | "sad";
export type Face = "dead" | "sleeping" | "sick" | "grumpy" | "sad";
export type Pose =
  | "sitting"
  | "walking"
  | "napping"
  | "sleeping"
  | "kneading"
  | "stretching"
  | "licking"
  | "eating"
  | "drinking"
  | "sniffing"
  | "resting"
  | "digging"
  | "playing"
  | "batting"
  | "scratching"
  | "healing"
  | "watching"
  | "perched"
  | "lookout"
  | "hunting"
  | "hiding"
  | "bellyUp"
  | "dead";

export type BeatKind = "sit" | "walk" | "nap" | "bat" | "stretch" | "lick" | "trick" | "zoom" | "hunt";
export interface Beat {
  kind: BeatKind;
  until?: number;
  dest?: number;
  laps?: number;
}

export type ReactionKind = "heart" | "note" | "meow" | "grumble";
export interface Reaction {
  id: number;
  kind: ReactionKind;
  born: number;
  place: number;
  facing: 1 | -1;
  dx: number;
  text: string;
}

/** Where the ball lies at first, the living room's "play" place. */
export const ballHome = 0.58;
/** Where he starts in a room. */
export const startPlace = 0.42;
/** Where he lies in his bed: the bed's place less its drawn half-width at furniture scale, plus a margin. */
export const bedSpot = (0.2 * 640 - 42 * 1.3 + 13) / 640;

export interface LifeState {
  // Needs, age and death.
  hunger: number;
  happiness: number;
  energy: number;
  health: number;
  poops: number;
  poopDue: number | null;
  isSleeping: boolean;
  isDead: boolean;
  zeroHealthSince: number | null;
  birth: number;
  stage: Stage;
  mood: Mood;
  need: Need | null;
  alertedNeed: Need | null;
  lastAlert: number | null;
  lastFace: Face | null;
  lastSave: number;
  lastStatTick: number;
  lastMotion: number;

  // Behaviours: pose, beats, sleep, reactions. Only what the core touches so far.
  pose: Pose;
  beat: Beat;
  beatStarted: number;
  isZooming: boolean;
  isStepping: boolean;
  isWatched: boolean;
  nightSleepUntil: number | null;
  sleptNight: number | null;
  snoozeUntil: number | null;
  focusNap: boolean;
  fussUntil: number | null;
  lovedUntil: number | null;
  petClicks: number[];
  reactions: Reaction[];
  reactionSerial: number;
  springBed: number;
  velBed: number;

  // Errands, rooms and places. Only what the core touches so far.
  room: Room;
  viewRoom: Room;
  isOut: boolean;
  arrivalDue: number | null;
  queuedErrand: string | null;
  errand: string | null;
  actingUntil: number | null;
  place: number;
  facingRight: boolean;
  ballPlace: number;
}

/** A new cat, born now. */
export function createState(now: number): LifeState {
  return {
    hunger: 40,
    happiness: 70,
    energy: 80,
    health: 100,
    poops: 0,
    poopDue: null,
    isSleeping: false,
    isDead: false,
    zeroHealthSince: null,
    birth: now,
    stage: "kitten",
    mood: "idle",
    need: null,
    alertedNeed: null,
    lastAlert: null,
    lastFace: null,
    lastSave: now,
    lastStatTick: now,
    lastMotion: now,

    pose: "sitting",
    beat: { kind: "sit", until: now + 2.2 },
    beatStarted: now,
    isZooming: false,
    isStepping: false,
    isWatched: false,
    nightSleepUntil: null,
    sleptNight: null,
    snoozeUntil: null,
    focusNap: false,
    fussUntil: null,
    lovedUntil: null,
    petClicks: [],
    reactions: [],
    reactionSerial: 0,
    springBed: 0,
    velBed: 0,

    room: "bedroom",
    viewRoom: "bedroom",
    isOut: false,
    arrivalDue: null,
    queuedErrand: null,
    errand: null,
    actingUntil: null,
    place: startPlace,
    facingRight: true,
    ballPlace: ballHome,
  };
}

/** He is in the room the user is looking at. */
export function isHere(state: LifeState): boolean {
  return !state.isOut && state.room === state.viewRoom;
}

export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}
