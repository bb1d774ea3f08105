import { describe, expect, it } from "vitest";
import type { MediaKind } from "../../media";
import type { WeatherKind } from "../../sky";
import type { Life } from "../life";
import { houseCat } from "../testing";
import type { Errand, LifeState, Pose, Room } from "../state";

type Facing = "left" | "right" | "random" | "unchanged";
type Stats = Partial<Record<"hunger" | "happiness" | "energy" | "health", number>>;

interface Row {
  errand: Errand;
  room: Room;
  /** Where he stands to do it. */
  goal: number;
  /** The acting time at the lowest and the highest draw. */
  acting: [number, number];
  facing: Facing;
  pose: Pose;
  /** Stat changes when it ends. */
  stats: Stats;
  /** His pose just after it ended. */
  after: Pose;
  setup?: Partial<LifeState>;
}

const row = (
  errand: Errand,
  room: Room,
  goal: number,
  acting: [number, number],
  facing: Facing,
  pose: Pose,
  stats: Stats,
  after: Pose = "sitting",
  setup: Partial<LifeState> = {},
): Row => ({ errand, room, goal, acting, facing, pose, stats, after, setup });

// With the default beat length of 10 s; the weather is clear in the day.
const table: Row[] = [
  row("sleep", "bedroom", 0.135, [2.2, 2.2], "left", "kneading", {}, "sleeping"),
  row("eat", "kitchen", 0.5, [2, 2], "right", "eating", { hunger: -35, happiness: 5 }, "licking"),
  row("drink", "kitchen", 0.43, [3, 4.5], "right", "drinking", { happiness: 2, health: 2 }, "licking"),
  row("sniff", "kitchen", 0.59, [3, 4.5], "right", "sniffing", { happiness: 2 }),
  row("rest", "care", 0.415625, [12, 18], "left", "resting", {}, "stretching"),
  row("litter", "care", 0.765, [2.6, 2.6], "unchanged", "digging", {}),
  row("play", "living", 0.54, [2.3, 2.3], "right", "playing", { happiness: 15, energy: -8 }),
  row("play", "living", 0.66, [2.3, 2.3], "left", "playing", { happiness: 15, energy: -8 }, "sitting", {
    ballPlace: 0.62,
  }),
  row("scratch", "bedroom", 0.6, [2, 2], "right", "scratching", { happiness: 8, energy: -4 }),
  row("medicine", "care", 0.66, [2, 2], "unchanged", "healing", { health: 40 }),
  row("watchTV", "living", 0.79, [9, 13], "right", "watching", { happiness: 10, energy: -2 }),
  row("window", "bedroom", 0.77, [10, 16], "unchanged", "perched", { happiness: 6 }),
  row("stroll", "garden", 0.4, [40, 80], "random", "resting", {}),
  row("sulk", "kitchen", 0.5, [10, 16], "random", "sitting", {}, "sitting", { sulkRoom: "kitchen" }),
  row("shelter", "garden", 0.8, [9, 15], "left", "sitting", {}),
  row("tvTop", "living", 0.77, [1.4 + 9, 1.4 + 16], "right", "lookout", { happiness: 4 }),
  row("fridgeTop", "kitchen", 54 / 640 + 0.06, [1.4 + 9, 1.4 + 16], "left", "lookout", { happiness: 4 }),
  row("catShelf", "bedroom", 0.25, [1.4 + 9, 1.4 + 16], "right", "lookout", { happiness: 4 }),
  row("carrierTop", "care", 0.805, [0.55 + 9, 0.55 + 16], "right", "lookout", { happiness: 4 }),
  row("hide", "living", -0.03, [9, 14], "right", "hiding", {}, "sitting", { place: 0.3 }),
  row("snowPlay", "garden", 0.45, [7, 11], "random", "batting", { happiness: 6, energy: -3 }),
];

const levels = { hunger: 60, happiness: 50, energy: 50, health: 50 };
const draws: [string, number][] = [
  ["lowest", 0],
  ["highest", 1 - 1e-12],
];

