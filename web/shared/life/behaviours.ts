import { isHere, type LifeState } from "./state";

// What he does between his needs. For now only what the core needs to run on its
// own: waking from a sleep, and the room's sounds without the sky's weather.

export type AmbientLoop = "rain" | "birds" | "fire" | "tv";
export type AmbienceLevels = Partial<Record<AmbientLoop, number>>;

/** Ends any sleep without a waking mood. */
export function wakeSilently(s: LifeState): void {
  s.isSleeping = false;
  s.snoozeUntil = null;
  s.nightSleepUntil = null;
}

/** Runs each stat tick while he sleeps: the night's sleep runs its length, a nap ends once rested. */
export function sleepRules(s: LifeState, now: number): void {
  const nightOver = s.nightSleepUntil !== null && now >= s.nightSleepUntil;
  const rested =
    s.nightSleepUntil === null &&
    !s.focusNap &&
    s.energy >= 90 &&
    (s.snoozeUntil === null || now >= s.snoozeUntil);
  if (!nightOver && !rested) return;
  wakeSilently(s);
  s.pose = "sitting";
}

/** Loop levels for the room on view; null silences them. */
export function ambienceLevels(s: LifeState): AmbienceLevels | null {
  if (!s.isWatched || s.isDead) return null;
  const levels: AmbienceLevels = {};
  if (s.viewRoom === "living") {
    levels.fire = 1;
    if (isHere(s) && s.pose === "watching") levels.tv = 1;
  }
  return levels;
}
