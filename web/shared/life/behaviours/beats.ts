import type { LifeContext } from "../context";
import { changeStats } from "../needs";
import { between, wholeBetween } from "../random";
import { clamp, isHere, lifeConstants, type Beat, type LifeState, type Pose } from "../state";

// The idle rhythm: short beats of sitting, walking, napping, batting and the like,
// run by the motion tick whenever no errand occupies him.

/** He stops this close to where he is going. */
const arrivalDistance = 0.012;
const walkSpeed = 0.1;
const zoomSpeed = 0.55;
const huntSpeed = 0.13;
/** The zoomies run between these two places. */
const zoomEnds = [0.12, 0.88] as const;

// Poses that keep their own look while he moves.
const movingPoses: ReadonlySet<Pose> = new Set<Pose>([
  "hunting",
  "eating",
  "playing",
  "healing",
  "scratching",
]);

const beatPoses: Partial<Record<Beat["kind"], Pose>> = {
  sit: "sitting",
  nap: "napping",
  bat: "batting",
  stretch: "stretching",
  lick: "licking",
};

export function setBeat(s: LifeState, beat: Beat, now: number): void {
  s.beat = beat;
  s.beatStarted = now;
}

export function sitFor(s: LifeState, now: number, seconds: number): void {
  setBeat(s, { kind: "sit", until: now + seconds }, now);
  s.pose = "sitting";
}

export function stretch(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  setBeat(s, { kind: "stretch", until: now + lifeConstants.stretchDuration }, now);
  s.pose = "stretching";
  if (!isHere(s)) return;
  ctx.emote("yawn");
  ctx.sound("yawn");
}

/**
 * One frame of walking towards a place at a speed in room widths per second.
 * True once he is there.
 */
export function stepTowards(s: LifeState, target: number, speed: number, dt: number): boolean {
  const gap = target - s.place;
  if (Math.abs(gap) <= arrivalDistance) {
    s.place = target;
    s.isStepping = false;
    return true;
  }
  s.place += Math.sign(gap) * Math.min(Math.abs(gap), speed * dt);
  s.facingRight = gap > 0;
  s.isStepping = true;
  if (!movingPoses.has(s.pose)) s.pose = "walking";
  return false;
}

export function startZoomies(s: LifeState, now: number, laps: number): void {
  setBeat(s, { kind: "zoom", laps }, now);
  s.isZooming = true;
}

/** Zoomies cut short leave him sitting where he stopped. */
export function stopZoomies(s: LifeState, now: number): void {
  s.isZooming = false;
  if (s.beat.kind === "zoom") sitFor(s, now, 2);
}

/** Chooses what follows a sit that found no errand. */
export function nextBeat(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.happiness > 80 && s.energy > 50 && ctx.random() < 0.12) {
    startZoomies(s, now, wholeBetween(ctx.random, 3, 5));
    return;
  }
  const r = ctx.random();
  const napShare = s.energy < 40 ? 0.35 : 0.15;
  if (r < 0.3) {
    setBeat(s, { kind: "walk", dest: between(ctx.random, 0.3, 0.72) }, now);
  } else if (r < 0.3 + napShare) {
    setBeat(s, { kind: "nap", until: now + ctx.beatTime(1.4, 2.4) }, now);
    s.pose = "napping";
  } else if (r < 0.45 + napShare) {
    setBeat(s, { kind: "bat", until: now + ctx.beatTime(0.4, 0.7) }, now);
    s.pose = "batting";
  } else {
    sitFor(s, now, ctx.beatTime(0.7, 1.2));
  }
}

/** Runs the current beat for one motion tick. */
export function runBeat(ctx: LifeContext, now: number, dt: number): void {
  const s = ctx.state;
  const beat = s.beat;
  switch (beat.kind) {
    case "walk":
      if (stepTowards(s, beat.dest ?? s.place, walkSpeed, dt)) sitFor(s, now, ctx.beatTime(0.5, 0.9));
      return;
    case "zoom":
      runZoomies(ctx, beat, now, dt);
      return;
    case "hunt":
      runHunt(ctx, beat, now, dt);
      return;
  }
  s.isStepping = false;
  s.pose = beatPoses[beat.kind] ?? s.pose;
  if (beat.kind === "sit" && mayHunt(ctx, now, dt)) {
    setBeat(s, { kind: "hunt", until: now + 9 }, now);
    s.pose = "hunting";
    s.lastHunt = now;
    return;
  }
  if (now < (beat.until ?? now)) return;
  switch (beat.kind) {
    case "sit": {
      const errand = ctx.errands.chooseIdle(now);
      if (errand === null) nextBeat(ctx, now);
      else ctx.errands.start(errand, now);
      return;
    }
    case "nap":
      stretch(ctx, now);
      return;
    case "bat":
      sitFor(s, now, ctx.beatTime(0.3, 0.5));
      return;
    case "lick":
      sitFor(s, now, ctx.beatTime(0.5, 0.8));
      return;
    case "stretch":
    case "trick":
      sitFor(s, now, ctx.beatTime(0.4, 0.7));
      return;
  }
}

function runZoomies(ctx: LifeContext, beat: Beat, now: number, dt: number): void {
  const s = ctx.state;
  const laps = beat.laps ?? 1;
  if (!stepTowards(s, zoomEnds[laps % 2] ?? zoomEnds[0], zoomSpeed, dt)) return;
  if (laps > 1) {
    beat.laps = laps - 1;
    return;
  }
  s.isZooming = false;
  changeStats(s, { energy: -3, happiness: 3 });
  sitFor(s, now, ctx.beatTime(0.5, 0.8));
  ctx.refreshMood();
}

/** The pointer moving over the room may set him hunting it, about 0.6 times a second. */
function mayHunt(ctx: LifeContext, now: number, dt: number): boolean {
  const s = ctx.state;
  return (
    s.toy === null &&
    s.cursor !== null &&
    isHere(s) &&
    now - s.cursorMovedAt < 0.5 &&
    now - s.lastHunt > 12 &&
    Math.abs(s.cursor - s.place) > 0.08 &&
    ctx.random() < dt * 0.6
  );
}

/** He creeps up to just short of the pointer, then pounces once it keeps still. */
function runHunt(ctx: LifeContext, beat: Beat, now: number, dt: number): void {
  const s = ctx.state;
  const cursor = s.cursor;
  if (cursor === null || now >= (beat.until ?? now)) {
    sitFor(s, now, ctx.beatTime(0.3, 0.5));
    return;
  }
  const travel = cursor >= s.place ? 1 : -1;
  if (!stepTowards(s, clamp(cursor - 0.05 * travel, 0.06, 0.94), huntSpeed, dt)) return;
  s.facingRight = cursor >= s.place;
  if (now - s.cursorMovedAt <= 0.7) return;
  setBeat(s, { kind: "bat", until: now + 1.1 }, now);
  s.pose = "batting";
}
