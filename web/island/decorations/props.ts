// The holiday's prop standing on the floor.
import { drawBirthdayProp, drawCarnivalProp, drawNewYearProp, drawValentinesProp } from "./partyProps";
import { drawChristmasProp, drawEasterProp, drawFestaJuninaProp, drawHalloweenProp } from "./seasonProps";
import { stamp } from "./pictures";
import type { Ctx, Holiday } from "./shapes";

/**
 * The holiday's floor prop standing on the origin (so drawn at negative y). With the lights out
 * the jack-o'-lantern, the candle and the bonfire glow more strongly. What stands still is stamped
 * from pictures drawn once.
 */
export function drawHolidayProp(ctx: Ctx, holiday: Holiday, t: number, lightsOut: boolean): void {
  ctx.save();
  switch (holiday) {
    case "halloween":
      drawHalloweenProp(ctx, t, lightsOut);
      break;
    case "christmas":
      drawChristmasProp(ctx, t);
      break;
    case "easter":
      stamp(ctx, "easter prop", { x: -17, y: -26, w: 39, h: 27 }, drawEasterProp);
      break;
    case "valentines":
      drawValentinesProp(ctx, t);
      break;
    case "birthday":
      drawBirthdayProp(ctx, t, lightsOut);
      break;
    case "newYear":
      drawNewYearProp(ctx, t);
      break;
    case "carnival":
      stamp(ctx, "carnival prop", { x: -23, y: -33, w: 46, h: 34 }, drawCarnivalProp);
      break;
    case "festaJunina":
      drawFestaJuninaProp(ctx, t, lightsOut);
      break;
  }
  ctx.restore();
}
