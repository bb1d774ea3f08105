import { describe, expect, it } from "vitest";
import { houseCat, petKey, testShop } from "../testing";
import type { Errand, LifeState } from "../state";

const T = 1_700_000_000;
const clickable: Errand[] = [
  "window",
  "sleep",
  "scratch",
  "watchTV",
  "lounge",
  "play",
  "eat",
  "drink",
  "medicine",
  "shelter",
];

describe("requests", () => {
  it("a dead cat ignores every request, meal, toy and cleaning, and earns nothing", async () => {
    const { life, cared, heard } = await houseCat({ isDead: true, pose: "dead", poops: 2 });
    for (const errand of clickable) life.request(errand);
    life.serve("salmon");
    life.cleanLitter();
    expect(["yarn", "box", "laser"].map((toy) => life.playWith(toy))).toEqual([false, false, false]);
    expect([life.currentErrand, life.queuedErrand, life.meal, life.toy, life.poops, life.pose]).toEqual([
      null,
      null,
      null,
      null,
      2,
      "dead",
    ]);
    expect([cared, heard]).toEqual([[], []]);
  });

  it("in the night's sleep he sleeps through every request", async () => {
    const { life, cared } = await houseCat({ isSleeping: true, pose: "sleeping", nightSleepUntil: T + 3000 });
    for (const errand of clickable) life.request(errand);
    expect([life.currentErrand, life.queuedErrand, life.isSleeping, cared]).toEqual([null, null, true, []]);
  });

  it.each([
    ["eat", ["feed"]],
    ["play", ["play"]],
    ["medicine", ["heal"]],
    ["drink", []],
    ["scratch", []],
  ] as const)("asking for %s pays the care %j", async (errand, care) => {
    const { life, cared } = await houseCat();
    life.request(errand);
    expect(cared).toEqual(care);
  });

  it("clicking the bowl while he eats does nothing", async () => {
    const { life, until, time } = await houseCat({ room: "kitchen", viewRoom: "kitchen" });
    life.request("eat");
    until(() => life.pose === "eating");
    const end = life.state.actingUntil;
    time.advance(0.5);
    life.request("eat");
    life.request("drink");
    expect([life.currentErrand, life.state.actingUntil, life.pose]).toEqual(["eat", end, "eating"]);
  });

  it("the scratching post ends the window scene and sends him to the post, without the window's joy", async () => {
    const { life, until } = await houseCat({ happiness: 50 });
    life.request("window");
    until(() => life.pose === "perched");
    life.request("scratch");
    expect([life.currentErrand, life.pose, life.state.actingUntil, life.isWindowOpen]).toEqual([
      "scratch",
      "walking",
      null,
      false,
    ]);
    until(() => life.pose === "scratching");
    expect(life.happiness).toBeCloseTo(50, 6);
    expect(life.place).toBeCloseTo(0.6, 9);
  });

  it("asked for something while he sits out an errand of his own, he first walks to it", async () => {
    const { life, until, world } = await houseCat({ room: "garden", viewRoom: "garden" });
    world.weather = "cloudy";
    life.ctx.errands.start("stroll", T);
    until(() => life.state.actingUntil !== null);
    expect(life.pose).toBe("sitting");
    life.request("shelter");
    expect([life.currentErrand, life.state.actingUntil, life.pose]).toEqual(["shelter", null, "walking"]);
    until(() => life.inHouse);
    expect(life.place).toBeCloseTo(0.8, 9);
  });

  it("asked to eat in the bedroom, he eats in the bedroom at 0.5 across", async () => {
    const { life, until } = await houseCat();
    life.request("eat");
    until(() => life.pose === "eating");
    expect([life.room, life.place, life.mood]).toEqual(["bedroom", 0.5, "eating"]);
  });

  it("a request wakes him silently from a nap, and lets him out of the garden house", async () => {
    const { life, heard } = await houseCat({
      room: "garden",
      viewRoom: "garden",
      isSleeping: true,
      inHouse: true,
    });
    life.request("shelter");
    expect([life.isSleeping, life.inHouse, life.currentErrand, life.lastWake, heard]).toEqual([
      false,
      false,
      "shelter",
      null,
      [],
    ]);
  });

  it.each([
    [0.49, -0.03],
    [0.5, 1.03],
  ])("running to hide from %d he makes for the edge at %d", async (place, edge) => {
    const { life } = await houseCat({ place });
    life.ctx.errands.start("hide", T);
    expect(life.state.hideEdge).toBe(edge);
  });
});

