// Ornaments hanging on strings from a line across the room, swinging a little.
import { oval, strokeLine } from "../props/kit";
import { drawBat, stampBuntingItem } from "./bunting";
import { stamp } from "./pictures";
import { BIRTHDAY_COLOURS, cycle, placed, polygon, type Ctx, type Holiday } from "./shapes";

const BAT_BOX = { x: -7, y: -1, w: 14, h: 8 } as const;
const BALLOON_BOX = { x: -4.5, y: -0.5, w: 9, h: 11.5 } as const;

/** The small balloon of the anniversary's ornaments, hanging from the origin by its knot. */
export function drawBalloonOrnament(ctx: Ctx, f: number): void {
  const colour = cycle(BIRTHDAY_COLOURS, f);
  oval(ctx, -3.6, 1.5, 7.2, 8.6, colour);
  oval(ctx, -2.2, 2.8, 1.8, 2.4, "rgba(255,255,255,0.55)");
  polygon(
    ctx,
    [
      [-0.8, 0.2],
      [0.8, 0.2],
      [0, 1.8],
    ],
    colour,
  );
}

/**
 * Ornament f hangs from (w · positions[f], y) on a string of lengths[f] units (the lengths cycle),
 * at scale o: a bat at Halloween, a balloon on his anniversary, else the holiday's item f.
 */
export function drawHangingOrnaments(
  ctx: Ctx,
  holiday: Holiday,
  w: number,
  y: number,
  positions: readonly number[],
  lengths: readonly number[],
  o: number,
  t: number,
): void {
  ctx.save();
  for (const [f, position] of positions.entries()) {
    const x = w * position;
    const length = cycle(lengths, f) * o;
    const c = 0.07 * Math.sin(1.1 * t + 1.9 * f);
    const end: [number, number] = [x + Math.sin(c) * length, y + Math.cos(c) * length];
    ctx.save();
    ctx.globalAlpha *= 0.5;
    strokeLine(ctx, [[x, y], end], "#5C4636", Math.max(0.6, 0.7 * o), "butt");
    ctx.restore();
    placed(ctx, end[0], end[1], -c, 1.2 * o, () => {
      if (holiday === "halloween") stamp(ctx, "bat", BAT_BOX, drawBat);
      else if (holiday === "birthday")
        stamp(ctx, `balloon ${f}`, BALLOON_BOX, (c) => drawBalloonOrnament(c, f));
      else stampBuntingItem(ctx, holiday, f, t);
    });
  }
  ctx.restore();
}
