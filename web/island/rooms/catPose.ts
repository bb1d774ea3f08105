// How the cat in the room holds himself from moment to moment: legs, paw, climbs, the box play and
// his face. Pure functions of his readings and the wall-clock time t in seconds.
import type { Descent, Face, HighSpot, LifeState, Pose } from "../../shared/life/state";
import type { Expression } from "../../shared/painter";
import { expressionOf } from "../views/expression";
import { climbTime, highSpotHeights, isTallSpot, places } from "../../shared/life/life";
import { FURNITURE } from "./layout";

const smooth = (u: number) => {
  const v = Math.min(1, Math.max(0, u));
  return v * v * (3 - 2 * v);
};
const lerp = (a: number, b: number, k: number) => a + (b - a) * k;
const wrapTo = (x: number, m: number) => ((x % m) + m) % m;

type Stepping = Pick<LifeState, "isStepping" | "isZooming" | "pose">;

/** Leg swing, about −1..1. */
export function legSwing(s: Stepping, lying: boolean, t: number, scrambling: boolean): number {
  if (scrambling) return Math.sin(30 * t);
  if (lying || !s.isStepping) return 0;
  if (s.isZooming) return Math.sin(20 * t);
  if (s.pose === "hunting") return 0.5 * Math.sin(5 * t);
  return 0.7 * Math.sin(9 * t);
}

/** He grooms now and then while sitting still: the first 1.6 s of every 8 s. */
export function isGrooming(
  s: Pick<LifeState, "pose" | "springSit" | "isStepping" | "lovedUntil">,
  t: number,
): boolean {
  if (s.pose !== "sitting" || s.springSit <= 0.85 || s.isStepping) return false;
  if (s.lovedUntil !== null && t < s.lovedUntil) return false;
  return wrapTo(t + 1.3, 8) < 1.6;
}

export interface Paw {
  angle: number;
  raise: number;
}

/** The raisable front paw for his pose; a climb's paw overrides it. */
export function frontPaw(
  pose: Pose,
  t: number,
  d: { grooming: boolean; swing: number; pawReach: number; stretch: number },
): Paw {
  if (d.grooming) return { angle: -150 + 10 * Math.sin(12 * t), raise: 1 };
  switch (pose) {
    case "scratching":
      return { angle: -125 + 15 * Math.sin(9 * t), raise: 1 };
    case "playing":
      return { angle: -70 * d.pawReach, raise: d.pawReach };
    case "batting":
      return { angle: -60 - 50 * Math.abs(Math.sin(7 * t)), raise: 1 };
    case "kneading":
      return { angle: -25 + 20 * Math.sin(6 * t), raise: 0.4 + 0.4 * Math.sin(6 * t) };
    case "digging":
      return { angle: -40 + 35 * Math.sin(16 * t), raise: 0.6 };
    case "stretching":
      return { angle: -70 * d.stretch, raise: 0 };
    default:
      return { angle: 16 * d.swing, raise: 0 };
  }
}

export interface Climb {
  x: number;
  /** Upwards, stage pixels. */
  raise: number;
  /** Degrees. */
  tilt: number;
  paw: number | null;
  scrambling: boolean;
}

/** The climb onto a high spot, from his place to the spot's, u of the way through. */
export function climbFrame(spot: HighSpot, since: number, place: number, w: number, t: number): Climb {
  const u = Math.min(1, Math.max(0, since / climbTime(spot)));
  const H = highSpotHeights[spot] * FURNITURE;
  const xa = place * w;
  const xb = places[spot] * w;
  if (!isTallSpot(spot)) {
    return {
      x: lerp(xa, xb, smooth(u)),
      raise: H * smooth(u) + 10 * Math.sin(Math.PI * u),
      tilt: 0,
      paw: null,
      scrambling: false,
    };
  }
  const c = H - 20;
  const xm = xa + 0.35 * (xb - xa);
  if (u < 0.16) {
    const p = u / 0.16;
    return { x: xa, raise: -2 * p, tilt: -8 * p, paw: null, scrambling: false };
  }
  if (u < 0.4) {
    const q = (u - 0.16) / 0.24;
    const e = 1 - (1 - q) * (1 - q);
    return {
      x: lerp(xa, xm, e),
      raise: c * e + 6 * Math.sin(Math.PI * q),
      tilt: lerp(-8, -62, e),
      paw: -120 * e,
      scrambling: false,
    };
  }
  if (u < 0.72) {
    const q = (u - 0.4) / 0.32;
    return {
      x: xm,
      raise: c + 5 * q,
      tilt: -62 + 3 * Math.sin(18 * t),
      paw: -120 + 6 * Math.sin(18 * t),
      scrambling: true,
    };
  }
  const m = smooth((u - 0.72) / 0.28);
  return {
    x: lerp(xm, xb, m),
    raise: lerp(c + 5, H, m),
    tilt: -62 * (1 - m),
    paw: -120 * (1 - m),
    scrambling: false,
  };
}

/** Coming down from a spot takes half a second; null once he is down. */
export function descentFrame(down: Readonly<Descent>, place: number, w: number, t: number): Climb | null {
  const f = (t - down.at) / 0.5;
  if (f < 0 || f >= 1) return null;
  const H = highSpotHeights[down.spot] * FURNITURE;
  return {
    x: lerp(places[down.spot] * w, place * w, f),
    raise: H * (1 - f * f) + 6 * Math.sin(Math.PI * f),
    tilt: 14 * Math.sin(Math.PI * f),
    paw: null,
    scrambling: false,
  };
}

export interface FaceInputs {
  isDead: boolean;
  asleep: boolean;
  pose: Pose;
  lovedUntil: number | null;
  face: Face | null;
}

/** The face the room gives him before the page's emotes play over it. */
export function roomExpression(d: FaceInputs, t: number): Expression {
  if (d.isDead) return "dead";
  if (d.asleep) return "asleep";
  switch (d.pose) {
    case "eating":
    case "drinking":
      return "eating";
    case "licking":
    case "kneading":
    case "bellyUp":
      return "happy";
    case "hiding":
      return "surprised";
    default:
      break;
  }
  if (d.lovedUntil !== null && t < d.lovedUntil) return "happy";
  return expressionOf(d.face);
}
