import { describe, expect, it } from "vitest";
import { nightKey } from "./behaviours/sleep";
import { bedSpot } from "./state";
import { lifeWorld, petKey } from "./testing";

const T = 1_700_000_000;
const day = 86400;
const record = (over: Record<string, unknown> = {}) => ({
  hunger: 40,
  happiness: 70,
  energy: 80,
  health: 100,
  isSleeping: false,
  isDead: false,
  poops: 0,
  birth: T - 3 * day,
  poopDue: null,
  ballPlace: 0.58,
  savedAt: T,
  nightSleepUntil: null,
  sleptNight: null,
  ...over,
});

async function loaded(rec: unknown, prefs: Record<string, unknown> = {}) {
  const world = await lifeWorld({ [petKey]: rec, ...prefs }, T);
  return world.make();
}

describe("the catch-up over the time away", () => {
  // A slow drain so that nothing saturates: 7 days awake take hunger from 0 to 50.
  const slow = { statDrainSeconds: 14 * day };
  const cases: [string, number, number][] = [
    ["six days", 6 * day, (100 * 6) / 14],
    ["exactly seven days", 7 * day, 50],
    ["ten days count as seven", 10 * day, 50],
    ["a clock turned back makes up nothing", -3600, 0],
  ];
  it.each(cases)("%s", async (_what, away, hunger) => {
    const life = await loaded(record({ hunger: 0, energy: 100, savedAt: T - away }), slow);
    expect(life.hunger).toBeCloseTo(hunger, 6);
    expect(life.energy).toBeCloseTo(100 - 0.7 * hunger, 6);
  });

  it("leaves him weak but alive: health never below 5", async () => {
    const life = await loaded(record({ hunger: 100, health: 30, happiness: 50, savedAt: T - day }));
    expect(life.health).toBe(5);
    expect(life.happiness).toBe(0);
    expect(life.isDead).toBe(false);
    expect(life.need).toBe("sick");
  });

  it("a cat saved dead stays dead and nothing is made up", async () => {
    const life = await loaded(
      record({ isDead: true, isSleeping: true, hunger: 10, health: 0, savedAt: T - 10 * day }),
    );
    expect([life.isDead, life.isSleeping, life.hunger, life.health]).toEqual([true, false, 10, 0]);
    expect([life.pose, life.mood, life.need, life.face]).toEqual(["dead", "dead", "dead", "dead"]);
  });

  it("he falls asleep when tired and wakes rested", async () => {
    // Awake, energy 21 falls below 20 within the first minute; asleep, it reaches 90 after six more.
    const tired = await loaded(record({ energy: 21, savedAt: T - 120 }));
    expect(tired.isSleeping).toBe(true);
    expect(tired.pose).toBe("sleeping");
    expect([tired.state.place, tired.state.facingRight, tired.state.springBed]).toEqual([bedSpot, false, 1]);
    expect(tired.hunger).toBeCloseTo(40 + (100 / 1800) * 60, 6);

    const rested = await loaded(record({ energy: 21, savedAt: T - 480 }));
    expect(rested.isSleeping).toBe(false);
    expect(rested.energy).toBeGreaterThanOrEqual(90 - 0.7 * (100 / 1800) * 60);
  });

  it("the night's sleep goes on while its end is still ahead", async () => {
    const night = record({
      isSleeping: true,
      energy: 95,
      savedAt: T - 60,
      nightSleepUntil: T + 600,
      sleptNight: T - 43200,
    });
    const life = await loaded(night);
    expect([life.isSleeping, life.state.nightSleepUntil, life.state.sleptNight]).toEqual([
      true,
      T + 600,
      T - 43200,
    ]);

    const over = await loaded({ ...night, nightSleepUntil: T - 1 });
    expect([over.isSleeping, over.state.nightSleepUntil]).toEqual([false, null]);
  });

  const visits: [string, number, number | null, number, number | null][] = [
    ["a visit that fell due while away leaves a dropping", 1, T - 10, 2, null],
    ["the fifth is never recorded", 4, T - 10, 4, null],
    ["a visit still ahead stays due", 1, T + 10, 1, T + 10],
  ];
  it.each(visits)("%s", async (_what, poops, poopDue, after, due) => {
    const life = await loaded(record({ poops, poopDue }));
    expect([life.poops, life.state.poopDue]).toEqual([after, due]);
  });
});

