import { describe, expect, it } from "vitest";
import type { WeatherKind } from "../../sky";
import { createState } from "../state";
import { isBusy, isLying, statusLabel } from "./status";

describe("the status label", () => {
  // [what holds, weather, label]
  const cases: [Record<string, unknown>, WeatherKind, string][] = [
    [{ isDead: true, pose: "dead", mood: "dead" }, "clear", "at peace"],
    [{ isDead: true, pose: "dead", mood: "dead", viewRoom: "kitchen" }, "clear", "at peace"],
    [{ isOut: true, isSleeping: true }, "clear", "napping outside"],
    [{ isOut: true }, "clear", "out exploring"],
    [{ isSleeping: true, nightSleepUntil: 1, room: "bedroom", viewRoom: "kitchen" }, "clear", "fast asleep"],
    [{ viewRoom: "living", errand: "sulk" }, "clear", "sulking"],
    [{ viewRoom: "living", errand: "stroll" }, "clear", "out in the garden"],
    [{ viewRoom: "living", errand: "snowPlay" }, "snow", "out in the garden"],
    [{ viewRoom: "living", errand: "sleep" }, "clear", "off to bed"],
    [{ viewRoom: "living", errand: "eat", pose: "walking" }, "clear", "on his way"],
    [{ viewRoom: "living" }, "clear", "on his way"],
    [{ isZooming: true, pose: "walking" }, "clear", "zoomies!"],
    [{ pose: "batting", errand: "snowPlay" }, "snow", "playing in the snow"],
    [{ pose: "batting" }, "clear", "playing"],
    [{ pose: "perched" }, "rain", "watching the rain"],
    [{ pose: "perched" }, "storm", "watching the rain"],
    [{ pose: "perched" }, "snow", "watching the snow"],
    [{ pose: "perched" }, "cloudy", "at the window"],
    [{ pose: "lookout", highSpot: "tvTop" }, "clear", "on the TV"],
    [{ pose: "lookout", highSpot: "fridgeTop" }, "clear", "on the fridge"],
    [{ pose: "lookout", highSpot: "carrierTop" }, "clear", "on the carrier"],
    [{ pose: "lookout", highSpot: "catShelf" }, "clear", "on his shelf"],
    [{ pose: "healing" }, "clear", "caring"],
    [{ pose: "watching" }, "clear", "watching TV"],
    [{ pose: "kneading" }, "clear", "making biscuits"],
    [{ pose: "licking" }, "clear", "yum"],
    [{ pose: "digging" }, "clear", "busy…"],
    [{ pose: "hiding" }, "storm", "hiding from the thunder"],
    [{ pose: "bellyUp" }, "clear", "belly up"],
    [{ pose: "sleeping", isSleeping: true }, "clear", "sleeping"],
    [{ pose: "napping" }, "clear", "napping"],
    [{ pose: "sitting", mood: "hungry" }, "clear", "sitting"],
    [{ pose: "walking", mood: "hungry" }, "clear", "hungry"],
    [{ pose: "walking" }, "clear", "idle"],
  ];

  it.each(cases)("%o in %s weather: %s", (state, weather, label) => {
    expect(statusLabel(Object.assign(createState(0), state), { time: "day", weather })).toBe(label);
  });
});

describe("lying and busy", () => {
  // [what holds, lying, busy]
  const cases: [Record<string, unknown>, boolean, boolean][] = [
    [{}, false, false],
    [{ pose: "walking" }, false, false],
    [{ isDead: true, pose: "dead" }, true, true],
    [{ isSleeping: true, pose: "sleeping" }, true, true],
    [{ pose: "napping" }, true, true],
    [{ pose: "resting" }, true, true],
    [{ pose: "bellyUp" }, true, true],
    [{ pose: "batting" }, false, true],
    [{ errand: "eat", pose: "walking" }, false, true],
    [{ isZooming: true, pose: "walking" }, false, true],
  ];

  it.each(cases)("%o: lying %s, busy %s", (state, lying, busy) => {
    const s = Object.assign(createState(0), state);
    expect([isLying(s), isBusy(s)]).toEqual([lying, busy]);
  });
});
