import { isWet, type Look } from "../../sky";
import { isHere, isWindowOpen, type LifeState } from "../state";

// The looped sounds of the room the user is looking at.

export type AmbientLoop = "rain" | "birds" | "fire" | "tv";
export type AmbienceLevels = Partial<Record<AmbientLoop, number>>;

/** Loop levels for the room on view, from 0 to 1; null silences them. */
export function ambienceLevels(s: LifeState, look: Look): AmbienceLevels | null {
  if (!s.isWatched || s.isDead) return null;
  const room = s.viewRoom;
  const levels: AmbienceLevels = {};
  if (isWet(look.weather)) {
    levels.rain = room === "garden" ? 1 : 0.2;
  } else if (look.weather !== "snow" && look.time !== "night") {
    if (room === "garden") levels.birds = 1;
    else if (room === "bedroom" && isWindowOpen(s)) levels.birds = 0.45;
  }
  if (room === "living") {
    levels.fire = 1;
    if (isHere(s) && s.pose === "watching") levels.tv = 1;
  }
  return levels;
}
