import type { IdleDeadlineLike, IdleScheduler } from "../sounds/preparer";

/** Idle callbacks run by hand, each told it may have `spare` milliseconds. */
export class FakeIdle implements IdleScheduler {
  requests: { slice: (deadline: IdleDeadlineLike) => void; soon: boolean }[] = [];
  request(slice: (deadline: IdleDeadlineLike) => void, soon: boolean): void {
    this.requests.push({ slice, soon });
  }
  /** Runs the oldest waiting slice; false when none waits. */
  runOne(spare = () => 50): boolean {
    const next = this.requests.shift();
    next?.slice({ timeRemaining: spare });
    return next !== undefined;
  }
  /** Runs slices until none waits; answers how many ran. */
  runAll(): number {
    let slices = 0;
    while (this.runOne()) slices++;
    return slices;
  }
}
