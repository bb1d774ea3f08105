import { describe, expect, it } from "vitest";
import type { TimeOfDay, WeatherKind } from "../../sky";
import { lifeWorld } from "../testing";
import type { AmbienceLevels } from "./ambience";

describe("the ambient loops of the room on view", () => {
  // [room on view, weather, time of day, what else holds, levels]
  const cases: [string, WeatherKind, TimeOfDay, Record<string, unknown>, AmbienceLevels][] = [
    ["garden", "clear", "day", {}, { birds: 1 }],
    ["garden", "cloudy", "sunset", {}, { birds: 1 }],
    ["garden", "clear", "night", {}, {}],
    ["garden", "rain", "day", {}, { rain: 1 }],
    ["garden", "storm", "night", {}, { rain: 1 }],
    ["garden", "snow", "day", {}, {}],
    ["bedroom", "clear", "morning", {}, {}],
    ["bedroom", "clear", "morning", { pose: "perched" }, { birds: 0.45 }],
    ["bedroom", "clear", "afternoon", { errand: "window" }, { birds: 0.45 }],
    ["bedroom", "clear", "night", { pose: "perched" }, {}],
    ["bedroom", "snow", "day", { pose: "perched" }, {}],
    ["bedroom", "rain", "day", { pose: "perched" }, { rain: 0.2 }],
    ["living", "clear", "day", {}, { fire: 1 }],
    ["living", "storm", "night", { room: "living", pose: "watching" }, { rain: 0.2, fire: 1, tv: 1 }],
    ["living", "clear", "day", { room: "kitchen", pose: "watching" }, { fire: 1 }],
    ["kitchen", "rain", "afternoon", {}, { rain: 0.2 }],
    ["care", "cloudy", "day", {}, {}],
  ];

  it.each(cases)("%s, %s, %s, %o: %o", async (viewRoom, weather, time, state, levels) => {
    const world = await lifeWorld();
    const life = world.make();
    Object.assign(world.world, { weather, time });
    Object.assign(life.state, { room: viewRoom, viewRoom, ...state });
    life.isWatched = true;
    const sent: unknown[] = [];
    life.onAmbience = (value) => sent.push(value);
    life.statTick();
    expect(sent).toEqual([levels]);
  });

  it("falls silent when nobody watches or he has died", async () => {
    const world = await lifeWorld();
    const life = world.make();
    const sent: unknown[] = [];
    life.onAmbience = (value) => sent.push(value);
    life.statTick();
    life.isWatched = true;
    life.die();
    life.statTick();
    expect(sent).toEqual([null, null]);
  });
});
