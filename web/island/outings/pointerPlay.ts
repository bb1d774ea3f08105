// Steps that play with the pointer or a ball: following, chasing a drag, pouncing, playing alone.
import type { Point } from "../seams";
import type { Step } from "./body";
import type { DeskPlans } from "./plans";
import { clampOnto, isOnLedge, THIN_AIR, type Ledge } from "./terrain";

const POUNCE_CROUCH = 0.4;
const REACH_UP = 340;

/** Ledges of other windows whose span holds x, as the pointer's hops need them. */
function otherLedgesUnder(m: DeskPlans, x: number, margin: number): Ledge[] {
  const cat = m.cat;
  return cat.terrain.ledges.filter((l) => l.window !== cat.window && isOnLedge(l, x, margin));
}

function hopThenAgain(m: DeskPlans, to: Ledge, x: number, then: Step, now: number): void {
  m.replan(now, [{ k: "hop", window: to.window, x }, then]);
}

export function follow(m: DeskPlans, step: Step, now: number, dt: number): void {
  const cat = m.cat;
  const s = cat.scale;
  const elapsed = now - cat.stepStarted;
  const d = step.d ?? 8;
  m.lastFollow = now;
  const rested = now - cat.mouseMovedAt;
  if (rested > 3 || elapsed >= d) return cat.next(now);
  const mouse = cat.mouse;
  const again: Step = { k: "follow", d: Math.max(2, d - elapsed) };
  if (rested > 0.7) {
    const below = otherLedgesUnder(m, mouse.x, 20).find(
      (l) => l.y - mouse.y >= 0 && l.y - mouse.y < 110 && cat.feet.y - l.y <= REACH_UP,
    );
    if (below) return hopThenAgain(m, below, mouse.x, again, now);
  }
  const here = cat.ledge;
  if (!here) return;
  const end = clampOnto(here, mouse.x, 16 * s);
  if (end !== mouse.x && Math.abs(cat.feet.x - end) <= 3) {
    const up = otherLedgesUnder(m, mouse.x, 0)
      .filter((l) => l.y >= mouse.y - 20 && cat.feet.y - l.y <= REACH_UP)
      .sort((a, b) => a.y - b.y)[0];
    if (up) return hopThenAgain(m, up, mouse.x, again, now);
  }
  const gap = mouse.x - cat.feet.x;
  if (Math.abs(gap) > 26 * s) {
    const running = Math.abs(gap) > 240;
    cat.pose = running ? "run" : "walk";
    const stuck = Math.abs(cat.feet.x - end) <= 2 && end !== mouse.x;
    if (stuck || cat.walk(end, running ? 210 : 95, dt)) cat.pose = "sit";
    return;
  }
  cat.facingRight = gap >= 0;
  const head = cat.headPoint;
  const near = Math.hypot(mouse.x - head.x, mouse.y - head.y) <= 60 * s;
  cat.pose = near && now - cat.mouseMovedAt <= 0.6 ? "swat" : "sit";
}

export function chase(m: DeskPlans, now: number, dt: number): void {
  const cat = m.cat;
  // The drag may have ended while he hopped or crouched: the chase ends with the drag, whenever.
  if (!cat.userDragging) return m.replan(now, [{ k: "pounce" }, { k: "sit", d: 2.5 }]);
  const here = cat.ledge;
  if (!here) return;
  const mouse = cat.mouse;
  const x = clampOnto(here, mouse.x, 16 * cat.scale);
  const atEnd = x !== mouse.x && Math.abs(cat.feet.x - x) <= 3;
  if (atEnd || cat.feet.y - mouse.y > 160) {
    const under = cat.terrain.ledgeUnder(mouse);
    if (under && under.window !== cat.window && cat.feet.y - under.y <= 360) {
      m.replan(now, [{ k: "hop", window: under.window, x: mouse.x }, { k: "chase" }]);
      return;
    }
  }
  cat.pose = "run";
  if (cat.walk(x, 260, dt)) cat.pose = "sit";
}

export function pounce(m: DeskPlans, now: number, elapsed: number): void {
  const cat = m.cat;
  const mouse = cat.mouse;
  cat.facingRight = mouse.x >= cat.feet.x;
  cat.pose = "crouch";
  cat.wiggle = true;
  if (elapsed < POUNCE_CROUCH) return;
  cat.next(now);
  m.lastPounce = now;
  const x = Math.min(cat.terrain.width - 20, Math.max(20, mouse.x));
  const onto = cat.terrain.ledges.find((l) => isOnLedge(l, x, 6) && Math.abs(l.y - mouse.y) <= 40);
  const target: Point = onto ? { x, y: onto.y } : { x, y: mouse.y };
  cat.launch(target, onto ? onto.window : THIN_AIR, now);
  cat.play("mew");
}

export function playAlone(m: DeskPlans, step: Step, now: number, dt: number): void {
  const cat = m.cat;
  const s = cat.scale;
  const here = cat.ledge;
  if (!here || now - cat.stepStarted >= (step.d ?? 10)) {
    cat.toy = null;
    return cat.next(now);
  }
  const facing = cat.facingRight ? 1 : -1;
  const toy = cat.toy ?? { x: clampOnto(here, cat.feet.x + 24 * s * facing, 16 * s), y: here.y };
  if (!cat.toy) m.toyVX = 0;
  toy.y = here.y;
  toy.x += m.toyVX * dt;
  m.toyVX *= Math.pow(0.08, dt);
  if (toy.x < here.x0 + 6) {
    toy.x = here.x0 + 6;
    m.toyVX = Math.abs(m.toyVX) * 0.6;
  } else if (toy.x > here.x1 - 6) {
    toy.x = here.x1 - 6;
    m.toyVX = -Math.abs(m.toyVX) * 0.6;
  }
  cat.toy = toy;
  const gap = toy.x - cat.feet.x;
  if (Math.abs(gap) > 24 * s + 6) {
    cat.pose = "run";
    cat.walk(toy.x - Math.sign(gap) * 24 * s, 170, dt);
    return;
  }
  cat.facingRight = gap >= 0;
  if (Math.abs(m.toyVX) >= 30) return;
  cat.pose = "crouch";
  cat.wiggle = true;
  if (now < m.nextSwat) return;
  const away = gap >= 0 ? 1 : -1;
  const dir = cat.random() < 0.25 ? -away : away;
  m.toyVX = dir * m.uniform(160, 340);
  m.nextSwat = now + m.uniform(0.5, 1.1);
  cat.pose = "swat";
}
