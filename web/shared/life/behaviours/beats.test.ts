import { describe, expect, it } from "vitest";
import { withoutErrands } from "../errandHooks";
import type { Life } from "../life";
import { lifeWorld, livingCat, seeded } from "../testing";
import { nextBeat, startZoomies } from "./beats";

const T = 1_700_000_000;

/** How long the current beat was set to last. */
const beatSeconds = (life: Life) => (life.beat.until ?? NaN) - life.state.beatStarted;
/** A drain so slow that the needs stand still while a test runs. */
const still = { statDrainSeconds: 1e12 };

describe("the next beat", () => {
  // [needs, share of each beat kind in a seeded run]
  const cases: [string, { happiness: number; energy: number }, Record<string, number>][] = [
    ["rested", { happiness: 70, energy: 80 }, { walk: 0.3, nap: 0.15, bat: 0.15, sit: 0.4, zoom: 0 }],
    ["tired", { happiness: 70, energy: 39 }, { walk: 0.3, nap: 0.35, bat: 0.15, sit: 0.2, zoom: 0 }],
    [
      "overjoyed",
      { happiness: 81, energy: 51 },
      { zoom: 0.12, walk: 0.88 * 0.3, nap: 0.88 * 0.15, bat: 0.88 * 0.15, sit: 0.88 * 0.4 },
    ],
    [
      "overjoyed but not rested",
      { happiness: 90, energy: 50 },
      { walk: 0.3, nap: 0.15, bat: 0.15, sit: 0.4, zoom: 0 },
    ],
  ];

  it.each(cases)("%s: the beats come in their weights", async (_, needs, shares) => {
    const { make } = await lifeWorld();
    const life = make({ random: seeded(7) });
    Object.assign(life.state, needs);
    const runs = 20000;
    const counts: Record<string, number> = { walk: 0, nap: 0, bat: 0, sit: 0, zoom: 0 };
    for (let i = 0; i < runs; i++) {
      nextBeat(life.ctx, T);
      counts[life.state.beat.kind] = (counts[life.state.beat.kind] ?? 0) + 1;
    }
    for (const [kind, share] of Object.entries(shares))
      expect((counts[kind] ?? 0) / runs).toBeCloseTo(share, 1.7);
  });

  it("with a beat length of 10 a nap lasts 14 to 24 s, a walk goes to 0.3..0.72 and zoomies run 3 to 5 laps", async () => {
    const { make } = await lifeWorld();
    const life = make({ random: seeded(11) });
    const naps: number[] = [];
    const walks: number[] = [];
    const laps = new Set<number>();
    for (let i = 0; i < 5000; i++) {
      life.state.happiness = 90;
      nextBeat(life.ctx, T);
      const beat = life.state.beat;
      if (beat.kind === "nap") naps.push((beat.until ?? NaN) - T);
      if (beat.kind === "walk") walks.push(beat.dest ?? NaN);
      if (beat.kind === "zoom") laps.add(beat.laps ?? NaN);
    }
    expect([Math.min(...naps), Math.max(...naps)].map(Math.round)).toEqual([14, 24]);
    expect(Math.min(...walks)).toBeGreaterThanOrEqual(0.3);
    expect(Math.max(...walks)).toBeLessThan(0.72);
    expect([...laps].sort()).toEqual([3, 4, 5]);
    expect(life.state.isZooming).toBe(true);
  });
});

describe("running the beats", () => {
  // [beat that ends, the draw, the kind that follows, its length]
  const endings: [string, number, string, number][] = [
    ["bat", 0, "sit", 3],
    ["bat", 1, "sit", 5],
    ["stretch", 0, "sit", 4],
    ["lick", 1, "sit", 8],
    ["trick", 0, "sit", 4],
    ["nap", 0.5, "stretch", 1.8],
  ];

  it.each(endings)("a %s beat ends, with the draw %d, in a %s of %d s", async (kind, draw, next, length) => {
    const { life, time, random } = await livingCat(still);
    life.state.beat = { kind: kind as "bat", until: T + 1 };
    time.advance(0.9);
    expect(life.state.beat.kind).toBe(kind);
    random.next(draw);
    time.advance(0.2);
    expect(life.state.beat.kind).toBe(next);
    expect(beatSeconds(life)).toBeCloseTo(length, 6);
  });

  it("a walk steps at a tenth of the room a second and ends in a sit of 5 to 9 s", async () => {
    const { life, time, random } = await livingCat(still);
    life.state.place = 0.3;
    life.state.beat = { kind: "walk", dest: 0.5 };
    time.advance(1);
    expect(life.pose).toBe("walking");
    expect(life.isStepping).toBe(true);
    expect(life.facingRight).toBe(true);
    expect(life.place).toBeCloseTo(0.4, 1);
    random.next(0.999999);
    time.advance(1.1);
    expect([life.place, life.pose, life.isStepping, life.beat.kind]).toEqual([0.5, "sitting", false, "sit"]);
    expect(beatSeconds(life)).toBeCloseTo(9, 4);
  });

  it("a nap ends in a stretch with a yawn where the user can see it", async () => {
    const { life, time, heard } = await livingCat(still);
    life.state.beat = { kind: "nap", until: T + 2 };
    time.advance(1.5);
    expect([life.pose, life.isLying, life.face]).toEqual(["napping", true, "sleeping"]);
    time.advance(0.6);
    expect([life.pose, life.beat.kind, heard]).toEqual([
      "stretching",
      "stretch",
      ["emote:yawn", "sound:yawn"],
    ]);
  });

  it("a sit that ends goes on the errand the errands choose", async () => {
    const { make, time } = await lifeWorld(still);
    const started: string[] = [];
    const life = make({
      errands: (ctx) => ({
        ...withoutErrands(ctx.state),
        chooseIdle: () => "window",
        start: (errand) => void started.push(errand),
      }),
    });
    life.state.beat = { kind: "sit", until: T + 0.5 };
    time.seconds = T + 1;
    life.motionTick();
    expect(started).toEqual(["window"]);
  });
});

