import { describe, expect, it } from "vitest";
import { DeskCat } from "./body";
import { paintedArea } from "./deskCanvas";
import { DeskPlans } from "./plans";
import { FakeMindLife } from "./testing";
import { Terrain, type Rect } from "./terrain";

const life = new FakeMindLife();

function cat(): DeskCat {
  const terrain = new Terrain(
    { width: 1920, height: 1080, scale: 1, work: { x: 0, y: 0, w: 1920, h: 1032 } },
    { windows: [], foreground: 0 },
  );
  const c = new DeskCat({
    life,
    terrain,
    random: () => 0.5,
    play: () => undefined,
    now: 0,
    mind: (k) => new DeskPlans(k, { life, wallNow: () => 0 }),
  });
  c.feet = { x: 900, y: 1032 };
  return c;
}

const inside = (inner: Rect, outer: Rect) =>
  inner.x >= outer.x &&
  inner.y >= outer.y &&
  inner.x + inner.w <= outer.x + outer.w &&
  inner.y + inner.h <= outer.y + outer.h;

describe("the painted area of a frame", () => {
  it.each(["stand", "sit", "sleep", "dangle"])(
    "holds the cat's rectangle and his head's bubble (%s)",
    (pose) => {
      const c = cat();
      c.pose = pose;
      const area = paintedArea(c);
      expect(inside(c.hitRect, area)).toBe(true);
      const head = c.headPoint;
      // The thought bubble: 30·scale beside and above the head, 20 px round.
      const bubble = { x: head.x + 30 * c.scale - 24, y: head.y - 30 * c.scale - 24, w: 48, h: 48 };
      expect(inside(bubble, area)).toBe(true);
    },
  );

  it("grows to hold a word rising from where his head was", () => {
    const c = cat();
    c.say("hello there, friend", 0);
    const pop = c.pops[0];
    if (!pop) throw new Error("no pop");
    const area = paintedArea(c);
    expect(inside({ x: pop.p.x - 80, y: pop.p.y - 75, w: 160, h: 20 }, area)).toBe(true);
  });
});
