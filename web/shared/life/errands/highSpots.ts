import type { LifeContext } from "../context";
import { isHere, type LifeState } from "../state";
import { climbTime } from "./places";

// Up on the TV, the fridge, his shelf or the carrier: the climb, the landing and the jump down.

/** The landing thud comes this long after he leaves a spot. */
const landing = 0.45;

/** On a high spot, the climb done. */
export function isUpHigh(s: LifeState, now: number): boolean {
  return s.highSpot !== null && s.climbedAt !== null && now - s.climbedAt >= climbTime(s.highSpot);
}

/** Any pose but the lookout brings him down from his spot; the thud comes when he lands. */
export function comeDown(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.highSpot !== null && s.pose !== "lookout") {
    s.cameDown = { spot: s.highSpot, at: now };
    s.highSpot = null;
    s.climbedAt = null;
    s.thudDue = now + landing;
  }
  if (s.thudDue !== null && now >= s.thudDue) {
    s.thudDue = null;
    if (isHere(s)) ctx.sound("thud");
  }
}
