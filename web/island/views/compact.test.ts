import { describe, expect, it } from "vitest";
import { breeds } from "../../shared/breeds";
import type { Face, Need } from "../../shared/life/state";
import { recordingCanvas } from "../../shared/testing/recordingCanvas";
import { FaceMotion } from "../faceMotion";
import { PeekView } from "./compact";

interface Case {
  out?: boolean;
  face?: Face | null;
  need?: Need | null;
  focus?: boolean;
  /** The focus phase is over and the clock rings. */
  ringing?: boolean;
  /** Seconds since the wallet's last gain. */
  gainAge?: number;
}

const WALL = 1_700_000_000;

function peek(c: Case): PeekView {
  return new PeekView({
    life: { face: c.face ?? null, need: c.need ?? null },
    isOut: () => c.out ?? false,
    coat: () => breeds.orange.coat,
    outfit: () => ({}),
    media: () => "nothing",
    motion: new FaceMotion({ now: () => 5, random: () => 0.5, subscribe: () => () => undefined }),
    gaze: () => ({ x: 0, y: 0 }),
    focus: {
      isRunning: c.focus ?? false,
      phase: c.ringing ? "focusDone" : c.focus ? "focus" : "idle",
      label: "24:00",
      progress: 0.04,
    },
    wallet: { lastGain: c.gainAge === undefined ? null : { amount: 5, at: (WALL - c.gainAge) * 1000 } },
    clock: () => WALL,
  });
}

/** The colours the pill asks for in one frame. */
function colours(c: Case): string[] {
  const [ctx, recorded] = recordingCanvas();
  peek(c).drawCompact(ctx, 5, 344, 32);
  return recorded.colours;
}

const NEED = "#FF4D5E";
const NOSE = breeds.orange.coat.nose;
const TOMATO = "#F0604F";
const LETTERS = "#D1DBEB";

describe("the peek pill", () => {
  it.each<[string, Case, string[], string[]]>([
    ["a content cat at home: only his face", {}, [NOSE], [NEED, TOMATO, LETTERS]],
    ["a hungry cat: his face and the need icon", { need: "hungry", face: "grumpy" }, [NOSE, NEED], [TOMATO]],
    ["a hungry cat out on the desktop: the icon, no face", { need: "hungry", out: true }, [NEED], [NOSE]],
    ["out with nothing to ask: nothing at all", { out: true }, [], [NOSE, NEED, TOMATO]],
    ["a focus phase over hunger: the timer's mark", { need: "hungry", focus: true }, [TOMATO], [NEED]],
    ["a focus phase under sickness: the medicine icon", { need: "sick", focus: true }, [NEED], [TOMATO]],
    ["asleep: the rising letters", { face: "sleeping" }, [NOSE, LETTERS], [NEED]],
  ])("%s", (_name, c, shown, absent) => {
    const drawn = colours(c);
    for (const colour of shown) expect(drawn).toContain(colour);
    for (const colour of absent) expect(drawn).not.toContain(colour);
    if (shown.length === 0) expect(drawn).toEqual([]);
  });
});

describe("how soon the peek pill looks again", () => {
  // Drawn at t = 5, the face's first blink comes at 6.8 with this random source.
  it.each<[string, Case, number]>([
    ["a content cat at home: between blinks, at least four times a second", {}, 0.25],
    ["a hungry cat: the icon bobs ten times a second", { need: "hungry" }, 0.1],
    ["a hungry cat out on the desktop: the icon alone, as often", { need: "hungry", out: true }, 0.1],
    ["asleep: the letters rise ten times a second", { face: "sleeping" }, 0.1],
    ["a focus phase running: its label changes each second", { focus: true, need: "hungry" }, 0.25],
    ["the phase over: the clock rings, twenty times a second", { focus: true, ringing: true }, 0.05],
    ["coins just paid float up twenty times a second", { focus: true, gainAge: 1 }, 0.05],
    ["coins paid long ago are gone", { focus: true, gainAge: 3 }, 0.25],
    ["under sickness the medicine icon bobs instead", { focus: true, ringing: true, need: "sick" }, 0.1],
  ])("%s", (_name, c, seconds) => {
    const view = peek(c);
    view.drawCompact(recordingCanvas()[0], 5, 344, 32);
    expect(view.nextChange(5.5)).toBeCloseTo(seconds, 9);
  });
});

describe("what the peek pill shows while nothing in it moves", () => {
  // Drawn at t = 5, the face's first blink comes at 6.8 with this random source.
  function still() {
    const state = {
      face: null as Face | null,
      need: null as Need | null,
      gaze: { x: 0.2, y: -0.1 },
      music: false,
      label: "24:00",
      running: true,
    };
    const view = new PeekView({
      life: {
        get face() {
          return state.face;
        },
        get need() {
          return state.need;
        },
      },
      isOut: () => false,
      coat: () => breeds.orange.coat,
      outfit: () => ({}),
      media: () => (state.music ? "music" : "nothing"),
      motion: new FaceMotion({ now: () => 5, random: () => 0.5, subscribe: () => () => undefined }),
      gaze: () => state.gaze,
      focus: {
        get isRunning() {
          return state.running;
        },
        phase: "focus",
        get label() {
          return state.label;
        },
        progress: 0.04,
      },
      wallet: { lastGain: null },
      clock: () => WALL,
    });
    view.drawCompact(recordingCanvas()[0], 5, 344, 32);
    return { state, view };
  }

  it("is the same between blinks, and none while his eyes close", () => {
    const { view } = still();
    const key = view.stillKey(5.2);
    expect(key).not.toBeNull();
    expect(view.stillKey(6.3)).toBe(key);
    expect(view.stillKey(6.9)).toBeNull();
  });

  it.each<[string, (s: ReturnType<typeof still>["state"]) => void]>([
    ["his face", (s) => (s.face = "grumpy")],
    ["the pointer his eyes follow", (s) => (s.gaze = { x: 0.21, y: -0.1 })],
    ["the music (his headphones)", (s) => (s.music = true)],
    ["the timer's label", (s) => (s.label = "23:00")],
    ["the timer stopping", (s) => (s.running = false)],
  ])("changes with %s", (_name, change) => {
    const { state, view } = still();
    const key = view.stillKey(5.2);
    change(state);
    expect(view.stillKey(5.2)).not.toBe(key);
  });

  it.each<[string, Case]>([
    ["asleep, the letters rising", { face: "sleeping" }],
    ["hungry, the icon bobbing", { need: "hungry" }],
    ["the clock ringing", { focus: true, ringing: true }],
  ])("is none while something moves: %s", (_name, c) => {
    const view = peek(c);
    view.drawCompact(recordingCanvas()[0], 5, 344, 32);
    expect(view.stillKey(5.5)).toBeNull();
  });
});
