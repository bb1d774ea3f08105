// What each kind of step does on every tick while it is the plan's first.
import type { WakeMood } from "../../shared/life/state";
import type { Step } from "./body";
import { bringGift, dropGift, nudgeCup, rummage, stomp } from "./mischief";
import type { DeskPlans } from "./plans";
import { chase, follow, playAlone, pounce } from "./pointerPlay";
import { peek, vibe, watch } from "./watching";
import { clampOnto, ledgeWidth, type Ledge } from "./terrain";

const WALK_SPEED = 78;
const RUN_SPEED = 200;
const HOP_CROUCH = 0.22;
const NOTCH_CROUCH = 0.25;
const MEOW_LENGTH = 1.2;
const PLEA_EVERY = 7;
const ASK_EVERY = 8;
/** A wake record older than this no longer says how the cat woke. */
const WAKE_FRESH = 5;

/** Steps that only hold a pose for their duration. */
const HELD: Record<string, string> = {
  sit: "sit",
  groom: "groom",
  loaf: "lie",
  stare: "stare",
  watchCup: "sit",
};

const MEOWS = ["meow", "mrrp?", "mew!", "meow!", "mrrow"] as const;
const ASK_LINES: Record<string, readonly [string, ...string[]]> = {
  hungry: ["food?", "I'm hungry…", "dinner?", "my bowl…"],
  sick: ["I don't feel well…", "help?", "ouch…"],
  dirty: ["the box…", "clean it?", "ew."],
};

export function runStep(m: DeskPlans, step: Step, now: number, dt: number, entering: boolean): void {
  const cat = m.cat;
  const elapsed = now - cat.stepStarted;
  const held = HELD[step.k];
  if (held) {
    cat.pose = held;
    if (step.k === "stare" && cat.cup) cat.facingRight = cat.cup.p.x >= cat.feet.x;
    if (elapsed >= (step.d ?? 2)) cat.next(now);
    return;
  }
  switch (step.k) {
    case "walk":
      return walk(m, step, now, dt);
    case "hop":
      return hop(m, step, now, elapsed);
    case "intoNotch":
      cat.pose = "crouch";
      if (elapsed < NOTCH_CROUCH) return;
      cat.next(now);
      cat.jumpHome(now);
      return;
    case "sleep":
      return sleep(m, now, elapsed, entering);
    case "meow":
      cat.pose = "sit";
      if (entering && now - m.lastMeowSaid >= 0.9) {
        cat.say(m.oneOf(MEOWS), now);
        cat.play("meow");
        m.lastMeowSaid = now;
      }
      if (elapsed >= MEOW_LENGTH) cat.next(now);
      return;
    case "plea":
      return plea(m, step, now, elapsed);
    case "follow":
      return follow(m, step, now, dt);
    case "chase":
      return chase(m, now, dt);
    case "pounce":
      return pounce(m, now, elapsed);
    case "playAlone":
      return playAlone(m, step, now, dt);
    case "watch":
      return watch(m, step, now, dt, entering);
    case "vibe":
      return vibe(m, step, now, entering);
    case "peek":
      return peek(m, step, now);
    case "rummage":
      return rummage(m, step, now, elapsed);
    case "bringGift":
      return bringGift(m, now);
    case "dropGift":
      return dropGift(m, now);
    case "nudgeCup":
      return nudgeCup(m, now, elapsed);
    case "stomp":
      return stomp(m, now, dt, elapsed);
    case "ask":
      return ask(m, step, now, elapsed);
    default:
      // A kind this cat does not know yet: on to the next.
      cat.next(now);
  }
}

function walk(m: DeskPlans, step: Step, now: number, dt: number): void {
  const cat = m.cat;
  const ledge = cat.ledge;
  const x = ledge ? clampOnto(ledge, step.x ?? cat.feet.x, 16 * cat.scale) : cat.feet.x;
  cat.pose = step.run ? "run" : "walk";
  if (!cat.walk(x, step.run ? RUN_SPEED : WALK_SPEED, dt)) return;
  cat.pose = "stand";
  cat.next(now);
}

