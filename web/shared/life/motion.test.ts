import { describe, expect, it } from "vitest";
import { withoutErrands } from "./errandHooks";
import { addReactions } from "./reactions";
import { lifeWorld } from "./testing";

const T = 1_700_000_000;

/** A cat whose motion tick is driven by hand, with every errand hook it calls written down. */
async function steppedCat(state: Record<string, unknown>) {
  const world = await lifeWorld({ statDrainSeconds: 1e12 });
  const calls: string[] = [];
  const life = world.make({
    errands: (ctx) => {
      const plain = withoutErrands(ctx.state);
      return {
        ...plain,
        upkeep: () => void calls.push("upkeep"),
        enterViewedRoom: (now) => (calls.push("enter"), plain.enterViewedRoom(now)),
        walk: () => void calls.push("walk"),
        finish: () => void calls.push("finish"),
        start: (errand) => void calls.push(`start ${errand}`),
      };
    },
  });
  Object.assign(life.state, { place: 0.3, beat: { kind: "walk", dest: 0.9 } }, state);
  const tick = (seconds = 1 / 30) => {
    world.time.seconds += seconds;
    life.motionTick();
  };
  return { ...world, life, calls, tick };
}

describe("the motion tick", () => {
  it("a stalled page moves him by at most 0.05 s of walking", async () => {
    const { life, tick } = await steppedCat({});
    tick(10);
    expect(life.place).toBeCloseTo(0.3 + 0.1 * 0.05, 12);
  });

  // [what holds, the hooks called, whether his walk went on]
  const cases: [string, Record<string, unknown>, string[], boolean][] = [
    ["awake and idle", {}, ["upkeep"], true],
    ["dead", { isDead: true, pose: "dead" }, ["upkeep"], false],
    ["out on the desktop", { isOut: true }, ["upkeep"], false],
    ["due in the viewed room", { arrivalDue: T, viewRoom: "kitchen" }, ["upkeep", "enter"], false],
    ["arriving later", { arrivalDue: T + 5, viewRoom: "kitchen" }, ["upkeep"], true],
    ["asleep", { isSleeping: true }, ["upkeep"], false],
    ["walking an errand", { errand: "eat" }, ["upkeep", "walk"], false],
    ["acting an errand", { errand: "eat", actingUntil: T + 5 }, ["upkeep"], false],
    ["at the end of an errand", { errand: "eat", actingUntil: T }, ["upkeep", "finish"], false],
    ["due at the litter box while walking", { poopDue: T }, ["upkeep"], true],
    [
      "due at the litter box while sitting",
      { poopDue: T, beat: { kind: "sit", until: T + 9 } },
      ["upkeep", "start litter"],
      false,
    ],
  ];

  it.each(cases)("%s", async (_, state, calls, moved) => {
    const cat = await steppedCat(state);
    cat.tick();
    expect(cat.calls).toEqual(calls);
    expect(cat.life.place !== 0.3).toBe(moved);
  });

  it("clears a due litter visit as it sends him", async () => {
    const { life, tick } = await steppedCat({ poopDue: T, beat: { kind: "sit", until: T + 9 } });
    tick();
    expect(life.state.poopDue).toBeNull();
  });

  it("even for a dead cat, reactions run out", async () => {
    const { life, tick } = await steppedCat({ isDead: true, pose: "dead" });
    addReactions(life.state, () => 0.5, "heart", 1, T);
    tick(1.5);
    expect(life.reactions).toEqual([]);
  });
});
