import { describe, expect, it } from "vitest";
import { heartbeat, droppingsShown, clockAngles } from "../props";
import { climbFrame, descentFrame, frontPaw, isGrooming, legSwing, roomExpression } from "./catPose";

describe("climbing", () => {
  it("lands him on a tall spot's place and height after 1.4 s, on the carrier after 0.55 s", () => {
    const tv = climbFrame("tvTop", 1.4, 0.77, 640, 0);
    expect(tv.x).toBeCloseTo(0.82 * 640);
    expect(tv.raise).toBeCloseTo(49 * 1.3);
    const mid = climbFrame("tvTop", 0.7, 0.77, 640, 0);
    expect(mid.scrambling).toBe(true);
    const carrier = climbFrame("carrierTop", 0.55, 0.805, 640, 0);
    expect(carrier.x).toBeCloseTo(0.855 * 640);
    expect(carrier.raise).toBeCloseTo(24 * 1.3);
  });

  it("brings him down in half a second", () => {
    const down = { spot: "catShelf" as const, at: 100 };
    expect(descentFrame(down, 0.25, 640, 100)?.raise).toBeCloseTo(46 * 1.3);
    expect(descentFrame(down, 0.25, 640, 100.5)).toBeNull();
  });
});

describe("paws and legs", () => {
  const still = { isStepping: false, isZooming: false, pose: "sitting" as const };
  it.each([
    ["still", still, 0],
    ["walking", { ...still, isStepping: true, pose: "walking" as const }, 0.7 * Math.sin(9)],
    ["zooming", { ...still, isStepping: true, isZooming: true }, Math.sin(20)],
    ["hunting", { ...still, isStepping: true, pose: "hunting" as const }, 0.5 * Math.sin(5)],
  ])("the legs swing %s", (_name, s, expected) => {
    expect(legSwing(s, false, 1, false)).toBeCloseTo(expected);
  });

  it("the paw follows his pose", () => {
    const d = { grooming: false, swing: 0.5, pawReach: 0.5, stretch: 1 };
    expect(frontPaw("playing", 0, d)).toEqual({ angle: -35, raise: 0.5 });
    expect(frontPaw("stretching", 0, d)).toEqual({ angle: -70, raise: 0 });
    expect(frontPaw("sitting", 0, d)).toEqual({ angle: 8, raise: 0 });
    expect(frontPaw("sitting", 0, { ...d, grooming: true })).toEqual({ angle: -150, raise: 1 });
  });

  it.each([
    ["grooming", "sitting", true, (w: (k: number) => number) => ({ angle: -150 + 10 * w(12), raise: 1 })],
    [
      "scratching",
      "scratching",
      false,
      (w: (k: number) => number) => ({ angle: -125 + 15 * w(9), raise: 1 }),
    ],
    [
      "batting",
      "batting",
      false,
      (w: (k: number) => number) => ({ angle: -60 - 50 * Math.abs(w(7)), raise: 1 }),
    ],
    [
      "kneading",
      "kneading",
      false,
      (w: (k: number) => number) => ({ angle: -25 + 20 * w(6), raise: 0.4 + 0.4 * w(6) }),
    ],
    ["digging", "digging", false, (w: (k: number) => number) => ({ angle: -40 + 35 * w(16), raise: 0.6 })],
  ] as const)("the paw moves while %s", (_name, pose, grooming, expected) => {
    // Times where each wave is well away from zero, on both sides of it.
    for (const t of [0.37, 0.6, 1.9]) {
      const want = expected((k) => Math.sin(k * t));
      const paw = frontPaw(pose, t, { grooming, swing: 0.5, pawReach: 0.5, stretch: 1 });
      expect([paw.angle, paw.raise], `t = ${t}`).toEqual([
        expect.closeTo(want.angle, 9),
        expect.closeTo(want.raise, 9),
      ]);
    }
  });

  it("he grooms during the first 1.6 s of every 8 s while sitting still", () => {
    const s = { pose: "sitting" as const, springSit: 0.9, isStepping: false, lovedUntil: null };
    expect(isGrooming(s, 6.7)).toBe(true);
    expect(isGrooming(s, 8.4)).toBe(false);
    expect(isGrooming({ ...s, springSit: 0.8 }, 6.7)).toBe(false);
    expect(isGrooming({ ...s, lovedUntil: 7 }, 6.7)).toBe(false);
  });
});

describe("his face in the room", () => {
  const base = { isDead: false, asleep: false, pose: "sitting" as const, lovedUntil: null, face: null };
  it.each([
    ["dead", { ...base, isDead: true, asleep: true }, "dead"],
    ["asleep", { ...base, asleep: true }, "asleep"],
    ["drinking", { ...base, pose: "drinking" as const }, "eating"],
    ["kneading", { ...base, pose: "kneading" as const }, "happy"],
    ["hiding", { ...base, pose: "hiding" as const }, "surprised"],
    ["just petted", { ...base, lovedUntil: 11 }, "happy"],
    ["hungry", { ...base, face: "grumpy" as const }, "grumpy"],
    ["fine", base, "content"],
  ])("%s", (_name, d, expected) => {
    expect(roomExpression(d, 10)).toBe(expected);
  });
});

describe("state-driven props", () => {
  it("the heart monitor beats 1.2 times a second at full health, 2.4 at none, red below 40", () => {
    expect(heartbeat(100).rate).toBeCloseTo(1.2);
    expect(heartbeat(0).rate).toBeCloseTo(2.4);
    expect(heartbeat(40).colour).toBe("#7FE0A0");
    expect(heartbeat(39.9).colour).toBe("#F4505E");
  });

  it("the litter box shows at most four droppings", () => {
    expect([0, 1, 4, 9].map(droppingsShown)).toEqual([0, 1, 4, 4]);
  });

  it("the kitchen clock reads the local time", () => {
    expect(clockAngles(new Date(2025, 0, 1, 15, 30))).toEqual([105, 180]);
    expect(clockAngles(new Date(2025, 0, 1, 0, 0))).toEqual([0, 0]);
  });
});