/** He is sent on the row's errand from the right of the room and walks until he is there. */
async function arrived(r: Row, draw: number) {
  const cat = await houseCat({ room: r.room, viewRoom: r.room, place: 0.95, ...levels, ...r.setup });
  const { life, random } = cat;
  const from = life.place;
  random.next(draw, 0.2); // the acting time; then a random facing turns right
  life.ctx.errands.start(r.errand, cat.time.seconds);
  cat.until(() => life.state.actingUntil !== null);
  return { ...cat, walkedRight: r.goal > from, arrivedAt: life.state.lastMotion };
}

const stat = (state: LifeState) => ({
  hunger: state.hunger,
  happiness: state.happiness,
  energy: state.energy,
  health: state.health,
});

describe("the errand table", () => {
  describe.each(table)("$errand in the $room", (r) => {
    it.each(draws)("walks to its place and acts there in its pose (%s draw)", async (_, draw) => {
      const { life, walkedRight, arrivedAt } = await arrived(r, draw);
      expect([life.room, life.pose, life.currentErrand]).toEqual([r.room, r.pose, r.errand]);
      expect(life.place).toBeCloseTo(r.goal, 9);
      const [low, high] = r.acting;
      expect((life.state.actingUntil ?? 0) - arrivedAt).toBeCloseTo(draw === 0 ? low : high, 6);
      const facing = { left: false, right: true, random: true, unchanged: walkedRight }[r.facing];
      expect(life.facingRight).toBe(facing);
    });

    it("ends in its outcome", async () => {
      const { life, until, time } = await arrived(r, 0.5);
      const before = stat(life.state);
      until(() => life.currentErrand === null);
      const expected = { ...before };
      for (const [key, delta] of Object.entries(r.stats)) expected[key as keyof Stats] += delta;
      const after = stat(life.state);
      for (const key of Object.keys(expected) as (keyof Stats)[])
        expect(after[key]).toBeCloseTo(expected[key], 6);
      expect([life.pose, life.state.actingUntil]).toEqual([r.after, null]);
      if (r.after === "sitting") expect(life.beat).toEqual({ kind: "sit", until: time.seconds + 2.4 });
    });
  });

  it("lying by the fire is a nap, not an errand", async () => {
    const cat = await houseCat({ room: "living", viewRoom: "living", place: 0.95 });
    const { life, random } = cat;
    random.next(0);
    life.request("lounge");
    cat.until(() => life.currentErrand === null);
    expect([life.place, life.pose, life.state.actingUntil]).toEqual([0.27, "napping", null]);
    expect(life.beat).toEqual({ kind: "nap", until: life.state.lastMotion + 8 });
  });
});

describe("what the weather and the screen change", () => {
  // [errand, room, weather, media, acting at the lowest and highest draw, pose]
  const cases: [Errand, Room, WeatherKind, MediaKind, [number, number], Pose][] = [
    ["watchTV", "living", "clear", "video", [25, 45], "watching"],
    ["stroll", "garden", "cloudy", "nothing", [40, 80], "sitting"],
    ["shelter", "garden", "rain", "nothing", [40, 40], "sitting"],
    ["shelter", "garden", "snow", "nothing", [40, 40], "sitting"],
  ];
  it.each(cases)(
    "%s in the %s in %s weather with %s playing",
    async (errand, room, weather, media, [low, high], pose) => {
      const ends: [number, number][] = [
        [0, low],
        [1 - 1e-12, high],
      ];
      for (const [draw, acting] of ends) {
        const cat = await houseCat({ room, viewRoom: room });
        Object.assign(cat.world, { weather, media });
        cat.random.next(draw, 0.2);
        cat.life.ctx.errands.start(errand, cat.time.seconds);
        cat.until(() => cat.life.state.actingUntil !== null);
        expect((cat.life.state.actingUntil ?? 0) - cat.life.state.lastMotion).toBeCloseTo(acting, 6);
        expect(cat.life.pose).toBe(pose);
      }
    },
  );
});

