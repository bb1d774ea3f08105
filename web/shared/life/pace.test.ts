import { describe, expect, it } from "vitest";
import type { Life, MotionPace } from "./life";
import { withoutErrands } from "./errandHooks";
import { lifeWorld, seeded } from "./testing";

/** A running cat whose every draw comes from the same seed, in a house without errands. */
async function seededCat(seed: number, pace: MotionPace = "live") {
  const world = await lifeWorld({ statDrainSeconds: 1e12 });
  const life = world.make({ random: seeded(seed) });
  // Set before he starts, his motion runs before his stats in a second's last moment, as live.
  life.motionPace = pace;
  life.start();
  return { ...world, life };
}

/** What a frame would show of him. */
const seen = (life: Life) => ({
  place: life.state.place.toFixed(9),
  facingRight: life.state.facingRight,
  pose: life.state.pose,
  beat: JSON.stringify(life.state.beat),
  stepping: life.state.isStepping,
  reactions: life.state.reactions.length,
});

describe("his motion's pace", () => {
  it.each([3, 11, 42])("worked out once a second, he does what he does live (seed %i)", async (seed) => {
    const live = await seededCat(seed);
    const background = await seededCat(seed, "background");
    const moments: number[] = [];
    for (let second = 0; second < 90; second++) {
      live.time.advance(1);
      background.time.advance(1);
      expect(seen(background.life)).toEqual(seen(live.life));
      moments.push(live.life.state.place);
    }
    // He did move meanwhile: the comparison saw more than a cat sitting still.
    expect(new Set(moments.map((p) => p.toFixed(3))).size).toBeGreaterThan(3);
  });

  it("back on screen, he is caught up at once", async () => {
    const live = await seededCat(5);
    const background = await seededCat(5, "background");
    live.time.advance(20.9);
    background.time.advance(20.9);
    // Nine tenths of a second not yet worked out.
    expect(live.life.state.lastMotion - background.life.state.lastMotion).toBeCloseTo(0.9, 3);
    background.life.motionPace = "live";
    expect(seen(background.life)).toEqual(seen(live.life));
    expect(background.life.state.lastMotion).toBeCloseTo(live.life.state.lastMotion, 5);
  });

  it("a page suspended for an hour is not made up step by step", async () => {
    const world = await lifeWorld({ statDrainSeconds: 1e12 });
    let steps = 0;
    const life = world.make({
      random: seeded(9),
      errands: (ctx) => ({ ...withoutErrands(ctx.state), upkeep: () => void steps++ }),
    });
    life.motionPace = "background";
    life.start();
    world.time.advance(1);
    expect(steps).toBe(30);
    world.time.seconds += 3600;
    life.catchUp();
    expect(steps).toBe(31);
    expect(life.state.lastMotion).toBe(world.time.seconds);
  });
});
