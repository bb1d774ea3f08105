import { describe, expect, it } from "vitest";
import { livingCat } from "../testing";

const T = 1_700_000_000;
const still = { statDrainSeconds: 1e12 };
const sneezes = (heard: string[]) => heard.filter((h) => h === "sound:sneeze").length;

describe("sneezing", () => {
  it("a sick cat sneezes from 20 s after he is made, then every 25 to 55 s", async () => {
    const { life, time, heard, random } = await livingCat(still);
    life.state.health = 30;
    life.state.beat = { kind: "sit", until: T + 600 };
    time.advance(19.5);
    expect(sneezes(heard)).toBe(0);
    random.next(1);
    time.advance(0.5);
    expect(sneezes(heard)).toBe(1);
    expect(life.state.sneezedAt).toBe(T + 20.25);
    expect(life.reactions.map((r) => [r.text, r.born])).toEqual([["achoo!", T + 20.3]]);
    expect(life.state.nextSneeze).toBe(T + 75);
    time.advance(54.5);
    expect(sneezes(heard)).toBe(1);
    time.advance(0.5);
    expect(sneezes(heard)).toBe(2);
  });

  it("unseen in another room, and not while eating; the next one is still put off", async () => {
    const { life, time, heard } = await livingCat(still);
    Object.assign(life.state, { health: 30, viewRoom: "kitchen", beat: { kind: "sit", until: T + 600 } });
    time.advance(20);
    expect([sneezes(heard), life.state.nextSneeze]).toEqual([0, T + 20 + 40]);
    Object.assign(life.state, { viewRoom: "bedroom", pose: "eating", errand: "eat", actingUntil: T + 600 });
    time.advance(40);
    expect(sneezes(heard)).toBe(0);
  });

  it("a well cat does not sneeze", async () => {
    const { time, heard } = await livingCat(still);
    time.advance(60);
    expect(heard).toEqual([]);
  });
});

describe("lightning", () => {
  it("a new flash brings thunder 0.6 to 1.4 s later, whatever his state; a flash seen before, nothing", async () => {
    const { life, time, heard, random } = await livingCat(still);
    Object.assign(life.state, { isSleeping: true, pose: "sleeping", viewRoom: "garden" });
    random.next(1);
    life.startle(7);
    life.startle(7);
    time.advance(1.39);
    expect(heard).toEqual([]);
    time.advance(0.02);
    expect(heard).toEqual(["sound:thunder"]);
    life.die();
    heard.length = 0;
    random.next(0);
    life.startle(8);
    time.advance(0.61);
    expect(heard).toEqual(["sound:thunder"]);
  });

  it("he jumps where the user sees him, and may run to hide", async () => {
    const { life, heard, errands, random, time } = await livingCat(still);
    time.advance(50);
    random.next(0.5, 0.5, 0.44);
    life.startle(1);
    expect(life.state.startledUntil).toBeCloseTo(T + 50.7, 6);
    expect(life.reactions.map((r) => r.text)).toEqual(["!"]);
    expect(heard).toEqual(["emote:surprised"]);
    expect(errands).toEqual(["start hide"]);
    expect(life.state.lastHid).toBe(time.seconds);
  });

  it.each([
    ["the chance says no", {}, 0.45],
    ["he hid less than 45 s ago", { lastHid: T + 5.5 }, 0],
    ["he is on an errand", { errand: "drink" }, 0],
    ["he is in the garden house", { inHouse: true }, 0],
    ["he has a toy", { toy: "box" }, 0],
  ])("he jumps but does not hide when %s", async (_, state, chance) => {
    const { life, errands, random, time } = await livingCat(still);
    time.advance(50);
    Object.assign(life.state, state);
    random.next(0.5, 0.5, chance);
    life.startle(1);
    expect([life.state.startledUntil !== null, errands]).toEqual([true, []]);
  });

  it("at the window he may still run to hide", async () => {
    const { life, errands, random, time } = await livingCat(still);
    time.advance(50);
    Object.assign(life.state, { errand: "window", pose: "perched", actingUntil: T + 90 });
    random.next(0.5, 0.5, 0);
    life.startle(1);
    expect(errands).toEqual(["start hide"]);
  });

  it.each([
    ["asleep", { isSleeping: true }],
    ["in another room", { viewRoom: "care" }],
    ["eating", { pose: "eating" }],
    ["drinking", { pose: "drinking" }],
  ])("he does not jump when %s", async (_, state) => {
    const { life, heard } = await livingCat(still);
    Object.assign(life.state, state);
    life.startle(3);
    expect([life.state.startledUntil, life.reactions, heard]).toEqual([null, [], []]);
  });
});