describe("sheltering in the garden house", () => {
  async function sheltered(weather: WeatherKind) {
    const cat = await houseCat({ room: "garden", viewRoom: "garden" });
    cat.world.weather = weather;
    cat.life.request("shelter");
    cat.until(() => cat.life.inHouse);
    return cat;
  }

  it("he stays in while it rains, 40 s at a time, and comes out when it has stopped", async () => {
    const { life, until, world, time } = await sheltered("rain");
    const first = life.state.actingUntil ?? 0;
    until(() => (life.state.actingUntil ?? 0) > first);
    expect([life.currentErrand, life.inHouse, life.state.actingUntil]).toEqual([
      "shelter",
      true,
      time.seconds + 40,
    ]);
    world.weather = "clear";
    until(() => life.currentErrand === null, 41);
    expect([life.inHouse, life.pose]).toEqual([false, "sitting"]);
  });

  it.each([
    [0.39, false],
    [0.4, true],
  ])("in snow, a draw of %d: he stays in (%s)", async (draw, stays) => {
    const { life, until, random } = await sheltered("snow");
    random.next(draw);
    const first = life.state.actingUntil ?? 0;
    until(() => life.state.lastMotion >= first);
    expect([life.currentErrand !== null, life.inHouse]).toEqual([stays, stays]);
  });

  it.each([
    ["goes out on the desktop", (life: Life) => life.goOut()],
    ["plays with a toy", (life: Life) => void life.playWith("yarn")],
    ["is asked for something else", (life: Life) => life.request("eat")],
    ["follows the user to another room", (life: Life) => life.lookAt("kitchen")],
  ])("he leaves the house when he %s", async (_, act) => {
    const { life, time } = await sheltered("rain");
    act(life);
    time.advance(3.1);
    expect(life.inHouse).toBe(false);
  });
});

describe("high spots", () => {
  it("he climbs, lands with a thud, is up high, and comes down with another", async () => {
    const { life, until, heard, time } = await houseCat({ room: "living", viewRoom: "living", place: 0.3 });
    life.ctx.errands.start("tvTop", time.seconds);
    until(() => life.pose === "lookout");
    const climbed = life.state.lastMotion;
    expect([life.highSpot, life.isUpHigh, life.statusLabel]).toEqual(["tvTop", false, "on the TV"]);
    until(() => heard.includes("sound:thud"));
    expect(life.state.lastMotion).toBeCloseTo(climbed + 1.4, 1);
    expect(life.isUpHigh).toBe(true);
    until(() => life.currentErrand === null);
    const down = life.state.lastMotion;
    time.advance(1 / 30);
    expect(life.cameDown?.spot).toBe("tvTop");
    expect(life.cameDown?.at).toBeCloseTo(down + 1 / 30, 6);
    expect([life.highSpot, life.isUpHigh]).toEqual([null, false]);
    time.advance(0.4);
    expect(heard).toEqual(["sound:thud"]);
    time.advance(0.1);
    expect(heard).toEqual(["sound:thud", "sound:thud"]);
  });

  it("any request brings him down at once", async () => {
    const { life, until, time } = await houseCat({ room: "living", viewRoom: "living" });
    life.ctx.errands.start("tvTop", time.seconds);
    until(() => life.isUpHigh);
    life.request("lounge");
    time.advance(1 / 30);
    expect([life.highSpot, life.cameDown?.spot, life.currentErrand]).toEqual([null, "tvTop", "lounge"]);
  });

  it("out of sight, no thud is heard", async () => {
    const { life, until, heard, time } = await houseCat({ room: "kitchen", viewRoom: "bedroom" });
    life.ctx.errands.start("fridgeTop", time.seconds);
    until(() => life.currentErrand === null);
    time.advance(1);
    expect(heard).toEqual([]);
  });
});

describe("playing in the snow", () => {
  it("he trills with a snowflake over him", async () => {
    const { life, until, heard, world, time } = await houseCat({ room: "garden", viewRoom: "garden" });
    world.weather = "snow";
    life.ctx.errands.start("snowPlay", time.seconds);
    until(() => life.pose === "batting");
    expect(heard).toEqual(["sound:trill"]);
    expect(life.reactions.map((r) => [r.kind, r.text])).toEqual([["note", "❄"]]);
    expect(life.statusLabel).toBe("playing in the snow");
  });
});
