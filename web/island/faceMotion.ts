// Turns the page's signals into short-lived motion of the cat's face: an emote's expression, the
// squash of a slap, a forced blink and the hops of a greeting.
import { FaceAnimator } from "../shared/animator";
import type { Random } from "../shared/easing";
import type { Expression } from "../shared/painter";
import { onSignal, type SignalName } from "../shared/signals";

const EMOTE_S = 1.8;
const GREET_FACE_S = 1.6;
const FLINCH_S = 0.5;
const HOP_S = 0.9;

// A map, so that a name such as "toString" is no emote.
const emoteFaces: ReadonlyMap<string, Expression> = new Map([
  ["love", "love"],
  ["surprised", "surprised"],
  ["proud", "happy"],
  ["happy", "happy"],
  ["wink", "happy"],
  ["yawn", "meow"],
  ["annoyed", "grumpy"],
]);

export interface FaceMotionDeps {
  /** Page time in seconds. */
  now: () => number;
  random: Random;
  subscribe: (name: SignalName, callback: (payload?: unknown) => void) => () => void;
}

const defaults: FaceMotionDeps = {
  now: () => performance.now() / 1000,
  random: Math.random,
  subscribe: onSignal,
};

export class FaceMotion {
  emote: string | null = null;
  emoteUntil = -Infinity;
  slapAt = -Infinity;
  greetAt = -Infinity;
  readonly live: FaceAnimator;
  private subscriptions: (() => void)[];

  constructor(deps: Partial<FaceMotionDeps> = {}) {
    const { now, random, subscribe } = { ...defaults, ...deps };
    this.live = new FaceAnimator(random);
    this.subscriptions = [
      subscribe("emote", (name) => {
        if (typeof name !== "string") return;
        this.emote = name;
        this.emoteUntil = now() + EMOTE_S;
      }),
      subscribe("slap", () => {
        this.slapAt = now();
        this.live.kick(random() < 0.5 ? 3 : -3);
      }),
      subscribe("blink", () => this.live.blink(now())),
      subscribe("greet", () => {
        this.greetAt = now();
        this.live.kick(1.5);
      }),
    ];
  }

  /** The face to show at page time t over the one the cat has of itself. */
  expression(base: Expression, t: number): Expression {
    const sinceGreet = t - this.greetAt;
    if (sinceGreet >= 0 && sinceGreet < GREET_FACE_S) return "happy";
    if (this.emote !== null && t < this.emoteUntil) return emoteFaces.get(this.emote) ?? base;
    return base;
  }

  /** The head's squash after a slap: a damped wobble, 0 when at rest. */
  flinch(t: number): number {
    const d = t - this.slapAt;
    return d >= 0 && d < FLINCH_S ? Math.exp(-7 * d) * Math.cos(24 * d) : 0;
  }

  /** The greeting's two hops, the second lower, between 0 and 1; callers scale it. */
  hop(t: number): number {
    const d = t - this.greetAt;
    return d >= 0 && d < HOP_S ? Math.abs(Math.sin((Math.PI * d) / 0.45)) * (1 - d / HOP_S) : 0;
  }

  /** Seconds until the face next moves by itself at page time t: 0 while it flinches or hops. */
  stillFor(t: number): number {
    if (t - this.slapAt < FLINCH_S || t - this.greetAt < Math.max(HOP_S, GREET_FACE_S)) return 0;
    const emoteEnds = t < this.emoteUntil ? this.emoteUntil - t : Infinity;
    return Math.min(this.live.stillFor(t), emoteEnds);
  }

  dispose(): void {
    for (const stop of this.subscriptions) stop();
    this.subscriptions = [];
  }
}
