import { clamp, type Stage } from "./state";

const stageOrder: readonly Stage[] = ["kitten", "junior", "adult"];

/** A junior lasts twice as long as a kitten; then he is an adult for good. */
export function stageAt(age: number, kittenLength: number): Stage {
  if (age < kittenLength) return "kitten";
  if (age < 3 * kittenLength) return "junior";
  return "adult";
}

export function isOlderStage(stage: Stage, than: Stage): boolean {
  return stageOrder.indexOf(stage) > stageOrder.indexOf(than);
}

/** A short age such as "3d", "5h" or "12m"; never below "1m". */
export function ageLabel(age: number): string {
  if (age >= 86400) return `${Math.floor(age / 86400)}d`;
  if (age >= 3600) return `${Math.floor(age / 3600)}h`;
  return `${Math.max(1, Math.floor(age / 60))}m`;
}

export interface Build {
  body: number;
  head: number;
}

/** Body proportions: a newborn is drawn at 60 % with a larger head, full size on becoming adult. */
export function buildAt(age: number, kittenLength: number): Build {
  const growth = clamp(age / Math.max(1, 3 * kittenLength), 0, 1);
  return { body: 0.6 + 0.4 * growth, head: 1.18 - 0.18 * growth };
}
