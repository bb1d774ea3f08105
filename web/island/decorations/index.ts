// Holiday decorations: strings of items, the wreath, hanging ornaments and the floor props.
export { drawBat, drawBuntingItem, ITEM_SWING, stampTurnedItem } from "./bunting";
export { drawFenceBunting, drawGarland, garlandCount, garlandPoint } from "./garland";
export { drawBalloonOrnament, drawHangingOrnaments } from "./ornaments";
export { drawBalloon, drawConfetti, drawPresent, drawPumpkin } from "./propKit";
export { drawHolidayProp } from "./props";
export {
  BEDROOM_GARLAND,
  decorationsTime,
  drawRoomDecorations,
  holidayDecor,
  KITCHEN_ORNAMENTS,
  WREATH,
} from "./room";
export { starPath, withGlow } from "./shapes";
export { drawWreath, wreathColours } from "./wreath";
