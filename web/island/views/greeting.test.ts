import { describe, expect, it } from "vitest";
import { breeds } from "../../shared/breeds";
import { FakeTime } from "../../shared/life/testing";
import { recordingCanvas } from "../../shared/testing/recordingCanvas";
import { catX, footstepTimes, GreetingFilm } from "./greeting";

/** A film begun at page time 10 s, logging its cues with the film time they fired at. */
function film() {
  const time = new FakeTime(0);
  const g = new GreetingFilm(time, () => 0.5);
  const log: string[] = [];
  const at = () => (time.seconds - 10).toFixed(3);
  g.onStep = () => log.push(`step ${at()}`);
  g.onTrill = () => log.push(`trill ${at()}`);
  g.onComplete = () => log.push(`complete ${at()}`);
  time.advance(10);
  g.begin(10);
  return { g, time, log };
}

const draws = (g: GreetingFilm, now: number) => {
  const [ctx, recorded] = recordingCanvas();
  g.draw(ctx, now, breeds.orange.coat, { x: 0, y: 0 }, {});
  return recorded.calls.length;
};

describe("the greeting film", () => {
  it("steps as every other print is made, trills at 1.65 s and completes at 3 s", () => {
    const { time, log } = film();
    time.advance(5);
    expect(log).toEqual([
      "step 0.248",
      "step 0.347",
      "step 0.457",
      "step 0.582",
      "step 0.733",
      "step 0.935",
      "trill 1.650",
      "complete 3.000",
    ]);
  });

  it("each footstep falls when the eased walk has the cat 14 px past a print", () => {
    footstepTimes.forEach((t, i) => expect(catX(t) - 14).toBeCloseTo(-40 + 26 * 2 * i + 13, 6));
  });

  it("left after 1 s, it never trills nor completes, and fades out over 0.2 s", () => {
    const { g, time, log } = film();
    time.advance(1);
    g.interrupt(11);
    time.advance(5);
    expect(log.filter((e) => !e.startsWith("step"))).toEqual([]);
    expect(log).toHaveLength(6);
    expect(g.opacity(11.1)).toBeCloseTo(0.5);
    expect(g.isFading(11.19)).toBe(true);
    expect(g.isFading(11.21)).toBe(false);
    expect(draws(g, 11.1)).toBeGreaterThan(0);
    expect(draws(g, 11.21)).toBe(0);
  });

  it("begun again, it cancels the cues of the first run and fires each cue once", () => {
    const { g, time, log } = film();
    time.advance(2);
    g.begin(12);
    time.advance(5);
    expect(log.filter((e) => e.startsWith("trill"))).toEqual(["trill 1.650", "trill 3.650"]);
    expect(log.filter((e) => e.startsWith("complete"))).toEqual(["complete 5.000"]);
    expect(g.isFading(17)).toBe(false);
  });

  it("walks in from the left, eased out, and sits at 290", () => {
    expect(catX(0)).toBe(-40);
    expect(catX(0.2)).toBe(-40);
    // Faster at the start of the walk than at its end.
    expect(catX(0.4) - catX(0.2)).toBeGreaterThan(catX(1.35) - catX(1.15));
    expect(catX(1.35)).toBe(290);
    expect(catX(3)).toBe(290);
  });
});
