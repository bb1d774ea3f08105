// Choosing the next plan when the last one ran out: requests first, then sleep, then a weighted
// draw among what the cat could do from where it stands.
import type { Step } from "./body";
import type { DeskPlans } from "./plans";
import { isFloor, isOnLedge, ledgeWidth, WATCHED, type Ledge } from "./terrain";
import { giftPlan, lastKeyboard, mugPlan } from "./mischief";
import { frontWindow, vibePlan, watchPlan } from "./watching";

/** Something the cat could do next, how likely, and the plan it makes when drawn. */
export interface PlanOption {
  name: string;
  weight: number;
  build: () => Step[];
}

export function choosePlan(m: DeskPlans, now: number): Step[] {
  const cat = m.cat;
  if (cat.homeBound) return cat.homePlan();
  if (m.pendingBreak) {
    m.pendingBreak = false;
    return [hopOntoSpot(m), { k: "plea", d: 150 }];
  }
  if (m.pendingAsk !== null) {
    m.asking = m.pendingAsk;
    m.pendingAsk = null;
    return [hopOntoSpot(m), { k: "ask", d: 120 }];
  }
  if (m.queuedTrick !== null) {
    const trick = m.queuedTrick;
    m.queuedTrick = null;
    return trickPlan(m, trick);
  }
  // A watch that is over leaves no cat sitting on a line inside the user's window.
  if (cat.window === WATCHED) return [m.hopToFloor()];
  if (m.life.isSleeping || (m.life.energy < 25 && cat.random() < 0.6)) {
    return [...toDock(m), { k: "sleep" }];
  }
  const picked = pickOption(planOptions(m, now), cat.random);
  return picked ? picked.build() : [{ k: "sit", d: 3 }];
}

function hopOntoSpot(m: DeskPlans): Step {
  const spot = m.makeBreakSpot();
  return { k: "hop", window: spot.window, x: (spot.x0 + spot.x1) / 2 };
}

function trickPlan(m: DeskPlans, trick: string): Step[] {
  // A break is taken through the break request at the next choice.
  if (trick === "breakTime") m.pendingBreak = true;
  return [];
}

/** Weight over the sum of weights; null when nothing can be drawn. */
export function pickOption(options: readonly PlanOption[], random: () => number): PlanOption | null {
  const total = options.reduce((sum, o) => sum + o.weight, 0);
  if (total <= 0) return null;
  let roll = random() * total;
  for (const option of options) {
    roll -= option.weight;
    if (roll < 0) return option;
  }
  return null;
}

