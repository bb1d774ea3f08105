// Steps that watch: a window's inside from behind, the music with a bobbing head, and peeking
// over a window's top edge.
import type { Step } from "./body";
import type { DeskPlans } from "./plans";
import { clampOnto, isFloor, WATCHED, type Ledge, type Rect, type Terrain } from "./terrain";

const TILTS = [-16, -8, 0, 0, 10, 18] as const;
const VIDEO_WONDERS = ["!", "ooh", "?", "!!"] as const;
const WORK_WONDERS = ["?", "??", "…?", "hm?", "!"] as const;
const NOTES = ["♪", "♫", "♪♪"] as const;
/** A video holds the cat's attention this long, whatever the plan said. */
const VIDEO_HOLD = 240;
const PEEK_DEEP = 44;

function watchable(frame: Rect | undefined): frame is Rect {
  return frame !== undefined && frame.w >= 260 && frame.h >= 160;
}

/** The foreground window when it can be watched, else the frontmost one that can. */
export function frontWindow(terrain: Terrain): number | null {
  if (watchable(terrain.frames.get(terrain.foreground))) return terrain.foreground;
  return terrain.order.find((id) => watchable(terrain.frames.get(id))) ?? null;
}

/** The line inside a watched window where the cat sits with its back to the user. */
export function insideLedge(terrain: Terrain, frame: Rect): Ledge {
  return {
    window: WATCHED,
    x0: frame.x + 24,
    x1: frame.x + frame.w - 24,
    y: Math.min(frame.y + frame.h - 6, terrain.floorY),
  };
}

/**
 * Puts the inside ledge of the watched window into the terrain, replacing any earlier one; null
 * when the window is gone or too small to watch.
 */
export function placeInside(m: DeskPlans, terrain: Terrain): Ledge | null {
  const ledges = terrain.ledges;
  const at = ledges.findIndex((l) => l.window === WATCHED);
  if (at >= 0) ledges.splice(at, 1);
  const frame = m.watchWindow === null ? undefined : terrain.frames.get(m.watchWindow);
  // A window made too small to watch ends the watch.
  if (!watchable(frame)) return null;
  const inside = insideLedge(terrain, frame);
  ledges.push(inside);
  return inside;
}

export function watchPlan(m: DeskPlans, d: number): Step[] {
  const terrain = m.cat.terrain;
  const id = frontWindow(terrain);
  if (id === null) return [];
  m.watchWindow = id;
  m.watchOver = false;
  const inside = placeInside(m, terrain) as Ledge;
  const width = inside.x1 - inside.x0;
  const x = clampOnto(inside, (inside.x0 + inside.x1) / 2 + m.uniform(-0.25, 0.25) * width, 30);
  return [
    { k: "hop", window: WATCHED, x },
    { k: "watch", d },
    { k: "sit", d: 1.5 },
  ];
}

export function vibePlan(m: DeskPlans, now: number): Step[] {
  m.lastVibe = now;
  return [
    { k: "vibe", d: m.uniform(18, 35) },
    { k: "sit", d: 2 },
  ];
}

export function watch(m: DeskPlans, step: Step, now: number, dt: number, entering: boolean): void {
  const cat = m.cat;
  const video = m.life.world.media === "video";
  const elapsed = now - cat.stepStarted;
  const gone = m.watchWindow === null || !cat.terrain.frames.has(m.watchWindow);
  const done = elapsed >= (step.d ?? 60) && !(video && elapsed < VIDEO_HOLD);
  if (gone || done) {
    cat.backTilt = 0;
    cat.backTurn = 0;
    m.watchOver = true;
    return cat.next(now);
  }
  cat.pose = "back";
  const interval = () => (video ? m.uniform(8, 14) : m.uniform(5, 9));
  if (entering) m.nextWonder = now + interval();
  if (now >= m.nextTilt) {
    m.tiltTarget = m.oneOf(TILTS);
    m.nextTilt = now + m.uniform(1.4, 3.2);
  }
  cat.backTilt += (m.tiltTarget - cat.backTilt) * Math.min(1, 6 * dt);
  const turn = Math.tanh((cat.mouse.x - cat.feet.x) / 260);
  cat.backTurn += (turn - cat.backTurn) * Math.min(1, 3 * dt);
  if (now < m.nextWonder) return;
  m.nextWonder = now + interval();
  cat.say(video ? m.oneOf(VIDEO_WONDERS) : m.oneOf(WORK_WONDERS), now);
}

export function vibe(m: DeskPlans, step: Step, now: number, entering: boolean): void {
  const cat = m.cat;
  const stopped = m.life.world.media !== "music" && !m.vibeAnyway;
  if (stopped || now - cat.stepStarted >= (step.d ?? 20)) {
    m.vibeAnyway = false;
    return cat.next(now);
  }
  cat.pose = "sit";
  cat.vibing = true;
  if (entering) m.nextNote = now + m.uniform(1.2, 2.2);
  if (now < m.nextNote) return;
  m.nextNote = now + m.uniform(1.2, 2.2);
  const title = m.trackTitle();
  const text = title && cat.random() < 0.15 ? `♪ ${title}` : m.oneOf(NOTES);
  cat.say(text, now, false, m.uniform(-14, 14));
}

/** How far the cat has sunk behind the edge, a seconds into a peek of d seconds. */
export function peekDepth(a: number, d: number): number {
  if (a < 0.35) return a / 0.35;
  if (a < 1.5) return 1;
  if (a < 1.9) return 1 - (0.45 * (a - 1.5)) / 0.4;
  if (a < d - 0.6) return 0.55 + 0.04 * Math.sin(3 * a);
  const last = 0.55 + 0.04 * Math.sin(3 * (d - 0.6));
  return Math.max(0, last * (1 - (a - (d - 0.6)) / 0.6));
}

export function peek(m: DeskPlans, step: Step, now: number): void {
  const cat = m.cat;
  const here = cat.ledge;
  const d = step.d ?? 5;
  const a = now - cat.stepStarted;
  if (!here || isFloor(here)) return cat.next(now);
  if (a >= d) {
    cat.say("boo!", now);
    cat.play("mew");
    return cat.next(now);
  }
  cat.pose = "sit";
  cat.facingRight = cat.mouse.x >= cat.feet.x;
  m.peekDepth = peekDepth(a, d);
  cat.peekLine = here.y;
  cat.peekOffset = m.peekDepth * PEEK_DEEP * cat.scale;
}
