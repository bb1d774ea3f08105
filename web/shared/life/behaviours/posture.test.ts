import { describe, expect, it } from "vitest";
import type { WeatherKind } from "../../sky";
import { createState, type LifeState } from "../state";
import { followSprings, postureTargets, type PostureTargets } from "./posture";

/** At t = 0 every wave is at its middle. */
const targetsOf = (state: Partial<LifeState>, weather: WeatherKind = "clear", isUpHigh = false) =>
  postureTargets(Object.assign(createState(-10), state), 0, { look: { time: "day", weather }, isUpHigh });

const rest: PostureTargets = {
  y: 0,
  tilt: 0,
  squash: 1,
  tail: 0,
  sit: 0,
  stretch: 0,
  dip: 0,
  bed: 0,
  perch: 0,
};

describe("posture targets", () => {
  // [what holds, the targets that differ from rest]
  const cases: [string, Partial<LifeState>, Partial<PostureTargets>, WeatherKind?, boolean?][] = [
    [
      "startled, before fussing",
      { startledUntil: 0.7, fussUntil: 1 },
      { y: -7, squash: 1.12, tilt: -10, tail: 40 },
    ],
    [
      "startled but asleep: lying",
      { startledUntil: 0.7, isSleeping: true, room: "living" },
      { y: 6, tail: 8 },
    ],
    ["fussing, even lying", { fussUntil: 1, pose: "napping" }, { y: -2, squash: 0.88 }],
    [
      "a sneeze just begun",
      { sneezedAt: -0.2, pose: "sitting" },
      { y: 1.5, tilt: 14, squash: 0.9, tail: 12 },
    ],
    ["a sneeze not yet begun", { sneezedAt: 0.1, pose: "sitting" }, { sit: 1, y: 1 }],
    ["belly up", { pose: "bellyUp" }, { y: 1 }],
    [
      "loved, sitting",
      { lovedUntil: 1, pose: "sitting" },
      { sit: 1, y: -0, tilt: -8, squash: 1.04, tail: 26 },
    ],
    ["loved, stepping", { lovedUntil: 1, isStepping: true }, { tilt: -8, y: -0, squash: 1.04, tail: 26 }],
    ["dead", { isDead: true, pose: "dead" }, { y: 8, tail: 6 }],
    ["asleep in the bedroom", { isSleeping: true, room: "bedroom" }, { y: 6, tail: 8, bed: 1 }],
    [
      "kneading on the way to bed",
      { pose: "kneading", errand: "sleep" },
      { tail: 24, tilt: -4, squash: 0.96, bed: 1 },
    ],
    ["resting in the care room", { pose: "resting", room: "care" }, { y: 6, tail: 8, bed: 1 }],
    ["zoomies", { isZooming: true, pose: "walking" }, { y: -0, squash: 0.9, tilt: 4, tail: -20 }],
    ["eating", { pose: "eating" }, { y: 1, squash: 0.97, tail: 10, dip: 1 }],
    ["eating, fussed", { pose: "eating", fussUntil: 1 }, { y: -2, squash: 0.88 }],
    ["stretching, early", { pose: "stretching", beatStarted: -1.3 }, { stretch: 1, tail: 30, tilt: -10 }],
    ["stretching, late", { pose: "stretching", beatStarted: -1.4 }, { stretch: 0, tail: 30, tilt: -10 }],
    [
      "playing, crouching",
      { pose: "playing", playPhase: "crouch" },
      { y: 3, squash: 0.86, tilt: 6, tail: 8 },
    ],
    ["playing, watching", { pose: "playing", playPhase: "watch" }, { sit: 1, y: 1 }],
    ["up high", { pose: "lookout" }, { sit: 1, y: 1, tail: 8 }, "clear", true],
    ["climbing", { pose: "lookout" }, {}],
    ["at the window in the rain", { pose: "perched" }, { sit: 1, tilt: 2, perch: 1 }, "rain"],
    ["at the window", { pose: "perched" }, { sit: 1, tilt: -6, perch: 1 }],
    ["crying, walking", { pose: "walking", mood: "crying" }, { y: 4, tilt: 6, tail: -10 }],
    ["walking", { pose: "walking", isStepping: true }, { y: -0, tail: -0 }],
  ];

  it.each(cases)("%s", (_, state, differ, weather, isUpHigh) => {
    expect(targetsOf(state, weather, isUpHigh)).toEqual({ ...rest, ...differ });
  });

  it("the night's sleep breathes slower and deeper than a nap", () => {
    const world = { look: { time: "night" as const, weather: "clear" as const }, isUpHigh: false };
    const asleep = { isSleeping: true, room: "living" as const };
    const night = postureTargets(
      Object.assign(createState(0), asleep, { nightSleepUntil: 1e4 }),
      Math.PI / 2 / 0.8,
      world,
    );
    const napT = Math.PI / 2 / 1.4;
    const nap = postureTargets(Object.assign(createState(0), asleep), napT, world);
    expect([night.y, night.squash, night.tail]).toEqual([7.5, 1.04, 8]);
    expect([nap.y, nap.squash, nap.tail]).toEqual([7.2, 1.03, 8 + 4 * Math.sin(0.8 * napT)]);
  });
});

describe("following the springs", () => {
  it("each spring follows its target as a damped spring; the first frame is 1/60 s, later ones at most 0.05 s", () => {
    const s = Object.assign(createState(0), { pose: "sitting" as const });
    followSprings(s, 1000, { look: { time: "day", weather: "clear" }, isUpHigh: false });
    // sit: acceleration 90 × (1 − 0) over 1/60 s.
    expect([s.velSit, s.springSit]).toEqual([1.5, 1.5 / 60]);
    const before = { v: s.velSit, x: s.springSit };
    followSprings(s, 1010, { look: { time: "day", weather: "clear" }, isUpHigh: false });
    const v = before.v + ((1 - before.x) * 90 - before.v * 15) * 0.05;
    expect(s.velSit).toBeCloseTo(v, 12);
    expect(s.springSit).toBeCloseTo(before.x + v * 0.05, 12);
  });

  it("settles on the targets, and turns him by a share of the gap each frame", () => {
    const s = Object.assign(createState(0), { pose: "perched" as const, facingRight: false });
    const world = { look: { time: "day" as const, weather: "clear" as const }, isUpHigh: false };
    followSprings(s, 1000, world);
    expect(s.springFacing).toBeCloseTo(1 - 2 * (1 - 10 ** (-9 / 60)), 12);
    for (let frame = 1; frame <= 300; frame++) followSprings(s, 1000 + frame / 60, world);
    expect([s.springSit, s.springPerch, s.springFacing].map((x) => Math.round(x * 1000) / 1000)).toEqual([
      1, 1, -1,
    ]);
  });
});
