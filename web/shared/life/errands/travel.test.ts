import { describe, expect, it } from "vitest";
import { houseCat } from "../testing";

const T = 1_700_000_000;

describe("following the room on view", () => {
  it.each([
    ["a room to his right", "bedroom", "kitchen", -0.06, true, 0.22],
    ["a room to his left", "care", "living", 1.06, false, 0.58],
  ] as const)(
    "to %s he arrives after 3 s from its near side and walks in",
    async (_, from, to, edge, right, low) => {
      const { life, time, random } = await houseCat({ room: from, viewRoom: from, place: 0.5 });
      life.lookAt(to);
      expect([life.viewRoom, life.isHere, life.state.arrivalDue]).toEqual([to, false, T + 3]);
      time.advance(2.9);
      expect(life.room).toBe(from);
      random.next(0);
      time.advance(0.1 + 1 / 30);
      expect([life.room, life.isHere, life.facingRight, life.beat]).toEqual([
        to,
        true,
        right,
        { kind: "walk", dest: low },
      ]);
      expect(life.place).toBeCloseTo(edge + (right ? 1 : -1) * 0.1 * (1 / 30), 2);
    },
  );

  it("looking at the room already on view changes nothing", async () => {
    // On his way there with an errand queued: looking again must neither restart his trip nor drop the errand.
    const { life } = await houseCat({
      room: "bedroom",
      viewRoom: "living",
      arrivalDue: T + 2,
      queuedErrand: "drink",
    });
    const before = structuredClone(life.state);
    life.lookAt("living");
    expect(life.state).toEqual(before);
    expect([life.state.arrivalDue, life.queuedErrand]).toEqual([T + 2, "drink"]);
  });

  it.each([
    ["he is in it already", { room: "kitchen" }],
    ["he sleeps the night", { isSleeping: true, nightSleepUntil: T + 3000 }],
    ["he sleeps through a focus round", { isSleeping: true, focusNap: true }],
    ["he is out on the desktop", { isOut: true }],
  ] as const)("he stays where he is when %s", async (_, state) => {
    const { life } = await houseCat({ room: "bedroom", viewRoom: "living", arrivalDue: T + 2, ...state });
    life.lookAt("kitchen");
    expect([life.viewRoom, life.state.arrivalDue]).toEqual(["kitchen", null]);
  });

  it("an ordinary nap does not hold him: he wakes in the room on view", async () => {
    const { life, time } = await houseCat({ isSleeping: true, pose: "sleeping", energy: 50 });
    life.lookAt("living");
    time.advance(3.1);
    expect([life.room, life.isSleeping, life.pose]).toEqual(["living", false, "walking"]);
  });

  it("looking at the bedroom while he walks there to sleep does not interrupt him", async () => {
    const { life, until } = await houseCat({ room: "kitchen", viewRoom: "kitchen", place: 0.5 });
    life.request("sleep");
    life.state.place = 0.2; // on his way to the bedroom door
    life.lookAt("bedroom");
    expect(life.state.arrivalDue).toBeNull();
    until(() => life.room === "bedroom");
    expect([life.place, life.facingRight, life.currentErrand, life.isHere]).toEqual([
      1.06,
      false,
      "sleep",
      true,
    ]);
    until(() => life.isSleeping);
    expect(life.place).toBeCloseTo(0.135, 9);
  });

  it("a dead cat is in the room on view at once", async () => {
    const { life } = await houseCat({ isDead: true, pose: "dead" });
    life.lookAt("garden");
    expect([life.room, life.isHere, life.state.arrivalDue]).toEqual(["garden", true, null]);
  });
});

describe("requests while he is in another room", () => {
  it("are queued and done on arrival; a second replaces the first", async () => {
    const { life, time } = await houseCat({ room: "bedroom", viewRoom: "kitchen", arrivalDue: T + 3 });
    life.request("drink");
    expect([life.queuedErrand, life.state.arrivalDue]).toEqual(["drink", T + 1.2]);
    life.request("eat");
    expect(life.queuedErrand).toBe("eat");
    time.advance(1.2 + 1 / 30);
    expect([life.room, life.currentErrand, life.queuedErrand, life.pose]).toEqual([
      "kitchen",
      "eat",
      null,
      "walking",
    ]);
  });

  it("a request on his way does not hold back an arrival that is sooner", async () => {
    const { life } = await houseCat({ room: "bedroom", viewRoom: "kitchen", arrivalDue: T + 0.5 });
    life.request("drink");
    expect(life.state.arrivalDue).toBe(T + 0.5);
  });

  it("looking at a third room drops the queued request", async () => {
    const { life, time } = await houseCat({ room: "bedroom", viewRoom: "kitchen", arrivalDue: T + 3 });
    life.request("eat");
    life.lookAt("living");
    expect(life.queuedErrand).toBeNull();
    time.advance(3.1);
    expect([life.room, life.currentErrand]).toEqual(["living", null]);
  });

  it("a request waits while he is away on his own errand, and is done when he comes back", async () => {
    const { life, until } = await houseCat({
      room: "care",
      viewRoom: "kitchen",
      errand: "litter",
      actingUntil: T + 1,
    });
    life.request("drink");
    expect(life.state.arrivalDue).toBeNull();
    until(() => life.isHere);
    expect([life.currentErrand, life.place]).toEqual(["drink", 1.06]);
  });

  it("walking into the room on view by himself he is here, and does what was asked on the way", async () => {
    const { life, until } = await houseCat({ room: "kitchen", viewRoom: "kitchen", place: 0.9 });
    life.request("scratch");
    life.state.room = "living"; // on his way to the bedroom, the user opens the bedroom
    life.state.place = 0.05;
    life.lookAt("bedroom");
    life.request("window");
    until(() => life.room === "bedroom");
    expect([life.state.arrivalDue, life.queuedErrand, life.currentErrand, life.place]).toEqual([
      null,
      null,
      "window",
      1.06,
    ]);
  });
});