function hop(m: DeskPlans, step: Step, now: number, elapsed: number): void {
  const cat = m.cat;
  const target = cat.terrain.ledgeNear(step.window ?? 0, step.x ?? cat.feet.x);
  if (!target) return cat.next(now);
  const x = clampOnto(target, step.x ?? cat.feet.x, 16 * cat.scale);
  cat.facingRight = x >= cat.feet.x;
  cat.pose = "crouch";
  if (elapsed < HOP_CROUCH) return;
  cat.next(now);
  cat.launch({ x, y: target.y }, target.window, now);
}

function sleep(m: DeskPlans, now: number, elapsed: number, entering: boolean): void {
  const cat = m.cat;
  const life = m.life;
  // On entering, whenever the step's first frame comes: a still cat's frames are 0.1 s apart.
  if (entering && !life.isSleeping && cat.pose !== "sleep") {
    life.napOutside();
    cat.bellyUp = m.forceBelly || (life.happiness > 50 && cat.random() < 0.35);
    m.forceBelly = false;
  }
  cat.pose = "sleep";
  if (life.isSleeping || elapsed < 1) return;
  cat.bellyUp = false;
  cat.pose = "sit";
  const wake = life.lastWake;
  const mood: WakeMood = wake && m.wallNow() - wake.at < WAKE_FRESH ? wake.mood : "happy";
  cat.plan = wokeUp(m, mood, now);
  cat.stepStarted = now;
}

/** How the cat carries on after a nap, by how it woke. */
function wokeUp(m: DeskPlans, mood: WakeMood, now: number): Step[] {
  const cat = m.cat;
  switch (mood) {
    case "grumpy":
      m.grumpyUntil = now + 2.4;
      cat.say(m.oneOf(["hmph.", "rude.", "mrrr!"]), now);
      return [
        { k: "sit", d: 2.4 },
        { k: "groom", d: 2 },
      ];
    case "storming":
      m.grumpyUntil = now + 3;
      cat.say("hmph!", now);
      return [stormOff(m), { k: "sit", d: 5 }];
    default:
      m.heart(now);
      return [{ k: "sit", d: 2 }];
  }
}

/** Off to another window's ledge far enough away, else to the far end of this one. */
function stormOff(m: DeskPlans): Step {
  const cat = m.cat;
  const away = cat.terrain.ledges.filter(
    (l) => l.window !== cat.window && ledgeWidth(l) >= 90 && Math.abs((l.x0 + l.x1) / 2 - cat.feet.x) > 200,
  );
  if (away.length > 0) {
    const to = m.oneOf(away as [Ledge, ...Ledge[]]);
    return { k: "hop", window: to.window, x: m.uniform(to.x0, to.x1) };
  }
  const here = cat.ledge;
  const toRight = cat.feet.x < cat.terrain.width / 2;
  const end = here ? (toRight ? here.x1 : here.x0) : cat.feet.x;
  return { k: "walk", x: end, run: true };
}

function plea(m: DeskPlans, step: Step, now: number, elapsed: number): void {
  const cat = m.cat;
  cat.pose = "lie";
  if (now - m.lastPlea >= PLEA_EVERY) {
    m.lastPlea = now;
    cat.say(cat.random() < 0.5 ? "break time?" : "stretch?", now);
    cat.play("meow");
  }
  if (cat.idleSeconds <= 15 && elapsed < (step.d ?? 150)) return;
  m.lovedUntil = now + 2;
  m.heart(now, 10);
  m.breakOver = true;
  cat.plan = [{ k: "loaf", d: 2 }, m.hopToFloor()];
  cat.stepStarted = now;
}

function ask(m: DeskPlans, step: Step, now: number, elapsed: number): void {
  const cat = m.cat;
  cat.pose = "sit";
  const need = m.asking;
  if (need === null) return cat.next(now);
  if (m.life.need !== need) {
    m.lovedUntil = now + 1.5;
    m.heart(now, 8);
    cat.play("trill");
    m.asking = null;
    m.breakOver = true;
    return m.goHome();
  }
  if (elapsed >= (step.d ?? 120)) {
    m.asking = null;
    m.breakOver = true;
    return m.goHome();
  }
  if (now - m.lastAskSay < ASK_EVERY) return;
  m.lastAskSay = now;
  const lines = ASK_LINES[need];
  cat.say(lines ? m.oneOf(lines) : "mrrp?", now, false, m.uniform(-10, 10));
  m.meowUntil = now + 0.8;
  cat.play("meow");
}
