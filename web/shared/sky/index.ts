// The sky's public face, for the pages: the page's `sky`, looks, the garden's reading and lightning.
export { sky, Sky, REFRESH_MS, RETRY_MS, type SkyDeps } from "./sky";
export { GardenMood } from "./garden";
export { lightningFlash, lightningKey } from "./lightning";
export {
  isChristmasSnow,
  isWet,
  lookAt,
  timeOfDay,
  timesOfDay,
  weatherKindOf,
  weatherKinds,
  type Look,
  type TimeOfDay,
  type WeatherKind,
} from "./look";
export { toPlace } from "./places";
export { statusText, type WeatherStatus } from "./status";
export { weatherOrigins } from "./endpoints";
