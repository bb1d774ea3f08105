// The house's fixed measures: the stage, the five rooms, the places things stand, and the clickable
// regions a frame collects.
import type { Errand, Room } from "../../shared/life/state";
import type { UiIconName } from "../../shared/uiIcons";

export const STAGE_W = 640;
export const FLOOR_BAND = 34;
/** Furniture is drawn at this scale; furniture units times this are stage pixels. */
export const FURNITURE = 1.3;
export const WINDOW_CENTRE = { x: 0.78, y: 66 } as const;
/** The bedroom window's sill, where he perches. */
export const SILL_Y = 66 + 20 * FURNITURE;
export const CAT_SCALE = 0.94;
/** The height his gaze is measured from. */
export const GAZE_Y = 101;

export interface RoomInfo {
  kind: Room;
  title: string;
  wall: readonly [string, string] | null;
  floor: string | null;
  icon: UiIconName;
}

/** In the order of the room switch. The garden has the sky for walls. */
export const rooms: readonly RoomInfo[] = [
  { kind: "bedroom", title: "Bedroom", wall: ["#D8C2A8", "#C4A88A"], floor: "#7A5E4A", icon: "bed" },
  { kind: "living", title: "Living room", wall: ["#A8B4C4", "#8E9AAB"], floor: "#6A5E56", icon: "sofa" },
  { kind: "kitchen", title: "Kitchen", wall: ["#9EC8DA", "#7EB0C8"], floor: "#7A6656", icon: "forkKnife" },
  { kind: "care", title: "Care", wall: ["#E4F0EA", "#D5E4DE"], floor: "#8FA89E", icon: "crossCase" },
  { kind: "garden", title: "Garden", wall: null, floor: null, icon: "tree" },
];

export function roomInfo(kind: Room): RoomInfo {
  return rooms.find((r) => r.kind === kind) ?? (rooms[0] as RoomInfo);
}

/** Where things stand across a room, as fractions of its width: Life's own table. */
export { places } from "../../shared/life/life";

export const toyIds = ["yarn", "feather", "box", "laser"] as const;
export type ToyId = (typeof toyIds)[number];

export const toyNames: Readonly<Record<ToyId, string>> = {
  yarn: "yarn ball",
  feather: "feather wand",
  box: "cardboard box",
  laser: "laser pointer",
};

export type HitAction =
  | { kind: "errand"; errand: Errand }
  | { kind: "litter" }
  | { kind: "toy"; toy: string }
  | { kind: "tomato" }
  | { kind: "wardrobe" }
  | { kind: "pet" };

export interface HitRegion {
  x: number;
  y: number;
  w: number;
  h: number;
  action: HitAction;
  help?: string;
}

/** The regions of one frame, in drawing order; the last added wins. */
export class HitList {
  readonly regions: HitRegion[] = [];

  clear(): void {
    this.regions.length = 0;
  }

  add(region: HitRegion): void {
    this.regions.push(region);
  }

  /** A region w × h furniture units centred on (x, y). */
  centred(x: number, y: number, w: number, h: number, action: HitAction, help?: string): void {
    const [pw, ph] = [w * FURNITURE, h * FURNITURE];
    this.add({ x: x - pw / 2, y: y - ph / 2, w: pw, h: ph, action, ...(help ? { help } : {}) });
  }

  /** A region w × h furniture units centred across x, standing on `bottom`. */
  standing(x: number, bottom: number, w: number, h: number, action: HitAction, help?: string): void {
    const [pw, ph] = [w * FURNITURE, h * FURNITURE];
    this.add({ x: x - pw / 2, y: bottom - ph, w: pw, h: ph, action, ...(help ? { help } : {}) });
  }

  at(x: number, y: number): HitRegion | null {
    for (let i = this.regions.length - 1; i >= 0; i--) {
      const r = this.regions[i] as HitRegion;
      if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) return r;
    }
    return null;
  }
}
