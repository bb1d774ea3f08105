import { describe, expect, it } from "vitest";
import { livingCat, petKey } from "../testing";
import { nightKey, settleInBed } from "./sleep";

const T = 1_700_000_000;
const still = { statDrainSeconds: 1e12 };
/** Seconds since the epoch of a local date and time. */
const local = (...parts: [number, number, number, number?, number?, number?]) =>
  new Date(parts[0], parts[1] - 1, parts[2], parts[3] ?? 0, parts[4] ?? 0, parts[5] ?? 0).getTime() / 1000;

describe("the night's key", () => {
  it.each([
    ["an evening", local(2024, 3, 10, 23), local(2024, 3, 10)],
    ["the small hours after it", local(2024, 3, 11, 3), local(2024, 3, 10)],
    ["just before noon", local(2024, 3, 11, 11, 59, 59), local(2024, 3, 10)],
    ["noon", local(2024, 3, 11, 12), local(2024, 3, 11)],
  ])("%s belongs to the night that began that evening", (_, time, key) => {
    expect(nightKey(time)).toBe(key);
  });
});

/** A cat asleep in his bedroom at a local time, with the sky's time of day following the clock. */
async function asleepAt(start: number, entries: Record<string, unknown> = {}) {
  const cat = await livingCat(entries, start);
  cat.life.stop();
  cat.world.time = null;
  Object.assign(cat.life.state, { isSleeping: true, pose: "sleeping", energy: 50 });
  /** Lets the stat tick run each second up to that time. */
  const until = (time: number) => {
    while (cat.time.seconds < time) {
      cat.time.seconds = Math.min(time, cat.time.seconds + 1);
      cat.life.statTick();
    }
  };
  return { ...cat, until };
}

describe("the night's sleep", () => {
  it("begins when night falls on him asleep in his bedroom, lasts its length, and ends in a happy stretch", async () => {
    const evening = local(2024, 1, 10, 19, 59, 30);
    const { life, until, random, store, heard } = await asleepAt(evening);
    until(evening + 29);
    expect(life.isNightSleeping).toBe(false);
    random.next(0.25); // 55 minutes
    until(evening + 30);
    const begun = evening + 30;
    expect(life.isNightSleeping).toBe(true);
    expect(life.state.nightSleepUntil).toBe(begun + 55 * 60);
    expect(life.state.sleptNight).toBe(local(2024, 1, 10));
    expect(store.get(petKey, null)).toMatchObject({ nightSleepUntil: begun + 3300, savedAt: begun });
    expect(life.statusLabel).toBe("fast asleep");
    // Rested long before morning, he sleeps the night's length.
    until(begun + 3299);
    expect([life.energy, life.isSleeping]).toEqual([100, true]);
    until(begun + 3300);
    expect([life.isSleeping, life.isNightSleeping, life.lastWake, life.pose]).toEqual([
      false,
      false,
      { mood: "happy", at: begun + 3300 },
      "stretching",
    ]);
    expect(heard).toEqual(["emote:yawn", "sound:yawn"]);
  });

  it("is taken once a night: asleep again that night he wakes when rested; the next night it comes again", async () => {
    const { life, until, time } = await asleepAt(local(2024, 1, 10, 23));
    until(local(2024, 1, 10, 23, 0, 1));
    life.state.nightSleepUntil = time.seconds + 1;
    until(local(2024, 1, 10, 23, 0, 3));
    expect(life.isSleeping).toBe(false);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 80 });
    until(local(2024, 1, 10, 23, 2));
    expect([life.isSleeping, life.isNightSleeping, life.lastWake?.mood]).toEqual([false, false, "happy"]);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 50 });
    time.seconds = local(2024, 1, 11, 2);
    until(local(2024, 1, 11, 2, 0, 5));
    expect([life.isSleeping, life.isNightSleeping]).toEqual([true, false]);
    time.seconds = local(2024, 1, 11, 19, 59, 59);
    until(local(2024, 1, 11, 20, 0, 1));
    expect([life.isNightSleeping, life.state.sleptNight]).toEqual([true, local(2024, 1, 11)]);
  });

  it("does not begin outside the bedroom", async () => {
    const { life, until } = await asleepAt(local(2024, 1, 10, 21));
    life.state.room = life.state.viewRoom = "living";
    until(local(2024, 1, 10, 21, 0, 5));
    expect(life.isNightSleeping).toBe(false);
  });

  it("at its end he comes to the room on view after 4 to 8 s, unless he is there", async () => {
    const { life, until, random } = await asleepAt(local(2024, 1, 10, 21));
    until(local(2024, 1, 10, 21, 0, 1));
    life.state.viewRoom = "kitchen";
    life.state.nightSleepUntil = local(2024, 1, 10, 21, 0, 2);
    random.next(0.5);
    until(local(2024, 1, 10, 21, 0, 2));
    expect(life.state.arrivalDue).toBe(local(2024, 1, 10, 21, 0, 2) + 6);
  });

  it("a bed reached at night is the night's sleep; by day a nap", async () => {
    const night = await asleepAt(local(2024, 1, 10, 22));
    night.life.state.isSleeping = false;
    settleInBed(night.life.ctx, night.time.seconds);
    expect([night.life.isSleeping, night.life.isNightSleeping, night.life.pose]).toEqual([
      true,
      true,
      "sleeping",
    ]);
    const day = await asleepAt(local(2024, 1, 10, 10));
    day.life.state.isSleeping = false;
    settleInBed(day.life.ctx, day.time.seconds);
    expect([day.life.isSleeping, day.life.isNightSleeping]).toEqual([true, false]);
  });
});