/** The options whose conditions hold now, each with the builder that also starts its cool-down. */
export function planOptions(m: DeskPlans, now: number): PlanOption[] {
  const cat = m.cat;
  const here = cat.ledge;
  const onFloor = !here || isFloor(here);
  const energy = m.life.energy;
  const options: PlanOption[] = [];
  const add = (name: string, weight: number, when: boolean, build: () => Step[]) => {
    if (when) options.push({ name, weight, build });
  };

  const mouse = cat.mouse;
  const pointerNear = Math.hypot(mouse.x - cat.feet.x, mouse.y - cat.feet.y) <= 650;
  add("follow", 4, pointerNear && now - cat.mouseMovedAt <= 1.5 && now - m.lastFollow > 5, () => [
    { k: "follow", d: m.uniform(6, 11) },
  ]);
  const media = m.life.world.media;
  const front = frontWindow(cat.terrain) !== null;
  const video = media === "video" && now - m.lastWatchVideo > 45 && front;
  add("watchVideo", 9, video, () => {
    m.lastWatchVideo = now;
    return watchPlan(m, m.uniform(60, 120));
  });
  add("vibe", 5, !video && media === "music" && now - m.lastVibe > 40, () => vibePlan(m, now));
  add("watchWork", 1.4, cat.idleSeconds < 20 && now - m.lastWatchWork > 240 && front, () => {
    m.lastWatchWork = now;
    return watchPlan(m, m.uniform(20, 40));
  });
  const width = here ? ledgeWidth(here) : 0;
  add("playAlone", 1.8, width >= 160 && now - m.lastPlay > 90, () => {
    m.lastPlay = now;
    return [
      { k: "playAlone", d: m.uniform(8, 14) },
      { k: "sit", d: 2 },
      { k: "groom", d: 2 },
    ];
  });
  if (here && !onFloor) {
    add("peek", 0.7, width >= 120 && now - m.lastPeek > 300, () => {
      m.lastPeek = now;
      return [
        { k: "walk", x: m.uniform(here.x0, here.x1) },
        { k: "peek", d: m.uniform(4, 6) },
        { k: "sit", d: 2 },
      ];
    });
  }
  add("gift", 0.5, m.gift === null && now - m.lastGift > 900 && now - cat.mouseMovedAt <= 20, () =>
    giftPlan(m, now),
  );
  const dock = cat.terrain.dock !== null;
  add("mug", 0.6, cat.mischief && !onFloor && m.cup === null && width > 150 && now - m.lastKnock > 900, () =>
    mugPlan(m, now),
  );
  add("keyboard", 0.35, cat.mischief && dock && m.wallNow() - lastKeyboard(m) > 2700, () => [
    ...toDock(m),
    { k: "stomp" },
    { k: "stare", d: 1.6 },
    { k: "sit", d: 2 },
  ]);
  if (here) {
    add("stroll", 3, true, () => [
      { k: "walk", x: m.uniform(here.x0, here.x1) },
      { k: "sit", d: m.uniform(2, 5) },
    ]);
  }
  const hops = hopTargets(m, here);
  if (hops.length > 0) {
    const to = m.oneOf(hops as [Ledge, ...Ledge[]]);
    add("hop", onFloor ? 5 : 2.5, true, () => hopElsewhere(m, to));
  }
  add("groom", 3, true, () => [
    { k: "groom", d: m.uniform(2, 3.5) },
    { k: "sit", d: 2 },
  ]);
  add("meow", 1.2, now - m.lastMeow > 25, () => {
    m.lastMeow = now;
    return [{ k: "meow" }, { k: "sit", d: m.uniform(1.5, 3) }];
  });
  add("nap", 0.9, energy < 85, () => [{ k: "loaf", d: 3 }, { k: "sleep" }]);
  add("dockNap", 1.2, energy < 70 && cat.terrain.dock !== null, () => [
    ...toDock(m),
    { k: "loaf", d: 3 },
    { k: "sleep" },
  ]);
  add("loaf", 1.5, true, () => [{ k: "loaf", d: m.uniform(6, 14) }]);
  add("sit", 1.5, true, () => [{ k: "sit", d: m.uniform(3, 6) }]);
  return options;
}

/** Ledges of other windows (or the floor) within a hop: wide enough, not too high, not level. */
export function hopTargets(m: DeskPlans, here: Ledge | null): Ledge[] {
  const { feet } = m.cat;
  return m.cat.terrain.ledges.filter((l) => {
    if (l === here || l.window === here?.window || ledgeWidth(l) < 90) return false;
    const rise = feet.y - l.y;
    if (rise > 340 || Math.abs(rise) <= 24) return false;
    const near = Math.min(Math.abs(l.x0 - feet.x), Math.abs(l.x1 - feet.x));
    return isOnLedge(l, feet.x, 0) || near <= 520;
  });
}

function hopElsewhere(m: DeskPlans, to: Ledge): Step[] {
  const x0 = m.cat.feet.x;
  const x = isOnLedge(to, x0, 30) && m.cat.random() < 0.5 ? x0 + m.uniform(-60, 60) : m.uniform(to.x0, to.x1);
  const rest: Step = m.cat.random() < 0.5 ? { k: "groom", d: 2.4 } : { k: "loaf", d: m.uniform(6, 14) };
  return [{ k: "hop", window: to.window, x }, { k: "sit", d: m.uniform(3, 7) }, rest];
}

/** To a spot on the dock (or the screen's bottom) between 30 % and 70 % of the width. */
export function toDock(m: DeskPlans): Step[] {
  const cat = m.cat;
  const floor = cat.terrain.floor;
  const x = cat.terrain.width * m.uniform(0.3, 0.7);
  const walk: Step = { k: "walk", x };
  if (cat.window === floor.window && !cat.falling && !cat.flight) return [walk];
  return [{ k: "hop", window: floor.window, x }, walk];
}
