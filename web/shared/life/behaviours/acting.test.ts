import { describe, expect, it } from "vitest";
import { createState } from "../state";
import { livingCat } from "../testing";
import { updatePlay } from "./acting";

const T = 1_700_000_000;
const still = { statDrainSeconds: 1e12 };

describe("acting sounds", () => {
  // [pose, errand, the sound, how many in the first two seconds]
  const cases: [string, string, string | null, number][] = [
    ["eating", "eat", "sound:nom", 3],
    ["drinking", "drink", "sound:lap", 5],
    ["digging", "litter", "sound:dig", 5],
    ["scratching", "scratch", "sound:scratch", 4],
    ["playing", "play", "sound:bounce", 1],
    ["watching", "watchTV", null, 0],
  ];

  it.each(cases)("%s: %s", async (pose, errand, sound, count) => {
    const { life, time, heard } = await livingCat(still);
    time.advance(0.01);
    Object.assign(life.state, { pose, errand, actingUntil: T + 10, playStartedAt: T + 0.01 });
    time.advance(1.99);
    // Only the pose's own sound, and none at all for a pose that has none.
    expect(heard.filter((h) => h.startsWith("sound:"))).toEqual(Array<string | null>(count).fill(sound));
  });

  it("the ball bounces 0.75 s into the play", async () => {
    const { life, time, heard } = await livingCat(still);
    Object.assign(life.state, { pose: "playing", errand: "play", actingUntil: T + 10, playStartedAt: T });
    time.advance(0.74);
    expect(heard).toEqual([]);
    time.advance(0.04);
    expect(heard).toEqual(["sound:bounce"]);
  });

  it("none where the user cannot hear him", async () => {
    const { life, time, heard } = await livingCat(still);
    Object.assign(life.state, { pose: "eating", errand: "eat", actingUntil: T + 10, viewRoom: "kitchen" });
    time.advance(3);
    expect(heard).toEqual([]);
  });

  it("at the end of its acting time the errand is finished and the mood recomputed", async () => {
    const { life, time } = await livingCat(still);
    Object.assign(life.state, { pose: "drinking", errand: "drink", actingUntil: T + 1.5 });
    time.advance(1.2);
    life.state.hunger = 80;
    time.advance(0.2);
    expect([life.state.errand, life.mood]).toEqual(["drink", "idle"]);
    time.advance(0.2);
    expect([life.state.errand, life.mood]).toEqual([null, "hungry"]);
  });
});

describe("the ball play's phases", () => {
  it.each([
    [0.2, "crouch", 0, 0],
    [0.75, "reach", 1, 0],
    [1.05, "reach", expect.closeTo(0, 12), expect.closeTo(1 - (1 - 0.3 / 0.7) ** 2, 12)],
    [1.3, "watch", 0, expect.closeTo(1 - (1 - 0.55 / 0.7) ** 2, 12)],
    [2, "watch", 0, 1],
  ])("%d s in: %s, paw %d, ball %d", (e, phase, paw, roll) => {
    const s = Object.assign(createState(0), { playStartedAt: 100 });
    updatePlay(s, 100 + e);
    expect([s.playPhase, s.pawReach, s.ballRoll]).toEqual([phase, paw, roll]);
  });
});
