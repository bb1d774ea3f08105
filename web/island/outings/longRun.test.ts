import { describe, expect, it } from "vitest";
import { seeded } from "../../shared/life/testing";
import { DeskCat } from "./body";
import { DeskPlans, type KeptCoolDowns } from "./plans";
import { STEP_KINDS } from "./stepKinds";
import { madeUpDesktop, Terrain, WATCHED } from "./terrain";
import { FakeMindLife, framePacer, PACES } from "./testing";

const WAKES = ["happy", "grumpy", "lazy", "storming"] as const;
const MEOWS = ["meow", "mrrp?", "mew!", "meow!", "mrrow"];

/** A Life whose naps restore energy, as the real one's do, and that wakes after 20 s. */
class RestingLife extends FakeMindLife {
  energyAtNaps: number[] = [];
  energyAtWakes: number[] = [];
  override napOutside(): void {
    super.napOutside();
    this.energyAtNaps.push(this.energy);
  }
}

/** What the steps did, beyond having begun. */
interface Findings {
  seen: Set<string>;
  meowsSaid: number;
  meowsHeard: number;
  /** The longest a chase went on after the user's drag had ended, in seconds. */
  chaseAfterDrag: number;
  /** The longest the cat was asking for a need, in seconds. */
  longestAsk: number;
  /**
   * The most frames in a row in which a standing cat had an inside ledge he neither stood on nor
   * was bound for (he tidies it on the frame after he lands).
   */
  strayInsideLedge: number;
}