describe("waking moods", () => {
  // [who wakes him, the draw, what else holds, the mood]
  const cases: [string, number, Record<string, unknown>, string][] = [
    ["the user", 0.49, {}, "happy"],
    ["the user", 0.5, {}, "lazy"],
    ["the user", 0.65, {}, "grumpy"],
    ["the user", 0.87, {}, "storming"],
    ["himself", 0.61, {}, "happy"],
    ["himself", 0.62, {}, "lazy"],
    ["himself", 0.8, {}, "grumpy"],
    ["himself", 0.92, {}, "storming"],
    ["the user", 0.6, { snoozedThisNap: true }, "happy"],
    ["the user", 0.6, { energy: 99 }, "happy"],
    ["the user", 0.9, { room: "care", viewRoom: "care" }, "grumpy"],
    ["the user", 0.9, { isOut: true }, "grumpy"],
  ];

  it.each(cases)("woken by %s with the draw %d and %o: %s", async (who, draw, state, mood) => {
    const { life, random, time } = await livingCat(still);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 60, ...state });
    random.next(draw);
    expect(life.wake(who === "the user")).toBe(mood);
    expect(life.lastWake).toEqual({ mood, at: time.seconds });
  });

  it("lazy: he snoozes 40 to 90 s with a note and a yawn, and after it simply wakes", async () => {
    const { life, random, time, heard } = await livingCat(still);
    life.stop();
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 95 });
    random.next(0.7, 1, 0.5);
    expect(life.wake(false)).toBe("lazy");
    expect([life.isSleeping, life.state.snoozeUntil]).toEqual([true, T + 90]);
    expect(life.reactions.map((r) => [r.kind, r.text])).toEqual([["note", "mrrmm…"]]);
    expect(heard).toEqual(["sound:yawn"]);
    time.seconds = T + 89;
    life.statTick();
    expect(life.isSleeping).toBe(true);
    time.seconds = T + 90;
    life.statTick();
    expect([life.isSleeping, life.lastWake, life.pose]).toEqual([
      false,
      { mood: "happy", at: T + 90 },
      "stretching",
    ]);
  });

  it("happy: a stretch, a heart and a trill", async () => {
    const { life, random, heard } = await livingCat(still);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping" });
    random.next(0);
    life.wake(true);
    expect([life.isSleeping, life.pose, life.beat.kind]).toEqual([false, "stretching", "stretch"]);
    expect(life.reactions.map((r) => r.kind)).toEqual(["heart"]);
    expect(heard).toEqual(["emote:yawn", "sound:yawn", "sound:trill"]);
  });

  it("grumpy: he fusses, grumbles with a mew and sits it out", async () => {
    const { life, random, heard, errands } = await livingCat(still);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", lovedUntil: T + 5 });
    random.next(0.7);
    life.wake(true);
    expect([life.isSleeping, life.state.fussUntil, life.lovedUntil, life.pose, life.beat]).toEqual([
      false,
      T + 1.6,
      null,
      "sitting",
      { kind: "sit", until: T + 2.4 },
    ]);
    expect(life.reactions.map((r) => r.kind)).toEqual(["grumble"]);
    expect(heard).toEqual(["sound:mew", "emote:annoyed"]);
    expect(errands).toEqual([]);
  });

  it.each([
    ["bedroom", [0, 0.5, 0.99], ["living", "kitchen", "garden"]],
    ["garden", [0, 0.5, 0.99], ["bedroom", "living", "kitchen"]],
  ])(
    "storming from the %s: a growl, and off to sulk in another room, never the care room",
    async (room, picks, rooms) => {
      for (const [i, draw] of picks.entries()) {
        const { life, random, heard, errands } = await livingCat(still);
        Object.assign(life.state, { isSleeping: true, pose: "sleeping", room, viewRoom: room });
        random.next(0.95, 0.5, draw);
        life.wake(false);
        expect(life.state.sulkRoom).toBe(rooms[i]);
        expect(errands).toEqual(["start sulk"]);
        expect(heard).toEqual(["sound:growl", "emote:annoyed"]);
      }
    },
  );

  it("wakes by himself once rested, but not on a focus nap", async () => {
    const { life, time, random } = await livingCat();
    life.stop();
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 89.9, focusNap: true });
    time.seconds += 1;
    life.statTick();
    expect([life.energy > 90, life.isSleeping]).toEqual([true, true]);
    life.state.focusNap = false;
    random.next(0);
    time.seconds += 1;
    life.statTick();
    expect([life.isSleeping, life.lastWake?.mood]).toEqual([false, "happy"]);
  });
});

