import { describe, expect, it } from "vitest";
import { islandEase } from "./spring";
import { islandWorld } from "./testing";

// The middle of the top edge of a 720 px panel; the tab spans x 268..452.
const TOP = { x: 360, y: 10 };
const AWAY = { x: 360, y: 300 };

describe("window mode", () => {
  it("drops to the strip 420 ms after the island hides, and comes back to the panel at once", () => {
    const w = islandWorld();
    w.island.launch(true);
    w.frames.run(419);
    expect(w.windowModes).toEqual([]);
    w.frames.run(2);
    expect(w.windowModes).toEqual(["strip"]);

    w.island.onIslandEnter();
    expect(w.island.fsm.state).toBe("petit");
    expect(w.windowModes).toEqual(["strip", "panel"]);

    w.island.onCursor(AWAY.x, AWAY.y);
    w.frames.run(60_000);
    expect(w.island.fsm.state).toBe("hidden");
    w.frames.run(419);
    expect(w.windowModes).toEqual(["strip", "panel"]);
    w.frames.run(2);
    expect(w.windowModes).toEqual(["strip", "panel", "strip"]);
  });

  it("a peek within the 420 ms keeps the panel without a round trip", () => {
    const w = islandWorld();
    w.island.launch(true);
    w.frames.run(200);
    w.island.fsm.reveal();
    w.frames.run(1000);
    expect(w.windowModes).toEqual([]);
  });

  it("stays full while the cat is out, whatever the island does", () => {
    const w = islandWorld();
    w.island.launch(false);
    w.island.isOut = () => true;
    w.island.open();
    w.island.onCursor(AWAY.x, AWAY.y);
    w.frames.run(70_000);
    expect(w.island.fsm.state).toBe("hidden");
    expect(w.windowModes).toEqual(["full"]);
  });
});

describe("geometry", () => {
  it("grows on a spring and shrinks on the 340 ms curve", () => {
    const w = islandWorld();
    w.island.launch(false);
    w.island.open();
    expect(w.island.height.mode).toBe("spring");
    w.frames.run(2000);
    expect([w.island.width.value, w.island.height.value, w.island.radius.value]).toEqual([640, 160, 22]);

    // The pointer is away: the island closes openIdle after it opened.
    w.frames.run(3000);
    expect(w.island.fsm.state).toBe("petit");
    expect(w.island.height.mode).toBe("curve");
    const start = w.island.height.curveStart;
    w.frames.run(start + 170 - w.frames.now(), 1);
    expect(w.island.height.value).toBeCloseTo(160 - 128 * islandEase(0.5), 5);
    w.frames.run(200);
    expect([w.island.width.value, w.island.height.value, w.island.radius.value]).toEqual([344, 32, 14]);
  });

  it("the greeting gives way to a room by springing from 150 to 160 px", () => {
    const w = islandWorld();
    w.island.launch(false);
    w.frames.run(2000);
    expect(w.island.height.value).toBe(150);
    w.island.open();
    expect(w.island.height.mode).toBe("spring");
    w.frames.run(2000);
    expect(w.island.height.value).toBe(160);
  });

  it("sends the island's rectangle once per task, rounded for comparison but sent as it is", async () => {
    const w = islandWorld({ windowWidth: 721 });
    w.island.launch(false);
    w.frames.run(1000 / 60);
    await w.settle();
    expect(w.hitRects).toHaveLength(1);
    const sent = w.hitRects[0]?.[0];
    expect(sent?.x).toBe((721 - (sent?.w ?? 0)) / 2);
    expect(Number.isInteger(sent?.w)).toBe(false);

    w.frames.run(3000);
    await w.settle();
    const count = w.hitRects.length;
    w.frames.run(1000);
    await w.settle();
    expect(w.hitRects.length).toBe(count);
    expect(w.hitRects.at(-1)).toEqual([{ x: 40.5, y: 0, w: 640, h: 150 }]);
  });

  it("a frame stamped before the last one steps nothing backwards, and a stall at most 50 ms", () => {
    const w = islandWorld();
    w.island.launch(false);
    w.frames.run(50);
    const height = w.island.height.value;
    const velocity = w.island.height.spring.velocity;
    w.island.tick(w.island.lastFrame - 30);
    expect(w.island.height.value).toBe(height);
    expect(w.island.height.spring.velocity).toBe(velocity);

    const stalled = islandWorld();
    stalled.island.launch(false);
    stalled.island.tick(stalled.island.lastFrame + 5000);
    const once = islandWorld();
    once.island.launch(false);
    once.island.tick(once.island.lastFrame + 50);
    expect(stalled.island.height.value).toBe(once.island.height.value);
  });
});