describe("errands in another room", () => {
  it("a litter visit from the bedroom crosses straight to the care room and comes back 1.5 s after", async () => {
    const { life, until, time } = await houseCat({
      place: 0.5,
      poopDue: T,
      beat: { kind: "sit", until: T + 9 },
    });
    time.advance(1 / 30);
    expect(life.currentErrand).toBe("litter");
    until(() => life.room !== "bedroom");
    // Through the bedroom's right door, past the living room and the kitchen.
    expect([life.room, life.place, life.facingRight, life.isHere]).toEqual(["care", -0.06, true, false]);
    expect(life.statusLabel).toBe("on his way");
    until(() => life.currentErrand === null);
    const done = life.state.lastMotion;
    expect([life.poops, life.state.arrivalDue]).toEqual([1, done + 1.5]);
    until(() => life.isHere);
    expect([life.room, life.place, life.facingRight]).toEqual(["bedroom", 1.06, false]);
    expect(life.state.lastMotion).toBeCloseTo(done + 1.5, 1);
  });

  it("a garden outing: out through the door, a long rest in the sun, and back to the room on view", async () => {
    const { life, until, random } = await houseCat({ room: "living", viewRoom: "living", place: 0.5 });
    random.next(0.09); // under the 0.1 of a sunny day
    until(() => life.currentErrand !== null);
    expect(life.currentErrand).toBe("stroll");
    until(() => life.room === "garden");
    expect([life.place, life.statusLabel]).toEqual([-0.06, "out in the garden"]);
    random.next(0, 0.9, 1 - 1e-12); // rests 40 s facing left; comes back after 8 s
    until(() => life.state.actingUntil !== null);
    expect([life.place, life.pose, life.facingRight]).toEqual([0.4, "resting", false]);
    const arrived = life.state.lastMotion;
    until(() => life.currentErrand === null);
    expect(life.state.lastMotion).toBeCloseTo(arrived + 40, 1);
    expect(life.state.arrivalDue).toBeCloseTo(life.state.lastMotion + 8, 6);
    until(() => life.isHere);
    expect([life.room, life.place, life.facingRight]).toEqual(["living", 1.06, false]);
  });

  it("without sunshine he sits out his stroll rather than lie down", async () => {
    const { life, until, random, world } = await houseCat({ room: "garden", viewRoom: "garden" });
    world.weather = "cloudy";
    random.next(0, 0.2);
    life.ctx.errands.start("stroll", life.state.lastMotion);
    until(() => life.state.actingUntil !== null);
    expect(life.pose).toBe("sitting");
  });
});

describe("going out to the desktop and coming home", () => {
  it("out, he leaves everything where it was; home, he is in the room on view with two hearts", async () => {
    const { life, time, random } = await houseCat({
      room: "kitchen",
      viewRoom: "kitchen",
      errand: "eat",
      queuedErrand: "drink",
      arrivalDue: T + 2,
    });
    life.goOut();
    expect([life.isOut, life.currentErrand, life.queuedErrand, life.state.arrivalDue, life.pose]).toEqual([
      true,
      null,
      null,
      null,
      "sitting",
    ]);
    life.lookAt("garden");
    time.advance(5);
    expect([life.room, life.state.arrivalDue]).toEqual(["kitchen", null]);
    random.next(1 - 1e-12, 0.7);
    life.comeHome();
    expect([life.isOut, life.room, life.isHere, life.facingRight, life.pose]).toEqual([
      false,
      "garden",
      true,
      false,
      "sitting",
    ]);
    expect(life.place).toBeCloseTo(0.6, 9);
    expect(life.beat).toEqual({ kind: "sit", until: time.seconds + 2.4 });
    expect(life.reactions.map((r) => r.kind)).toEqual(["heart", "heart"]);
  });

  it("a dead cat does not go out", async () => {
    const { life } = await houseCat({ isDead: true, pose: "dead" });
    life.goOut();
    expect(life.isOut).toBe(false);
  });
});
