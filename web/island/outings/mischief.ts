// The cat's gifts and mischief: bringing the user a gift, knocking a mug off a window, and
// walking on the keyboard.
import { wholeBetween } from "../../shared/life/random";
import type { Point } from "../seams";
import type { Step } from "./body";
import type { DeskPlans } from "./plans";
import { clampOnto, isOnLedge, type Ledge } from "./terrain";

export interface Gift {
  p: Point;
  window: number;
  carried: boolean;
  placedAt: number | null;
}

export interface Cup {
  p: Point;
  vx: number;
  vy: number;
  angle: number;
  spin: number;
  falling: boolean;
  bounced: boolean;
  window: number;
  landedAt: number | null;
}

export const KEYBOARD_KEY = "desktopLastKeyboard";
const GIFT_LIFE = 25;
const CUP_REST = 7;
const GRAVITY = 2300;
const TERMINAL = 1800;
const STOMP_LENGTH = 1.8;
const KEY_ROWS = ["asdfghjkl", "qwertyuiop", "zxcvbnm", "jkl;", "mnbv", "ghfj"] as const;

// ---- gifts

export function giftPlan(m: DeskPlans, now: number): Step[] {
  const cat = m.cat;
  m.lastGift = now;
  const here = cat.ledge;
  const far = here ? (cat.mouse.x < (here.x0 + here.x1) / 2 ? here.x1 : here.x0) : cat.feet.x;
  return [{ k: "walk", x: far, run: true }, { k: "rummage", d: 1.4 }, { k: "bringGift" }, { k: "sit", d: 3 }];
}

export function rummage(m: DeskPlans, step: Step, now: number, elapsed: number): void {
  const cat = m.cat;
  cat.pose = "crouch";
  if (elapsed < (step.d ?? 1.4)) return;
  m.gift = { p: heldPoint(m), window: cat.window, carried: true, placedAt: null };
  cat.play("mew");
  cat.next(now);
}

function heldPoint(m: DeskPlans): Point {
  const cat = m.cat;
  const head = cat.headPoint;
  const s = cat.scale;
  return { x: head.x + (cat.facingRight ? 9 : -9) * s, y: head.y + 10 * s };
}

/** The way to the pointer with the gift, chosen when the cat sets off. */
export function bringGift(m: DeskPlans, now: number): void {
  const cat = m.cat;
  if (!m.gift?.carried) return cat.next(now);
  const mouse = cat.mouse;
  const side = mouse.x >= cat.feet.x ? 1 : -1;
  const aim = mouse.x - side * 24 * cat.scale;
  const here = cat.ledge;
  const rest = cat.plan.slice(1);
  let way: Step[] = [{ k: "dropGift" }];
  if (here && isOnLedge(here, mouse.x, 10)) {
    way = [{ k: "walk", x: aim }, ...way];
  } else {
    const under = cat.terrain.ledgeUnder(mouse);
    if (under && cat.feet.y - under.y <= 360) way = [{ k: "hop", window: under.window, x: aim }, ...way];
  }
  m.replan(now, [...way, ...rest]);
}

export function dropGift(m: DeskPlans, now: number): void {
  const cat = m.cat;
  const here = cat.ledge;
  if (m.gift?.carried && here) {
    const x = clampOnto(here, cat.feet.x + (cat.facingRight ? 22 : -22) * cat.scale, 6);
    m.gift = { p: { x, y: here.y }, window: here.window, carried: false, placedAt: now };
    cat.say("for you!", now);
    m.smugUntil = now + 4;
    cat.play("trill");
  }
  cat.next(now);
}

export function giftOpacity(gift: Gift | null, t: number): number {
  if (!gift || gift.placedAt === null) return 1;
  return Math.min(1, Math.max(0, GIFT_LIFE - (t - gift.placedAt)));
}

function keepGift(m: DeskPlans, now: number): void {
  const gift = m.gift;
  if (!gift) return;
  if (gift.carried) {
    gift.p = heldPoint(m);
    return;
  }
  const ledge = m.cat.terrain.ledgeNear(gift.window, gift.p.x);
  const gone = !ledge || !isOnLedge(ledge, gift.p.x, -2);
  if (gone || (gift.placedAt !== null && now - gift.placedAt >= GIFT_LIFE)) m.gift = null;
}

// ---- the mug

export function mugPlan(m: DeskPlans, now: number): Step[] {
  const cat = m.cat;
  const here = cat.ledge as Ledge;
  m.lastKnock = now;
  m.nudges = 0;
  const toRight = cat.feet.x < (here.x0 + here.x1) / 2;
  const x = toRight ? here.x1 - 14 : here.x0 + 14;
  m.cup = {
    p: { x, y: here.y },
    vx: 0,
    vy: 0,
    angle: 0,
    spin: 0,
    falling: false,
    bounced: false,
    window: here.window,
    landedAt: null,
  };
  return [
    { k: "walk", x: x - (toRight ? 1 : -1) * 27 * cat.scale },
    { k: "stare", d: 1.5 },
    { k: "nudgeCup" },
    { k: "watchCup", d: 1.8 },
    { k: "sit", d: 2.5 },
  ];
}