describe("after a start at sign-in", () => {
  it("the island is invisible, yet the tab's box takes the pointer and a hover brings it out", async () => {
    const w = islandWorld();
    w.island.launch(true);
    w.frames.run(500);
    await w.settle();
    expect(w.island.fsm.state).toBe("hidden");
    expect(w.island.height.value).toBe(0);
    expect(w.surface.box).toEqual({ x: 268, y: 0, w: 184, h: 24 });
    expect(w.hitRects).toEqual([[{ x: 268, y: 0, w: 184, h: 24 }]]);
    expect(w.windowModes).toEqual(["strip"]);

    w.island.onCursor(TOP.x, 20);
    expect(w.island.fsm.state).toBe("petit");
    // The pointer that woke it is inside: no hide timer runs under it.
    expect(w.island.fsm.petitHide).toBeNull();
    w.frames.run(2000);
    expect([w.island.width.value, w.island.height.value]).toEqual([344, 32]);
  });

  it("with peeking off, hovering does nothing and a click opens the island", () => {
    const w = islandWorld({ peekOnHover: false });
    w.island.launch(true);
    w.frames.run(500);
    w.island.onIslandEnter();
    w.island.onCursor(TOP.x, TOP.y);
    expect(w.island.fsm.state).toBe("hidden");
    w.island.onIslandPress(0, TOP.x, TOP.y);
    expect(w.island.fsm.state).toBe("home");
  });
});

describe("transitions", () => {
  it("opening plays the open sound, watches Life in the room on view and acknowledges a rung timer", () => {
    const w = islandWorld();
    w.focus.isWaiting = true;
    w.room.kind = "kitchen";
    w.island.open();
    expect(w.log).toEqual(["sound open", "acknowledge", "life looks at kitchen"]);
    expect(w.life.isWatched).toBe(true);
    expect(w.roomUI.shown).toBe(true);
  });

  it("closing to the pill plays the close sound and stops watching", () => {
    const w = islandWorld();
    w.island.open();
    w.log.length = 0;
    w.frames.run(5001);
    expect(w.island.fsm.state).toBe("petit");
    expect(w.log).toEqual(["sound close"]);
    expect(w.life.isWatched).toBe(false);
    expect(w.roomUI.shown).toBe(false);
  });

  it("the greeting begins on launch and is interrupted when left", () => {
    const w = islandWorld({ greeted: false });
    w.island.launch(false);
    expect(w.greeting.text).toBe("hi, I'm Momo!");
    w.island.onCursor(TOP.x, TOP.y);
    w.island.onCursor(AWAY.x, AWAY.y);
    expect(w.log).toEqual(["greeting begins", "greeting interrupted"]);
    expect(w.island.fsm.state).toBe("petit");
  });

  it.each([
    [true, false, "welcome back!"],
    [false, true, "hi, I'm Momo!"],
    [false, false, "hi, I'm Momo!"],
  ])("greeted %s, autostarted %s: the bubble says %s", (greeted, autostarted, text) => {
    const w = islandWorld({ greeted });
    w.island.launch(autostarted);
    expect(w.greeting.text).toBe(text);
  });

  // [onboarded, autostarted, the bubble came up, greeted after]
  it.each([
    [false, false, false, false],
    [true, true, false, false],
    [true, false, false, false],
    [true, false, true, true],
  ])(
    "onboarded %s, autostarted %s, bubble shown %s: greeted %s",
    (onboarded, autostarted, shown, greetedAfter) => {
      const w = islandWorld({ onboarded, greeted: false });
      w.island.launch(autostarted);
      if (shown) w.island.greetingShown();
      expect(w.prefs.greeted).toBe(greetedAfter);
    },
  );

  it("a new user is greeted by name on the start after the welcome, and welcomed back after that", () => {
    const first = islandWorld({ onboarded: false, greeted: false });
    first.island.launch(false);
    expect(first.island.fsm.state).toBe("onboarding");
    first.island.fsm.finishOnboarding();
    const second = islandWorld({ onboarded: first.prefs.onboarded, greeted: first.prefs.greeted });
    second.island.launch(false);
    expect([second.island.fsm.state, second.greeting.text]).toEqual(["coucou", "hi, I'm Momo!"]);
    second.island.greetingShown();
    const third = islandWorld({ onboarded: true, greeted: second.prefs.greeted });
    third.island.launch(false);
    expect(third.greeting.text).toBe("welcome back!");
  });

  it("onboarding shows its flow and ends it when finished", () => {
    const w = islandWorld({ onboarded: false });
    w.island.launch(true);
    expect(w.onboarding.shown).toBe(true);
    w.island.fsm.finishOnboarding();
    expect(w.log).toEqual(["onboarding begins", "onboarding ends", "sound open", "life looks at bedroom"]);
    expect(w.onboarding.shown).toBe(false);
  });

  it("a transition to the same state does nothing", () => {
    const w = islandWorld();
    w.island.open();
    w.frames.run(300);
    const mode = w.island.height.mode;
    w.log.length = 0;
    w.island.fsm.transition("home");
    expect(w.log).toEqual([]);
    expect(w.island.height.mode).toBe(mode);
  });
});

