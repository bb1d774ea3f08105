// The cat notices the user before its plan: a drag to chase, media that starts, a pointer
// darting past, an application brought to the front.
import type { DeskPlans } from "./plans";
import { clampOnto } from "./terrain";
import { vibePlan, watchPlan } from "./watching";

const APP_DELAY = 0.35;

/** True when the plan was replaced and the new one waits for the next tick. */
export function reactToUser(m: DeskPlans, now: number): boolean {
  const cat = m.cat;
  if (cat.userDragging !== m.wasDragging) {
    m.wasDragging = cat.userDragging;
    // The chase step itself ends when the drag does.
    if (cat.userDragging && (m.canInterrupt || cat.step?.k === "peek")) {
      m.replan(now, [{ k: "chase" }]);
      return true;
    }
  }
  if (mediaChanged(m, now)) return true;
  if (mayPounce(m, now)) {
    m.replan(now, [{ k: "pounce" }, { k: "sit", d: 2 }]);
    return true;
  }
  noticeApp(m, now);
  return false;
}

function mediaChanged(m: DeskPlans, now: number): boolean {
  const media = m.life.world.media;
  if (media === m.lastMedia) return false;
  m.lastMedia = media;
  if (!m.canInterrupt || m.life.isSleeping) return false;
  if (media === "video" && m.cat.step?.k !== "watch") {
    const plan = watchPlan(m, m.uniform(60, 120));
    if (plan.length === 0) return false;
    m.replan(now, plan);
    return true;
  }
  if (media === "music" && now - m.lastVibe > 20) {
    m.replan(now, vibePlan(m, now));
    return true;
  }
  return false;
}

function mayPounce(m: DeskPlans, now: number): boolean {
  const cat = m.cat;
  if (!m.canInterrupt || now - m.lastPounce <= 6 || cat.mouseSpeed <= 1100) return false;
  const head = cat.headPoint;
  const mouse = cat.mouse;
  if (Math.hypot(mouse.x - head.x, mouse.y - head.y) > 240) return false;
  const above = cat.feet.y - mouse.y;
  return above >= -30 && above <= 300;
}

function noticeApp(m: DeskPlans, now: number): void {
  const cat = m.cat;
  const app = cat.pendingApp;
  if (!app || now - app.at < APP_DELAY) return;
  cat.pendingApp = null;
  if (cat.random() >= 0.7 || !m.canInterrupt || now - m.lastAppHop <= 15) return;
  const ledge = cat.terrain.frontLedge(app.pid);
  if (!ledge || ledge.window === cat.window) return;
  m.lastAppHop = now;
  const x = clampOnto(ledge, cat.feet.x + m.uniform(-120, 120), 30);
  m.replan(now, [
    { k: "hop", window: ledge.window, x },
    { k: "sit", d: m.uniform(3, 5) },
    { k: "groom", d: 2 },
  ]);
}
