import { describe, expect, it } from "vitest";
import type { MediaKind } from "../../media";
import type { TimeOfDay, WeatherKind } from "../../sky";
import { nightKey } from "../behaviours";
import { houseCat } from "../testing";
import type { Errand, LifeState, Room } from "../state";
import { chooseIdle } from "./idle";

const T = 1_700_000_000;

interface Case {
  room: Room;
  weather?: WeatherKind;
  time?: TimeOfDay;
  media?: MediaKind;
  state?: Partial<LifeState>;
  /** The draws, in order. */
  draws: number[];
}

async function choose(c: Case) {
  const cat = await houseCat({ room: c.room, viewRoom: c.room, sleptNight: null, ...c.state });
  cat.life.stop();
  Object.assign(cat.world, {
    weather: c.weather ?? "clear",
    time: c.time ?? "day",
    media: c.media ?? "nothing",
  });
  cat.random.next(...c.draws);
  const errand = chooseIdle(cat.life.ctx, T);
  return { errand, last: cat.life.state.lastIdleErrand, left: cat.random.pending };
}

describe("his own choice of errand when a sit ends", () => {
  // [what, case, the errand, the last idle errand after]
  const cases: [string, Case, Errand | null, Errand | null][] = [
    ["night, and he has not been to bed", { room: "kitchen", time: "night", draws: [] }, "sleep", null],
    ["a focus round", { room: "living", state: { focusNap: true }, draws: [] }, "sleep", null],
    ["rain in the garden", { room: "garden", weather: "rain", draws: [] }, "shelter", "shelter"],
    [
      "snow in the garden, a playful draw",
      { room: "garden", weather: "snow", draws: [0.49] },
      "snowPlay",
      "snowPlay",
    ],
    [
      "snow in the garden, a quiet draw",
      { room: "garden", weather: "snow", draws: [0.5] },
      "shelter",
      "shelter",
    ],
    [
      "snow in the garden just after playing in it",
      { room: "garden", weather: "snow", state: { lastIdleErrand: "snowPlay" }, draws: [] },
      "shelter",
      "shelter",
    ],
    ["a sunny day calls him out", { room: "bedroom", draws: [0.099] }, "stroll", null],
    ["a cloudy day less so", { room: "bedroom", weather: "cloudy", draws: [0.06, 0.9] }, null, null],
    ["a cloudy day, just", { room: "bedroom", weather: "cloudy", draws: [0.049] }, "stroll", null],
    [
      "no stroll at night, once he has been to bed",
      { room: "bedroom", time: "night", state: { sleptNight: nightKey(T) }, draws: [0, 0.9] },
      "catShelf",
      "catShelf",
    ],
    ["no stroll in the rain", { room: "living", weather: "rain", draws: [0, 0] }, "lounge", "lounge"],
    ["tired in the bedroom", { room: "bedroom", state: { energy: 34 }, draws: [0.5, 0.59] }, "sleep", null],
    [
      "tired, but the draw says no",
      { room: "bedroom", state: { energy: 34 }, draws: [0.5, 0.6] },
      null,
      null,
    ],
    ["sick in the care room", { room: "care", state: { health: 39 }, draws: [0.5, 0.59] }, "rest", null],
    ["a video in the living room", { room: "living", media: "video", draws: [0.5, 0.39] }, "watchTV", null],
    ["a video, but the draw is high", { room: "living", media: "video", draws: [0.5, 0.4] }, null, null],
    ["the care room, a low draw", { room: "care", draws: [0.5, 0.11, 0] }, "carrierTop", "carrierTop"],
    [
      "the care room, a higher one",
      { room: "care", state: { lastIdleErrand: "carrierTop" }, draws: [0.5, 0.2] },
      null,
      null,
    ],
    ["the garden, a low draw", { room: "garden", draws: [0.24, 0] }, "shelter", "shelter"],
    ["the garden, a higher one", { room: "garden", draws: [0.3] }, null, null],
  ];

  it.each(cases)("%s", async (_, c, errand, last) => {
    const chosen = await choose(c);
    expect([chosen.errand, chosen.last, chosen.left]).toEqual([errand, last, 0]);
  });

  // [room, weather, state, the candidates in order]
  const rooms: [Room, WeatherKind, Partial<LifeState>, Errand[]][] = [
    ["bedroom", "clear", {}, ["scratch", "window", "catShelf"]],
    ["bedroom", "cloudy", {}, ["scratch", "window", "catShelf"]],
    ["bedroom", "rain", {}, ["scratch", "window", "window", "catShelf"]],
    ["bedroom", "snow", { lastIdleErrand: "window" }, ["scratch", "catShelf"]],
    ["living", "clear", {}, ["lounge", "play", "watchTV", "tvTop"]],
    ["living", "clear", { lastIdleErrand: "play" }, ["lounge", "watchTV", "tvTop"]],
    ["kitchen", "clear", { lastDrank: T - 121 }, ["drink", "sniff", "fridgeTop"]],
    ["kitchen", "clear", { lastDrank: T - 120 }, ["sniff", "fridgeTop"]],
  ];

  it.each(rooms)(
    "in the %s in %s weather (%j) he picks among %j",
    async (room, weather, state, candidates) => {
      const picks: (Errand | null)[] = [];
      for (let i = 0; i < candidates.length; i++) {
        // No stroll (wet weather draws none); an errand; the pick.
        const draws = weather === "rain" || weather === "snow" ? [0.1] : [0.9, 0.1];
        const chosen = await choose({
          room,
          weather,
          state,
          draws: [...draws, (i + 0.5) / candidates.length],
        });
        picks.push(chosen.errand);
        expect(chosen.last).toBe(chosen.errand);
      }
      expect(picks).toEqual(candidates);
    },
  );
});

describe("his own errands as the sits end", () => {
  it("he goes on them without being asked, and never twice in a row by choice", async () => {
    const { life, until, random } = await houseCat({ room: "living", viewRoom: "living" });
    random.next(0.9, 0.1, 0.3); // no stroll; an errand; the second of four: play
    until(() => life.currentErrand !== null);
    expect(life.currentErrand).toBe("play");
    until(() => life.currentErrand === null);
    random.next(0.9, 0.1, 0.5); // the middle of what is left
    until(() => life.currentErrand !== null, 60);
    expect(life.currentErrand).toBe("watchTV");
  });
});