describe("pointer", () => {
  // The settled peek pill spans x 188..532 and y 0..32.
  it.each([
    [182, 16, true],
    [181.5, 16, false],
    [538, 16, true],
    [538.5, 16, false],
    [360, 38, true],
    [360, 38.5, false],
  ])("at (%f, %f) the pointer is inside the pill: %s", (x, y, inside) => {
    const w = islandWorld();
    w.island.fsm.reveal();
    w.frames.run(1000);
    w.island.onCursor(x, y);
    expect(w.island.wasInIsland).toBe(inside);
  });

  it("a click on the pill opens the island, a click on the room reaches the room in stage coordinates", () => {
    const w = islandWorld();
    w.island.fsm.reveal();
    w.frames.run(1000);
    w.island.onCursor(TOP.x, TOP.y);
    expect(w.surface.cursor).toBe("pointer");
    w.island.onIslandPress(2, TOP.x, TOP.y);
    expect(w.island.fsm.state).toBe("petit");
    w.island.onIslandPress(0, TOP.x, TOP.y);
    expect(w.island.fsm.state).toBe("home");
    w.frames.run(1500);

    w.room.hits.push({ x: 100, y: 100, w: 40, h: 40, help: "Wardrobe" });
    w.island.onCursor(40 + 120, 120);
    expect(w.room.pointer).toEqual({ x: 120, y: 120 });
    expect([w.surface.cursor, w.surface.title]).toEqual(["pointer", "Wardrobe"]);
    w.island.onIslandPress(0, 40 + 120, 120);
    expect(w.log.at(-1)).toBe("room click 120,120");
    w.island.onCursor(40 + 300, 60);
    expect([w.surface.cursor, w.surface.title]).toEqual(["", ""]);
    w.island.onCursor(AWAY.x, AWAY.y);
    expect(w.room.pointer).toBeNull();
  });

  it("the countdown bar shows the last 3 s of the default 5 s and shrinks to nothing", () => {
    const w = islandWorld();
    w.island.open();
    w.island.onCursor(TOP.x, TOP.y);
    w.frames.run(1000);
    w.island.onCursor(AWAY.x, AWAY.y);
    w.frames.run(1900);
    expect(w.surface.countdown.at(-1)).toBe("0.0px");
    w.frames.run(600);
    const width = Number.parseFloat(w.surface.countdown.at(-1) ?? "");
    expect(width).toBeGreaterThan(130);
    expect(width).toBeLessThan(135);
    w.island.onCursor(TOP.x, TOP.y);
    w.frames.run(20);
    expect(w.surface.countdown.at(-1)).toBe("0.0px");
    // Written only when the text changes.
    expect(w.surface.countdown.every((text, i) => text !== w.surface.countdown[i - 1])).toBe(true);
  });
});

describe("open", () => {
  it("an open island with the pointer away starts closing again when opened once more", () => {
    const w = islandWorld();
    w.island.open();
    w.frames.run(3000);
    w.island.open();
    expect(w.island.fsm.homeCollapseScheduled).toBe(true);
    w.frames.run(5001);
    expect(w.island.fsm.state).toBe("petit");
  });

  it("an open island under the pointer stays open", () => {
    const w = islandWorld();
    w.island.open();
    w.frames.run(1000);
    w.island.onCursor(TOP.x, TOP.y);
    w.island.open();
    w.frames.run(60_000);
    expect(w.island.fsm.state).toBe("home");
  });

  it("openRoom shows the room and opens the island on it", () => {
    const w = islandWorld();
    w.island.openRoom("garden");
    expect(w.room.kind).toBe("garden");
    expect(w.log).toContain("life looks at garden");
  });
});

