import { drainAsleep, drainAwake } from "./needs";
import type { LifeState } from "./state";

/** At most this much time away is made up. */
export const catchUpLimit = 7 * 86400;
export const catchUpStep = 60;
/** He may grow weak while the program is closed, but never dies of it. */
export const catchUpHealthFloor = 5;

type Away = Pick<LifeState, "hunger" | "happiness" | "energy" | "health" | "poops" | "isSleeping">;

/** Lives through the time the program was closed, sleeping when tired and waking rested. */
export function catchUp(s: Away, away: number, u: number): void {
  let left = Math.min(away, catchUpLimit);
  while (left > 0) {
    const step = Math.min(catchUpStep, left);
    left -= step;
    if (s.isSleeping) {
      drainAsleep(s, u, step);
      if (s.energy >= 90) s.isSleeping = false;
    } else {
      drainAwake(s, u, step);
      if (s.energy < 20) s.isSleeping = true;
    }
    s.health = Math.max(s.health, catchUpHealthFloor);
  }
}