describe("the ball", () => {
  it("is played from the side away from 0.6 and knocked towards it; its place is saved and read back", async () => {
    const { life, until, store, make } = await houseCat({
      room: "living",
      viewRoom: "living",
      ballPlace: 0.62,
    });
    life.request("play");
    expect(life.ballSide).toBe(-1);
    until(() => life.currentErrand === null);
    expect(life.ballPlace).toBeCloseTo(0.58, 9);
    life.request("play");
    expect(life.ballSide).toBe(1);
    until(() => life.currentErrand === null);
    expect(life.ballPlace).toBeCloseTo(0.62, 9);
    life.save();
    expect((store.get(petKey, null) as { ballPlace: number }).ballPlace).toBeCloseTo(0.62, 9);
    expect(make().ballPlace).toBeCloseTo(0.62, 9);
  });

  it("the play crouches, reaches and watches the ball roll, with a bounce 0.75 s in", async () => {
    const { life, until, time, heard } = await houseCat({ room: "living", viewRoom: "living" });
    life.request("play");
    until(() => life.pose === "playing");
    life.stop();
    const start = life.state.lastMotion;
    /** One motion tick at e seconds into the play. */
    const at = (e: number) => {
      time.seconds = start + e;
      life.motionTick();
      return [life.playPhase, Number(life.pawReach.toFixed(6)), Number(life.ballRoll.toFixed(6))];
    };
    expect(at(0.3)).toEqual(["crouch", 0, 0]);
    expect(heard).toEqual([]);
    expect(at(0.75)).toEqual(["reach", 1, 0]);
    expect(heard).toEqual(["sound:bounce"]);
    expect(at(1.1)).toEqual(["watch", 0, 0.75]);
    expect(at(2.2)).toEqual(["watch", 0, 1]);
    life.start();
    until(() => life.currentErrand === null);
    expect([life.playPhase, life.pawReach, life.ballRoll]).toEqual(["crouch", 0, 0]);
    expect(heard).toEqual(["sound:bounce"]);
  });
});

describe("shop meals", () => {
  it("a served food is eaten for its own fill, joy and health, then cleared", async () => {
    const { life, until, cared } = await houseCat({
      room: "kitchen",
      viewRoom: "kitchen",
      hunger: 90,
      happiness: 50,
      health: 50,
    });
    life.serve("salmon");
    expect([life.meal, life.currentErrand, cared]).toEqual(["salmon", "eat", ["feed"]]);
    until(() => life.currentErrand === null);
    expect(life.meal).toBeNull();
    expect(life.hunger).toBeCloseTo(10, 6);
    expect(life.happiness).toBeCloseTo(65, 6);
    expect(life.health).toBeCloseTo(56, 6);
  });

  it.each(["rug", "yarn", "nothing"])("%s is not a meal and is not served", async (item) => {
    const { life } = await houseCat();
    expect(life.serve(item)).toBe(false);
    expect([life.meal, life.currentErrand]).toEqual([null, null]);
  });

  // [while, his state, taken, the meal, his errand, the one queued]
  it.each<[string, Partial<LifeState>, boolean, string | null, Errand | null, Errand | null]>([
    ["he sits in view", {}, true, "salmon", "eat", null],
    [
      "he is in another room",
      { room: "care", viewRoom: "kitchen", arrivalDue: T + 3 },
      true,
      "salmon",
      null,
      "eat",
    ],
    ["he walks to his kibble", { errand: "eat", pose: "walking" }, true, "salmon", "eat", null],
    ["he eats his kibble", { errand: "eat", pose: "eating", actingUntil: T + 2 }, false, null, "eat", null],
    [
      "the night's sleep",
      { isSleeping: true, pose: "sleeping", nightSleepUntil: T + 3000 },
      false,
      null,
      null,
      null,
    ],
    ["he is dead", { isDead: true, pose: "dead" }, false, null, null, null],
  ])("served while %s", async (_, state, taken, meal, errand, queued) => {
    const { life } = await houseCat(state);
    expect(life.serve("salmon")).toBe(taken);
    expect([life.meal, life.currentErrand, life.queuedErrand]).toEqual([meal, errand, queued]);
  });

  it("one meal at a time: a second is not taken, and the first is the one he eats", async () => {
    const { life, until } = await houseCat({ room: "kitchen", viewRoom: "kitchen", hunger: 90 });
    expect(life.serve("salmon")).toBe(true);
    expect(life.serve("treats")).toBe(false);
    until(() => life.pose === "eating");
    expect(life.serve("treats")).toBe(false);
    expect(life.meal).toBe("salmon");
    until(() => life.currentErrand === null);
    expect(life.hunger).toBeCloseTo(10, 6);
    expect(life.serve("treats")).toBe(true);
  });

  it("a meal he was called away from waits in his bowl: a new one is not taken, he is sent to it", async () => {
    const { life, until } = await houseCat({ room: "kitchen", viewRoom: "kitchen", hunger: 90 });
    life.serve("salmon");
    life.request("scratch");
    expect([life.meal, life.currentErrand]).toEqual(["salmon", "scratch"]);
    until(() => life.currentErrand === null);
    expect(life.serve("treats")).toBe(false);
    expect([life.meal, life.currentErrand]).toEqual(["salmon", "eat"]);
    until(() => life.currentErrand === null);
    expect(life.meal).toBeNull();
    expect(life.hunger).toBeCloseTo(10, 6);
  });

  it("served while he is in another room, it waits for him", async () => {
    const { life, time } = await houseCat({ room: "bedroom", viewRoom: "kitchen", arrivalDue: T + 3 });
    life.serve("treats");
    time.advance(1.3);
    expect([life.room, life.currentErrand, life.meal]).toEqual(["kitchen", "eat", "treats"]);
  });
});

