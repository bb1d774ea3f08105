// Where the holiday's pieces go in each room: the decorations over the wall and the prop's painter,
// as the room scene takes them.
import type { Room } from "../../shared/life/state";
import { holidayToday } from "../../shared/wallet/holidays";
import { FLOOR_BAND, FURNITURE } from "../rooms/layout";
import type { RoomDecor } from "../rooms/roomFrame";
import { drawFenceBunting, drawGarland } from "./garland";
import { drawHangingOrnaments } from "./ornaments";
import { drawHolidayProp } from "./props";
import type { Ctx, Holiday } from "./shapes";
import { drawWreath } from "./wreath";

export const KITCHEN_ORNAMENTS = {
  positions: [0.14, 0.24, 0.67, 0.73, 0.92],
  lengths: [9, 15, 7, 13, 10],
} as const;
/** The living room's wreath: its centre across the width and down the wall. */
export const WREATH = { x: 0.66, y: 54 } as const;
/** The bedroom's garland: the height of its ends and its sag in the middle. */
export const BEDROOM_GARLAND = { y: 10, sag: 8 } as const;

/** The holiday's decorations for a room w × h; the bedroom's garland dims with the lights out. */
export function drawRoomDecorations(
  ctx: Ctx,
  holiday: Holiday,
  room: Room,
  w: number,
  h: number,
  t: number,
  lightsOut: boolean,
): void {
  switch (room) {
    case "garden":
      return drawFenceBunting(ctx, holiday, w, h - FLOOR_BAND, FURNITURE, t);
    case "living":
      return drawWreath(ctx, holiday, WREATH.x * w, WREATH.y, FURNITURE, t);
    case "kitchen":
      return drawHangingOrnaments(
        ctx,
        holiday,
        w,
        0,
        KITCHEN_ORNAMENTS.positions,
        KITCHEN_ORNAMENTS.lengths,
        FURNITURE,
        t,
      );
    case "bedroom":
      return drawGarland(ctx, holiday, w, BEDROOM_GARLAND.y, BEDROOM_GARLAND.sag, FURNITURE, t, lightsOut);
    case "care":
      return;
  }
}

/** What the house needs to dress its rooms for the holidays. */
export const holidayDecor: Required<Pick<RoomDecor, "holiday" | "holidayDecorations" | "holidayProp">> = {
  holiday: holidayToday,
  holidayDecorations: drawRoomDecorations,
  holidayProp: drawHolidayProp,
};
