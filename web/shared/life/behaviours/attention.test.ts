import { describe, expect, it } from "vitest";
import { livingCat } from "../testing";

const T = 1_700_000_000;
const still = { statDrainSeconds: 1e12 };

async function sittingCat() {
  const cat = await livingCat(still);
  cat.life.state.beat = { kind: "sit", until: T + 600 };
  return cat;
}

const meows = (heard: string[]) => heard.filter((h) => h === "sound:meow").length;

describe("meowing while the island is open", () => {
  it("the first meow comes 0.7 s after opening; the next 25 to 40 s later", async () => {
    const { life, time, heard, random } = await sittingCat();
    life.isWatched = true;
    time.advance(0.65);
    expect(meows(heard)).toBe(0);
    random.next(0.5, 0); // the meow's offset, then 25 s to the next
    time.advance(0.1);
    expect(meows(heard)).toBe(1);
    expect(life.reactions.map((r) => r.kind)).toEqual(["meow"]);
    expect(life.lookingAtYouUntil).toBeCloseTo(T + 0.7 + 1.8, 1);
    time.advance(24.8);
    expect(meows(heard)).toBe(1);
    time.advance(0.2);
    expect(meows(heard)).toBe(2);
  });

  it("closing the island cancels the meow; opening it again while open does not put it off", async () => {
    const { life, time, heard } = await sittingCat();
    life.isWatched = true;
    life.isWatched = false;
    time.advance(5);
    expect(meows(heard)).toBe(0);
    life.isWatched = true;
    time.advance(0.5);
    life.isWatched = true;
    time.advance(0.3);
    expect(meows(heard)).toBe(1);
  });

  it.each([
    ["asleep", { isSleeping: true, pose: "sleeping" }],
    ["on an errand", { errand: "scratch", actingUntil: T + 60, pose: "scratching" }],
    ["in another room", { viewRoom: "kitchen" }],
  ])("while %s he tries again every 3 s", async (_, state) => {
    const { life, time, heard } = await sittingCat();
    Object.assign(life.state, state);
    life.isWatched = true;
    time.advance(3.6);
    expect(meows(heard)).toBe(0);
    Object.assign(life.state, { isSleeping: false, errand: null, actingUntil: null, viewRoom: "bedroom" });
    time.advance(0.1);
    expect(meows(heard)).toBe(1);
  });
});

describe("the slow blink", () => {
  it("a pointer resting over the room for more than 3 s earns one, at most every 20 s", async () => {
    const { life, time, heard } = await sittingCat();
    life.isWatched = true;
    time.advance(17);
    life.cursor = 0.7;
    time.advance(3);
    expect(heard).not.toContain("emote:happy");
    time.advance(0.1);
    expect(heard.filter((h) => h === "emote:happy")).toHaveLength(1);
    expect((life.lookingAtYouUntil ?? NaN) - life.state.lastSlowBlink).toBeCloseTo(2, 6);
    expect(life.reactions.at(-1)?.kind).toBe("heart");
    time.advance(19.8);
    expect(heard.filter((h) => h === "emote:happy")).toHaveLength(1);
    time.advance(0.3);
    expect(heard.filter((h) => h === "emote:happy")).toHaveLength(2);
  });

  it("a pointer moving by less than 0.004 is still", async () => {
    const { life, time, heard } = await sittingCat();
    life.isWatched = true;
    time.advance(17);
    life.cursor = 0.7;
    for (let i = 0; i < 4; i++) {
      time.advance(1);
      life.cursor = 0.7 + (i % 2) * 0.0039;
    }
    expect(heard).toContain("emote:happy");
    const { life: other, time: otherTime, heard: otherHeard } = await sittingCat();
    other.isWatched = true;
    otherTime.advance(17);
    for (let i = 0; i < 8; i++) {
      other.cursor = 0.7 + (i % 2) * 0.004;
      otherTime.advance(1);
    }
    expect(otherHeard).not.toContain("emote:happy");
  });

  it("none unless watched, sitting and not busy", async () => {
    const { life, time, heard } = await sittingCat();
    life.cursor = 0.7;
    time.advance(25);
    expect(heard).toEqual([]);
    Object.assign(life.state, { beat: { kind: "bat", until: T + 600 }, pose: "batting" });
    life.isWatched = true;
    time.advance(2);
    expect(heard).not.toContain("emote:happy");
  });
});
