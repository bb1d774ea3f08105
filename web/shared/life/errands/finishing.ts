import { GardenMood } from "../../sky";
import { resetPlay, setBeat, settleInBed, sitFor, stretch } from "../behaviours";
import type { LifeContext } from "../context";
import { changeStats, type StatChange } from "../needs";
import { between } from "../random";
import { isHere, lifeConstants, type Errand, type LifeState } from "../state";
import { dropErrand } from "./requests";

// What an errand comes to when its acting time is up: the stat changes, and what he does next.

/** The bowl's kibble, when no shop food is being served. */
const kibble: StatChange = { hunger: -35, happiness: 5 };
/** After most errands he sits a moment. */
const sitAfter = 2.4;
/** In bad weather he stays in the garden house this much longer each time. */
const shelterStay = 40;
/** In snow he may go out to play instead of staying in. */
const leaveSnowShelter = 0.4;

/** The plain stat changes of errands that do nothing else. */
export const errandStats: Readonly<Partial<Record<Errand, StatChange>>> = {
  play: { happiness: 15, energy: -8 },
  scratch: { happiness: 8, energy: -4 },
  medicine: { health: 40 },
  watchTV: { happiness: 10, energy: -2 },
  window: { happiness: 6 },
  sniff: { happiness: 2 },
  drink: { happiness: 2, health: 2 },
  snowPlay: { happiness: 6, energy: -3 },
  tvTop: { happiness: 4 },
  fridgeTop: { happiness: 4 },
  catShelf: { happiness: 4 },
  carrierTop: { happiness: 4 },
};

/** Comes back to the room on view after a while, when he is elsewhere. */
function returnLater(s: LifeState, after: number, now: number): void {
  if (!isHere(s)) s.arrivalDue = now + after;
}

/** What the errand comes to: a sit to follow, a next step of its own, or more of the same (the garden house). */
function outcome(ctx: LifeContext, errand: Errand, now: number): "sit" | "done" | "stays" {
  const s = ctx.state;
  const change = errandStats[errand];
  if (change) changeStats(s, change);
  switch (errand) {
    case "sleep":
      settleInBed(ctx, now);
      return "done";
    case "eat": {
      const meal = s.meal === null ? null : (ctx.goods(s.meal)?.meal ?? null);
      changeStats(s, meal ? { hunger: -meal.fill, happiness: meal.joy, health: meal.health } : kibble);
      s.meal = null;
      ctx.litter.scheduleVisit(now);
      lick(s, now, lifeConstants.lickDuration);
      ctx.save();
      return "done";
    }
    case "drink":
      s.lastDrank = now;
      lick(s, now, 0.7 * lifeConstants.lickDuration);
      return "done";
    case "play":
      s.ballPlace += lifeConstants.ballStep * s.ballSide;
      resetPlay(s);
      return "sit";
    case "medicine":
      if (s.health > 0) s.zeroHealthSince = null;
      return "sit";
    case "rest":
      stretch(ctx, now);
      return "done";
    case "litter":
      if (s.inspectingLitter) {
        s.inspectingLitter = false;
        ctx.react("note", 1, now, "fresh!");
      } else {
        ctx.litter.visitEnded();
      }
      returnLater(s, 1.5, now);
      return "sit";
    case "stroll":
      returnLater(s, between(ctx.random, 3, 8), now);
      return "sit";
    case "sulk":
      s.sulkRoom = null;
      returnLater(s, between(ctx.random, 8, 20), now);
      return "sit";
    case "shelter":
      return staysSheltered(ctx) ? "stays" : "sit";
    default:
      return "sit";
  }
}

/** While it still rains, storms or snows he stays in; in snow he may go out to play. */
function staysSheltered(ctx: LifeContext): boolean {
  const s = ctx.state;
  if (!new GardenMood(ctx.world.look).shelter || s.room !== "garden") return false;
  return !(ctx.world.look.weather === "snow" && ctx.random() < leaveSnowShelter);
}

function lick(s: LifeState, now: number, seconds: number): void {
  setBeat(s, { kind: "lick", until: now + seconds }, now);
  s.pose = "licking";
}

/** The errand's acting time is up: its outcome, then usually a short sit. */
export function finishErrand(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  const errand = s.errand;
  if (errand === null) return;
  const next = outcome(ctx, errand, now);
  if (next === "stays") {
    s.actingUntil = now + shelterStay;
    return;
  }
  dropErrand(s);
  if (next === "sit") sitFor(s, now, sitAfter);
}
