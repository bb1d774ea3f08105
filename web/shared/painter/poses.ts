// Named poses of the side view, for previews and for callers that need a plain pose.
import { restingPose, type Pose } from "./types";

export const poseNames = ["stand", "walk", "sit", "perch", "lie", "groom", "swat"] as const;
export type PoseName = (typeof poseNames)[number];

export const poses: Readonly<Record<PoseName, Pose>> = {
  stand: restingPose,
  /** Mid-stride. */
  walk: { ...restingPose, swing: 0.8, tail: 8 },
  sit: { ...restingPose, sit: 1 },
  /** Half way between standing and sitting. */
  perch: { ...restingPose, sit: 0.5 },
  lie: { ...restingPose, lying: true },
  /** Sitting, a paw raised to the face. */
  groom: { ...restingPose, sit: 1, pawRaise: 1, pawAngle: -40 },
  /** Standing, a paw swatting forward. */
  swat: { ...restingPose, pawRaise: 0.8, pawAngle: -70, tail: 12 },
};

/** A walking pose at a phase of the stride (radians). */
export function walkPose(phase: number): Pose {
  return { ...restingPose, swing: Math.sin(phase), tail: 6 * Math.sin(phase / 2) };
}
