// One item of a holiday's string, hanging from the origin and about 8 units tall, and the bat that
// hangs among Halloween's pennants.
import { oval, strokeLine } from "../props/kit";
import { heartPath } from "../../shared/outfits/draw";
import {
  BIRTHDAY_COLOURS,
  CARNIVAL_COLOURS,
  EGG_COLOURS,
  clippedBand,
  cycle,
  ellipse,
  fillPath,
  polygon,
  starPath,
  type Ctx,
  type Holiday,
} from "./shapes";
import { stamp, stampOnPixels, type Box } from "./pictures";

const BAUBLES = ["#D9454F", "#F2C14E", "#F7F4F0", "#5E9BD6"] as const;
const FLAGS = ["#E04F5F", "#F2C14E", "#5E9BD6", "#6FBF78", "#F07A93", "#E8873A"] as const;
const BAT = "#2C2230";

function pennant(ctx: Ctx, colour: string): void {
  polygon(
    ctx,
    [
      [-4, 0],
      [4, 0],
      [0, 8],
    ],
    colour,
  );
}

export function drawBat(ctx: Ctx): void {
  ctx.save();
  strokeLine(
    ctx,
    [
      [0, 0],
      [0, 3],
    ],
    BAT,
    0.5,
    "butt",
  );
  ctx.beginPath();
  ctx.moveTo(0, 4);
  ctx.quadraticCurveTo(-3, 1, -6, 2);
  ctx.quadraticCurveTo(-6, 5, -4, 6);
  ctx.quadraticCurveTo(-2, 5, 0, 6);
  ctx.quadraticCurveTo(2, 5, 4, 6);
  ctx.quadraticCurveTo(6, 5, 6, 2);
  ctx.quadraticCurveTo(3, 1, 0, 4);
  ctx.closePath();
  fillPath(ctx, BAT);
  oval(ctx, -1.5, 2.5, 3, 3.5, BAT);
  oval(ctx, -1, 3.4, 0.8, 0.8, "#FFD27A");
  oval(ctx, 0.2, 3.4, 0.8, 0.8, "#FFD27A");
  ctx.restore();
}

function baubleCap(ctx: Ctx): void {
  ctx.fillStyle = "#B08A3A";
  ctx.fillRect(-1, 1, 2, 2);
}

function baubleBall(ctx: Ctx, i: number): void {
  oval(ctx, -3.5, 2.5, 7, 7, cycle(BAUBLES, i));
}

function baubleShine(ctx: Ctx): void {
  oval(ctx, -2, 3.5, 2.2, 2, "rgba(255,255,255,0.6)");
}

/** The ball twinkles; its cap and shine do not. */
function twinkle(i: number, t: number): number {
  return 0.7 + 0.3 * Math.sin(2 * t + 1.7 * i);
}

function bauble(ctx: Ctx, i: number, t: number): void {
  baubleCap(ctx);
  ctx.save();
  ctx.globalAlpha *= twinkle(i, t);
  baubleBall(ctx, i);
  ctx.restore();
  baubleShine(ctx);
}

function egg(ctx: Ctx, i: number): void {
  ellipse(ctx, 0, 5.2, 3.2, 4.2, cycle(EGG_COLOURS, i));
  clippedBand(ctx, -4, 4.6, 8, 1.4, 0.8);
}

function streamer(ctx: Ctx, i: number): void {
  const points: [number, number][] = [[0, 0]];
  for (let o = 1; o <= 8; o++) points.push([(o % 2 === 0 ? 1.8 : -1.8) * (1 - o / 12), 1.4 * o]);
  strokeLine(ctx, points, cycle(CARNIVAL_COLOURS, i), 1);
  for (const o of [0, 1]) oval(ctx, 5 * o - 4, 4 + 4 * o, 1.6, 1.6, cycle(CARNIVAL_COLOURS, i + o + 2));
}

function flag(ctx: Ctx, i: number): void {
  polygon(
    ctx,
    [
      [-3.2, 0],
      [3.2, 0],
      [3.2, 8],
      [0, 6],
      [-3.2, 8],
    ],
    cycle(FLAGS, i),
  );
}

function star(ctx: Ctx, i: number): void {
  strokeLine(
    ctx,
    [
      [0, 0],
      [0, 2],
    ],
    "#B08A3A",
    0.5,
    "butt",
  );
  starPath(ctx, 0, 6, 4);
  fillPath(ctx, i % 2 === 0 ? "#F2C14E" : "#D8DDE6");
}

/**
 * The box each holiday's items fit in, hanging from the origin, with half a unit to spare: the
 * pictures are turned as the string swings, and a turned picture costs by its area.
 */
const ITEM_BOXES: Readonly<Record<Holiday, Box>> = {
  birthday: { x: -4.5, y: -0.5, w: 9, h: 9 },
  halloween: { x: -6.5, y: -0.5, w: 13, h: 9 },
  christmas: { x: -4, y: 0.5, w: 8, h: 9.5 },
  valentines: { x: -4.5, y: 1, w: 9, h: 8.5 },
  easter: { x: -4, y: 0.5, w: 8, h: 9.5 },
  carnival: { x: -4.5, y: -1, w: 7.5, h: 13 },
  festaJunina: { x: -4, y: -0.5, w: 8, h: 9 },
  newYear: { x: -4.5, y: -0.5, w: 9, h: 10.5 },
};

