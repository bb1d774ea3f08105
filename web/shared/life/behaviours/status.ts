import { isWet, type Look } from "../../sky";
import { moodLabels } from "../needs";
import { isHere, type HighSpot, type LifeState, type Pose } from "../state";
import { isNightSleeping } from "./sleep";

// What the drawing, the outings and the status strip read of what he is doing.

type Reading = Pick<LifeState, "isDead" | "isSleeping" | "pose" | "errand" | "isZooming">;

export function isLying(s: Reading): boolean {
  return s.isDead || s.isSleeping || s.pose === "napping" || s.pose === "resting" || s.pose === "bellyUp";
}

/** Too taken up with something to meow or blink at the user. */
export function isBusy(s: Reading): boolean {
  return (
    s.isDead ||
    s.isSleeping ||
    s.errand !== null ||
    s.isZooming ||
    (s.pose !== "sitting" && s.pose !== "walking")
  );
}

const poseLabels: Partial<Record<Pose, string>> = {
  playing: "playing",
  scratching: "scratching",
  healing: "caring",
  watching: "watching TV",
  eating: "eating",
  napping: "napping",
  sitting: "sitting",
  sleeping: "sleeping",
  kneading: "making biscuits",
  stretching: "stretching",
  licking: "yum",
  drinking: "drinking",
  sniffing: "sniffing",
  resting: "resting",
  digging: "busy…",
  hunting: "hunting",
  hiding: "hiding from the thunder",
  bellyUp: "belly up",
};

const spotLabels: Partial<Record<HighSpot, string>> = {
  tvTop: "on the TV",
  fridgeTop: "on the fridge",
  carrierTop: "on the carrier",
};

/** The one line of the status strip. */
export function statusLabel(s: LifeState, look: Look): string {
  if (s.isOut) return s.isSleeping ? "napping outside" : "out exploring";
  if (isNightSleeping(s)) return "fast asleep";
  if (!isHere(s) && !s.isDead) return awayLabel(s);
  if (s.isZooming) return "zoomies!";
  switch (s.pose) {
    case "batting":
      return s.errand === "snowPlay" ? "playing in the snow" : "playing";
    case "perched":
      if (isWet(look.weather)) return "watching the rain";
      return look.weather === "snow" ? "watching the snow" : "at the window";
    case "lookout":
      return (s.highSpot && spotLabels[s.highSpot]) ?? "on his shelf";
  }
  return poseLabels[s.pose] ?? moodLabels[s.mood];
}

function awayLabel(s: LifeState): string {
  switch (s.errand) {
    case "sulk":
      return "sulking";
    case "stroll":
    case "snowPlay":
      return "out in the garden";
    case "sleep":
      return "off to bed";
    default:
      return "on his way";
  }
}
