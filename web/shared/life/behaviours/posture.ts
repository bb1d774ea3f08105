import { isWet, type Look } from "../../sky";
import { lifeConstants, type LifeState } from "../state";
import { isNightSleeping } from "./sleep";
import { isLying } from "./status";

// The damped springs that the drawing follows: bounce, tilt, squash, tail, sitting,
// head dip, stretch, window sill and bed, each towards a target set by what he does.

export type SpringName = "y" | "tilt" | "squash" | "tail" | "sit" | "dip" | "stretch" | "perch" | "bed";
export type PostureTargets = Record<SpringName, number>;

type NumberField = { [K in keyof LifeState]: LifeState[K] extends number ? K : never }[keyof LifeState];
const springs: Record<
  SpringName,
  { value: NumberField; velocity: NumberField; stiffness: number; damping: number }
> = {
  y: { value: "springY", velocity: "velY", stiffness: 220, damping: 18 },
  tilt: { value: "springTilt", velocity: "velTilt", stiffness: 160, damping: 16 },
  squash: { value: "springSquash", velocity: "velSquash", stiffness: 280, damping: 18 },
  tail: { value: "springTail", velocity: "velTail", stiffness: 70, damping: 9 },
  sit: { value: "springSit", velocity: "velSit", stiffness: 90, damping: 15 },
  dip: { value: "springDip", velocity: "velDip", stiffness: 120, damping: 16 },
  stretch: { value: "springStretch", velocity: "velStretch", stiffness: 40, damping: 11 },
  perch: { value: "springPerch", velocity: "velPerch", stiffness: 110, damping: 13 },
  bed: { value: "springBed", velocity: "velBed", stiffness: 110, damping: 13 },
};
const maxStep = 0.05;
const firstStep = 1 / 60;

export interface PostureReadings {
  look: Look;
  isUpHigh: boolean;
}

/**
 * Where each spring is heading at time t (seconds). The first case that holds sets the
 * body's targets; the head dip, bed and sill have their own.
 */