describe("focus timer", () => {
  it("a running timer keeps the pill out; stopping it with the pointer away starts the hiding", () => {
    const w = islandWorld();
    w.focus.isRunning = true;
    w.island.onFocusChange();
    expect(w.island.fsm.state).toBe("petit");
    w.frames.run(300_000);
    expect(w.island.fsm.state).toBe("petit");
    w.focus.isRunning = false;
    w.island.onFocusChange();
    w.frames.run(60_001);
    expect(w.island.fsm.state).toBe("hidden");
  });
});

describe("render loop", () => {
  it("stops once the hidden island has settled, and asks for no frame until something happens", () => {
    const w = islandWorld();
    w.island.fsm.reveal();
    w.frames.run(61_000);
    expect(w.island.fsm.state).toBe("hidden");
    expect(w.frames.pending).toBeNull();
    const requests = w.frames.requests;
    w.frames.run(10_000);
    expect(w.frames.requests).toBe(requests);
    expect(w.island.height.value).toBe(24);
    w.island.onFocusChange();
    expect(w.frames.requests).toBe(requests + 1);
  });

  it("keeps running while the island is out", () => {
    const w = islandWorld();
    w.island.open();
    w.island.onCursor(TOP.x, TOP.y);
    w.frames.run(2000);
    expect(w.frames.pending).not.toBeNull();
  });

  /** Frames drawn over `ms` of frames, with the view answering `still` seconds until it changes. */
  const drawsWith = (still: number | undefined) => {
    const w = islandWorld();
    let draws = 0;
    w.island.drawFrame = () => {
      draws++;
      return still;
    };
    w.island.fsm.reveal();
    w.island.onCursor(AWAY.x, AWAY.y);
    w.frames.run(3000); // the pill has grown and rests
    return {
      w,
      over: (ms: number) => {
        const before = draws;
        w.frames.run(ms);
        return draws - before;
      },
    };
  };

  it.each([
    ["a view that does not say is drawn on every frame", undefined, 59, 61],
    ["a view moving now is drawn on every frame", 0, 59, 61],
    ["a view that changes in 0.25 s is drawn four times a second", 0.25, 3, 5],
    ["a view that changes only from outside is not drawn again", Infinity, 0, 0],
  ])("%s", (_, still, least, most) => {
    const { over } = drawsWith(still);
    const draws = over(1000);
    expect(draws).toBeGreaterThanOrEqual(least);
    expect(draws).toBeLessThanOrEqual(most);
  });

  it("a wait that ends on a picture that would look the same asks the browser for no frame", () => {
    const { w, over } = drawsWith(0.25);
    let unchanged = true;
    w.island.unchangedFor = () => (unchanged ? 0.25 : null);
    const requests = w.frames.requests;
    expect(over(1000)).toBe(0);
    expect(w.frames.requests).toBe(requests);
    // Changing: drawn at every look, four times a second, each a frame asked for.
    unchanged = false;
    const drawn = over(1000);
    expect(drawn).toBeGreaterThanOrEqual(3);
    expect(drawn).toBeLessThanOrEqual(5);
    expect(w.frames.requests).toBe(requests + drawn);
  });

  it("a change from outside draws at the next frame, cutting short the wait", () => {
    const { w, over } = drawsWith(Infinity);
    w.island.onCursor(TOP.x, TOP.y);
    expect(over(17)).toBe(1);
    // The pointer resting, nothing more to draw.
    expect(over(1000)).toBe(0);
    w.island.ensureRunning();
    expect(over(17)).toBe(1);
  });

  it("the geometry moving is drawn on every frame whatever the view says", () => {
    const { w, over } = drawsWith(Infinity);
    w.island.open();
    expect(over(250)).toBeGreaterThanOrEqual(14);
  });

  it("the countdown bar is drawn on every frame while it shrinks, and not before it shows", () => {
    const { w, over } = drawsWith(Infinity);
    w.island.open();
    w.island.onCursor(TOP.x, TOP.y);
    w.frames.run(3000);
    w.island.onCursor(AWAY.x, AWAY.y);
    // The bar shows the last 3 s of the 5 s.
    expect(over(1950)).toBeLessThanOrEqual(2);
    expect(over(1000)).toBeGreaterThanOrEqual(58);
  });
});