export function nudgeCup(m: DeskPlans, now: number, elapsed: number): void {
  const cat = m.cat;
  const cup = m.cup;
  if (!cup || cup.falling || cup.landedAt !== null) return cat.next(now);
  const out = cup.p.x >= cat.feet.x ? 1 : -1;
  cat.facingRight = out > 0;
  cat.pose = "swat";
  while (m.nudges < Math.floor(elapsed / 0.5)) {
    m.nudges++;
    if (m.nudges < 3) {
      cup.p.x += 3 * out;
      cat.play("pop");
      continue;
    }
    cup.falling = true;
    cup.vx = 110 * out;
    cup.spin = 7 * out;
    m.smugUntil = now + 3;
    m.nudges = 0;
    return cat.next(now);
  }
}

export function cupOpacity(cup: Cup | null, t: number): number {
  if (!cup || cup.landedAt === null) return 1;
  return Math.min(1, Math.max(0, CUP_REST - (t - cup.landedAt)));
}

function keepCup(m: DeskPlans, now: number, dt: number): void {
  const cup = m.cup;
  if (!cup) return;
  const terrain = m.cat.terrain;
  if (cup.landedAt !== null && now - cup.landedAt >= CUP_REST) {
    m.cup = null;
    return;
  }
  if (!cup.falling) {
    const ledge = terrain.ledgeNear(cup.window, cup.p.x);
    if (!ledge || !isOnLedge(ledge, cup.p.x, 0)) {
      cup.falling = true;
      cup.landedAt = null;
    }
    return;
  }
  const y0 = cup.p.y;
  cup.vy = Math.min(TERMINAL, cup.vy + GRAVITY * dt);
  cup.p.x += cup.vx * dt;
  cup.p.y += cup.vy * dt;
  cup.angle += cup.spin * dt;
  if (cup.p.y > terrain.height + 40) {
    m.cup = null;
    return;
  }
  const hit = terrain.ledges
    .filter((l) => isOnLedge(l, cup.p.x, 0) && y0 < l.y && cup.p.y >= l.y)
    .sort((a, b) => a.y - b.y)[0];
  if (!hit) return;
  m.cat.play("pop");
  cup.p.y = hit.y;
  if (!cup.bounced && cup.vy > 400) {
    cup.bounced = true;
    cup.vy = -cup.vy * 0.32;
    cup.vx /= 2;
    cup.spin /= 2;
    return;
  }
  cup.falling = false;
  cup.vx = 0;
  cup.vy = 0;
  cup.window = hit.window;
  cup.angle = (cup.spin < 0 ? -1 : 1) * (Math.PI / 2);
  cup.landedAt = now;
}

/** The props move on every frame, whatever the cat does. */
export function keepProps(m: DeskPlans, now: number, dt: number): void {
  keepGift(m, now);
  keepCup(m, now, dt);
}

// ---- the keyboard

export function lastKeyboard(m: DeskPlans): number {
  const stored = m.store?.get(KEYBOARD_KEY, 0);
  return typeof stored === "number" && Number.isFinite(stored) ? stored : 0;
}

export function stomp(m: DeskPlans, now: number, dt: number, elapsed: number): void {
  const cat = m.cat;
  cat.pose = "stomp";
  cat.feet.x += Math.sin(3 * elapsed) * 40 * dt;
  if (elapsed < STOMP_LENGTH) return;
  m.store?.set(KEYBOARD_KEY, m.wallNow());
  cat.surprisedUntil = now + 1.6;
  cat.say("!?", now);
  cat.play("mew");
  cat.onKeyboard?.(m.petName(), keyboardText(cat.random));
  cat.next(now);
}

/** What a cat types walking over the keys. */
export function keyboardText(random: () => number): string {
  let text = "";
  const rows = wholeBetween(random, 5, 9);
  for (let i = 0; i < rows; i++) {
    const row = KEY_ROWS[Math.floor(random() * KEY_ROWS.length)] as string;
    const key = row[Math.floor(random() * row.length)] as string;
    text += key.repeat(wholeBetween(random, 4, 16));
    const keys = [...row];
    const n = wholeBetween(random, 2, 6);
    for (let j = 0; j < n && keys.length > 0; j++) {
      text += keys.splice(Math.floor(random() * keys.length), 1)[0];
    }
    const end = random();
    text += end < 0.5 ? " " : end < 0.75 ? "\n" : ";;;;";
  }
  return text;
}