describe("a record saved with the clock ahead", () => {
  // Saved a day ahead, asleep for the night, a litter visit due; the clock is now right.
  const ahead = T + day;
  const saved = record({
    savedAt: ahead,
    birth: ahead - 600,
    isSleeping: true,
    nightSleepUntil: ahead + 3000,
    sleptNight: nightKey(ahead),
    poopDue: ahead + 200,
  });

  it("brings its times back within their reach from now", async () => {
    const life = await loaded(saved);
    const s = life.state;
    // The longest night's sleep, a litter visit as after a meal now, a cat born no later than now.
    expect([s.nightSleepUntil, s.poopDue, s.birth, s.sleptNight]).toEqual([
      T + 70 * 60,
      T + 216,
      T,
      nightKey(T),
    ]);
    expect([life.isSleeping, life.isNightSleeping]).toEqual([true, true]);
  });

  it("awake, he keeps no night ahead of him, and the litter box comes round again", async () => {
    const life = await loaded({ ...saved, isSleeping: false, nightSleepUntil: null });
    expect([life.isSleeping, life.state.sleptNight, life.state.poopDue]).toEqual([false, null, T + 216]);
  });

  it("a minute ahead, times already within reach stay as they are", async () => {
    const life = await loaded(
      record({
        savedAt: T + 60,
        isSleeping: true,
        nightSleepUntil: T + 600,
        sleptNight: nightKey(T),
        poopDue: T + 100,
        birth: T - day,
      }),
    );
    const s = life.state;
    expect([s.nightSleepUntil, s.sleptNight, s.poopDue, s.birth]).toEqual([
      T + 600,
      nightKey(T),
      T + 100,
      T - day,
    ]);
  });
});

describe("reading the pet record", () => {
  it("a damaged current record does not bring back the earlier version's cat", async () => {
    const world = await lifeWorld({ "zibbo.pet.v1": record({ hunger: 12 }), [petKey]: { hunger: "12" } }, T);
    const life = world.make();
    expect([life.hunger, life.birth]).toEqual([40, T]);
  });

  it("falls back to the earlier version's record, and prefers the current one", async () => {
    const legacy = await lifeWorld({ "zibbo.pet.v1": record({ hunger: 12 }) }, T);
    expect(legacy.make().hunger).toBe(12);
    const both = await lifeWorld(
      { "zibbo.pet.v1": record({ hunger: 12 }), [petKey]: record({ hunger: 34 }) },
      T,
    );
    expect(both.make().hunger).toBe(34);
  });

  it.each([[null], ["cat"], [[1, 2]], [{ ...record(), hunger: "40" }], [{ happiness: 10 }]])(
    "%j holds no cat: a new one is born now",
    async (stored) => {
      const life = await loaded(stored);
      expect([life.birth, life.hunger, life.happiness, life.stage, life.face]).toEqual([
        T,
        40,
        70,
        "kitten",
        null,
      ]);
    },
  );

  it("a bad field acts as absent, and the record saved back holds no null where a number belongs", async () => {
    const world = await lifeWorld({}, T);
    // Values that JSON cannot carry go straight into the cache, as a corrupt file could yield 1e999.
    world.store.set(petKey, {
      hunger: 250,
      happiness: "lots",
      energy: -20,
      health: Infinity,
      isSleeping: "yes",
      isDead: 1,
      poops: 9.7,
      birth: "yesterday",
      poopDue: "soon",
      ballPlace: NaN,
      savedAt: { when: "earlier" },
      nightSleepUntil: true,
      sleptNight: [],
      meal: 3,
    } as never);
    const life = world.make();
    life.save();
    expect(world.store.get(petKey, null)).toEqual({
      hunger: 100,
      happiness: 70,
      energy: 0,
      health: 100,
      isSleeping: false,
      isDead: false,
      poops: 4,
      birth: T,
      poopDue: null,
      ballPlace: 0.58,
      savedAt: T,
      nightSleepUntil: null,
      sleptNight: null,
      meal: null,
    });
  });

  it("a saved record reads back the same cat", async () => {
    const world = await lifeWorld(
      { [petKey]: record({ hunger: 55.5, poops: 2, ballPlace: 0.62, sleptNight: T - 9000 }) },
      T,
    );
    const first = world.make();
    first.save();
    const again = world.make();
    expect(again.state).toEqual(first.state);
  });
});
