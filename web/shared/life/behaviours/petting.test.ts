import { describe, expect, it } from "vitest";
import type { CareKind } from "../deps";
import { livingCat } from "../testing";

const T = 1_700_000_000;
const still = { statDrainSeconds: 1e12 };

async function pettable() {
  const coins: CareKind[] = [];
  const cat = await livingCat(still, T, { wallet: { earnForCare: (kind) => void coins.push(kind) } });
  cat.life.stop();
  // No trick gets in the way unless a test asks for one.
  cat.life.state.lastTrick = T;
  return { ...cat, coins };
}

describe("petting", () => {
  it("three pets within 1.15 s give love, love, angry; the next starts over", async () => {
    const { life, time, heard, coins } = await pettable();
    const results: string[] = [];
    const happiness: number[] = [];
    for (const at of [0, 0.5, 1.1, 1.2]) {
      time.seconds = T + at;
      results.push(life.petClicked());
      happiness.push(life.happiness);
    }
    expect(results).toEqual(["love", "love", "angry", "love"]);
    expect(happiness).toEqual([73, 76, 73, 76]);
    expect(life.reactions.map((r) => r.kind).join(" ")).toBe(
      "heart heart heart heart heart heart grumble heart heart heart",
    );
    expect(heard.filter((h) => h === "sound:purr")).toHaveLength(3);
    expect(coins).toEqual(["pet", "pet", "pet"]);
    expect([life.lovedUntil, life.state.fussUntil]).toEqual([T + 2.4, null]);
  });

  it("an angry pet makes him fuss for 0.9 s and ends the contented pose", async () => {
    const { life, time } = await pettable();
    for (const at of [0, 0.3, 0.6]) {
      time.seconds = T + at;
      life.petClicked();
    }
    expect([life.state.fussUntil, life.lovedUntil, life.state.petClicks]).toEqual([T + 1.5, null, []]);
  });

  it("a pet counts for 1.15 s: the third pet 1.16 s after the first is welcome", async () => {
    const { life, time } = await pettable();
    const results = [0, 0.6, 1.16].map((at) => {
      time.seconds = T + at;
      return life.petClicked();
    });
    expect(results).toEqual(["love", "love", "love"]);
  });

  it("pets 1.2 s apart are always welcome", async () => {
    const { life, time } = await pettable();
    const results = [0, 1.2, 2.4, 3.6, 4.8].map((at) => {
      time.seconds = T + at;
      return life.petClicked();
    });
    expect(new Set(results)).toEqual(new Set(["love"]));
  });

  it("a dead cat ignores pets", async () => {
    const { life, heard } = await pettable();
    life.die();
    heard.length = 0;
    expect([life.petClicked(), heard]).toEqual(["ignored", []]);
  });

  it.each([
    ["napping", "nap"],
    ["resting", "rest"],
  ])("petting him while %s ends the scene: he sits for 2 s", async (pose, errand) => {
    const { life } = await pettable();
    Object.assign(life.state, { pose, errand: errand === "rest" ? "rest" : null, actingUntil: T + 9 });
    expect(life.petClicked()).toBe("love");
    expect([life.pose, life.beat, life.state.errand, life.state.actingUntil]).toEqual([
      "sitting",
      { kind: "sit", until: T + 2 },
      null,
      null,
    ]);
  });

  it("stops zoomies", async () => {
    const { life } = await pettable();
    Object.assign(life.state, { isZooming: true, beat: { kind: "zoom", laps: 3 } });
    life.petClicked();
    expect([life.isZooming, life.beat.kind]).toEqual([false, "sit"]);
  });

  it.each([
    [0.49, "love", false],
    [0.5, "snooze", true],
    [0.7, "grumpy", false],
    [0.9, "grumpy", false],
  ])("asleep in a nap, a pet wakes him with the draw %d: %s", async (draw, result, asleep) => {
    const { life, random } = await pettable();
    Object.assign(life.state, { isSleeping: true, pose: "sleeping" });
    random.next(draw);
    expect(life.petClicked()).toBe(result);
    expect(life.isSleeping).toBe(asleep);
  });
});

