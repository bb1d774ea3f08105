import { describe, expect, it } from "vitest";
import {
  approach,
  bump,
  clamp,
  easeBack,
  easeInOut,
  easeOut,
  progressBetween,
  randomBetween,
  smoothstep,
} from "./easing";

describe("easing", () => {
  it.each([
    [easeOut, 0.5, 0.875],
    [easeInOut, 0.25, 0.0625],
    [easeInOut, 0.75, 0.9375],
    [smoothstep, 0.25, 0.15625],
  ])("%o at %s", (curve, t, value) => {
    expect(curve(t)).toBeCloseTo(value, 12);
  });

  it("every curve runs from 0 to 1", () => {
    for (const curve of [easeOut, easeInOut, easeBack, smoothstep]) {
      expect(curve(0)).toBeCloseTo(0, 4);
      expect(curve(1)).toBeCloseTo(1, 12);
    }
  });

  it("easeBack overshoots before settling", () => {
    expect(Math.max(...[0.7, 0.8, 0.9].map(easeBack))).toBeGreaterThan(1);
  });

  it("timing functions", () => {
    expect(clamp(5, 0, 1)).toBe(1);
    expect(progressBetween(1.5, 1, 3)).toBe(0.25);
    expect(progressBetween(0, 1, 3)).toBe(0);
    expect(bump(2, 1, 3)).toBeCloseTo(1, 12);
    expect([bump(1, 1, 3), bump(3, 1, 3), bump(4, 1, 3)]).toEqual([0, 0, 0]);
    // After one second the gap is k times the old one, whatever the frame rate.
    let x = 0;
    for (let i = 0; i < 60; i++) x = approach(x, 10, 0.25, 1 / 60);
    expect(x).toBeCloseTo(7.5, 10);
    expect(randomBetween(2, 6, () => 0.5)).toBe(4);
  });
});