/** How many different items a holiday's string has before they repeat. */
const PERIODS: Readonly<Record<Holiday, number>> = {
  birthday: 5,
  halloween: 6,
  christmas: 4,
  valentines: 2,
  easter: 5,
  carnival: 5,
  festaJunina: 6,
  newYear: 2,
};

/**
 * The same as `drawBuntingItem`, stamped from pictures drawn once: for the long strings, where
 * thirty-odd items would each fill a few paths every frame.
 */
export function stampBuntingItem(ctx: Ctx, holiday: Holiday, i: number, t: number): void {
  const n = PERIODS[holiday];
  const kind = ((i % n) + n) % n;
  const box = ITEM_BOXES[holiday];
  if (holiday !== "christmas") {
    stamp(ctx, `item ${holiday} ${kind}`, box, (c) => drawBuntingItem(c, holiday, kind, 0));
    return;
  }
  // One picture per thirty-second of the twinkle: a step no eye sees, and one stamp an item.
  const level = Math.round(32 * twinkle(i, t)) / 32;
  stamp(ctx, `bauble ${kind} ${level}`, box, (c) => {
    baubleCap(c);
    c.globalAlpha = level;
    baubleBall(c, kind);
    c.globalAlpha = 1;
    baubleShine(c);
  });
}

/** The most an item of a string turns either way as it swings, in radians. */
export const ITEM_SWING = 0.08;
// Turns are pictured in hundredths of a radian: an item's far end moves a fifth of a pixel a step.
const TURN_STEP = 0.01;
const TURN_STEPS = Math.round(ITEM_SWING / TURN_STEP);

/** The box that holds `box` turned either way by up to `turn` radians about the origin. */
function swingBox(box: Box, turn: number): Box {
  const xs: number[] = [];
  const ys: number[] = [];
  for (const a of [-turn, 0, turn])
    for (const x of [box.x, box.x + box.w])
      for (const y of [box.y, box.y + box.h]) {
        xs.push(Math.cos(a) * x - Math.sin(a) * y);
        ys.push(Math.sin(a) * x + Math.cos(a) * y);
      }
  const [x, y] = [Math.min(...xs), Math.min(...ys)];
  return { x, y, w: Math.max(...xs) - x, h: Math.max(...ys) - y };
}

const SWING_BOXES = Object.fromEntries(
  Object.entries(ITEM_BOXES).map(([holiday, box]) => [holiday, swingBox(box, ITEM_SWING)]),
) as Record<Holiday, Box>;

/**
 * Item `i` of the holiday's string turned by `turn` radians (at most `ITEM_SWING`), hanging from
 * the canvas pixel (px, py) (whole numbers) at `scale` canvas pixels a unit, on a context whose
 * transform is the identity: the long strings' items, stamped on whole pixels from one picture of
 * all their turns side by side. A bauble's ball twinkles through the opacity it is stamped at, its
 * cap and shine stamped over it.
 */
export function stampTurnedItem(
  ctx: Ctx,
  px: number,
  py: number,
  scale: number,
  holiday: Holiday,
  i: number,
  turn: number,
  t: number,
): void {
  const n = PERIODS[holiday];
  const kind = ((i % n) + n) % n;
  const step = Math.max(-TURN_STEPS, Math.min(TURN_STEPS, Math.round(turn / TURN_STEP)));
  const cell = { index: step + TURN_STEPS, of: 2 * TURN_STEPS + 1 };
  const box = SWING_BOXES[holiday];
  const turned = (paint: (c: Ctx) => void) => (c: Ctx) => {
    c.rotate(step * TURN_STEP);
    paint(c);
  };
  if (holiday !== "christmas") {
    const paint = turned((c) => drawBuntingItem(c, holiday, kind, 0));
    stampOnPixels(ctx, px, py, scale, `item ${holiday} ${kind}`, box, paint, cell);
    return;
  }
  const opacity = ctx.globalAlpha;
  ctx.globalAlpha = opacity * twinkle(i, t);
  const ball = turned((c) => baubleBall(c, kind));
  stampOnPixels(ctx, px, py, scale, `ball ${kind}`, box, ball, cell);
  ctx.globalAlpha = opacity;
  // The cap where the ball leaves it showing (it hangs behind the ball), and the shine.
  const capAndShine = turned((c) => {
    baubleCap(c);
    c.globalCompositeOperation = "destination-out";
    baubleBall(c, kind);
    c.globalCompositeOperation = "source-over";
    baubleShine(c);
  });
  stampOnPixels(ctx, px, py, scale, "bauble cap", box, capAndShine, cell);
}

/** Item `i` of the holiday's string, hanging from the origin; t (seconds) makes baubles twinkle. */
export function drawBuntingItem(ctx: Ctx, holiday: Holiday, i: number, t: number): void {
  ctx.save();
  switch (holiday) {
    case "birthday":
      pennant(ctx, cycle(BIRTHDAY_COLOURS, i));
      break;
    case "halloween":
      if (i % 3 === 1) drawBat(ctx);
      else pennant(ctx, i % 2 === 0 ? "#E8873A" : "#6B4A8E");
      break;
    case "christmas":
      bauble(ctx, i, t);
      break;
    case "valentines":
      heartPath(ctx, 0, 5.5, 8);
      fillPath(ctx, i % 2 === 0 ? "#E04F5F" : "#F4A7B4");
      break;
    case "easter":
      egg(ctx, i);
      break;
    case "carnival":
      streamer(ctx, i);
      break;
    case "festaJunina":
      flag(ctx, i);
      break;
    case "newYear":
      star(ctx, i);
      break;
  }
  ctx.restore();
}
