import type { Outfit } from "../outfits/record";
import type { Expression } from "./expressions";

export type { Outfit };

/** What the body takes. */
export interface Pose {
  /** 0 standing, 1 sitting; values between blend the two. */
  sit: number;
  /** Lying down; overrides `sit`. */
  lying: boolean;
  /** Tail swing in degrees. */
  tail: number;
  /** Leg swing for walking, about −1..1. */
  swing: number;
  /** Rotation of the raisable front paw about its top, degrees. */
  pawAngle: number;
  /** How far the raisable front paw is lifted, 0..1. */
  pawRaise: number;
}

/** The cat seen from behind. */
export interface BackPose {
  tail: number;
  /** Head tilt, degrees. */
  tilt: number;
  /** −1..1: how far the head turns aside. */
  turn: number;
  headScale: number;
}

export interface Look {
  x: number;
  y: number;
}

/** What the head takes; everything but the expression has a default. */
export interface FaceRecord {
  expression: Expression;
  previous?: Expression | null;
  mix?: number;
  blink?: number;
  look?: Look;
  back?: boolean;
  outfit?: Outfit;
  sway?: number;
}

/** A face record with every default filled in. */
export type Face = Required<FaceRecord>;

export function fullFace(face: FaceRecord): Face {
  return {
    expression: face.expression,
    previous: face.previous ?? null,
    mix: face.mix ?? 1,
    blink: face.blink ?? 0,
    look: face.look ?? { x: 0, y: 0 },
    back: face.back ?? false,
    outfit: face.outfit ?? {},
    sway: face.sway ?? 0,
  };
}

export const restingPose: Pose = { sit: 0, lying: false, tail: 0, swing: 0, pawAngle: 0, pawRaise: 0 };

export const restingBackPose: BackPose = { tail: 0, tilt: 0, turn: 0, headScale: 1 };
