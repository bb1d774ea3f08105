// How soon the room's picture changes by itself, so that the island draws a resting cat at a
// calm rate and a moving one on every frame.
import type { MediaKind } from "../../shared/media";
import type { Pose } from "../../shared/life/state";
import type { Look } from "../../shared/sky";

/** A resting room still breathes, drifts and twinkles: this often is smooth enough for that. */
export const CALM_FRAME_S = 1 / 15;
/**
 * Snow over the whole garden falls about 50 px a second: thirty frames a second move a flake under
 * 2 px. Indoors it only falls past the windows, a pixel a calm frame.
 */
export const SNOW_FRAME_S = 1 / 30;
/** A new pose settles on the cat's springs for about this long. */
const SETTLE_S = 1.5;

/** Poses in which he holds still but for breathing, blinks and the pointer. */
const calmPoses: ReadonlySet<Pose> = new Set<Pose>([
  "sitting",
  "napping",
  "sleeping",
  "resting",
  "watching",
  "perched",
  "lookout",
  "hiding",
  "bellyUp",
  "dead",
]);

export interface RoomPace {
  pose: Pose;
  /** Zooming, stepping, showing reactions, or a beat begun less than a moment ago. */
  busy: boolean;
  /** Seconds since his current beat began. */
  beatAge: number;
  look: Look;
  media: MediaKind;
  /** The room's own springs (window, lights, scale needle) are still moving. */
  springing: boolean;
  /** Seconds until his face next moves (blink, blend, emote, flinch): 0 while it does, but a blink's steps. */
  faceStill: number;
  /** The garden, where snow falls in front of everything. */
  garden: boolean;
}

/** Seconds until the room next changes by itself: 0 while anything in it moves. */
export function roomStillFor(p: RoomPace): number {
  if (!calmPoses.has(p.pose) || p.busy || p.beatAge < SETTLE_S || p.springing) return 0;
  // Falling rain, lightning, and his head bobbing to music move on every frame.
  if (p.look.weather === "rain" || p.look.weather === "storm") return 0;
  if (p.media === "music") return 0;
  const snowing = p.look.weather === "snow" && p.garden;
  return Math.min(snowing ? SNOW_FRAME_S : CALM_FRAME_S, p.faceStill);
}