export function postureTargets(s: LifeState, t: number, world: PostureReadings): PostureTargets {
  const sin = (k: number) => Math.sin(k * t);
  const lying = isLying(s);
  const fussing = s.fussUntil !== null && t < s.fussUntil;
  const body = { y: 0, tilt: 0, squash: 1, tail: 0, sit: 0, stretch: 0, ...bodyTargets() };
  return {
    ...body,
    dip: (s.pose === "eating" || s.pose === "drinking") && !fussing ? 1 : 0,
    bed:
      (s.pose === "kneading" && s.errand === "sleep") ||
      (s.isSleeping && !s.isOut && s.room === "bedroom") ||
      (s.pose === "resting" && s.room === "care")
        ? 1
        : 0,
    perch: s.pose === "perched" ? 1 : 0,
  };

  function bodyTargets(): Partial<PostureTargets> {
    if (s.startledUntil !== null && t < s.startledUntil && !lying)
      return { y: -7, squash: 1.12, tilt: -10, tail: 40 };
    if (fussing) return { y: -2, tilt: 14 * sin(22), squash: 0.88, tail: 20 * sin(16) };
    if (s.sneezedAt !== null && t >= s.sneezedAt && t < s.sneezedAt + 0.45 && !lying) {
      return { y: 1.5, tilt: 14, squash: 0.9, tail: 12 };
    }
    if (s.pose === "bellyUp") return { y: 1 + 0.8 * sin(4), tilt: 9 * sin(2.6), tail: 12 * sin(3.4) };
    if (s.lovedUntil !== null && t < s.lovedUntil && !lying) {
      const bob = Math.abs(sin(9));
      return { sit: s.isStepping ? 0 : 1, y: -1.5 * bob, tilt: -8, squash: 1.04, tail: 26 + 12 * sin(7) };
    }
    if (s.isDead) return { y: 8, tail: 6 };
    if (lying) {
      const night = isNightSleeping(s);
      const p = Math.sin((night ? 0.8 : 1.4) * t);
      return {
        y: 6 + p * (night ? 1.5 : 1.2),
        squash: 1 + (night ? 0.04 : 0.03) * p,
        tail: night ? 8 : 8 + 4 * sin(0.8),
      };
    }
    if (s.isZooming) {
      return { y: -4 * Math.abs(sin(18)), squash: 0.9 + 0.06 * sin(18), tilt: 4, tail: -20 + 10 * sin(18) };
    }
    switch (s.pose) {
      case "eating":
      case "drinking":
        return {
          y: 1,
          squash: 0.97 + 0.025 * Math.abs(sin(s.pose === "drinking" ? 18 : 12)),
          tail: 10 + 6 * sin(2),
        };
      case "sniffing":
        return { y: -1, tilt: -14 + 2 * sin(20), squash: 1.05, tail: 18 + 6 * sin(3) };
      case "stretching": {
        const reaching = t - s.beatStarted < 0.75 * lifeConstants.stretchDuration;
        return { stretch: reaching ? 1 : 0, tail: 30, tilt: -10 };
      }
      case "licking":
        return { sit: 1, y: 1, tilt: -6 + 4 * sin(8), tail: 10 * sin(1.2) };
      case "kneading":
        return { y: 0.8 * sin(6), squash: 0.96 + 0.03 * sin(12), tail: 24 + 6 * sin(1.5), tilt: -4 };
      case "digging":
        return { y: 2, squash: 0.9, tilt: 10, tail: 30 };
      case "hiding":
        return { y: 4, squash: 0.82, tilt: 3 + 1.4 * sin(34), tail: -16 };
      case "hunting":
        return { y: 3.5, squash: 0.84, tilt: 2, tail: -6 + 6 * sin(10) };
      case "playing":
        if (s.playPhase === "crouch") return { y: 3, squash: 0.86, tilt: 6, tail: 8 + 4 * sin(12) };
        if (s.playPhase === "reach") return { y: 2, squash: 0.9, tilt: 4, tail: 12 };
        return { sit: 1, y: 1, squash: 1 + 0.025 * sin(1.6), tail: 10 * sin(0.9) };
      case "lookout":
        return world.isUpHigh ? { sit: 1, y: 1, tail: 10 * sin(0.6) + 8 } : { tail: 18 * sin(9) };
      case "batting":
        return { y: 2, squash: 0.9 + 0.03 * sin(16), tilt: -4, tail: 24 * sin(7) };
      case "scratching":
        return { squash: 1.04, tilt: -6, tail: 12 * sin(4) };
      case "watching":
        return { sit: 1, y: 1, tilt: 4 * sin(0.9), squash: 1 + 0.02 * sin(1.4), tail: 8 * sin(0.6) };
      case "perched":
        return {
          sit: 1,
          tilt: isWet(world.look.weather) ? 2 + 7 * sin(2.4) : -6 + 6 * sin(0.7),
          squash: 1 + 0.02 * sin(1.3),
          tail: 14 * sin(0.5),
        };
      case "healing":
        return { sit: 1, y: -1, squash: 1.03, tail: 6 };
      case "sitting":
        return { sit: 1, y: 1, squash: 1 + 0.025 * sin(1.6), tail: 10 * sin(0.7) + 3 * sin(2.3) };
    }
    if (s.mood === "crying") return { y: 4, tilt: 6, tail: -10 };
    if (s.isStepping) return { y: -3 * Math.abs(sin(9)), squash: 1 + 0.03 * sin(9), tail: -16 * sin(9) };
    return {};
  }
}

/** Moves every spring one frame towards its target; called once per drawn frame. */
export function followSprings(s: LifeState, t: number, world: PostureReadings): void {
  const dt = s.lastSpringTime === 0 ? firstStep : Math.min(maxStep, Math.max(0, t - s.lastSpringTime));
  s.lastSpringTime = t;
  const targets = postureTargets(s, t, world);
  for (const name of Object.keys(springs) as SpringName[]) {
    const { value, velocity, stiffness, damping } = springs[name];
    const acceleration = (targets[name] - s[value]) * stiffness - s[velocity] * damping;
    s[velocity] += acceleration * dt;
    s[value] += s[velocity] * dt;
  }
  const facing = s.facingRight ? 1 : -1;
  s.springFacing += (facing - s.springFacing) * (1 - 10 ** (-9 * dt));
}