describe("the focus nap", () => {
  it("sends him to bed, dropping what he was doing, and keeps him asleep till the round ends", async () => {
    const { life, errands, time, heard } = await livingCat(still);
    Object.assign(life.state, {
      errand: "scratch",
      actingUntil: T + 5,
      queuedErrand: "eat",
      isZooming: true,
    });
    life.beginFocusNap();
    expect(errands).toEqual(["request sleep"]);
    expect([life.state.errand, life.state.actingUntil, life.state.queuedErrand, life.isZooming]).toEqual([
      null,
      null,
      null,
      false,
    ]);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", energy: 100 });
    time.advance(30);
    expect(life.isSleeping).toBe(true);
    life.endFocusNap();
    expect([life.isSleeping, life.lastWake?.mood, life.pose]).toEqual([false, "happy", "stretching"]);
    expect(heard).toEqual(["emote:yawn", "sound:yawn"]);
  });

  it.each([
    ["dead", { isDead: true }, false, []],
    ["out", { isOut: true }, true, []],
    ["already asleep", { isSleeping: true }, true, []],
  ])("when he is %s no bed is asked for", async (_, state, napping, asked) => {
    const { life, errands } = await livingCat(still);
    Object.assign(life.state, state);
    life.beginFocusNap();
    expect([life.state.focusNap, errands]).toEqual([napping, asked]);
  });

  it("ending it leaves the night's sleep alone, and wakes him without a stretch out on the desktop", async () => {
    const { life } = await livingCat(still);
    Object.assign(life.state, { isSleeping: true, nightSleepUntil: T + 600, focusNap: true });
    life.endFocusNap();
    expect([life.isSleeping, life.state.focusNap]).toEqual([true, false]);
    Object.assign(life.state, { nightSleepUntil: null, focusNap: true, isOut: true, pose: "sleeping" });
    life.endFocusNap();
    expect([life.isSleeping, life.lastWake?.mood, life.pose]).toEqual([false, "happy", "sleeping"]);
  });
});

describe("sleeping out on the desktop", () => {
  it("naps and wakes there without a waking mood", async () => {
    const { life, heard } = await livingCat(still);
    life.napOutside();
    expect(life.isSleeping).toBe(false);
    life.state.isOut = true;
    life.state.snoozedThisNap = true;
    life.napOutside();
    expect([life.isSleeping, life.pose, life.state.snoozedThisNap, life.statusLabel]).toEqual([
      true,
      "sleeping",
      false,
      "napping outside",
    ]);
    life.wakeOutside();
    expect([life.isSleeping, life.lastWake, heard]).toEqual([false, null, []]);
    life.state.isOut = false;
    life.state.isSleeping = true;
    life.wakeOutside();
    expect(life.isSleeping).toBe(true);
    life.wakeToGoOut();
    expect([life.isSleeping, life.lastWake]).toEqual([false, null]);
  });
});
