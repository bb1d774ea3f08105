import { describe, expect, it } from "vitest";
import { SignalBus } from "../shared/signals";
import { FaceMotion } from "./faceMotion";

function setup(randomValue = 0.25) {
  const bus = new SignalBus();
  let now = 100;
  const motion = new FaceMotion({
    now: () => now,
    random: () => randomValue,
    subscribe: (name, callback) => bus.on(name, callback),
  });
  return {
    bus,
    motion,
    at(t: number) {
      now = t;
    },
  };
}

describe("FaceMotion", () => {
  it("shows each emote as its face for 1.8 s, then the base face again", () => {
    const cases: [string, string][] = [
      ["love", "love"],
      ["surprised", "surprised"],
      ["proud", "happy"],
      ["happy", "happy"],
      ["wink", "happy"],
      ["yawn", "meow"],
      ["annoyed", "grumpy"],
      ["somersault", "sad"],
      ["toString", "sad"],
    ];
    for (const [emote, face] of cases) {
      const { bus, motion, at } = setup();
      at(10);
      bus.emit("emote", emote);
      expect([emote, motion.expression("sad", 10)]).toEqual([emote, face]);
      expect([emote, motion.expression("sad", 11.79)]).toEqual([emote, face]);
      expect([emote, motion.expression("sad", 11.8)]).toEqual([emote, "sad"]);
    }
  });

  it("an emote during a greeting waits for the greeting's 1.6 s and still ends 1.8 s after it came", () => {
    const { bus, motion, at } = setup();
    at(20);
    bus.emit("greet");
    at(21);
    bus.emit("emote", "love");
    const timeline = [20, 21, 21.59, 21.6, 22.79, 22.8].map((t) => motion.expression("content", t));
    expect(timeline).toEqual(["happy", "happy", "happy", "love", "love", "content"]);
  });

  it("ignores an emote that carries no name", () => {
    const { bus, motion } = setup();
    bus.emit("emote", 3);
    bus.emit("emote");
    expect(motion.expression("content", 100)).toBe("content");
    expect(motion.emote).toBeNull();
  });

  it("a slap squashes the head with a wobble that is 0 again after 0.5 s; a second slap restarts it", () => {
    const { bus, motion, at } = setup();
    expect(motion.flinch(100)).toBe(0);
    at(5);
    bus.emit("slap");
    expect(motion.flinch(5)).toBe(1);
    expect(motion.flinch(4.99)).toBe(0);
    expect(motion.flinch(5.1)).toBeCloseTo(Math.exp(-0.7) * Math.cos(2.4), 12);
    expect(motion.flinch(5.4999)).not.toBe(0);
    expect(motion.flinch(5.5)).toBe(0);
    at(5.3);
    bus.emit("slap");
    expect(motion.flinch(5.3)).toBe(1);
    expect(motion.flinch(5.6)).toBeCloseTo(Math.exp(-2.1) * Math.cos(7.2), 12);
  });

  it("a greeting makes two hops, the second lower, over 0.9 s", () => {
    const { bus, motion, at } = setup();
    at(50);
    bus.emit("greet");
    const hop = (d: number) => motion.hop(50 + d);
    expect(hop(-0.01)).toBe(0);
    expect(hop(0)).toBe(0);
    expect(hop(0.225)).toBeCloseTo(0.75, 12);
    expect(hop(0.45)).toBeCloseTo(0, 12);
    expect(hop(0.675)).toBeCloseTo(0.25, 12);
    expect(hop(0.9)).toBeCloseTo(0, 12);
    expect(hop(0.901)).toBe(0);
  });

  it("kicks its own animator's sway: ±3 by even odds for a slap, 1.5 for a greeting", () => {
    for (const [random, kick] of [
      [0.25, 3],
      [0.75, -3],
    ] as const) {
      const { bus, motion } = setup(random);
      bus.emit("slap");
      expect(motion.live.sway.velocity).toBe(kick);
      bus.emit("greet");
      expect(motion.live.sway.velocity).toBe(kick + 1.5);
    }
  });

  it("a blink signal forces a blink of its animator now", () => {
    const { bus, motion, at } = setup();
    motion.live.frame("content", 99);
    at(100);
    bus.emit("blink");
    expect(motion.live.blinker.current).toBe(100);
    expect(motion.live.frame("content", 100.07).blink).toBeCloseTo(1, 6);
  });

  it("hears nothing after dispose", () => {
    const { bus, motion, at } = setup();
    motion.dispose();
    at(7);
    bus.emit("emote", "love");
    bus.emit("slap");
    bus.emit("greet");
    expect([motion.expression("content", 7), motion.flinch(7), motion.hop(7.2)]).toEqual(["content", 0, 0]);
    expect(motion.live.sway.velocity).toBe(0);
  });
});
