// Times one frame of the desktop cat's layer in its dearest states (walking with a gift, asking in
// its thought bubble, pops rising, asleep with the letters, dead through the colour filter), one
// frame of a whole full-screen desk layer, and the peek pill with each thing it shows on the right.
import { breeds } from "../shared/breeds";
import { drawDeskScene, type DeskPop } from "../island/desk";
import { FaceMotion } from "../island/faceMotion";
import { PeekView } from "../island/views/compact";
import type { Face, Need } from "../shared/life/state";
import { publishBenchmark, type BenchCase } from "./benchKit";
import { aliveLife, deadLife, deskCat, dressOf, type FixtureOptions } from "./deskFixture";

const [W, H] = [400, 300];
const FEET = { x: 200, y: 260 };
const at = (frame: number) => 10 + frame / 60;

const pops: DeskPop[] = [0, 0.4, 0.8, 1.2].map((born, i) => ({
  born,
  p: { x: FEET.x - 20 + 10 * i, y: FEET.y - 60 },
  drift: i % 2 ? 12 : -12,
  heart: i % 2 === 0,
  text: i % 2 ? "for you!" : null,
}));

function desk(
  name: string,
  options: FixtureOptions,
  extra: { dead?: boolean; w?: number; h?: number } = {},
): BenchCase {
  const cat = deskCat(FEET.x, FEET.y, options);
  const dress = dressOf("orange");
  return {
    name,
    width: extra.w ?? W,
    height: extra.h ?? H,
    paint: (ctx, frame) => {
      const t = at(frame);
      // Pops live 1.8 s: they are reborn on a cycle, so that every frame has them rising.
      if (cat.pops.length) cat.pops = pops.map((p) => ({ ...p, born: p.born + Math.floor(t / 1.6) * 1.6 }));
      drawDeskScene(ctx, cat, extra.dead ? deadLife : aliveLife, t, dress);
    },
  };
}

interface PillOptions {
  face?: Face | null;
  need?: Need | null;
  focus?: boolean;
}

function pill(name: string, o: PillOptions): BenchCase {
  let now = 10;
  const view = new PeekView({
    life: { face: o.face ?? null, need: o.need ?? null },
    isOut: () => false,
    coat: () => breeds.orange.coat,
    outfit: () => ({}),
    media: () => "nothing",
    motion: new FaceMotion({ now: () => now, random: () => 0.5, subscribe: () => () => undefined }),
    gaze: () => ({ x: 0.2, y: 0.1 }),
    focus: { isRunning: o.focus ?? false, phase: o.focus ? "focus" : "idle", label: "24:13", progress: 0.3 },
    wallet: { lastGain: null },
    clock: () => 1_700_000_000 + now,
  });
  return {
    name,
    width: 344,
    height: 32,
    paint: (ctx, frame) => {
      now = at(frame);
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, 344, 32);
      view.drawCompact(ctx, now, 344, 32);
    },
  };
}

const cases: BenchCase[] = [
  desk("desk, standing", { pose: "stand" }),
  desk("desk, walking with a gift", {
    pose: "walk",
    gift: { p: { x: FEET.x + 30, y: FEET.y - 28 }, carried: true },
  }),
  desk("desk, asking in the thought bubble", { pose: "sit", asking: "hungry", expression: "sad" }),
  desk("desk, four pops rising", { pose: "sit", pops }),
  desk("desk, asleep with the letters", { pose: "sleep", expression: "asleep" }),
  desk("desk, swatting the mug", { pose: "swat", cup: { p: { x: FEET.x + 60, y: FEET.y }, angle: 0.3 } }),
  desk("desk, dead (colour filter)", { pose: "lie", expression: "dead" }, { dead: true }),
  desk(
    "desk, 1920×1080 layer, walking with a gift and pops",
    { pose: "walk", gift: { p: { x: FEET.x + 30, y: FEET.y - 28 }, carried: true }, pops },
    { w: 1920, h: 1080 },
  ),
  pill("peek pill, content face", {}),
  pill("peek pill, hungry icon", { face: "grumpy", need: "hungry" }),
  pill("peek pill, asleep with the letters", { face: "sleeping" }),
  pill("peek pill, focus timer mark", { focus: true }),
];

// ?only=TEXT keeps the cases whose name holds it, for looking into one.
const only = new URLSearchParams(location.search).get("only");
publishBenchmark(only ? cases.filter((c) => c.name.includes(only)) : cases);