describe("zoomies", () => {
  it("run end to end at 0.55, then tire him a little and please him", async () => {
    const { life, time } = await livingCat(still);
    life.state.place = 0.5;
    startZoomies(life.state, T, 3);
    const turns: number[] = [];
    let laps = 3;
    while (life.isZooming && time.seconds < T + 10) {
      time.advance(1 / 30);
      if (life.beat.kind === "zoom" && life.beat.laps !== laps) {
        turns.push(life.place);
        laps = life.beat.laps ?? 0;
      }
    }
    // 0.38 + 0.76 + 0.76 of the room at 0.55 a second.
    expect(time.seconds - T).toBeCloseTo(1.9 / 0.55, 0);
    expect([...turns, life.place]).toEqual([0.88, 0.12, 0.88]);
    expect([life.pose, life.beat.kind]).toEqual(["sitting", "sit"]);
    expect(life.energy).toBeCloseTo(77, 6);
    expect(life.happiness).toBeCloseTo(73, 6);
  });
});

describe("hunting the pointer", () => {
  async function sittingWithPointer() {
    const cat = await livingCat(still);
    cat.life.state.beat = { kind: "sit", until: T + 60 };
    cat.life.state.place = 0.3;
    cat.time.advance(12.5);
    return cat;
  }

  it("a moving pointer sets him creeping up to just short of it; he pounces once it keeps still", async () => {
    const { life, time, random } = await sittingWithPointer();
    life.cursor = 0.8;
    random.next(0);
    time.advance(1 / 30);
    expect([life.beat.kind, life.pose]).toEqual(["hunt", "hunting"]);
    time.advance(1);
    expect(life.place).toBeCloseTo(0.43, 2);
    expect([life.pose, life.isStepping]).toEqual(["hunting", true]);
    time.advance(3);
    expect([life.place, life.facingRight, life.beat.kind, life.pose]).toEqual([0.75, true, "bat", "batting"]);
    expect(beatSeconds(life)).toBeCloseTo(1.1, 6);
  });

  it("stops, sitting, when the pointer leaves the room", async () => {
    const { life, time, random } = await sittingWithPointer();
    life.cursor = 0.8;
    random.next(0);
    time.advance(1 / 30);
    life.cursor = null;
    random.next(0);
    time.advance(1 / 30);
    expect([life.beat.kind, life.pose]).toEqual(["sit", "sitting"]);
    expect(beatSeconds(life)).toBeCloseTo(3, 6);
    // The next hunt waits 12 s from this one's start.
    time.advance(11.8);
    life.state.beat = { kind: "sit", until: T + 600 };
    life.cursor = 0.2;
    random.next(0);
    time.advance(1 / 30);
    expect([life.beat.kind, random.pending]).toEqual(["sit", 1]);
  });

  const holdsHimBack: [string, (cat: Awaited<ReturnType<typeof sittingWithPointer>>) => void][] = [
    ["the pointer is within 0.08 of him", ({ life }) => (life.cursor = 0.37)],
    [
      "the pointer has been still for half a second",
      ({ life, time }) => ((life.cursor = 0.8), time.advance(0.5)),
    ],
    ["he has a toy", ({ life }) => ((life.state.toy = "feather"), (life.cursor = 0.8))],
    ["he is in another room", ({ life }) => ((life.state.viewRoom = "kitchen"), (life.cursor = 0.8))],
    ["he hunted less than 12 s ago", ({ life }) => ((life.state.lastHunt = T + 0.6), (life.cursor = 0.8))],
  ];

  it.each(holdsHimBack)("no hunt when %s", async (_, setUp) => {
    const cat = await sittingWithPointer();
    setUp(cat);
    cat.random.next(0);
    cat.time.advance(1 / 30);
    expect([cat.life.beat.kind, cat.random.pending]).toEqual(["sit", 1]);
  });
});