describe("taps in the night's sleep", () => {
  async function sleepingTheNight() {
    const cat = await pettable();
    Object.assign(cat.life.state, {
      isSleeping: true,
      pose: "sleeping",
      nightSleepUntil: T + 3000,
      sleptNight: 42,
    });
    return cat;
  }

  it("four taps within 6 s are slept through; the fifth decides", async () => {
    const { life, time, random } = await sleepingTheNight();
    const results = [0, 1, 2, 3].map((at) => {
      time.seconds = T + at;
      return life.petClicked();
    });
    expect(results).toEqual(["ignored", "ignored", "ignored", "ignored"]);
    time.seconds = T + 5.9;
    random.next(0.9);
    expect(life.petClicked()).toBe("love");
  });

  it("a tap counts for 6 s: five taps over 6 s are slept through, a sixth right after decides", async () => {
    const { life, time } = await sleepingTheNight();
    const results = [0, 1.5, 3, 4.5, 6, 6.5].map((at) => {
      time.seconds = T + at;
      return life.petClicked();
    });
    expect(results.slice(0, 5)).toEqual(["ignored", "ignored", "ignored", "ignored", "ignored"]);
    expect(results[5]).not.toBe("ignored");
  });

  it("taps 7 s apart never wake him", async () => {
    const { life, time } = await sleepingTheNight();
    for (let i = 0; i < 10; i++) {
      time.seconds = T + 7 * i;
      expect(life.petClicked()).toBe("ignored");
    }
    expect(life.isNightSleeping).toBe(true);
  });

  async function fifthTap(draw: number) {
    const cat = await sleepingTheNight();
    for (const at of [0, 1, 2, 3]) {
      cat.time.seconds = T + at;
      cat.life.petClicked();
    }
    cat.time.seconds = T + 4;
    cat.random.next(draw, 0.99);
    cat.heard.length = 0;
    return { ...cat, result: cat.life.petClicked() };
  }

  it("a low draw: he snoozes on, mumbling", async () => {
    const { life, result, heard } = await fifthTap(0.29);
    expect([result, life.isNightSleeping, life.state.nightTaps]).toEqual(["snooze", true, []]);
    expect(life.reactions.map((r) => r.text)).toEqual(["not now…"]);
    expect(heard).toEqual(["sound:yawn"]);
  });

  it("a middle draw: he storms off to sulk, and the night is over for him", async () => {
    const { life, result, heard, errands } = await fifthTap(0.3);
    expect([result, life.isSleeping, life.lastWake, life.state.fussUntil]).toEqual([
      "grumpy",
      false,
      { mood: "storming", at: T + 4 },
      T + 5.6,
    ]);
    expect([life.state.nightSleepUntil, life.state.sleptNight]).toEqual([null, 42]);
    expect(heard).toEqual(["sound:growl", "emote:annoyed"]);
    expect(errands).toEqual(["start sulk"]);
  });

  it("a high draw: he wakes loving, with hearts after his stretch", async () => {
    const { life, result, heard } = await fifthTap(0.65);
    expect([result, life.isSleeping, life.lastWake?.mood, life.pose, life.happiness]).toEqual([
      "love",
      false,
      "happy",
      "stretching",
      78,
    ]);
    const hearts = life.reactions.filter((r) => r.kind === "heart");
    expect(hearts.map((r) => r.born - T)).toEqual([5.44, 5.58, 5.72, 5.86].map((x) => expect.closeTo(x, 6)));
    expect(heard).toEqual(["emote:yawn", "sound:yawn", "sound:purr"]);
  });
});

describe("tricks after a loving pet", () => {
  async function pettedWith(setUp: Record<string, unknown>, ...draws: number[]) {
    const cat = await pettable();
    Object.assign(cat.life.state, { lastTrick: -Infinity, ...setUp });
    cat.random.next(0.5, 0.5, 0.5, ...draws); // the three hearts first
    cat.heard.length = 0;
    cat.life.petClicked();
    return cat;
  }

  it("belly up: 3.6 s on his back, with two hearts", async () => {
    const { life } = await pettedWith({}, 0, 0);
    expect([life.pose, life.beat, life.lovedUntil, life.state.lastTrick]).toEqual([
      "bellyUp",
      { kind: "trick", until: T + 3.6 },
      null,
      T,
    ]);
    expect(life.reactions.slice(3).map((r) => [r.kind, r.born - T])).toEqual([
      ["heart", expect.closeTo(0.8, 6)],
      ["heart", expect.closeTo(0.94, 6)],
    ]);
  });

  it("kneading: 3.2 s", async () => {
    const { life } = await pettedWith({}, 0, 0.5);
    expect([life.pose, life.beat]).toEqual(["kneading", { kind: "trick", until: T + 3.2 }]);
  });

  it("a slow blink: he looks at the user for 2.4 s", async () => {
    const { life, heard } = await pettedWith({}, 0, 0.99);
    expect([life.pose, life.lookingAtYouUntil, life.state.lastSlowBlink]).toEqual(["sitting", T + 2.4, T]);
    expect(heard).toEqual(["sound:purr", "emote:happy"]);
    expect(life.reactions.at(-1)?.born).toBe(T + 1);
  });

  it.each(["perched", "lookout", "watching"])("at rest %s, only the slow blink", async (pose) => {
    const { life } = await pettedWith({ pose, errand: pose === "watching" ? "watchTV" : null }, 0);
    expect([life.pose, life.lookingAtYouUntil]).toEqual([pose, T + 2.4]);
  });

  it.each([
    ["not happy enough", { happiness: 56 }, 0],
    ["a trick less than 12 s ago", { lastTrick: T - 12 }, 0],
    ["playing with a toy", { toy: "feather" }, 0],
    ["in another room", { viewRoom: "kitchen" }, 0],
    ["the chance says no", {}, 0.6],
    ["walking", { pose: "walking" }, 0],
    ["on an errand", { errand: "scratch" }, 0],
  ])("no trick when %s", async (_, setUp, chance) => {
    const { life } = await pettedWith(setUp, chance, 0);
    expect([life.state.lastTrick === T, life.lookingAtYouUntil, life.beat.kind]).toEqual([
      false,
      null,
      "sit",
    ]);
  });
});
