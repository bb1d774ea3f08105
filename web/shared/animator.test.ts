import { describe, expect, it } from "vitest";
import { Blinker, ExpressionBlend, FaceAnimator, SwayTracker, blinkShape } from "./animator";
import { easeInOut, easeOut } from "./easing";

/** A random source that answers from a list, then repeats its last answer. */
function sequence(...values: number[]) {
  let i = 0;
  return () => values[Math.min(i++, values.length - 1)] ?? 0;
}

describe("blink shape", () => {
  it.each([
    [-0.01, 0],
    [0, 0],
    [0.035, easeOut(0.5)],
    [0.07, 1],
    [0.135, 1 - easeInOut(0.5)],
    [0.2, 0],
    [0.5, 0],
  ])("%s s after the start: %s", (e, value) => {
    expect(blinkShape(e)).toBeCloseTo(value, 12);
  });
});

describe("Blinker", () => {
  it("schedules the first blink 0.6 to 3 s after the first frame", () => {
    const blinker = new Blinker(sequence(0.5));
    blinker.value(10);
    expect(blinker.next).toBeCloseTo(11.8, 12);
  });

  it("starts a blink when it was due, so a late frame shows it partly done", () => {
    // First blink due at 10.6; then a single blink (0.9 ≥ 0.22), next in 2.2 + 0 s.
    const blinker = new Blinker(sequence(0, 0.9, 0));
    expect(blinker.value(10)).toBe(0);
    expect(blinker.value(10.6 + 0.1)).toBeCloseTo(1 - easeInOut(0.03 / 0.13), 12);
    expect(blinker.current).toBeCloseTo(10.6, 12);
    expect(blinker.next).toBeCloseTo(12.9, 12);
  });

  it("a double blink shuts again 0.26 s after the first and is scheduled 0.26 s later", () => {
    const blinker = new Blinker(sequence(0, 0.1, 0));
    blinker.value(0);
    expect(blinker.value(0.6)).toBe(0);
    expect(blinker.next).toBeCloseTo(0.6 + 2.2 + 0.26, 12);
    expect(blinker.value(0.6 + 0.07)).toBeCloseTo(1, 12);
    expect(blinker.value(0.6 + 0.22)).toBe(0);
    expect(blinker.value(0.6 + 0.26 + 0.07)).toBeCloseTo(1, 12);
    expect(blinker.value(0.6 + 0.46)).toBe(0);
  });

  it("a forced blink pushes a blink due within 1.2 s", () => {
    const blinker = new Blinker(sequence(0.5));
    blinker.value(0); // due at 1.8
    blinker.force(1.3);
    expect(blinker.next).toBeCloseTo(2.5, 12);
    expect(blinker.value(1.3 + 0.07)).toBeCloseTo(1, 12);
    // A blink due later than that keeps its time; a forced blink before any frame schedules one.
    const late = new Blinker(sequence(0.9));
    late.value(0); // due at 2.76
    late.force(0.5);
    expect(late.next).toBeCloseTo(2.76, 12);
    const fresh = new Blinker();
    fresh.force(4);
    expect(fresh.next).toBe(5.2);
  });
});

describe("ExpressionBlend", () => {
  it("adopts the first expression without a blend", () => {
    expect(new ExpressionBlend().update("happy", 3)).toEqual({ previous: null, mix: 1, changed: false });
  });

  it("melts a new expression in over 0.2 s", () => {
    const blend = new ExpressionBlend();
    blend.update("content", 0);
    expect(blend.update("happy", 1)).toEqual({ previous: "content", mix: 0, changed: true });
    expect(blend.update("happy", 1.05)).toEqual({
      previous: "content",
      mix: expect.closeTo(easeInOut(0.25), 12),
      changed: false,
    });
    expect(blend.update("happy", 1.1875).mix).toBeLessThan(1);
    expect(blend.update("happy", 1.25)).toEqual({ previous: null, mix: 1, changed: false });
  });

  it("a change early in a blend fades the old face straight into the newest", () => {
    const blend = new ExpressionBlend();
    blend.update("content", 0);
    blend.update("sad", 1); // A → B
    expect(blend.update("happy", 1.05).previous).toBe("content"); // B never shows
    expect(blend.update("grumpy", 1.2).previous).toBe("happy"); // late in the blend: C fades out
  });
});

describe("SwayTracker", () => {
  it("ignores frames without time", () => {
    const sway = new SwayTracker();
    sway.value = 0.2;
    expect(sway.update(100, 0)).toBe(0.2);
  });

  it("moving right tilts the pieces left", () => {
    const sway = new SwayTracker();
    for (let i = 0; i <= 60; i++) sway.update(i * 5, 1 / 60);
    expect(sway.angle).toBeLessThan(-0.1);
    expect(sway.angle).toBeGreaterThanOrEqual(-0.32 - 0.05);
  });

  it("settles back to rest with a lightly damped swing, clamped at ±0.6", () => {
    const sway = new SwayTracker();
    sway.velocity = 3 * 4;
    const angles: number[] = [];
    for (let i = 0; i < 600; i++) angles.push(sway.update(null, 1 / 60));
    expect(Math.max(...angles)).toBe(0.6);
    expect(Math.min(...angles)).toBeLessThan(0);
    expect(Math.abs(angles.at(-1) ?? 1)).toBeLessThan(1e-3);
  });
});

describe("FaceAnimator", () => {
  it("blinks as its expression changes", () => {
    const animator = new FaceAnimator(sequence(0.99));
    animator.frame("content", 0);
    const changed = animator.frame("happy", 0.5);
    expect(changed).toMatchObject({ expression: "happy", previous: "content", mix: 0 });
    expect(animator.blinker.current).toBe(0.5);
    expect(animator.frame("happy", 0.57).blink).toBeCloseTo(1, 12);
  });

  it("a kick swings the pieces, clamped at 0.6 radians", () => {
    const animator = new FaceAnimator(sequence(0.99));
    animator.frame("content", 0);
    animator.kick(3);
    const angles = Array.from({ length: 60 }, (_, i) => animator.frame("content", (i + 1) / 60).sway);
    expect(Math.max(...angles)).toBeGreaterThan(0.2);
    expect(Math.max(...angles)).toBeLessThanOrEqual(0.6);
  });

  it("a frame after a long pause advances the spring by 0.05 s only", () => {
    const paused = new FaceAnimator(sequence(0.99));
    const steady = new SwayTracker();
    paused.frame("content", 0);
    paused.kick(2);
    steady.velocity = 2;
    expect(paused.frame("content", 10).sway).toBe(steady.update(null, 0.05));
  });
});

describe("how long a face stays still", () => {
  it("is a thirtieth of a second during a blink and the time to the next one between blinks", () => {
    // With this random source: the first blink 1.8 s after the first frame, single, the next 3.8 s on.
    const face = new FaceAnimator(() => 0.5);
    face.frame("content", 10);
    expect(face.stillFor(10)).toBeCloseTo(1.8, 9);
    face.frame("content", 11.8);
    expect(face.stillFor(11.85)).toBeCloseTo(1 / 30, 9);
    face.frame("content", 12.1);
    expect(face.stillFor(12.1)).toBeCloseTo(15.6 - 12.1, 9);
  });

  it("is 0 while an expression blends or an accessory sways", () => {
    const face = new FaceAnimator(() => 0.99);
    face.frame("content", 0);
    face.frame("happy", 5);
    expect(face.stillFor(5.1)).toBe(0);
    const swaying = new FaceAnimator(() => 0.99);
    swaying.frame("content", 0);
    swaying.kick(1);
    expect(swaying.stillFor(0.01)).toBe(0);
  });
});
