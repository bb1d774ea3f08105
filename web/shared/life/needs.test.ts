import { describe, expect, it } from "vitest";
import {
  changeStats,
  deathGraceFor,
  drainAsleep,
  drainAwake,
  expressionOf,
  faceOf,
  moodOf,
  needOf,
  unitRate,
} from "./needs";
import type { Pose } from "./state";

const u = unitRate(1800);
const levels = (
  over: Partial<Record<"hunger" | "happiness" | "energy" | "health" | "poops", number>> = {},
) => ({
  hunger: 40,
  happiness: 70,
  energy: 80,
  health: 100,
  poops: 0,
  ...over,
});

describe("drain with the default stat drain", () => {
  it("a full food bar empties in exactly statDrain seconds awake", () => {
    const s = levels({ hunger: 0 });
    drainAwake(s, unitRate(250), 250);
    expect(s.hunger).toBeCloseTo(100, 9);
  });

  // [what, start, seconds awake (or asleep when negative), field, expected]
  const cases: [
    string,
    Partial<ReturnType<typeof levels>>,
    number,
    keyof ReturnType<typeof levels>,
    number,
  ][] = [
    ["hungry 9 minutes after 40", { hunger: 40 }, 540, "hunger", 70],
    ["hunger stops at 100", { hunger: 99 }, 600, "hunger", 100],
    ["energy empties in about 43 minutes: half in 1286 s", { energy: 100 }, 50 / (0.7 * u), "energy", 50],
    ["sleep refills energy in 7.5 minutes: half in 225 s", { energy: 0 }, -225, "energy", 50],
    ["energy stops at 100 in his sleep", { energy: 95 }, -450, "energy", 100],
    [
      "starving empties health in about 54.5 minutes",
      { hunger: 100, health: 100 },
      100 / (0.55 * u),
      "health",
      0,
    ],
    ["no happiness lost at hunger 70", { hunger: 69.99 }, 0.01, "happiness", 70],
    ["hunger above 70 costs 0.35u", { hunger: 80 }, 100, "happiness", 70 - 0.35 * u * 100],
    ["hunger 90 costs health 0.55u", { hunger: 90 }, 100, "health", 100 - 0.55 * u * 100],
    ["health below 40 costs 0.2u", { health: 39 }, 100, "happiness", 70 - 0.2 * u * 100],
    ["two poops cost 0.3u", { poops: 2 }, 100, "happiness", 70 - 0.3 * u * 100],
    ["all at once", { hunger: 95, health: 30, poops: 3 }, 100, "happiness", 70 - 0.85 * u * 100],
    ["falls stop at 0", { hunger: 95, happiness: 1, poops: 4 }, 600, "happiness", 0],
  ];
  it.each(cases)("%s", (_what, start, seconds, field, expected) => {
    const s = levels(start);
    if (seconds < 0) drainAsleep(s, u, -seconds);
    else drainAwake(s, u, seconds);
    expect(s[field]).toBeCloseTo(expected, 6);
  });

  it("he does not get hungry in his sleep", () => {
    const s = levels({ hunger: 95, poops: 3, health: 10 });
    drainAsleep(s, u, 600);
    expect(s).toEqual(levels({ hunger: 95, poops: 3, health: 10, energy: 100 }));
  });

  it("each step sees the one before: hunger crossing 90 costs health in the same step", () => {
    const s = levels({ hunger: 89.99 });
    drainAwake(s, u, 1);
    expect(s.health).toBeLessThan(100);
  });
});

describe("mood, need and face", () => {
  const base = { isDead: false, isSleeping: false, pose: "sitting" as Pose, ...levels() };
  // [case, mood, need]
  const cases: [Partial<typeof base>, string, string | null][] = [
    [{}, "idle", null],
    [{ hunger: 70 }, "hungry", "hungry"],
    [{ hunger: 69.99 }, "idle", null],
    [{ happiness: 40 }, "sad", "sad"],
    [{ happiness: 40.01 }, "idle", null],
    [{ happiness: 19.99 }, "crying", "sad"],
    [{ happiness: 20 }, "sad", "sad"],
    [{ energy: 30 }, "sleepy", null],
    [{ energy: 30.01 }, "idle", null],
    [{ health: 40 }, "idle", null],
    [{ health: 39.99 }, "sick", "sick"],
    [{ poops: 2 }, "idle", "dirty"],
    [{ poops: 2, happiness: 30 }, "sad", "dirty"],
    [{ hunger: 80, poops: 3 }, "hungry", "hungry"],
    [{ health: 10, hunger: 90 }, "sick", "sick"],
    [{ isSleeping: true, hunger: 90 }, "sleeping", "hungry"],
    [{ pose: "eating", isSleeping: true }, "eating", null],
    [{ isDead: true, pose: "eating" }, "dead", "dead"],
  ];
  it.each(cases)("%j is %s with need %s", (over, mood, need) => {
    const s = { ...base, ...over };
    expect(moodOf(s)).toBe(mood);
    expect(needOf(s)).toBe(need);
  });

  // [case, face]
  const faces: [Partial<typeof base>, string | null][] = [
    [{ isDead: true }, "dead"],
    [{ isSleeping: true, hunger: 90 }, "sleeping"],
    [{ pose: "napping" }, "sleeping"],
    [{ pose: "resting", hunger: 90 }, "sick"],
    [{ pose: "eating", hunger: 90 }, null],
    [{ pose: "bellyUp", happiness: 10 }, null],
    [{ hunger: 75 }, "grumpy"],
    [{ poops: 2 }, "grumpy"],
    [{ happiness: 30 }, "sad"],
    [{ health: 30 }, "sick"],
    [{ pose: "walking" }, null],
  ];
  it.each(faces)("%j shows the face %s", (over, face) => {
    const s = { ...base, ...over };
    expect(faceOf(s, needOf(s))).toBe(face);
  });

  it("faces map to the painter's expressions", () => {
    expect([null, "sleeping", "grumpy", "dead"].map((f) => expressionOf(f as never))).toEqual([
      "content",
      "asleep",
      "grumpy",
      "dead",
    ]);
  });
});

it("the death grace is a tenth of the stat drain, at least 20 s", () => {
  expect([deathGraceFor(1800), deathGraceFor(100), deathGraceFor(200)]).toEqual([180, 20, 20]);
});

it("event changes stay within 0..100", () => {
  const s = levels({ hunger: 20, happiness: 98 });
  changeStats(s, { hunger: -35, happiness: 5, health: 40 });
  expect(s).toEqual(levels({ hunger: 0, happiness: 100, health: 100 }));
});
