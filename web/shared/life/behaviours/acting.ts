import type { LifeContext } from "../context";
import { clamp, isHere, type LifeState, type Pose } from "../state";

// What goes with an errand's acting time: the sounds of eating, lapping, digging and
// scratching, and the ball play's crouch, reach and watch.

interface ActingSound {
  sound: string;
  /** Seconds between repeats, or null for once. */
  every: number | null;
}

const actingSounds: Partial<Record<Pose, ActingSound>> = {
  eating: { sound: "nom", every: 0.9 },
  drinking: { sound: "lap", every: 0.45 },
  digging: { sound: "dig", every: 0.42 },
  scratching: { sound: "scratch", every: 0.55 },
  playing: { sound: "bounce", every: null },
};
/** The ball bounces this long after the play begins. */
const bounceDelay = 0.75;

/** One motion tick of acting: the play's animation and the pose's sound when it is due. */
export function act(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  s.isStepping = false;
  if (s.pose === "playing") updatePlay(s, now);
  const entry = actingSounds[s.pose];
  if (!entry || !isHere(s)) return;
  // The first sound comes at once, unless the errand set its start (the ball's bounce).
  s.nextChew ??= entry.every === null ? (s.playStartedAt ?? now) + bounceDelay : now;
  if (now < s.nextChew) return;
  ctx.sound(entry.sound);
  s.nextChew = entry.every === null ? Infinity : now + entry.every;
}

/** The ball play's phases from its start: a crouch, a paw reaching out, then watching the ball roll. */
export function updatePlay(s: LifeState, now: number): void {
  if (s.playStartedAt === null) return;
  const e = now - s.playStartedAt;
  s.playPhase = e < 0.45 ? "crouch" : e < 1.05 ? "reach" : "watch";
  s.pawReach = e >= 0.45 && e <= 1.05 ? Math.sin((Math.PI * (e - 0.45)) / 0.6) : 0;
  const q = clamp((e - 0.75) / 0.7, 0, 1);
  s.ballRoll = 1 - (1 - q) ** 2;
}

/** The ball play's animation starts over. */
export function resetPlay(s: LifeState): void {
  s.playPhase = "crouch";
  s.pawReach = 0;
  s.ballRoll = 0;
  s.playStartedAt = null;
}
