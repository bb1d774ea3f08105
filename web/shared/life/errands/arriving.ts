import { GardenMood } from "../../sky";
import { setBeat } from "../behaviours";
import type { LifeContext } from "../context";
import { between } from "../random";
import { isHere, lifeConstants, type Errand, type HighSpot, type Pose } from "../state";
import { climbTime, goalOf, isHighSpot, places } from "./places";

// What he does on reaching an errand's place: how long he acts there, which way he faces,
// his pose, and what comes with it.

type Facing = "left" | "right" | "random" | "ball" | "spot" | "room";

interface Arrival {
  /** Seconds of acting from the arrival. */
  acting(ctx: LifeContext): number;
  /** Absent: his heading stays as it was. */
  facing?: Facing;
  pose: Pose | ((ctx: LifeContext) => Pose);
  also?(ctx: LifeContext, now: number): void;
}

const { poseDuration, playDuration, kneadDuration, tvDuration } = lifeConstants;
const fixed = (seconds: number) => () => seconds;
const randomly = (low: number, high: number) => (ctx: LifeContext) => between(ctx.random, low, high);

const highSpot = (spot: HighSpot): Arrival => ({
  acting: (ctx) => climbTime(spot) + between(ctx.random, 9, 16),
  facing: "spot",
  pose: "lookout",
  also: (ctx, now) => {
    const s = ctx.state;
    s.highSpot = spot;
    s.climbedAt = now;
    // He lands on the spot as the climb ends.
    s.thudDue = now + climbTime(spot);
  },
});

const garden = (ctx: LifeContext) => new GardenMood(ctx.world.look);

export const arrivals: Readonly<Record<Exclude<Errand, "lounge">, Arrival>> = {
  sleep: {
    acting: fixed(kneadDuration),
    facing: "left",
    pose: "kneading",
    also: (ctx) => {
      if (isHere(ctx.state)) ctx.sound("purr");
    },
  },
  eat: { acting: fixed(poseDuration), facing: "right", pose: "eating", also: (ctx) => ctx.refreshMood() },
  drink: { acting: randomly(3, 4.5), facing: "right", pose: "drinking" },
  sniff: { acting: randomly(3, 4.5), facing: "right", pose: "sniffing" },
  rest: { acting: (ctx) => Math.max(10, ctx.beatTime(1.2, 1.8)), facing: "left", pose: "resting" },
  litter: { acting: fixed(2.6), pose: "digging" },
  play: {
    acting: fixed(playDuration),
    facing: "ball",
    pose: "playing",
    // The acting sounds bounce the ball 0.75 s into the play.
    also: (ctx, now) => void (ctx.state.playStartedAt = now),
  },
  scratch: { acting: fixed(poseDuration), facing: "right", pose: "scratching" },
  medicine: { acting: fixed(poseDuration), pose: "healing" },
  watchTV: {
    acting: (ctx) =>
      ctx.world.media === "video"
        ? between(ctx.random, 25, 45)
        : Math.max(tvDuration, ctx.beatTime(0.9, 1.3)),
    facing: "right",
    pose: "watching",
  },
  window: { acting: (ctx) => Math.max(8, ctx.beatTime(1, 1.6)), pose: "perched" },
  stroll: {
    acting: randomly(40, 80),
    facing: "random",
    // Lying in the sun he rests, and it does him good.
    pose: (ctx) => (garden(ctx).sunny ? "resting" : "sitting"),
  },
  sulk: { acting: randomly(10, 16), facing: "random", pose: "sitting" },
  shelter: {
    acting: (ctx) => (garden(ctx).shelter ? 40 : between(ctx.random, 9, 15)),
    facing: "left",
    pose: "sitting",
    also: (ctx) => void (ctx.state.inHouse = true),
  },
  tvTop: highSpot("tvTop"),
  fridgeTop: highSpot("fridgeTop"),
  catShelf: highSpot("catShelf"),
  carrierTop: highSpot("carrierTop"),
  hide: { acting: randomly(9, 14), facing: "room", pose: "hiding" },
  snowPlay: {
    acting: randomly(7, 11),
    facing: "random",
    pose: "batting",
    also: (ctx, now) => {
      ctx.react("note", 1, now, "❄");
      ctx.sound("trill");
    },
  },
};

function facingRight(ctx: LifeContext, errand: Errand, facing: Facing): boolean {
  const s = ctx.state;
  switch (facing) {
    case "left":
      return false;
    case "right":
      return true;
    case "random":
      return ctx.random() < 0.5;
    case "ball":
      return s.ballSide > 0;
    case "spot":
      return isHighSpot(errand) && places[errand] >= goalOf(s, errand);
    case "room":
      return s.hideEdge < 0.5;
  }
}

/** He has reached the errand's place: the acting time counts from now. */
export function arrive(ctx: LifeContext, errand: Errand, now: number): void {
  const s = ctx.state;
  s.isStepping = false;
  if (errand === "lounge") {
    // A lie-down by the fire is a nap, not an errand.
    s.errand = null;
    s.actingUntil = null;
    setBeat(s, { kind: "nap", until: now + ctx.beatTime(0.8, 1.4) }, now);
    s.pose = "napping";
    return;
  }
  const arrival = arrivals[errand];
  s.actingUntil = now + arrival.acting(ctx);
  if (arrival.facing) s.facingRight = facingRight(ctx, errand, arrival.facing);
  s.pose = typeof arrival.pose === "function" ? arrival.pose(ctx) : arrival.pose;
  s.nextChew = null;
  arrival.also?.(ctx, now);
}
