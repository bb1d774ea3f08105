// Sizes of the island per mode and view, and where it sits in the window.
import type { IslandRect } from "../shared/bridge";
import type { IslandState } from "./stateMachine";

export type IslandMode = "hidden" | "compact" | "expanded";
export type IslandView = "room" | "greeting" | "onboarding";

export const modeRank: Readonly<Record<IslandMode, number>> = { hidden: 0, compact: 1, expanded: 2 };

/** The views draw on a stage this wide, centred in the island. */
export const STAGE_WIDTH = 640;
/** The hidden tab; also the least the hidden island answers the pointer over. */
export const TAB = { w: 184, h: 24 } as const;
/** The pointer counts as inside this far beyond the drawn edge. */
export const POINTER_MARGIN = 6;

export interface IslandSize {
  width: number;
  height: number;
  radius: number;
}

const viewHeights: Readonly<Record<IslandView, number>> = { greeting: 150, room: 160, onboarding: 180 };

export function targetSize(mode: IslandMode, view: IslandView): IslandSize {
  if (mode === "hidden") return { width: TAB.w, height: TAB.h, radius: 10 };
  if (mode === "compact") return { width: TAB.w + 160, height: 32, radius: 14 };
  return { width: STAGE_WIDTH, height: viewHeights[view], radius: 22 };
}

export function modeOf(state: IslandState): IslandMode {
  if (state === "hidden") return "hidden";
  return state === "petit" ? "compact" : "expanded";
}

export function viewOf(state: IslandState): IslandView {
  if (state === "coucou") return "greeting";
  return state === "onboarding" ? "onboarding" : "room";
}

/** The drawn island, hanging from the top of the window at its centre. */
export function centredRect(windowWidth: number, width: number, height: number): IslandRect {
  return { x: (windowWidth - width) / 2, y: 0, w: width, h: Math.max(0, height) };
}

/**
 * What takes the pointer: the drawn island, and at least the tab. After a start at sign-in the
 * hidden island is drawn 0 px high; without the tab's box nothing could ever bring it back. The
 * same box holds while an island grows from nothing, so the pointer that woke it stays inside.
 */
export function hitBox(rect: IslandRect, windowWidth: number): IslandRect {
  if (rect.w >= TAB.w && rect.h >= TAB.h) return rect;
  return centredRect(windowWidth, Math.max(rect.w, TAB.w), Math.max(rect.h, TAB.h));
}

/** Edges inclusive. */
export function containsPoint(rect: IslandRect, x: number, y: number, margin: number): boolean {
  return (
    x >= rect.x - margin &&
    x <= rect.x + rect.w + margin &&
    y >= rect.y - margin &&
    y <= rect.y + rect.h + margin
  );
}
