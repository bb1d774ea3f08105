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

describe("posture targets as the waves move", () => {
  // Each row's targets written out from the posture table, with w(k) = sin(k t); at these
  // times every wave term is away from zero, so a wrong rate, size or sign shows.
  type Wave = (k: number) => number;
  const far = 1e6;
  const rows: [string, Partial<LifeState>, (w: Wave) => Partial<PostureTargets>, WeatherKind?, boolean?][] = [
    ["fussing", { fussUntil: far }, (w) => ({ y: -2, tilt: 14 * w(22), squash: 0.88, tail: 20 * w(16) })],
    ["belly up", { pose: "bellyUp" }, (w) => ({ y: 1 + 0.8 * w(4), tilt: 9 * w(2.6), tail: 12 * w(3.4) })],
    [
      "loved, sitting",
      { lovedUntil: far, pose: "sitting" },
      (w) => ({ sit: 1, y: -1.5 * Math.abs(w(9)), tilt: -8, squash: 1.04, tail: 26 + 12 * w(7) }),
    ],
    [
      "napping",
      { pose: "napping" },
      (w) => ({ y: 6 + 1.2 * w(1.4), squash: 1 + 0.03 * w(1.4), tail: 8 + 4 * w(0.8) }),
    ],
    [
      "in the night's sleep",
      { isSleeping: true, room: "living", nightSleepUntil: far },
      (w) => ({ y: 6 + 1.5 * w(0.8), squash: 1 + 0.04 * w(0.8), tail: 8 }),
    ],
    [
      "zoomies",
      { isZooming: true, pose: "walking" },
      (w) => ({ y: -4 * Math.abs(w(18)), squash: 0.9 + 0.06 * w(18), tilt: 4, tail: -20 + 10 * w(18) }),
    ],
    [
      "eating",
      { pose: "eating" },
      (w) => ({ y: 1, squash: 0.97 + 0.025 * Math.abs(w(12)), tail: 10 + 6 * w(2), dip: 1 }),
    ],
    [
      "drinking",
      { pose: "drinking" },
      (w) => ({ y: 1, squash: 0.97 + 0.025 * Math.abs(w(18)), tail: 10 + 6 * w(2), dip: 1 }),
    ],
    [
      "sniffing",
      { pose: "sniffing" },
      (w) => ({ y: -1, tilt: -14 + 2 * w(20), squash: 1.05, tail: 18 + 6 * w(3) }),
    ],
    ["licking", { pose: "licking" }, (w) => ({ sit: 1, y: 1, tilt: -6 + 4 * w(8), tail: 10 * w(1.2) })],
    [
      "kneading",
      { pose: "kneading" },
      (w) => ({ y: 0.8 * w(6), squash: 0.96 + 0.03 * w(12), tail: 24 + 6 * w(1.5), tilt: -4 }),
    ],
    ["hiding", { pose: "hiding" }, (w) => ({ y: 4, squash: 0.82, tilt: 3 + 1.4 * w(34), tail: -16 })],
    ["hunting", { pose: "hunting" }, (w) => ({ y: 3.5, squash: 0.84, tilt: 2, tail: -6 + 6 * w(10) })],
    [
      "playing, crouching",
      { pose: "playing", playPhase: "crouch" },
      (w) => ({ y: 3, squash: 0.86, tilt: 6, tail: 8 + 4 * w(12) }),
    ],
    [
      "playing, watching",
      { pose: "playing", playPhase: "watch" },
      (w) => ({ sit: 1, y: 1, squash: 1 + 0.025 * w(1.6), tail: 10 * w(0.9) }),
    ],
    ["up high", { pose: "lookout" }, (w) => ({ sit: 1, y: 1, tail: 10 * w(0.6) + 8 }), "clear", true],
    ["climbing", { pose: "lookout" }, (w) => ({ tail: 18 * w(9) })],
    [
      "batting",
      { pose: "batting" },
      (w) => ({ y: 2, squash: 0.9 + 0.03 * w(16), tilt: -4, tail: 24 * w(7) }),
    ],
    ["scratching", { pose: "scratching" }, (w) => ({ squash: 1.04, tilt: -6, tail: 12 * w(4) })],
    [
      "watching",
      { pose: "watching" },
      (w) => ({ sit: 1, y: 1, tilt: 4 * w(0.9), squash: 1 + 0.02 * w(1.4), tail: 8 * w(0.6) }),
    ],
    [
      "at the window in the storm",
      { pose: "perched" },
      (w) => ({ sit: 1, tilt: 2 + 7 * w(2.4), squash: 1 + 0.02 * w(1.3), tail: 14 * w(0.5), perch: 1 }),
      "storm",
    ],
    [
      "at the window",
      { pose: "perched" },
      (w) => ({ sit: 1, tilt: -6 + 6 * w(0.7), squash: 1 + 0.02 * w(1.3), tail: 14 * w(0.5), perch: 1 }),
    ],
    [
      "sitting",
      { pose: "sitting" },
      (w) => ({ sit: 1, y: 1, squash: 1 + 0.025 * w(1.6), tail: 10 * w(0.7) + 3 * w(2.3) }),
    ],
    [
      "walking",
      { pose: "walking", isStepping: true },
      (w) => ({ y: -3 * Math.abs(w(9)), squash: 1 + 0.03 * w(9), tail: -16 * w(9) }),
    ],
  ];
  const times = [0.37, 0.6, 1.9, 5.3];

  it.each(rows)("%s", (_, state, expected, weather = "clear", isUpHigh = false) => {
    for (const t of times) {
      const wave = (k: number) => Math.sin(k * t);
      const want = Object.entries({ ...rest, ...expected(wave) }).map(([k, v]) => [k, expect.closeTo(v, 9)]);
      const got = postureTargets(Object.assign(createState(-10), state), t, {
        look: { time: "day", weather },
        isUpHigh,
      });
      expect(got, `t = ${t}`).toEqual(Object.fromEntries(want));
    }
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
