// Stand-in for the desk cat's behaviours until they are built: he strolls, hops between ledges,
// sits, grooms, naps while Life sleeps, asks for what he needs, and goes home when called.
import type { PetResult } from "../../shared/life/behaviours/petting";
import type { Need } from "../../shared/life/state";
import type { Expression, Look } from "../../shared/painter";
import type { DeskCat, DeskMind, Step } from "./body";
import { clampOnto, isFloor, isOnLedge, ledgeWidth, type Ledge } from "./terrain";

export interface StandInLife {
  readonly isDead: boolean;
  readonly isSleeping: boolean;
  petClicked(): PetResult;
}

const WALK_SPEED = 78;
const RUN_SPEED = 200;
const HOP_CROUCH = 0.22;
const NOTCH_CROUCH = 0.25;
const POSES: Record<string, string> = {
  sit: "sit",
  groom: "groom",
  loaf: "lie",
  sleep: "sleep",
  ask: "sit",
  plea: "lie",
};

export class StandInPlans implements DeskMind {
  asking: Need | null = null;
  private lovedUntil = -Infinity;
  private lastTick: number | null = null;
  private begun: Step | null = null;

  constructor(
    private readonly cat: DeskCat,
    private readonly life: StandInLife,
  ) {}

  get isAsking(): boolean {
    return this.asking !== null;
  }

  react(): boolean {
    return false;
  }

  run(now: number): void {
    const dt = this.lastTick === null ? 0 : Math.min(0.05, Math.max(0, now - this.lastTick));
    this.lastTick = now;
    const cat = this.cat;
    if (cat.plan.length === 0) {
      cat.plan = this.choose();
      cat.stepStarted = now;
    }
    const step = cat.step;
    if (!step) return;
    if (step !== this.begun) {
      this.begun = step;
      if (step.k === "plea") {
        cat.say("break time?", now);
        cat.play("meow");
      }
    }
    const elapsed = now - cat.stepStarted;
    switch (step.k) {
      case "walk": {
        const ledge = cat.ledge;
        const x = ledge ? clampOnto(ledge, step.x ?? cat.feet.x, 16 * cat.scale) : cat.feet.x;
        cat.pose = step.run ? "run" : "walk";
        if (cat.walk(x, step.run ? RUN_SPEED : WALK_SPEED, dt)) {
          cat.pose = "stand";
          cat.next(now);
        }
        return;
      }
      case "hop": {
        const target = cat.terrain.ledgeNear(step.window ?? 0, step.x ?? cat.feet.x);
        if (!target) return cat.next(now);
        const x = clampOnto(target, step.x ?? cat.feet.x, 16 * cat.scale);
        cat.facingRight = x >= cat.feet.x;
        cat.pose = "crouch";
        if (elapsed < HOP_CROUCH) return;
        cat.next(now);
        cat.launch({ x, y: target.y }, target.window, now);
        return;
      }
      case "intoNotch":
        cat.pose = "crouch";
        if (elapsed < NOTCH_CROUCH) return;
        cat.next(now);
        cat.jumpHome(now);
        return;
      case "sleep":
        cat.pose = "sleep";
        if (!this.life.isSleeping) cat.next(now);
        return;
      default:
        cat.pose = POSES[step.k] ?? "sit";
        if (elapsed >= (step.d ?? 2)) cat.next(now);
    }
  }

  private between(lo: number, hi: number): number {
    return lo + (hi - lo) * this.cat.random();
  }

  private choose(): Step[] {
    const cat = this.cat;
    if (cat.homeBound) return cat.homePlan();
    if (this.asking) return [{ k: "ask", d: 120 }];
    if (this.life.isSleeping) return [{ k: "sleep" }];
    const here = cat.ledge;
    const hops = this.hopTargets(here);
    const roll = cat.random();
    if (hops.length > 0 && roll < (here && isFloor(here) ? 0.5 : 0.3)) {
      const to = hops[Math.floor(cat.random() * hops.length)] as Ledge;
      const x = this.between(to.x0, to.x1);
      return [
        { k: "hop", window: to.window, x },
        { k: "sit", d: this.between(3, 7) },
        cat.random() < 0.5 ? { k: "groom", d: 2.4 } : { k: "loaf", d: this.between(6, 14) },
      ];
    }
    if (roll < 0.75 && here) {
      return [
        { k: "walk", x: this.between(here.x0, here.x1) },
        { k: "sit", d: this.between(2, 5) },
      ];
    }
    return [{ k: "sit", d: this.between(3, 6) }];
  }

  /** Ledges of other windows within a hop: wide enough, not too high, and not level with the feet. */
  private hopTargets(here: Ledge | null): Ledge[] {
    const { feet } = this.cat;
    return this.cat.terrain.ledges.filter((l) => {
      if (l === here || l.window === here?.window || ledgeWidth(l) < 90) return false;
      const rise = feet.y - l.y;
      if (rise > 340 || Math.abs(rise) <= 24) return false;
      const near = Math.min(Math.abs(l.x0 - feet.x), Math.abs(l.x1 - feet.x));
      return isOnLedge(l, feet.x, 0) || near <= 520;
    });
  }

  pet(now: number): void {
    const cat = this.cat;
    if (this.asking) {
      const need = this.asking;
      this.asking = null;
      this.lovedUntil = now + 1.2;
      cat.say(null, now, true);
      cat.play("trill");
      cat.onOpenRoom?.(need);
      return;
    }
    switch (this.life.petClicked()) {
      case "love":
        this.lovedUntil = now + 1.4;
        cat.say(null, now, true, 0);
        cat.play("purr");
        if (cat.step?.k === "plea") {
          cat.onPleaPetted?.();
          const floor = cat.terrain.floor;
          cat.plan = [
            { k: "loaf", d: 2.5 },
            { k: "hop", window: floor.window, x: cat.feet.x },
          ];
        }
        return;
      case "angry":
        cat.squash = 0.82;
        cat.say("hss!", now);
        cat.play("growl");
        return;
      case "snooze":
        cat.say("mrrmm…", now);
        return;
      default:
    }
  }

  ask(need: Need): void {
    if (this.cat.homeBound || this.cat.isDragged) return;
    this.asking = need;
    this.cat.plan = [];
  }

  perform(trick: string): void {
    if (trick !== "breakTime" || this.cat.isDragged) return;
    this.cat.plan = [{ k: "plea", d: 8 }];
  }

  callBackToWork(now: number): void {
    this.cat.say("back to it?", now);
    this.cat.play("meow");
  }

  dropRequests(): void {
    this.asking = null;
  }

  rescanned(): void {}

  expression(t: number): Expression {
    const cat = this.cat;
    if (this.life.isDead) return "dead";
    if (cat.pose === "sleep") return "asleep";
    if (cat.isDragged || t < cat.surprisedUntil) return "surprised";
    if (t < this.lovedUntil) return "love";
    if (this.asking) return "sad";
    return "content";
  }

  look(t: number): Look {
    const cat = this.cat;
    if (t - cat.mouseMovedAt > 4 || cat.pose === "sleep") return { x: 0, y: 0 };
    const head = cat.headPoint;
    return { x: Math.tanh((cat.mouse.x - head.x) / 220), y: Math.tanh((cat.mouse.y - head.y) / 180) };
  }
}
