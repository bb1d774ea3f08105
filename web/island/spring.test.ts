import { describe, expect, it } from "vitest";
import { AnimatedValue, Spring, islandEase } from "./spring";

// The same Bézier solved to full precision by Newton's method, as a reference.
function exactEase(p: number): number {
  const x = (u: number) => 3 * (1 - u) ** 2 * u * 0.45 + 3 * (1 - u) * u * u * 0.2 + u ** 3;
  const dx = (u: number) => 3 * (1 - u) ** 2 * 0.45 + 6 * (1 - u) * u * (0.2 - 0.45) + 3 * u * u * (1 - 0.2);
  let u = p;
  for (let i = 0; i < 50; i++) u -= (x(u) - p) / dx(u);
  return 3 * (1 - u) * u * u + u ** 3;
}

// The damped oscillator's closed form, starting at rest.
function exactSpring(from: number, to: number, t: number, period = 0.5, zeta = 0.72): number {
  const omega = (2 * Math.PI) / period;
  const wd = omega * Math.sqrt(1 - zeta * zeta);
  const decay = Math.exp(-zeta * omega * t);
  return (
    to + (from - to) * decay * (Math.cos(wd * t) + (zeta / Math.sqrt(1 - zeta * zeta)) * Math.sin(wd * t))
  );
}

describe("islandEase", () => {
  it.each([0, 0.1, 0.25, 0.5, 0.75, 0.9, 1])("follows the timing curve at %f", (p) => {
    expect(islandEase(p)).toBeCloseTo(exactEase(p), 3);
  });

  it("starts slowly and lands softly", () => {
    expect(islandEase(0.1)).toBeLessThan(0.06);
    expect(islandEase(0.9)).toBeGreaterThan(0.98);
  });
});

describe("the shrink curve", () => {
  it.each([
    [0, 160],
    [85, 160 - 136 * exactEase(0.25)],
    [170, 160 - 136 * exactEase(0.5)],
    [340, 24],
    [500, 24],
  ])("at %i ms after it starts, the height is where the curve puts it", (ms, expected) => {
    const height = new AnimatedValue(160, () => 1000);
    height.curveTowards(24);
    height.step(0.016, 1000 + ms);
    expect(height.value).toBeCloseTo(expected, 1);
    expect(height.target).toBe(24);
    expect(height.animating).toBe(ms < 340);
  });
});

describe("the grow spring", () => {
  // Semi-implicit Euler runs a little ahead of the closed form; 2 % of the travel at most.
  it.each([0.05, 0.1, 0.2, 0.3, 0.5])("at %f s it is where the damped oscillator is", (t) => {
    const height = new AnimatedValue(0);
    height.springTo(160);
    for (let frame = 0; frame < Math.round(t * 60); frame++) height.step(1 / 60, 0);
    expect(Math.abs(height.value - exactSpring(0, 160, t))).toBeLessThan(3.2);
  });

  it("moves the same at any frame rate, in sub-steps of 1/240 s", () => {
    const at = (fps: number) => {
      const spring = new Spring(0);
      spring.target = 160;
      for (let frame = 0; frame < fps / 2; frame++) spring.step(1 / fps);
      return spring.value;
    };
    expect(at(30)).toBeCloseTo(at(240), 9);
    expect(at(60)).toBeCloseTo(at(240), 9);
    expect(at(120)).toBeCloseTo(at(240), 9);
  });

  it("overshoots briefly, then settles exactly on the target and goes idle", () => {
    const width = new AnimatedValue(184);
    width.springTo(640);
    let peak = 0;
    let frames = 0;
    while (width.animating && frames < 600) {
      width.step(1 / 60, 0);
      peak = Math.max(peak, width.value);
      frames++;
    }
    expect(peak).toBeGreaterThan(645);
    expect(peak).toBeLessThan(680);
    expect(width.value).toBe(640);
    expect(width.spring.velocity).toBe(0);
    expect(frames).toBeLessThan(120);
  });

  it("a reversal mid-flight keeps the value and velocity it had", () => {
    const width = new AnimatedValue(184);
    width.springTo(640);
    for (let i = 0; i < 6; i++) width.step(1 / 60, 0);
    const [value, velocity] = [width.value, width.spring.velocity];
    width.springTo(344);
    expect(width.value).toBe(value);
    expect(width.spring.velocity).toBe(velocity);
  });

  it("stays stable across a stalled frame", () => {
    const spring = new Spring(0);
    spring.target = 160;
    spring.step(2);
    expect(spring.value).toBeCloseTo(160, 1);
  });
});
