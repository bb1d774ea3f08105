// Times one frame of each room with the cat at the island's size, and the heaviest looks: the
// garden in a storm at night, the bedroom with the lights out, the living room with the television
// on and everything bought in the bedroom; each room dressed for Christmas (the heaviest holiday:
// the most items and glowing lights) beside the same room bare; frames of the island opening; and
// every breed in the bedroom, against the orange cat.
import { breedIds } from "../shared/breeds";
import type { Look } from "../shared/sky";
import { publishBenchmark, type BenchCase } from "./benchKit";
import { asleepInBed, roomHarness, STAGE, type HarnessOptions } from "./roomHarness";

type Harness = Awaited<ReturnType<typeof roomHarness>>;

const DAY = new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000;
const NIGHT = new Date(2025, 6, 15, 23, 0, 0).getTime() / 1000;
const day: Look = { time: "day", weather: "clear" };

async function bench(
  name: string,
  options: HarnessOptions,
  setup?: (h: Harness) => void,
): Promise<BenchCase> {
  const h = await roomHarness(options);
  h.life.state.place = 0.42;
  setup?.(h);
  return {
    name,
    width: STAGE.w,
    height: STAGE.h,
    // The harness moves its clocks 1/60 s a frame.
    paint: (ctx) => h.draw(ctx),
  };
}

/**
 * Frames of an island opening: its height (and with it the furniture's scale and the garden's sky)
 * new every frame, never twice the same, as a spring gives them.
 */
async function opening(name: string, options: HarnessOptions): Promise<BenchCase> {
  const h = await roomHarness(options);
  h.life.state.place = 0.42;
  return {
    name,
    width: STAGE.w,
    height: STAGE.h,
    paint: (ctx, frame) => h.draw(ctx, 1, 36 + (STAGE.h - 36) * ((frame * 0.618034) % 1)),
  };
}

const cases: BenchCase[] = [
  await bench("bedroom, day, cat sitting", { room: "bedroom", look: day, start: DAY }),
  await bench("living room, day, cat sitting", { room: "living", look: day, start: DAY }),
  await bench("kitchen, day, cat sitting", { room: "kitchen", look: day, start: DAY }),
  await bench("care room, day, cat sitting", { room: "care", look: day, start: DAY }),
  await bench("garden, day, cat sitting", { room: "garden", look: day, start: DAY }),
  await bench("garden, storm at night (worst look)", {
    room: "garden",
    look: { time: "night", weather: "storm" },
    start: NIGHT,
  }),
  await bench("bedroom, wallet on, everything bought", {
    room: "bedroom",
    look: day,
    start: DAY,
    walletOn: true,
    owned: ["rug", "hangingPlant", "cushion", "portrait", "yarn", "box", "feather", "laser"],
    closetOpen: true,
    newGifts: 1,
  }),
  await bench(
    "bedroom, night, lights out, cat asleep",
    { room: "bedroom", look: { time: "night", weather: "clear" }, start: NIGHT },
    (h) => {
      asleepInBed(h, NIGHT);
      h.scene.lightsOutLevel = 1;
    },
  ),
  await bench("living room, cat watching TV", { room: "living", look: day, start: DAY }, (h) => {
    h.life.state.pose = "watching";
    h.life.state.place = 0.79;
  }),
  await bench("care room, sick cat (colour filter)", { room: "care", look: day, start: DAY }, (h) => {
    h.life.state.mood = "sick";
  }),
  await bench("bedroom, Christmas", { room: "bedroom", look: day, start: DAY, holiday: "christmas" }),
  await bench("living room, Christmas", { room: "living", look: day, start: DAY, holiday: "christmas" }),
  await bench("kitchen, Christmas", { room: "kitchen", look: day, start: DAY, holiday: "christmas" }),
  await bench("care room, Christmas", { room: "care", look: day, start: DAY, holiday: "christmas" }),
  await bench("garden, Christmas", { room: "garden", look: day, start: DAY, holiday: "christmas" }),
  await bench(
    "bedroom, night, lights out, Festa Junina (bonfire)",
    { room: "bedroom", look: { time: "night", weather: "clear" }, start: NIGHT, holiday: "festaJunina" },
    (h) => {
      asleepInBed(h, NIGHT);
      h.scene.lightsOutLevel = 1;
    },
  ),
  await opening("bedroom, opening, Christmas", {
    room: "bedroom",
    look: day,
    start: DAY,
    holiday: "christmas",
  }),
  await opening("bedroom, opening (window sun growing)", { room: "bedroom", look: day, start: DAY }),
  await opening("garden, opening (sun growing)", { room: "garden", look: day, start: DAY }),
];
for (const breed of breedIds)
  cases.push(
    await bench(`bedroom, day, cat sitting, ${breed}`, { room: "bedroom", look: day, start: DAY, breed }),
  );

// ?only=PATTERN keeps the cases whose name matches it (a regular expression), for looking into some.
const only = new URLSearchParams(location.search).get("only");
const kept = only === null ? null : new RegExp(only);
publishBenchmark(kept ? cases.filter((c) => kept.test(c.name)) : cases);
