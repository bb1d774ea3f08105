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
}

/** The colours the pill asks for in one frame. */
function colours(c: Case): string[] {
  const view = new PeekView({
    life: { face: c.face ?? null, need: c.need ?? null },
    isOut: () => c.out ?? false,
    coat: () => breeds.orange.coat,
    outfit: () => ({}),
    media: () => "nothing",
    motion: new FaceMotion({ now: () => 5, random: () => 0.5, subscribe: () => () => undefined }),
    gaze: () => ({ x: 0, y: 0 }),
    focus: { isRunning: c.focus ?? false, phase: c.focus ? "focus" : "idle", label: "24:00", progress: 0.04 },
    wallet: { lastGain: null },
    clock: () => 1_700_000_000,
  });
  const [ctx, recorded] = recordingCanvas();
  view.drawCompact(ctx, 5, 344, 32);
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