describe.each(PACES)("an hour on the made-up desktop, frames %s", (pace) => {
  it("every kind of step occurs and does what it is for, and the cat ends in the island", () => {
    // Low enough that both windows are within a hop of the taskbar.
    const { geometry, scan } = madeUpDesktop(1280, 540);
    const life = new RestingLife();
    life.energy = 60;
    const random = seeded(2024);
    const pacer = framePacer(pace);
    let t = 0;
    let wall = 1_700_000_000;
    const stored = new Map<string, unknown>();
    const notes: number[] = [];
    const sounds: string[] = [];
    const texts: string[] = [];
    let homes = 0;
    // The page shares the long cool-downs between outings; the last peek, gift and mug were long
    // ago, so that the rarest kinds come within the hour.
    const kept: KeptCoolDowns = { lastPeek: -1000, lastGift: -1000, lastKnock: -1000 };
    // Each outing is a new cat, as the outing controller lets one out after the last came home.
    const comeOut = () => {
      const c = new DeskCat({
        life,
        terrain: new Terrain(geometry, scan),
        random,
        play: (s) => sounds.push(s),
        now: t,
        mind: (k) =>
          new DeskPlans(k, {
            life,
            wallNow: () => wall,
            kept,
            store: {
              get: <T>(key: string, fallback: T) => (stored.has(key) ? stored.get(key) : fallback) as T,
              set: (key, value) => void stored.set(key, value),
            },
          }),
      });
      const say = c.say.bind(c);
      c.say = (text, at, heart, drift) => {
        if (text) texts.push(text);
        say(text, at, heart, drift);
      };
      c.onHome = () => homes++;
      c.onKeyboard = () => notes.push(wall);
      return c;
    };
    let cat = comeOut();
    const found: Findings = {
      seen: new Set(),
      meowsSaid: 0,
      meowsHeard: 0,
      chaseAfterDrag: 0,
      longestAsk: 0,
      strayInsideLedge: 0,
    };
    let sleptAt: number | null = null;
    let wakes = 0;
    let dragEndedAt = -Infinity;
    let askingSince: number | null = null;
    let stray = 0;

    /** The user, by the minute: pointer bursts, drags, media, a need, a break, new applications. */
    const user = (minute: number, second: number) => {
      const burst = second % 30 < 6;
      if (burst) {
        const dart = second % 90 < 1;
        const r = dart ? 60 : 200;
        cat.mouse = {
          x: cat.feet.x + r * Math.cos(t * (dart ? 40 : 2)),
          y: cat.feet.y - 60 + 40 * Math.sin(t * (dart ? 40 : 2)),
        };
      }
      const dragging = [7, 27, 47].includes(minute) && second < 4;
      if (cat.userDragging && !dragging) dragEndedAt = t;
      cat.userDragging = dragging;
      life.world.media =
        minute >= 10 && minute < 16 ? "video" : minute >= 16 && minute < 22 ? "music" : "nothing";
      if (minute === 25 && second === 0) {
        life.need = "hungry";
        cat.ask("hungry");
      }
      if (minute === 26 && second === 0) life.need = null;
      if (minute === 35 && second === 0) cat.perform("breakTime");
      cat.idleSeconds = minute === 36 ? 30 : 0;
      if (minute % 5 === 2 && second === 0) cat.appActivated(minute % 2 ? 1 : 2, t);
    };

    const watchedFor = (c: DeskCat) =>
      c.window === WATCHED ||
      c.flight?.window === WATCHED ||
      c.plan.some((s) => s.k === "watch" || s.window === WATCHED);

    /** One frame at the pace, with what it did noted. */
    const frame = () => {
      const dt = pacer(cat);
      t += dt;
      wall += dt;
      if (life.isSleeping) {
        life.energy = Math.min(100, life.energy + 2 * dt);
        sleptAt ??= t;
        if (t - sleptAt > 20) {
          life.isSleeping = false;
          life.energyAtWakes.push(life.energy);
          life.lastWake = { mood: WAKES[wakes++ % WAKES.length] as (typeof WAKES)[number], at: wall };
          sleptAt = null;
        }
      } else {
        life.energy = Math.max(10, life.energy - dt / 90);
      }
      if (cat.step) found.seen.add(cat.step.k);
      const before = homes;
      cat.tick(t);
      if (homes > before) {
        cat = comeOut();
        return;
      }
      if (cat.step?.k === "chase" && !cat.userDragging) {
        found.chaseAfterDrag = Math.max(found.chaseAfterDrag, t - dragEndedAt);
      }
      askingSince = cat.isAsking ? (askingSince ?? t) : null;
      if (askingSince !== null) found.longestAsk = Math.max(found.longestAsk, t - askingSince);
      const standing = !cat.falling && !cat.flight && !cat.isDragged;
      const inside = cat.terrain.ledges.some((l) => l.window === WATCHED);
      stray = standing && inside && !watchedFor(cat) ? stray + 1 : 0;
      found.strayInsideLedge = Math.max(found.strayInsideLedge, stray);
    };

    let lastSecond = -1;
    while (t < 3600) {
      const second = Math.floor(t) % 60;
      if (second !== lastSecond) {
        lastSecond = second;
        user(Math.floor(t / 60), second);
      }
      frame();
    }
    const outings = homes;
    cat.goHome(false);
    while (homes === outings && t < 3720) frame();

    expect(homes).toBe(outings + 1);
    expect(STEP_KINDS.filter((k) => !found.seen.has(k))).toEqual([]);
    // He napped, and every nap restored some energy.
    expect(life.energyAtNaps.length).toBeGreaterThan(0);
    life.energyAtWakes.forEach((after, i) => expect(after).toBeGreaterThan(life.energyAtNaps[i] ?? 100));
    // Meows were said, and heard.
    expect(texts.filter((x) => MEOWS.includes(x)).length).toBeGreaterThan(0);
    expect(sounds).toContain("meow");
    // Every chase ended with its drag; every request ended; no line stayed inside a window.
    expect(found.chaseAfterDrag).toBeLessThan(0.5);
    expect(found.longestAsk).toBeLessThan(125);
    expect(found.strayInsideLedge).toBeLessThanOrEqual(1);
    // The keyboard walk came, but never twice within 2700 s.
    expect(notes.length).toBeGreaterThan(0);
    notes.slice(1).forEach((at, i) => expect(at - (notes[i] ?? 0)).toBeGreaterThan(2700));
  });
});
