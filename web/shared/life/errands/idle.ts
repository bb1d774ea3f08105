import { GardenMood } from "../../sky";
import { wantsBed } from "../behaviours";
import type { LifeContext } from "../context";
import { pick } from "../random";
import type { Errand } from "../state";

// The errands he goes on by himself when a sit ends.

/** Chance of a walk out to the garden, in sunshine and otherwise. */
const strollOdds = { sunny: 0.1, other: 0.05 };
/** Up to this draw he may go on an errand at all; above it the next beat follows. */
const errandOdds = 0.4;
/** Below this draw a tired cat goes to bed, or a sick one to his mat. */
const needOdds = 0.6;

/** The errand a finished sit leads to, or null for the next beat. */
export function chooseIdle(ctx: LifeContext, now: number): Errand | null {
  const s = ctx.state;
  if (wantsBed(ctx, now) || s.focusNap) return "sleep";
  const mood = new GardenMood(ctx.world.look);
  if (s.room === "garden" && mood.shelter) {
    const errand: Errand =
      mood.snowy && s.lastIdleErrand !== "snowPlay" && ctx.random() < 0.5 ? "snowPlay" : "shelter";
    s.lastIdleErrand = errand;
    return errand;
  }
  if (s.room !== "garden" && !mood.shelter && !mood.night) {
    if (ctx.random() < (mood.sunny ? strollOdds.sunny : strollOdds.other)) return "stroll";
  }
  const r = ctx.random();
  if (s.room === "bedroom" && s.energy < 35 && r < needOdds) return "sleep";
  if (s.room === "care" && s.health < 40 && r < needOdds) return "rest";
  if (r >= errandOdds) return null;
  // A video draws him to the TV every time, without counting as his last choice.
  if (s.room === "living" && ctx.world.media === "video") return "watchTV";
  const choices = candidates(ctx, mood, r, now).filter((errand) => errand !== s.lastIdleErrand);
  const choice = choices.length > 0 ? pick(ctx.random, choices as [Errand, ...Errand[]]) : null;
  s.lastIdleErrand = choice;
  return choice;
}

/** What each room offers him to do. */
function candidates(ctx: LifeContext, mood: GardenMood, r: number, now: number): Errand[] {
  const s = ctx.state;
  switch (s.room) {
    case "bedroom":
      // Rain and snow draw him to the window twice as often.
      return mood.shelter ? ["scratch", "window", "window", "catShelf"] : ["scratch", "window", "catShelf"];
    case "living":
      return ["lounge", "play", "watchTV", "tvTop"];
    case "kitchen":
      return now - s.lastDrank > 120 ? ["drink", "sniff", "fridgeTop"] : ["sniff", "fridgeTop"];
    case "care":
      return r < 0.12 ? ["carrierTop"] : [];
    case "garden":
      return r < 0.25 ? ["shelter"] : [];
  }
}
