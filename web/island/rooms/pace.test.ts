import { describe, expect, it } from "vitest";
import { CALM_FRAME_S, roomStillFor, SNOW_FRAME_S, type RoomPace } from "./pace";

const resting: RoomPace = {
  pose: "sitting",
  busy: false,
  beatAge: 10,
  look: { time: "day", weather: "clear" },
  media: "nothing",
  springing: false,
  faceStill: 2,
  garden: false,
};

describe("how soon the room changes by itself", () => {
  it.each<[string, Partial<RoomPace>, number]>([
    ["a cat sitting still is drawn at the calm rate", {}, CALM_FRAME_S],
    ["a sleeping cat too", { pose: "sleeping" }, CALM_FRAME_S],
    ["a walking cat on every frame", { pose: "walking" }, 0],
    ["a cat eating on every frame", { pose: "eating" }, 0],
    ["zooming, stepping or reacting on every frame", { busy: true }, 0],
    ["a pose just taken, while it settles", { beatAge: 0.4 }, 0],
    ["a blink", { faceStill: 0 }, 0],
    ["a blink due sooner than the calm frame", { faceStill: 0.03 }, 0.03],
    ["rain", { look: { time: "day", weather: "rain" } }, 0],
    ["a storm", { look: { time: "night", weather: "storm" } }, 0],
    ["snow past the windows at the calm rate", { look: { time: "day", weather: "snow" } }, CALM_FRAME_S],
    [
      "snow over the garden thirty times a second",
      { look: { time: "day", weather: "snow" }, garden: true },
      SNOW_FRAME_S,
    ],
    ["rain over the garden on every frame", { look: { time: "day", weather: "rain" }, garden: true }, 0],
    [
      "a blink in the snowy garden",
      { look: { time: "day", weather: "snow" }, garden: true, faceStill: 0 },
      0,
    ],
    ["clouds at the calm rate", { look: { time: "day", weather: "cloudy" } }, CALM_FRAME_S],
    ["music: his head bobs", { media: "music" }, 0],
    ["the window or the lights still moving", { springing: true }, 0],
  ])("%s", (_, change, expected) => {
    expect(roomStillFor({ ...resting, ...change })).toBeCloseTo(expected, 9);
  });
});
