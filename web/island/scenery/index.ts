// The outdoor world the rooms draw around the cat: pure painters of (look, time, size).
export { hashNoise, wrap } from "./common";
export { skyColours, drawSky, drawCloud } from "./sky";
export { drawGlassDrops, drawRainStreaks, drawRipples } from "./weather";
export { drawFireworks, isFireworksTime } from "./fireworks";
export { drawBedroomWindow, drawLivingWindow, drawWindowView } from "./windowViews";
export { drawGardenBackdrop } from "./garden";
export { drawGardenWeather } from "./gardenWeather";
export { drawGardenHouse, houseDoorway, houseShelterPoint, type HousePart } from "./gardenHouse";
