// The desktop cat's painters and the need icons.
export {
  castsShadow,
  drawDeskCat,
  type DeskCatView,
  type DeskDress,
  type DeskLife,
  type DeskPop,
  type DeskPose,
} from "./figure";
export { drawDeskScene, drawPop, drawSleepLetters, drawThoughtBubble } from "./scene";
export {
  drawHeartBubble,
  drawMug,
  drawNeedIcon,
  drawPawPrint,
  drawToyMouse,
  heartPath,
  heartShape,
  MUG_BASE,
  needs,
} from "./icons";
