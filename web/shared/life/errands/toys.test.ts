import { describe, expect, it } from "vitest";
import { shopItems } from "../../wallet/shop";
import { houseCat, lifeWorld, petKey } from "../testing";
import { boxTimeline } from "./toys";

const T = 1_700_000_000;

describe("toys", () => {
  it.each([
    ["an item that is no toy", "rug", {}],
    ["an item the shop does not have", "ball", {}],
    ["a dead cat", "yarn", { isDead: true, pose: "dead" }],
    ["a cat out on the desktop", "yarn", { isOut: true }],
    ["a cat in another room", "yarn", { room: "kitchen" }],
    ["the night's sleep", "yarn", { isSleeping: true, pose: "sleeping", nightSleepUntil: T + 3000 }],
  ] as const)("%s: refused, and nothing changes", async (_, toy, state) => {
    const { life, heard } = await houseCat({ happiness: 50, ...state });
    expect(life.playWith(toy)).toBe(false);
    expect([life.toy, life.happiness, heard]).toEqual([null, 50, []]);
  });

  it.each([
    ["yarn", { kind: "bat", until: T + 6 }, "batting"],
    ["feather", { kind: "bat", until: T + 6 }, "batting"],
    ["box", { kind: "sit", until: T + 45 }, "sitting"],
    ["laser", { kind: "zoom", laps: 6 }, "sitting"],
  ] as const)("the %s starts its own kind of play", async (toy, beat, pose) => {
    const { life, heard, store } = await houseCat({ happiness: 50, energy: 50 });
    expect(life.playWith(toy)).toBe(true);
    expect([life.toy, life.state.toyUntil, life.beat, life.pose, life.isZooming]).toEqual([
      toy,
      T + (toy === "box" ? 45 : toy === "laser" ? 7 : 6),
      beat,
      pose,
      toy === "laser",
    ]);
    expect([life.happiness, life.energy]).toEqual([62, 46]);
    expect(heard).toEqual(["sound:trill"]);
    expect(store.get(petKey, null)).toMatchObject({ happiness: 62, savedAt: T });
  });

  it("a toy wakes him silently and ends whatever he was doing or about to do", async () => {
    const { life } = await houseCat({
      isSleeping: true,
      pose: "sleeping",
      errand: "window",
      actingUntil: T + 5,
      queuedErrand: "eat",
      isZooming: true,
    });
    expect(life.playWith("yarn")).toBe(true);
    expect([
      life.isSleeping,
      life.lastWake,
      life.currentErrand,
      life.queuedErrand,
      life.state.actingUntil,
    ]).toEqual([false, null, null, null, null]);
  });

  it("the yarn is put away when its time is up; the laser when the running stops", async () => {
    const { life, time, until } = await houseCat({ happiness: 50, energy: 50, place: 0.88 });
    life.playWith("yarn");
    time.advance(5.9);
    expect(life.toy).toBe("yarn");
    time.advance(0.2);
    expect(life.toy).toBeNull();
    life.playWith("laser");
    // Six laps across the room outlast the laser's 7 s.
    time.advance(7.5);
    expect([life.isZooming, life.toy]).toEqual([true, "laser"]);
    until(() => !life.isZooming);
    time.advance(1 / 30);
    expect(life.toy).toBeNull();
  });

  it("the box: he sniffs, hops in, naps inside and hops out over 45 s, then puts it away", async () => {
    const { life, time } = await houseCat();
    life.playWith("box");
    const phaseAt = (s: number) => {
      time.advance(T + s - time.seconds);
      return [life.toySince, life.toySince === null ? null : boxTimeline(life.toySince).phase];
    };
    expect(phaseAt(1)).toEqual([1, "sniff"]);
    expect(phaseAt(2)).toEqual([2, "hopIn"]);
    expect(phaseAt(20)).toEqual([20, "inside"]);
    expect(boxTimeline(20).napping).toBe(true);
    expect(phaseAt(44.5)).toEqual([44.5, "hopOut"]);
    expect(phaseAt(45.1)).toEqual([null, null]);
    expect(life.toy).toBeNull();
  });
});

describe("the box's timeline", () => {
  const round = (n: number) => Number(n.toFixed(6));
  it.each([
    [0, "sniff", 0, false, 0, 0, 0],
    [1.75, "hopIn", 0.5, false, 0.5, 1, 0],
    [2.0, "hopIn", 6 / 7, false, 6 / 7, Math.sin((6 / 7) * Math.PI), 5 * (12 / 7 - 1)],
    [2.1, "inside", 0, false, 1, 0, 5],
    [6.85, "inside", 0, false, 1, 0, 5 + 12 * 0.5], // half way up the first bump
    [8.1, "inside", 0, false, 1, 0, 17],
    [13.1, "inside", 0, false, 1, 0, 5], // a nap begins just after
    [13.2, "inside", 0, true, 1, 0, 5 + 12 * 0.3],
    [28.0, "inside", 0, true, 1, 0, 5 + 12 * 0.3],
    [28.1, "inside", 0, false, 1, 0, 5],
    [35, "inside", 0, false, 1, 0, 17],
    [44.3, "inside", 0, false, 1, 0, 5],
    [44.65, "hopOut", 0.5, false, 0.5, 1, 0],
    [45, "hopOut", 1, false, 0, 0, 0],
  ] as const)("at %d s: %s", (since, phase, progress, napping, inside, hop, depth) => {
    const m = boxTimeline(since);
    expect([m.phase, round(m.progress), m.napping, round(m.inside), round(m.hop), round(m.depth)]).toEqual([
      phase,
      round(progress),
      napping,
      round(inside),
      round(hop),
      round(depth),
    ]);
  });
});

describe("the shop's own catalogue", () => {
  it("serves every food, plays with every toy, and takes home items for neither", async () => {
    const served: string[] = [];
    const played: string[] = [];
    for (const item of shopItems) {
      // A new store each: a served meal is saved with him.
      const cat = await lifeWorld({ statDrainSeconds: 1e12 });
      const shopLife = cat.make({ shopItems });
      shopLife.serve(item.id);
      if (shopLife.meal === item.id) served.push(item.id);
      if (shopLife.playWith(item.id)) played.push(item.id);
    }
    expect(served).toEqual(["treats", "tuna", "salmon"]);
    expect(played).toEqual(["yarn", "box", "feather", "laser"]);
  });
});
