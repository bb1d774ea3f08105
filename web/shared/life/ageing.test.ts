import { describe, expect, it } from "vitest";
import { ageLabel, buildAt, stageAt } from "./ageing";

const k = 172800;

describe("stages", () => {
  const cases: [number, string][] = [
    [0, "kitten"],
    [k - 0.001, "kitten"],
    [k, "junior"],
    [3 * k - 0.001, "junior"],
    [3 * k, "adult"],
    [100 * k, "adult"],
    [-60, "kitten"],
  ];
  it.each(cases)("at age %f he is a %s", (age, stage) => {
    expect(stageAt(age, k)).toBe(stage);
  });
});

describe("age label", () => {
  const cases: [number, string][] = [
    [0, "1m"],
    [-30, "1m"],
    [59, "1m"],
    [120, "2m"],
    [3599, "59m"],
    [3600, "1h"],
    [86399, "23h"],
    [86400, "1d"],
    [3 * 86400 + 7200, "3d"],
  ];
  it.each(cases)("age %f s reads %s", (age, label) => {
    expect(ageLabel(age)).toBe(label);
  });
});

describe("build", () => {
  const cases: [number, number, number][] = [
    [0, 0.6, 1.18],
    [1.5 * k, 0.8, 1.09],
    [3 * k, 1, 1],
    [10 * k, 1, 1],
  ];
  it.each(cases)("at age %f the body is %f and the head %f", (age, body, head) => {
    const build = buildAt(age, k);
    expect(build.body).toBeCloseTo(body, 9);
    expect(build.head).toBeCloseTo(head, 9);
  });

  it("a kitten length below a third of a second does not divide by nearly nothing", () => {
    expect(buildAt(0.5, 0.01).body).toBeCloseTo(0.8, 9);
  });
});
