import { clamp, easeInOut, easeOut, randomBetween, type Random } from "./easing";
import type { Expression } from "./painter/expressions";

/** Eyelid shape of one blink, e seconds after it started: 0 open, 1 shut. */
export function blinkShape(e: number): number {
  if (e < 0) return 0;
  if (e < Blinker.close) return easeOut(e / Blinker.close);
  if (e < Blinker.close + Blinker.open) return 1 - easeInOut((e - Blinker.close) / Blinker.open);
  return 0;
}

export class Blinker {
  static readonly close = 0.07;
  static readonly open = 0.13;
  static readonly gap = 0.26;
  /**
   * How often the eyelids are drawn while they move: a blink shuts in 70 ms, and thirty steps a
   * second show it closing and opening as well as sixty, for half the frames.
   */
  static readonly step = 1 / 30;

  current = -Infinity;
  double = false;
  next: number | null = null;

  constructor(private readonly random: Random = Math.random) {}

  value(t: number): number {
    if (this.next === null) this.next = t + randomBetween(0.6, 3, this.random);
    if (t >= this.next) {
      // The blink starts when it was due, so a late frame shows it partly done.
      this.current = this.next;
      this.double = this.random() < 0.22;
      this.next = t + randomBetween(2.2, 5.4, this.random) + (this.double ? Blinker.gap : 0);
    }
    let e = t - this.current;
    if (this.double && e >= Blinker.gap) e -= Blinker.gap;
    return blinkShape(e);
  }

  /** Seconds until the eyelids next move at t: a step during a blink. */
  stillFor(t: number): number {
    if (this.next === null) return 0;
    const length = Blinker.close + Blinker.open + (this.double ? Blinker.gap : 0);
    if (t - this.current < length) return Blinker.step;
    return Math.max(0, this.next - t);
  }

  /** A forced blink is never followed by a natural one within 1.2 s. */
  force(t: number): void {
    this.current = t;
    this.double = false;
    this.next = this.next === null ? t + 1.2 : Math.max(this.next, t + 1.2);
  }
}

export interface BlendState {
  previous: Expression | null;
  mix: number;
  changed: boolean;
}

export class ExpressionBlend {
  static readonly duration = 0.2;

  current: Expression | null = null;
  previous: Expression | null = null;
  changedAt = -Infinity;

  private mixAt(t: number): number {
    return easeInOut(clamp((t - this.changedAt) / ExpressionBlend.duration, 0, 1));
  }

  update(expression: Expression, t: number): BlendState {
    if (this.current === null) {
      this.current = expression;
      return { previous: null, mix: 1, changed: false };
    }
    let changed = false;
    if (expression !== this.current) {
      // A blend interrupted in its first half keeps fading out the face that was dominant.
      if (this.mixAt(t) >= 0.5) this.previous = this.current;
      this.current = expression;
      this.changedAt = t;
      changed = true;
    }
    const mix = this.mixAt(t);
    return mix >= 1 ? { previous: null, mix: 1, changed } : { previous: this.previous, mix, changed };
  }
}

export class SwayTracker {
  value = 0;
  velocity = 0;
  lastX: number | null = null;
  speed = 0;

  get angle(): number {
    return this.value;
  }

  update(x: number | null, dt: number): number {
    if (dt <= 0) return this.value;
    const measured = x !== null && this.lastX !== null ? (x - this.lastX) / dt : 0;
    this.speed += (measured - this.speed) * (1 - 0.0005 ** dt);
    this.lastX = x;
    // Moving right tilts the pieces left, so that they trail behind.
    const target = clamp(-0.0022 * this.speed, -0.32, 0.32);
    this.velocity += ((target - this.value) * 60 - this.velocity * 6.5) * dt;
    this.value = clamp(this.value + this.velocity * dt, -0.6, 0.6);
    return this.value;
  }
}

/** The animated part of a face record, for one frame. */
export interface FaceFrame {
  expression: Expression;
  previous: Expression | null;
  mix: number;
  blink: number;
  sway: number;
}

/** Blink, expression blend and accessory sway of one drawn cat. */
export class FaceAnimator {
  readonly blinker: Blinker;
  readonly blend = new ExpressionBlend();
  readonly sway = new SwayTracker();
  lastT: number | null = null;

  constructor(random: Random = Math.random) {
    this.blinker = new Blinker(random);
  }

  frame(expression: Expression, t: number, x: number | null = null): FaceFrame {
    // The cap keeps the spring stable after a stall or a hidden tab.
    const dt = this.lastT === null ? 0 : clamp(t - this.lastT, 0, 0.05);
    this.lastT = t;
    const blend = this.blend.update(expression, t);
    if (blend.changed) this.blinker.force(t);
    return {
      expression,
      previous: blend.previous,
      mix: blend.mix,
      blink: this.blinker.value(t),
      sway: this.sway.update(x, dt),
    };
  }

  /** Seconds until this face next moves by itself at t: 0 while it blends or sways, a step while it blinks. */
  stillFor(t: number): number {
    const blending = t - this.blend.changedAt < ExpressionBlend.duration;
    // A hundredth of a radian is too little to see on an accessory.
    const swaying = Math.abs(this.sway.velocity) > 0.02 || Math.abs(this.sway.value) > 0.01;
    return blending || swaying ? 0 : this.blinker.stillFor(t);
  }

  blink(t: number): void {
    this.blinker.force(t);
  }

  kick(v: number): void {
    this.sway.velocity += v;
  }
}
