// Where the holiday's pieces go in each room: the decorations over the wall and the prop's painter,
// as the room scene takes them.
import type { Room } from "../../shared/life/state";
import { holidayToday } from "../../shared/wallet/holidays";
import { FLOOR_BAND, FURNITURE } from "../rooms/layout";
import type { RoomDecor } from "../rooms/roomFrame";
import { drawFenceBunting, drawGarland } from "./garland";
import { drawHangingOrnaments } from "./ornaments";
import { stampSlow, type Box } from "./pictures";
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

// The items swing and twinkle slowly (an item's edge moves a fifth of a pixel in a step): the
// room's decorations are drawn again ten times a second and stamped in between.
const RATE = 10;
// With the lights out the bedroom's garland shows at a twentieth of its contrast under the night:
// twice a second is more than anyone sees of its swing there.
const DIMMED_RATE = 2;

function rateOf(room: Room, lightsOut: boolean): number {
  return room === "bedroom" && lightsOut ? DIMMED_RATE : RATE;
}

/** The time the room's decorations layer shows at t: that of its last drawing. */
export function decorationsTime(t: number, room: Room, lightsOut: boolean): number {
  const rate = rateOf(room, lightsOut);
  return Math.floor(t * rate) / rate;
}

/** The holiday's decorations for a room w × h, as at t; the bedroom's garland dims with the lights out. */
export function drawRoomDecorations(
  ctx: Ctx,
  holiday: Holiday,
  room: Room,
  w: number,
  h: number,
  t: number,
  lightsOut: boolean,
): void {
  const box = decorationsBox(room, w, h);
  if (!box) return;
  const rate = rateOf(room, lightsOut);
  stampSlow(ctx, `decorations ${room}`, `${holiday} ${w} ${h} ${lightsOut}`, box, t, rate, (c, at) =>
    paintRoomDecorations(c, holiday, room, w, h, at, lightsOut),
  );
}

/** The box (whole units) that holds the room's decorations, swinging items and all. */
function decorationsBox(room: Room, w: number, h: number): Box | null {
  const k = FURNITURE;
  const whole = (x: number, y: number, right: number, bottom: number): Box => {
    const [x0, y0] = [Math.floor(x), Math.floor(y)];
    return { x: x0, y: y0, w: Math.ceil(right) - x0, h: Math.ceil(bottom) - y0 };
  };
  switch (room) {
    case "garden": {
      const [a, y] = [0.85 * k, h - FLOOR_BAND - 36 * k];
      return whole(0.2 * w - 4 - 8 * a, y - 3 * a, w + 4 + 8 * a, y + 3 * k + 14 * a);
    }
    case "living": {
      const [x, y, r] = [WREATH.x * w, WREATH.y, 26 * k];
      return whole(x - r, y - r, x + r, y + r);
    }
    case "kitchen":
      return whole(-12 * k, -1, w + 12 * k, 32 * k);
    case "bedroom": {
      const { y, sag } = BEDROOM_GARLAND;
      return whole(-4 - 8 * k, y - 3 * k, w + 4 + 8 * k, y + sag + 14 * k);
    }
    case "care":
      return null;
  }
}

function paintRoomDecorations(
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
