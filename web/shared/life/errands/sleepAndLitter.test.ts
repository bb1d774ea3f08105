import { describe, expect, it } from "vitest";
import { houseCat, petKey } from "../testing";

const T = 1_700_000_000;

describe("litter visits after meals", () => {
  it("a meal schedules a visit 216 s after it ends; sitting idle then, he goes, digs and leaves a dropping", async () => {
    const { life, until, store } = await houseCat(
      { room: "kitchen", viewRoom: "kitchen" },
      { statDrainSeconds: 1800 },
    );
    life.request("eat");
    until(() => life.currentErrand === null);
    const ended = life.state.lastMotion;
    expect(life.state.poopDue).toBeCloseTo(ended + 216, 6);
    expect(store.get(petKey, null)).toMatchObject({ poopDue: life.state.poopDue });
    // A second meal before the visit does not put it off.
    until(() => life.beat.kind === "sit");
    life.request("eat");
    until(() => life.currentErrand === null);
    expect(life.state.poopDue).toBeCloseTo(ended + 216, 6);
    until(() => life.currentErrand === "litter", 300);
    expect(life.state.lastMotion).toBeGreaterThanOrEqual(ended + 216);
    expect([life.beat.kind === "sit", life.state.poopDue]).toEqual([true, null]);
    until(() => life.pose === "digging");
    expect(life.room).toBe("care");
    until(() => life.currentErrand === null);
    expect(life.poops).toBe(1);
    expect(store.get(petKey, null)).toMatchObject({ poops: 1 });
    until(() => life.isHere);
    expect(life.room).toBe("kitchen");
  });

  it("a visit that leaves three droppings upsets him", async () => {
    const { life, until } = await houseCat({ room: "care", viewRoom: "care", poops: 2, happiness: 50 });
    life.ctx.errands.start("litter", T);
    until(() => life.currentErrand === null);
    expect(life.poops).toBe(3);
    expect(life.happiness).toBeCloseTo(42, 6);
  });
});

describe("the night's sleep in his bed", () => {
  it("at night he leaves for his bed from any room, kneads, and sleeps the night there", async () => {
    const { life, until, world, heard, store } = await houseCat({ room: "kitchen", viewRoom: "kitchen" });
    world.time = "night";
    until(() => life.currentErrand !== null);
    expect(life.currentErrand).toBe("sleep");
    until(() => !life.isHere);
    expect([life.room, life.statusLabel]).toEqual(["bedroom", "off to bed"]);
    until(() => life.pose === "kneading");
    expect(life.place).toBeCloseTo(0.135, 9);
    expect(heard).not.toContain("sound:purr"); // not where the user can hear
    until(() => life.isSleeping);
    expect([life.isNightSleeping, life.pose, life.facingRight, life.currentErrand]).toEqual([
      true,
      "sleeping",
      false,
      null,
    ]);
    expect(store.get(petKey, null)).toMatchObject({ isSleeping: true, sleptNight: life.state.sleptNight });
    // Nor does the user's looking elsewhere get him up.
    life.lookAt("garden");
    expect([life.room, life.state.arrivalDue]).toEqual(["bedroom", null]);
  });

  it("in view, he purrs as he kneads", async () => {
    const { life, until, heard } = await houseCat();
    life.request("sleep");
    until(() => life.pose === "kneading");
    expect(heard).toEqual(["sound:purr"]);
    until(() => life.isSleeping);
    expect(life.isNightSleeping).toBe(false);
  });
});

describe("the focus nap", () => {
  it("he goes to his bed for the round, stays asleep in it whatever room is on view, and gets up when it ends", async () => {
    const { life, until, time } = await houseCat({ room: "living", viewRoom: "living", energy: 95 });
    life.beginFocusNap();
    expect(life.currentErrand).toBe("sleep");
    until(() => life.isSleeping);
    expect(life.room).toBe("bedroom");
    life.lookAt("kitchen");
    time.advance(60);
    expect([life.room, life.isSleeping]).toEqual(["bedroom", true]);
    life.endFocusNap();
    expect([life.isSleeping, life.pose]).toEqual([false, "stretching"]);
    until(() => life.isHere, 30);
    expect(life.room).toBe("kitchen");
  });

  it("ended while he walks to bed in another room, he turns back to the room on view", async () => {
    const { life, until } = await houseCat({ room: "living", viewRoom: "living" });
    life.beginFocusNap();
    until(() => life.room === "bedroom");
    expect(life.statusLabel).toBe("off to bed");
    life.endFocusNap();
    until(() => life.isHere, 30);
    expect([life.room, life.isSleeping, life.currentErrand]).toEqual(["living", false, null]);
  });

  it("ended before he leaves the room on view, he stays in it", async () => {
    const { life, time } = await houseCat({ room: "living", viewRoom: "living" });
    life.beginFocusNap();
    time.advance(0.5);
    life.endFocusNap();
    time.advance(30);
    expect([life.room, life.isHere, life.isSleeping]).toEqual(["living", true, false]);
  });

  it("ended while he waits to come to the room on view, bed is no longer what he comes for", async () => {
    const { life, time } = await houseCat({ room: "care", viewRoom: "kitchen", arrivalDue: T + 3 });
    life.beginFocusNap();
    life.endFocusNap();
    time.advance(3.1);
    expect([life.room, life.currentErrand]).toEqual(["kitchen", null]);
  });

  it("started while he is in another room, he comes to the room on view first and goes from there", async () => {
    const { life, time } = await houseCat({ room: "care", viewRoom: "kitchen", arrivalDue: T + 3 });
    life.beginFocusNap();
    expect(life.queuedErrand).toBe("sleep");
    time.advance(1.3);
    expect([life.room, life.currentErrand]).toEqual(["kitchen", "sleep"]);
  });
});

describe("waking in a room other than the one on view", () => {
  // [how he wakes by himself once rested (the draw), still asleep at first, seconds within which he comes]
  it.each<[string, number, boolean, number]>([
    ["happy", 0, false, 10],
    ["grumpy", 0.85, false, 10],
    ["lazy, after his snooze", 0.7, true, 100],
  ])("%s, he comes to the room on view", async (_, draw, snoozes, within) => {
    const { life, until, random } = await houseCat({
      room: "bedroom",
      viewRoom: "kitchen",
      isSleeping: true,
      pose: "sleeping",
      energy: 95,
    });
    random.next(draw);
    until(() => life.lastWake !== null, 2);
    expect(life.isSleeping).toBe(snoozes);
    until(() => life.isHere, within);
    expect([life.room, life.isSleeping]).toEqual(["kitchen", false]);
  });
});
