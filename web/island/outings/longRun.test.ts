import { describe, expect, it } from "vitest";
import { seeded } from "../../shared/life/testing";
import { DeskCat } from "./body";
import { DeskPlans } from "./plans";
import { madeUpDesktop, Terrain } from "./terrain";
import { FakeMindLife } from "./testing";
import { STEP_KINDS } from "./stepKinds";

const WAKES = ["happy", "grumpy", "lazy", "storming"] as const;

describe("an hour on the made-up desktop", () => {
  it("passes without error, every kind of step occurs, and the cat ends in the island", () => {
    const { geometry, scan } = madeUpDesktop(1920, 1080);
    const life = new FakeMindLife();
    life.energy = 60;
    const random = seeded(2024);
    let t = 0;
    let wall = 1_700_000_000;
    const stored = new Map<string, unknown>();
    const notes: number[] = [];
    let homes = 0;
    // Each outing is a new cat, as the outing controller lets one out after the last came home.
    const comeOut = () => {
      const c = new DeskCat({
        life,
        terrain: new Terrain(geometry, scan),
        random,
        play: () => undefined,
        now: t,
        mind: (k) =>
          new DeskPlans(k, {
            life,
            wallNow: () => wall,
            store: {
              get: <T>(key: string, fallback: T) => (stored.has(key) ? stored.get(key) : fallback) as T,
              set: (key, value) => void stored.set(key, value),
            },
          }),
      });
      c.onHome = () => homes++;
      c.onKeyboard = () => notes.push(wall);
      return c;
    };
    let cat = comeOut();
    const seen = new Set<string>();
    let sleptAt: number | null = null;
    let wakes = 0;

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
      cat.userDragging = [7, 27, 47].includes(minute) && second < 4;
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

    let lastSecond = -1;
    for (let i = 0; i < 3600 * 60; i++) {
      t += 1 / 60;
      wall += 1 / 60;
      const second = Math.floor(t) % 60;
      if (second !== lastSecond) {
        lastSecond = second;
        user(Math.floor(t / 60), second);
      }
      if (life.isSleeping) {
        sleptAt ??= t;
        if (t - sleptAt > 20) {
          life.isSleeping = false;
          life.lastWake = { mood: WAKES[wakes++ % WAKES.length] as (typeof WAKES)[number], at: wall };
          sleptAt = null;
        }
      }
      if (cat.step) seen.add(cat.step.k);
      const before = homes;
      cat.tick(t);
      if (homes > before) cat = comeOut();
    }
    const outings = homes;
    cat.goHome(false);
    for (let i = 0; i < 120 * 60 && homes === outings; i++) {
      t += 1 / 60;
      if (cat.step) seen.add(cat.step.k);
      cat.tick(t);
    }
    expect(homes).toBe(outings + 1);
    expect(STEP_KINDS.filter((k) => !seen.has(k))).toEqual([]);
    // The keyboard walk came, but never twice within 2700 s.
    expect(notes.length).toBeGreaterThan(0);
    notes.slice(1).forEach((at, i) => expect(at - (notes[i] ?? 0)).toBeGreaterThan(2700));
  });
});
