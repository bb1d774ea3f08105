import { describe, expect, it } from "vitest";
import type { SampleJob } from "../synth/core";
import { FakeIdle } from "../testing/fakeIdle";
import { Preparer, SLICE_MS } from "./preparer";

/** A job of `steps` steps, each costing `msPerStep` on the clock; its samples hold its name's length. */
function timedJob(clock: { ms: number }, steps: number, msPerStep: number, log: string[], name: string) {
  return (): SampleJob => {
    let done = 0;
    return {
      next: () => {
        clock.ms += msPerStep;
        log.push(name);
        done++;
        return done < steps
          ? { done: false, value: undefined }
          : { done: true, value: new Float32Array(steps) };
      },
    };
  };
}

function setup() {
  const idle = new FakeIdle();
  const clock = { ms: 0 };
  const log: string[] = [];
  const made: string[] = [];
  const preparer = new Preparer(idle, () => clock.ms);
  return { idle, clock, log, made, preparer };
}

describe("the preparer", () => {
  it("works in slices that end once their budget is spent, a step past it at most", () => {
    const { idle, clock, log, made, preparer } = setup();
    preparer.add("long", timedJob(clock, 20, 1.5, log, "long"), () => made.push("long"));
    const spans: number[] = [];
    for (;;) {
      const before = clock.ms;
      if (!idle.runOne()) break;
      spans.push(clock.ms - before);
    }
    expect(made).toEqual(["long"]);
    expect(log).toHaveLength(20);
    expect(spans.length).toBeGreaterThan(3);
    expect(Math.max(...spans)).toBeLessThanOrEqual(SLICE_MS + 1.5);
  });

  it("stops a slice when the page has no more idle time to spare", () => {
    const { idle, clock, log, preparer } = setup();
    preparer.add("job", timedJob(clock, 10, 0.5, log, "job"), () => undefined);
    let spare = 1.2;
    idle.runOne(() => spare - clock.ms);
    expect(log).toHaveLength(3);
    expect(idle.requests).toHaveLength(1);
    spare = Infinity;
    idle.runAll();
    expect(log).toHaveLength(10);
  });

  it("makes a key once, however often it is asked for, and tells every asker", () => {
    const { idle, clock, log, made, preparer } = setup();
    preparer.add("mew", timedJob(clock, 2, 1, log, "mew"), () => made.push("first"));
    preparer.add("mew", timedJob(clock, 2, 1, log, "mew again"), () => made.push("second"));
    expect(preparer.has("mew")).toBe(true);
    expect(idle.requests).toHaveLength(1);
    idle.runAll();
    expect([log, made, preparer.pending]).toEqual([["mew", "mew"], ["first", "second"], 0]);
  });

  it("puts a wanted job before those made ahead, and asks for a slice at once", () => {
    const { idle, clock, log, preparer } = setup();
    preparer.add("ahead", timedJob(clock, 8, 2, log, "ahead"), () => undefined);
    idle.runOne(); // three steps of "ahead"
    preparer.add("wanted", timedJob(clock, 2, 1, log, "wanted"), () => undefined, true);
    expect(idle.requests.map((r) => r.soon)).toEqual([false, true]);
    idle.runAll();
    // The paused job carries on where it stopped.
    expect(log.join(" ")).toBe("ahead ahead ahead wanted wanted ahead ahead ahead ahead ahead");
  });
});
