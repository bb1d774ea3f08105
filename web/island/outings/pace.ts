// How soon the desk cat needs his next frame: every animation frame while anything on him moves,
// else ten a second for a still pose (the tail and the blinks), six for a lying or sleeping one.
// Every frame of the full-window canvas costs the compositor, so a still cat asks for few.
import type { DeskCat } from "./body";

export const STILL_FRAME_MS = 100;
export const RESTING_FRAME_MS = 166;

const STILL_POSES = new Set(["sit", "lie", "sleep", "groom", "stare", "back", "stand", "crouch"]);

/** Anything that needs every frame: motion, an easing, a fade, speech, a pointer held on him. */
export function isMoving(cat: DeskCat, pressed: boolean): boolean {
  return (
    cat.falling ||
    cat.flight !== null ||
    cat.isDragged ||
    pressed ||
    !STILL_POSES.has(cat.pose) ||
    cat.wiggle ||
    cat.vibing ||
    cat.step?.k === "peek" ||
    cat.pops.length > 0 ||
    cat.appear < 1 ||
    Math.abs(cat.sit - cat.sitTarget) > 0.02 ||
    Math.abs(cat.squash - 1) > 0.01 ||
    Math.abs(cat.turn) < 0.99
  );
}

/** Milliseconds to wait before asking for the next frame; null for the very next one. */
export function frameDelay(cat: DeskCat, pressed: boolean): number | null {
  if (isMoving(cat, pressed)) return null;
  return cat.pose === "sleep" || cat.pose === "lie" ? RESTING_FRAME_MS : STILL_FRAME_MS;
}
