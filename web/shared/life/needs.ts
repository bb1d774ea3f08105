import {
  clamp,
  lifeConstants,
  type Face,
  type LifeState,
  type Mood,
  type Need,
  type Pose,
  type Room,
} from "./state";

type Levels = Pick<LifeState, "hunger" | "happiness" | "energy" | "health" | "poops">;
type Condition = Levels & Pick<LifeState, "isDead" | "isSleeping" | "pose">;

/** Every rate is a multiple of this: a full food bar empties in `statDrain` seconds awake. */
export function unitRate(statDrain: number): number {
  return 100 / statDrain;
}

/** He does not get hungry in his sleep; he only regains energy. */
export function drainAsleep(s: Levels, u: number, dt: number): void {
  s.energy = Math.min(100, s.energy + 4 * u * dt);
}

/** Each step sees the results of the steps before it. */
export function drainAwake(s: Levels, u: number, dt: number): void {
  const fall = (value: number, rate: number) => Math.max(0, value - rate * u * dt);
  s.hunger = Math.min(100, s.hunger + u * dt);
  s.energy = fall(s.energy, 0.7);
  if (s.hunger > 70) s.happiness = fall(s.happiness, 0.35);
  if (s.hunger >= 90) s.health = fall(s.health, 0.55);
  if (s.health < 40) s.happiness = fall(s.happiness, 0.2);
  if (s.poops >= 2) s.happiness = fall(s.happiness, 0.3);
}

/** Health regained per second while resting. */
export function restingRate(u: number): number {
  return 0.8 * u;
}

/** How long he may lie at zero health before he dies. */
export function deathGraceFor(statDrain: number): number {
  return Math.max(lifeConstants.deathGrace, 0.1 * statDrain);
}

/** How long after a meal he next goes to the litter box. */
export function litterDelay(statDrain: number): number {
  return Math.max(60, 0.12 * statDrain);
}

export const maxPoops = 4;

export function addPoop(s: Levels): void {
  s.poops = Math.min(maxPoops, s.poops + 1);
}

export type StatChange = Partial<Record<"hunger" | "happiness" | "energy" | "health", number>>;

/** Applies event changes, each kept within 0..100. */
export function changeStats(s: Levels, change: StatChange): void {
  for (const key of ["hunger", "happiness", "energy", "health"] as const) {
    const delta = change[key];
    if (delta !== undefined) s[key] = clamp(s[key] + delta, 0, 100);
  }
}

export function moodOf(s: Condition): Mood {
  if (s.isDead) return "dead";
  if (s.pose === "eating") return "eating";
  if (s.isSleeping) return "sleeping";
  if (s.health < 40) return "sick";
  if (s.hunger >= 70) return "hungry";
  if (s.happiness < 20) return "crying";
  if (s.happiness <= 40) return "sad";
  if (s.energy <= 30) return "sleepy";
  return "idle";
}

/** What the user must do something about. */
export function needOf(s: Condition): Need | null {
  if (s.isDead) return "dead";
  if (s.health < 40) return "sick";
  if (s.hunger >= 70) return "hungry";
  if (s.poops >= 2) return "dirty";
  if (s.happiness <= 40) return "sad";
  return null;
}

/** The room that has the remedy for each need. */
export const needRooms: Record<Need, Room> = {
  dead: "bedroom",
  sick: "care",
  hungry: "kitchen",
  dirty: "care",
  sad: "living",
};

export const moodLabels: Record<Mood, string> = {
  idle: "idle",
  hungry: "hungry",
  sad: "sad",
  crying: "crying",
  sleepy: "sleepy",
  sick: "sick",
  sleeping: "sleeping",
  eating: "eating",
  dead: "at peace",
};

// These activities show their own face.
const activityPoses: ReadonlySet<Pose> = new Set<Pose>([
  "eating",
  "playing",
  "healing",
  "watching",
  "scratching",
  "perched",
  "kneading",
  "licking",
  "drinking",
  "sniffing",
  "hunting",
  "stretching",
  "hiding",
  "bellyUp",
]);

/** The face that needs and poses impose, or null when he shows his own. */
export function faceOf(s: Condition, need: Need | null): Face | null {
  if (s.isDead) return "dead";
  if (s.isSleeping || s.pose === "napping") return "sleeping";
  if (s.pose === "resting") return "sick";
  if (activityPoses.has(s.pose)) return null;
  if (need === "hungry" || need === "dirty") return "grumpy";
  if (need === "sad") return "sad";
  if (need === "sick") return "sick";
  return null;
}

export type Expression = "asleep" | "grumpy" | "sad" | "sick" | "dead" | "content";

export function expressionOf(face: Face | null): Expression {
  return face === null ? "content" : face === "sleeping" ? "asleep" : face;
}

/** A new need is announced at once; an unchanged one again only after the re-alert interval. */
export function shouldAnnounce(
  need: Need,
  s: Pick<LifeState, "alertedNeed" | "lastAlert">,
  now: number,
): boolean {
  return need !== s.alertedNeed || s.lastAlert === null || now - s.lastAlert > lifeConstants.realertInterval;
}
