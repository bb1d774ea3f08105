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

export type Errand =
  | "eat"
  | "drink"
  | "sleep"
  | "play"
  | "scratch"
  | "watchTV"
  | "window"
  | "lounge"
  | "medicine"
  | "litter"
  | "sniff"
  | "rest"
  | "hide"
  | "sulk"
  | "stroll"
  | "shelter"
  | "snowPlay"
  | HighSpot;
export type HighSpot = "tvTop" | "fridgeTop" | "catShelf" | "carrierTop";

/** The last time he came down from a high spot. */
export interface Descent {
  spot: HighSpot;
  at: number;
}

export type BeatKind = "sit" | "walk" | "nap" | "bat" | "stretch" | "lick" | "trick" | "zoom" | "hunt";
export interface Beat {
  kind: BeatKind;
  until?: number;
  dest?: number;
  laps?: number;
}

export type WakeMood = "happy" | "lazy" | "grumpy" | "storming";
export interface Waking {
  mood: WakeMood;
  at: number;
}

export type PlayPhase = "crouch" | "reach" | "watch";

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

  // Behaviours: pose, beats, sleep, reactions, posture.
  pose: Pose;
  beat: Beat;
  beatStarted: number;
  isZooming: boolean;
  isStepping: boolean;
  lastWake: Waking | null;
  snoozeUntil: number | null;
  snoozedThisNap: boolean;
  nightSleepUntil: number | null;
  sleptNight: number | null;
  nightTaps: number[];
  focusNap: boolean;
  fussUntil: number | null;
  lovedUntil: number | null;
  startledUntil: number | null;
  lastStartle: number;
  sneezedAt: number | null;
  nextSneeze: number;
  lastTrick: number;
  lastHid: number;
  lastHunt: number;
  lastSlowBlink: number;
  petClicks: number[];
  reactions: Reaction[];
  reactionSerial: number;
  isWatched: boolean;
  nextMeow: number | null;
  lookingAtYouUntil: number | null;
  cursor: number | null;
  cursorMovedAt: number;
  playPhase: PlayPhase;
  pawReach: number;
  ballRoll: number;
  playStartedAt: number | null;
  springY: number;
  springTilt: number;
  springSquash: number;
  springTail: number;
  springSit: number;
  springDip: number;
  springStretch: number;
  springPerch: number;
  springBed: number;
  velY: number;
  velTilt: number;
  velSquash: number;
  velTail: number;
  velSit: number;
  velDip: number;
  velStretch: number;
  velPerch: number;
  velBed: number;
  springFacing: number;
  lastSpringTime: number;

  // Errands, rooms and places.
  room: Room;
  viewRoom: Room;
  isOut: boolean;
  arrivalDue: number | null;
  queuedErrand: Errand | null;
  errand: Errand | null;
  actingUntil: number | null;
  place: number;
  facingRight: boolean;
  ballPlace: number;
  inHouse: boolean;
  sulkRoom: Room | null;
  highSpot: HighSpot | null;
  climbedAt: number | null;
  cameDown: Descent | null;
  thudDue: number | null;
  hideEdge: number;
  toy: string | null;
  toyUntil: number | null;
  /** The id of the shop food being served. */
  meal: string | null;
  inspectingLitter: boolean;
  lastIdleErrand: Errand | null;
  lastDrank: number;
  nextChew: number | null;
  /** +1 when he plays the ball from its left, −1 from its right. */
  ballSide: 1 | -1;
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
    lastWake: null,
    snoozeUntil: null,
    snoozedThisNap: false,
    nightSleepUntil: null,
    sleptNight: null,
    nightTaps: [],
    focusNap: false,
    fussUntil: null,
    lovedUntil: null,
    startledUntil: null,
    lastStartle: -1,
    sneezedAt: null,
    nextSneeze: now + 20,
    lastTrick: -Infinity,
    lastHid: -Infinity,
    lastHunt: now,
    lastSlowBlink: now,
    petClicks: [],
    reactions: [],
    reactionSerial: 0,
    isWatched: false,
    nextMeow: null,
    lookingAtYouUntil: null,
    cursor: null,
    cursorMovedAt: -Infinity,
    playPhase: "crouch",
    pawReach: 0,
    ballRoll: 0,
    playStartedAt: null,
    springY: 0,
    springTilt: 0,
    springSquash: 1,
    springTail: 0,
    springSit: 0,
    springDip: 0,
    springStretch: 0,
    springPerch: 0,
    springBed: 0,
    velY: 0,
    velTilt: 0,
    velSquash: 0,
    velTail: 0,
    velSit: 0,
    velDip: 0,
    velStretch: 0,
    velPerch: 0,
    velBed: 0,
    springFacing: 1,
    lastSpringTime: 0,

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
    inHouse: false,
    sulkRoom: null,
    highSpot: null,
    climbedAt: null,
    cameDown: null,
    thudDue: null,
    hideEdge: -0.03,
    toy: null,
    toyUntil: null,
    meal: null,
    inspectingLitter: false,
    lastIdleErrand: null,
    lastDrank: -Infinity,
    nextChew: null,
    ballSide: 1,
  };
}

/** He is in the room the user is looking at. */
export function isHere(state: LifeState): boolean {
  return !state.isOut && state.room === state.viewRoom;
}

/** The bedroom window stands open while he sits at it. */
export function isWindowOpen(state: LifeState): boolean {
  return state.errand === "window" || state.pose === "perched";
}

export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}
