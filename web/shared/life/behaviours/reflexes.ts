import type { LifeContext } from "../context";
import { between } from "../random";
import { isHere } from "../state";
import { stopZoomies } from "./beats";

// What happens to him rather than what he does: sneezing while sick, and fright at lightning.

const hideCooldown = 45;

/** Runs each stat tick. A sick cat sneezes every half minute or so, where the user can see it. */
export function sneezeCheck(ctx: LifeContext, now: number): void {
  const s = ctx.state;
  if (s.mood !== "sick" || now < s.nextSneeze) return;
  s.nextSneeze = now + between(ctx.random, 25, 55);
  if (!isHere(s) || s.isSleeping || s.isStepping || s.pose === "eating" || s.pose === "drinking") return;
  s.sneezedAt = now + 0.25;
  ctx.react("note", 1, now + 0.3, "achoo!");
  ctx.sound("sneeze");
}

/**
 * A lightning flash, once per key: the thunder follows whatever his state; he jumps
 * if he sees it, and may run to hide.
 */
export function startle(ctx: LifeContext, key: number, now: number): void {
  const s = ctx.state;
  if (key === s.lastStartle) return;
  s.lastStartle = key;
  ctx.timers.setTimeout(() => ctx.sound("thunder"), 1000 * between(ctx.random, 0.6, 1.4));
  if (s.isDead || s.isSleeping || !isHere(s) || s.pose === "eating" || s.pose === "drinking") return;
  s.startledUntil = now + 0.7;
  ctx.react("note", 1, now, "!");
  ctx.emote("surprised");
  const free = s.errand === null || s.errand === "window";
  if (!free || s.inHouse || s.toy !== null || s.pose === "hiding" || now - s.lastHid <= hideCooldown) return;
  if (ctx.random() >= 0.45) return;
  s.lastHid = now;
  stopZoomies(s, now);
  ctx.errands.start("hide", now);
}
