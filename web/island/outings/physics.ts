// Free fall and scripted jumps of the desk cat: pure steps over positions and velocities.
import type { Point } from "../seams";
import { isFloor, isOnLedge, clampOnto, type Ledge, type Terrain } from "./terrain";

export const GRAVITY = 2300;
export const TERMINAL_SPEED = 1800;
/** The cat never gets nearer the screen's sides than this. */
export const SIDE_MARGIN = 20;

export interface Flight {
  from: Point;
  to: Point;
  start: number;
  duration: number;
  window: number;
  intoNotch: boolean;
  arc: number;
}

/** A jump from the feet to the target: longer and higher for far and high targets. */
export function makeFlight(feet: Point, to: Point, window: number, intoNotch: boolean, now: number): Flight {
  const d = Math.hypot(to.x - feet.x, to.y - feet.y);
  const rise = Math.max(0, feet.y - to.y);
  return {
    from: { ...feet },
    to: { ...to },
    start: now,
    duration: Math.min(1.3, 0.38 + d / (intoNotch ? 1500 : 1300)),
    window,
    intoNotch,
    arc: intoNotch ? 30 + 0.08 * rise : 36 + 0.25 * rise,
  };
}

export function flightProgress(flight: Flight, now: number): number {
  return Math.min(1, Math.max(0, (now - flight.start) / flight.duration));
}

/** The straight line from start to target, raised into an arc. */
export function flightPoint(flight: Flight, p: number): Point {
  const { from, to, arc } = flight;
  return { x: from.x + (to.x - from.x) * p, y: from.y + (to.y - from.y) * p - 4 * arc * p * (1 - p) };
}

export interface Falling {
  x: number;
  y: number;
  vx: number;
  vy: number;
}

/** Where a fall step ends: still in the air, or on a ledge at `x` hit at `speed`. */
export type FallOutcome = { landed: null } | { landed: Ledge; x: number; speed: number };

/** One step of free fall; changes `body` in place and says whether it landed. */
export function fallStep(body: Falling, dt: number, terrain: Terrain): FallOutcome {
  body.vy = Math.min(TERMINAL_SPEED, body.vy + GRAVITY * dt);
  body.vx *= 1 - Math.min(1, 0.8 * dt);
  body.x += body.vx * dt;
  const lo = SIDE_MARGIN;
  const hi = terrain.width - SIDE_MARGIN;
  if (body.x < lo || body.x > hi) {
    body.x = Math.min(hi, Math.max(lo, body.x));
    body.vx = -0.4 * body.vx;
  }
  const oldY = body.y;
  const newY = body.y + body.vy * dt;
  const speed = Math.hypot(body.vx, body.vy);
  if (body.vy > 0) {
    let catcher: Ledge | null = null;
    for (const ledge of terrain.ledges) {
      if (ledge.y < oldY - 0.5 || ledge.y > newY || !isOnLedge(ledge, body.x, 4)) continue;
      if (!catcher || ledge.y < catcher.y) catcher = ledge;
    }
    if (catcher) return { landed: catcher, x: body.x, speed };
  }
  body.y = newY;
  if (newY >= terrain.height - 1) {
    const floor = nearestFloor(terrain, body.x);
    if (floor) return { landed: floor, x: clampOnto(floor, body.x, 30), speed };
  }
  return { landed: null };
}

function nearestFloor(terrain: Terrain, x: number): Ledge | null {
  let best: Ledge | null = null;
  let bestD = Infinity;
  for (const ledge of terrain.ledges) {
    if (!isFloor(ledge)) continue;
    const d = x < ledge.x0 ? ledge.x0 - x : x > ledge.x1 ? x - ledge.x1 : 0;
    if (d < bestD) [best, bestD] = [ledge, d];
  }
  return best;
}