describe("a served meal across a reload", () => {
  /** The cat as the next start of the page finds him, from what the store holds now. */
  const reloaded = (w: Awaited<ReturnType<typeof houseCat>>) =>
    w.make({ shopItems: testShop, wallet: { earnForCare: () => undefined } });

  it("a meal paid for and not yet eaten is saved at once, and after a reload he goes to eat it", async () => {
    const w = await houseCat({ room: "care", viewRoom: "kitchen", arrivalDue: T + 3, hunger: 90 });
    expect(w.life.serve("salmon")).toBe(true);
    expect(w.store.get(petKey, null)).toMatchObject({ meal: "salmon" });
    w.life.stop();
    const again = reloaded(w);
    expect([again.meal, again.currentErrand]).toEqual(["salmon", "eat"]);
    again.start();
    const until = (done: () => boolean) => {
      for (let i = 0; i < 9000 && !done(); i++) w.time.advance(1 / 30);
    };
    until(() => again.currentErrand === null);
    expect(again.meal).toBeNull();
    expect(again.hunger).toBeCloseTo(10, 6);
    expect(w.store.get(petKey, null)).toMatchObject({ meal: null });
  });

  // [the stored meal, what the reloaded cat holds, his errand]
  it.each<[string, Partial<Record<string, unknown>>, string | null, Errand | null]>([
    ["a food the shop no longer has", { meal: "caviar" }, null, null],
    ["not a food", { meal: "yarn" }, null, null],
    ["asleep for the night", { meal: "treats", isSleeping: true, nightSleepUntil: T + 3000 }, "treats", null],
    ["dead", { meal: "treats", isDead: true }, null, null],
  ])("a stored meal when %s", async (_, record, meal, errand) => {
    const w = await houseCat({}, { [petKey]: { hunger: 50, savedAt: T, ...record } });
    expect([w.life.meal, w.life.currentErrand]).toEqual([meal, errand]);
  });

  it("a new cat does not inherit the old one's meal", async () => {
    const w = await houseCat({ room: "kitchen", viewRoom: "kitchen" });
    w.life.serve("treats");
    w.life.die();
    w.life.restart();
    expect(w.life.meal).toBeNull();
    expect(w.store.get(petKey, null)).toMatchObject({ meal: null });
    expect(reloaded(w).meal).toBeNull();
  });
});

describe("cleaning the litter box", () => {
  it("empties it, and he comes to look: the visit ends in a fresh box, not a dropping", async () => {
    const { life, until, heard, cared, store } = await houseCat({
      poops: 3,
      happiness: 50,
      room: "care",
      viewRoom: "care",
    });
    life.cleanLitter();
    expect([life.poops, life.currentErrand, life.state.inspectingLitter, cared]).toEqual([
      0,
      "litter",
      true,
      ["clean"],
    ]);
    expect(life.happiness).toBeCloseTo(54, 6);
    expect(heard).toContain("sound:pop");
    expect(store.get(petKey, null)).toMatchObject({ poops: 0 });
    until(() => life.currentErrand === null);
    expect([life.poops, life.state.inspectingLitter]).toEqual([0, false]);
    expect(life.reactions.filter((r) => r.kind === "note").map((r) => r.text)).toEqual(["fresh!"]);
  });

  it("cleaned while he is in another room, the look he comes for is queued", async () => {
    const { life } = await houseCat({ room: "bedroom", viewRoom: "care" });
    life.cleanLitter();
    expect([life.queuedErrand, life.state.inspectingLitter]).toEqual(["litter", true]);
  });

  it("an empty box gives no pop and no joy, but he still comes to look", async () => {
    const { life, heard } = await houseCat({ happiness: 50, room: "care", viewRoom: "care" });
    life.cleanLitter();
    expect([heard, life.happiness, life.currentErrand]).toEqual([[], 50, "litter"]);
  });

  it("any other errand forgets the inspection", async () => {
    const { life } = await houseCat({ room: "care", viewRoom: "care" });
    life.cleanLitter();
    life.ctx.errands.start("hide", T);
    expect(life.state.inspectingLitter).toBe(false);
  });
});
