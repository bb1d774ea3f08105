// The island's width, height and corner radius move on damped springs when they grow and on a
// timed curve when they shrink.
import { clamp } from "../shared/easing";

/** Spring integration never takes a sub-step longer than this, however long the frame was. */
const SUB_STEP = 1 / 240;

/** The cubic Bézier timing curve (0.45, 0, 0.2, 1), as CSS would map progress p. */
export function islandEase(p: number): number {
  const x = (u: number) => 3 * (1 - u) ** 2 * u * 0.45 + 3 * (1 - u) * u * u * 0.2 + u ** 3;
  const y = (u: number) => 3 * (1 - u) * u * u + u ** 3;
  let lo = 0;
  let hi = 1;
  let u = p;
  for (let i = 0; i < 12; i++) {
    if (x(u) < p) lo = u;
    else hi = u;
    u = (lo + hi) / 2;
  }
  return y(u);
}

export class Spring {
  velocity = 0;
  target: number;
  omega = 0;
  zeta = 0;

  constructor(
    public value: number,
    period = 0.5,
    damping = 0.72,
  ) {
    this.target = value;
    this.configure(period, damping);
  }

  configure(period: number, damping: number): void {
    this.omega = (2 * Math.PI) / period;
    this.zeta = damping;
  }

  set(value: number): void {
    this.value = value;
    this.target = value;
    this.velocity = 0;
  }

  get settled(): boolean {
    return Math.abs(this.target - this.value) < 0.01 && Math.abs(this.velocity) < 0.05;
  }

  /** Semi-implicit Euler in equal sub-steps, so a long frame stays stable. */
  step(dt: number): void {
    const n = Math.max(1, Math.ceil(dt / SUB_STEP));
    const h = dt / n;
    const { omega, zeta } = this;
    for (let i = 0; i < n; i++) {
      const a = omega * omega * (this.target - this.value) - 2 * zeta * omega * this.velocity;
      this.velocity += a * h;
      this.value += this.velocity * h;
    }
  }
}

export type AnimationMode = "idle" | "spring" | "curve";

/** One animated dimension: a spring to grow, a timed curve to shrink, or at rest. */
export class AnimatedValue {
  readonly spring: Spring;
  curveFrom = 0;
  curveTo = 0;
  /** Milliseconds on the page's monotonic clock. */
  curveStart = 0;
  curveDur = 0;
  mode: AnimationMode = "idle";

  constructor(
    value: number,
    private readonly clock: () => number = () => performance.now(),
  ) {
    this.spring = new Spring(value);
  }

  get value(): number {
    return this.spring.value;
  }
  get target(): number {
    return this.spring.target;
  }
  get animating(): boolean {
    return this.mode !== "idle";
  }

  jump(value: number): void {
    this.spring.set(value);
    this.mode = "idle";
  }

  /** Value and velocity carry on, so a reversal mid-flight stays smooth. */
  springTo(target: number, period = 0.5, damping = 0.72): void {
    this.spring.configure(period, damping);
    this.spring.target = target;
    this.mode = "spring";
  }

  curveTowards(target: number, duration = 340, start = this.clock()): void {
    this.curveFrom = this.spring.value;
    this.curveTo = target;
    this.curveStart = start;
    this.curveDur = duration;
    this.spring.target = target;
    this.spring.velocity = 0;
    this.mode = "curve";
  }

  /** `dt` in seconds for the spring; `now` in milliseconds for the curve. */
  step(dt: number, now: number): void {
    if (this.mode === "spring") {
      this.spring.step(dt);
      if (this.spring.settled) this.jump(this.spring.target);
    } else if (this.mode === "curve") {
      const p = this.curveDur > 0 ? clamp((now - this.curveStart) / this.curveDur, 0, 1) : 1;
      // The bisected curve ends a hair short of 1; the last step lands on the target itself.
      if (p >= 1) this.jump(this.curveTo);
      else this.spring.value = this.curveFrom + (this.curveTo - this.curveFrom) * islandEase(p);
    }
  }
}
