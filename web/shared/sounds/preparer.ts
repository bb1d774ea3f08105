// Makes sample buffers in short slices of the page's idle time, so that no sound is made in one long
// stretch on the page's only thread: a job yields every few milliseconds of work, and a slice stops
// once its budget is spent.
import type { SampleJob } from "../synth/core";

/** What an idle callback is told: how many milliseconds the page can spare now. */
export interface IdleDeadlineLike {
  timeRemaining(): number;
}

export interface IdleScheduler {
  /** Calls `slice` once, in an idle moment; when `soon`, at the next chance, idle or not. */
  request(slice: (deadline: IdleDeadlineLike) => void, soon: boolean): void;
}

/** The longest a slice keeps the page, in milliseconds, less the one step that crosses it. */
export const SLICE_MS = 6;

/** The page's idle callbacks, or timers where the engine has none. */
export const browserIdle: IdleScheduler = {
  request(slice, soon) {
    const scope = globalThis as {
      requestIdleCallback?: (callback: (deadline: IdleDeadlineLike) => void, options?: object) => number;
    };
    if (!soon && typeof scope.requestIdleCallback === "function") {
      scope.requestIdleCallback(slice, { timeout: 1000 });
      return;
    }
    setTimeout(() => slice({ timeRemaining: () => SLICE_MS }), soon ? 0 : 40);
  },
};

interface Task {
  key: string;
  start: () => SampleJob;
  job: SampleJob | null;
  soon: boolean;
  then: ((samples: Float32Array) => void)[];
}

/** A queue of jobs, one per key, worked through in slices; wanted jobs go before the rest. */
export class Preparer {
  private readonly queue: Task[] = [];
  private waitingIdle = false;
  private waitingSoon = false;

  /** `now`: milliseconds on a monotonic clock. */
  constructor(
    private readonly scheduler: IdleScheduler,
    private readonly now: () => number,
  ) {}

  has(key: string): boolean {
    return this.queue.some((task) => task.key === key);
  }

  get pending(): number {
    return this.queue.length;
  }

  /**
   * Queues the job for `key` unless it is queued already; `then` gets its samples. A job wanted
   * `soon` (a sound waiting to play) goes before those made ahead and is worked on at once.
   */
  add(key: string, start: () => SampleJob, then: (samples: Float32Array) => void, soon = false): void {
    let task = this.queue.find((t) => t.key === key);
    if (!task) {
      task = { key, start, job: null, soon: false, then: [] };
      this.queue.push(task);
    }
    task.then.push(then);
    if (soon && !task.soon) {
      task.soon = true;
      this.queue.splice(this.queue.indexOf(task), 1);
      const first = this.queue.findIndex((t) => !t.soon);
      this.queue.splice(first < 0 ? this.queue.length : first, 0, task);
    }
    this.schedule();
  }

  private schedule(): void {
    if (this.queue.length === 0) return;
    if (this.queue[0]?.soon) {
      if (this.waitingSoon) return;
      this.waitingSoon = true;
      this.scheduler.request((deadline) => {
        this.waitingSoon = false;
        this.slice(deadline);
      }, true);
    } else if (!this.waitingIdle) {
      this.waitingIdle = true;
      this.scheduler.request((deadline) => {
        this.waitingIdle = false;
        this.slice(deadline);
      }, false);
    }
  }

  private slice(deadline: IdleDeadlineLike): void {
    const started = this.now();
    while (this.now() - started < SLICE_MS && deadline.timeRemaining() > 0) {
      const task = this.queue[0];
      if (!task) break;
      task.job ??= task.start();
      const step = task.job.next();
      if (!step.done) continue;
      this.queue.shift();
      for (const then of task.then) then(step.value);
    }
    this.schedule();
  }
}
