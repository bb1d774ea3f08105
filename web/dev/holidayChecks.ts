// The holiday decorations read at probe points in the dressed rooms, in Chromium and WebKitGTK: each
// holiday's garland item where it hangs, the wreath's ribbon, the floor prop, the kitchen's bats and
// balloons, the bedroom's garland dimmed with the lights out and the care room left bare.
import type { Look } from "../shared/sky";
import { holidayIds, type HolidayId } from "../shared/wallet/holidays";
import {
  BEDROOM_GARLAND,
  decorationsTime,
  drawBuntingItem,
  drawHolidayProp,
  garlandCount,
  garlandPoint,
  ITEM_SWING,
  KITCHEN_ORNAMENTS,
  stampTurnedItem,
  WREATH,
  wreathColours,
} from "../island/decorations";
import { FLOOR_BAND, FURNITURE } from "../island/rooms/layout";
import { expectRgb, type Check } from "./checks";
import { makeCanvas, pixelAt, rgbOf, type Rgba } from "./probes";
import { asleepInBed, roomHarness, STAGE, type HarnessOptions } from "./roomHarness";

const DAY = new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000;
const NIGHT = new Date(2025, 6, 15, 23, 30, 0).getTime() / 1000;
const day: Look = { time: "day", weather: "clear" };
const night: Look = { time: "night", weather: "clear" };
/** The stages are painted three times over, so that thin strings and small items cover whole pixels. */
const ZOOM = 3;
const FLOOR_Y = STAGE.h - FLOOR_BAND;

type Harness = Awaited<ReturnType<typeof roomHarness>>;

async function stage(options: HarnessOptions, change?: (h: Harness) => void) {
  const h = await roomHarness(options);
  h.life.state.place = 0.42;
  change?.(h);
  const ctx = makeCanvas(STAGE.w * ZOOM, STAGE.h * ZOOM);
  ctx.scale(ZOOM, ZOOM);
  h.draw(ctx, 60);
  // The decorations that swing are drawn into a layer a few times a second: they show its time.
  const t = decorationsTime(h.scene.lastT, options.room, h.scene.lightsOut);
  return { h, t, at: (x: number, y: number): Rgba => pixelAt(ctx, x * ZOOM, y * ZOOM) };
}

function problems(found: readonly (string | null)[]): string | null {
  const list = found.filter((p): p is string => p !== null);
  return list.length ? list.join("; ") : null;
}

/** Where a point (u, v) of item k of the bedroom's garland lands on the stage at time t. */
function onGarland(k: number, u: number, v: number, t: number): [number, number] {
  const a = FURNITURE;
  const n = garlandCount(STAGE.w, a);
  const [x, y] = garlandPoint(k, n, STAGE.w, BEDROOM_GARLAND.y, BEDROOM_GARLAND.sag);
  const turn = 0.08 * Math.sin(1.6 * t + 0.9 * k);
  const [c, s] = [Math.cos(turn), Math.sin(turn)];
  return [x + a * (c * u - s * v), y + a * (s * u + c * v)];
}

/** A point of each holiday's item k in its own units, its colour, and its opacity at time t. */
interface ItemProbe {
  k: number;
  u: number;
  v: number;
  colour: string;
  alpha?: (t: number) => number;
}

const itemProbes: Record<HolidayId, ItemProbe> = {
  birthday: { k: 2, u: 0, v: 2.5, colour: "#8FC5F0" },
  halloween: { k: 3, u: 0, v: 2.5, colour: "#6B4A8E" },
  // Inside the ball, beside its shine; it twinkles.
  christmas: {
    k: 1,
    u: 1.5,
    v: 7,
    colour: "#F2C14E",
    alpha: (t) => 0.7 + 0.3 * Math.sin(2 * t + 1.7),
  },
  valentines: { k: 1, u: 0, v: 5.5, colour: "#F4A7B4" },
  easter: { k: 3, u: 0, v: 8, colour: "#C9B6F0" },
  // On the streamer's third leg, between its second and third bends.
  carnival: { k: 4, u: 0.075, v: 3.5, colour: "#5E9BD6" },
  festaJunina: { k: 5, u: 0, v: 3, colour: "#E8873A" },
  newYear: { k: 1, u: 0, v: 6, colour: "#D8DDE6" },
};

/** A point of each prop in its own units, where nothing glows over it, and its colour. */
const propProbes: Record<HolidayId, [number, number, string]> = {
  halloween: [-3, -17, "#F09A48"],
  christmas: [0, -2, "#6B4A34"],
  easter: [18, -3.75, "#FFB8A0"],
  valentines: [-3, -1.5, "#F4A7B4"],
  birthday: [5, -7.5, "#F07A93"],
  newYear: [-3, -42, "#2C2622"],
  carnival: [-8.25, -9, "#E04F5F"],
  festaJunina: [18.71, -11.7, "#F2C14E"],
};

/** A time at which bauble i twinkles at a whole number of thirty-seconds: 0.75. */
function twinkleAt(i: number): number {
  return (Math.asin(1 / 6) - 1.7 * i) / 2;
}

/** Blends `over` at opacity a on `under`, channel by channel. */
function mix(under: Rgba, over: readonly number[], a: number): number[] {
  return [0, 1, 2].map((c) => a * (over[c] ?? 0) + (1 - a) * (under[c] ?? 0));
}

export async function holidayChecks(): Promise<Check[]> {
  const bedrooms = new Map<HolidayId, Awaited<ReturnType<typeof stage>>>();
  const livings = new Map<HolidayId, Awaited<ReturnType<typeof stage>>>();
  const gardens = new Map<HolidayId, Awaited<ReturnType<typeof stage>>>();
  for (const holiday of holidayIds) {
    bedrooms.set(holiday, await stage({ room: "bedroom", look: day, start: DAY, holiday }));
    livings.set(holiday, await stage({ room: "living", look: day, start: DAY, holiday }));
    // He sits away by his house, clear of the prop.
    gardens.set(
      holiday,
      await stage({ room: "garden", look: day, start: DAY, holiday }, (h) => (h.life.state.place = 0.9)),
    );
  }
  const kitchen = {
    halloween: await stage({ room: "kitchen", look: day, start: DAY, holiday: "halloween" }),
    birthday: await stage({ room: "kitchen", look: day, start: DAY, holiday: "birthday" }),
  };
  const lightsOut = (lit: boolean) =>
    stage({ room: "bedroom", look: night, start: NIGHT, holiday: "christmas" }, (h) => {
      if (lit) return;
      asleepInBed(h, NIGHT);
      h.scene.lightsOutLevel = 1;
    });
  const [lit, dark] = [await lightsOut(true), await lightsOut(false)];
  const care = {
    bare: await stage({ room: "care", look: day, start: DAY }),
    dressed: await stage({ room: "care", look: day, start: DAY, holiday: "christmas" }),
  };

  /** Where ornament f of the kitchen hangs, and a point (u, v) of it at scale 1.2 o. */
  const onOrnament = (f: number, u: number, v: number, t: number): [number, number] => {
    const o = FURNITURE;
    const { positions, lengths } = KITCHEN_ORNAMENTS;
    const length = (lengths[f % lengths.length] ?? 0) * o;
    const c = 0.07 * Math.sin(1.1 * t + 1.9 * f);
    const [x, y] = [STAGE.w * (positions[f] ?? 0) + Math.sin(c) * length, Math.cos(c) * length];
    const k = 1.2 * o;
    return [x + k * (Math.cos(-c) * u - Math.sin(-c) * v), y + k * (Math.sin(-c) * u + Math.cos(-c) * v)];
  };

  return [
    [
      "each holiday's garland item hangs on the bedroom's string in its own colour",
      () =>
        problems(
          holidayIds.map((holiday) => {
            const room = bedrooms.get(holiday);
            const probe = itemProbes[holiday];
            if (!room) return `${holiday}: no room`;
            const [x, y] = onGarland(probe.k, probe.u, probe.v, room.t);
            const alpha = probe.alpha?.(room.t) ?? 1;
            // The wall beside the item, where nothing hangs.
            const wall = room.at(x + 9, y);
            return expectRgb(
              `${holiday} item ${probe.k}`,
              room.at(x, y),
              mix(wall, rgbOf(probe.colour), alpha),
              4,
            );
          }),
        ),
    ],
    [
      "every holiday's string items, stamped on whole pixels at each turn, are the items drawn there",
      () => {
        // Three times the room's scale; a bauble's twinkle at a whole number of thirty-seconds.
        const scale = 3 * FURNITURE;
        return problems(
          holidayIds.flatMap((holiday) =>
            [0, 1, 2, 3, 4, 5].flatMap((i) =>
              [-ITEM_SWING, -0.03, 0, ITEM_SWING].map((turn) => {
                const [drawn, stamped] = [makeCanvas(80, 80), makeCanvas(80, 80)];
                drawn.translate(40, 20);
                drawn.rotate(turn);
                drawn.scale(scale, scale);
                drawBuntingItem(drawn, holiday, i, twinkleAt(i));
                stampTurnedItem(stamped, 40, 20, scale, holiday, i, turn, twinkleAt(i));
                const [a, b] = [
                  drawn.getImageData(0, 0, 80, 80).data,
                  stamped.getImageData(0, 0, 80, 80).data,
                ];
                // Premultiplied. A few edge pixels differ where a path meets the picture's clip,
                // and a bauble's cap no longer shows through the top edge of its ball.
                let off = 0;
                for (let p = 0; p < a.length; p += 4) {
                  const [alphaA, alphaB] = [a[p + 3] ?? 0, b[p + 3] ?? 0];
                  let worst = Math.abs(alphaA - alphaB);
                  for (let c = 0; c < 3; c++)
                    worst = Math.max(
                      worst,
                      Math.abs((a[p + c] ?? 0) * alphaA - (b[p + c] ?? 0) * alphaB) / 255,
                    );
                  if (worst > 24) off++;
                }
                // The lens where a cap meets its ball is about 8 × 2 pixels at this scale.
                const allowed = holiday === "christmas" ? 24 : 2;
                return off <= allowed ? null : `${holiday} item ${i} turned ${turn}: ${off} pixels off`;
              }),
            ),
          ),
        );
      },
    ],
    [
      "at Halloween every third item of the garland is a bat, the others orange and purple pennants",
      () => {
        const room = bedrooms.get("halloween");
        if (!room) return "no room";
        const expected = ["#E8873A", "#2C2230", "#E8873A", "#6B4A8E", "#2C2230", "#6B4A8E", "#E8873A"];
        return problems(
          expected.map((colour, k) => {
            // The bat's body and the pennant's middle.
            const [x, y] = onGarland(k, 0, colour === "#2C2230" ? 5 : 2.5, room.t);
            return expectRgb(`item ${k}`, room.at(x, y), rgbOf(colour), 4);
          }),
        );
      },
    ],
    [
      "the living room's wreath has the holiday's ribbon at its bow and its ring above",
      () =>
        problems(
          holidayIds.flatMap((holiday) => {
            const room = livings.get(holiday);
            if (!room) return [`${holiday}: no room`];
            const [x, y] = [WREATH.x * STAGE.w, WREATH.y];
            const r = 11 * FURNITURE;
            const { ribbon, ring } = wreathColours[holiday];
            // The ring's outer edge, beyond its dashes, straight above the centre: no item hangs there.
            return [
              expectRgb(`${holiday} knot`, room.at(x, y + r), rgbOf(ribbon), 3),
              expectRgb(`${holiday} ring`, room.at(x, y - r - 2 * FURNITURE), rgbOf(ring), 3),
            ];
          }),
        ),
    ],
    [
      "the holiday's prop stands on the garden's floor at 0.42 of the width, at the room's scale",
      () =>
        problems(
          holidayIds.map((holiday) => {
            const room = gardens.get(holiday);
            if (!room) return `${holiday}: no room`;
            const [u, v, colour] = propProbes[holiday];
            const [x, y] = [0.42 * STAGE.w + FURNITURE * u, FLOOR_Y + FURNITURE * v];
            return expectRgb(`${holiday} prop`, room.at(x, y), rgbOf(colour), 4);
          }),
        ),
    ],
    [
      "on his anniversary the floor prop is the cake with its candle's flame, between a blue and a pink balloon",
      () => {
        const room = gardens.get("birthday");
        if (!room) return "no room";
        // Each balloon's middle, within its bob of 1.2 units; the flame just above the candle.
        const points: [string, number, number, string][] = [
          ["blue balloon", -13, -38, "#8FC5F0"],
          ["pink balloon", 13, -42, "#F07A93"],
          ["flame", 0, -23.2, "#FFD27A"],
          ["cake", -6, -4, "#F4D3B0"],
        ];
        return problems(
          points.map(([what, u, v, colour]) =>
            expectRgb(
              what,
              room.at(0.42 * STAGE.w + FURNITURE * u, FLOOR_Y + FURNITURE * v),
              rgbOf(colour),
              4,
            ),
          ),
        );
      },
    ],
    [
      "the kitchen's ornaments are all bats at Halloween and balloons on his anniversary",
      () => {
        const balloons = ["#F07A93", "#FFD27A", "#8FC5F0", "#8FCB8A", "#C9B6F0"];
        return problems(
          KITCHEN_ORNAMENTS.positions.flatMap((_, f) => {
            const bat = onOrnament(f, 0, 5, kitchen.halloween.t);
            const balloon = onOrnament(f, 1.5, 8, kitchen.birthday.t);
            return [
              expectRgb(`bat ${f}`, kitchen.halloween.at(...bat), rgbOf("#2C2230"), 4),
              expectRgb(`balloon ${f}`, kitchen.birthday.at(...balloon), rgbOf(balloons[f] ?? ""), 4),
            ];
          }),
        );
      },
    ],
    [
      "with the lights out the bedroom's garland shows at a quarter of its opacity under the night",
      () => {
        // On the fir string between items 4 and 5, below its dashes, and the wall just above it.
        const n = garlandCount(STAGE.w, FURNITURE);
        const [x4] = garlandPoint(4, n, STAGE.w, BEDROOM_GARLAND.y, BEDROOM_GARLAND.sag);
        const [x5] = garlandPoint(5, n, STAGE.w, BEDROOM_GARLAND.y, BEDROOM_GARLAND.sag);
        const x = (x4 + x5) / 2;
        const u = (x + 4) / (STAGE.w + 8);
        const y = BEDROOM_GARLAND.y + 4 * u * (1 - u) * BEDROOM_GARLAND.sag + 2 * FURNITURE;
        const above = y - 6 * FURNITURE;
        const diff = (p: Rgba, q: Rgba) => [0, 1, 2].map((c) => (p[c] ?? 0) - (q[c] ?? 0));
        const litStep = diff(lit.at(x, y), lit.at(x, above));
        const darkStep = diff(dark.at(x, y), dark.at(x, above));
        // Night overlay at 0.8 over a quarter of the string: a twentieth of its step from the wall.
        const expected = litStep.map((v) => 0.05 * v);
        const far = darkStep.some((v, c) => Math.abs(v - (expected[c] ?? 0)) > 2.5);
        return problems([
          expectRgb("lit string", lit.at(x, y), rgbOf("#3F7A4A"), 3),
          far ? `steps from the wall lit ${litStep.join(",")}, dark ${darkStep.join(",")}` : null,
          dark.h.scene.lightsOut ? null : "the lights are not out",
        ]);
      },
    ],
    [
      "the jack-o'-lantern, the candle and the bonfire glow more strongly with the lights out",
      () =>
        problems(
          (["halloween", "birthday", "festaJunina"] as const).map((holiday) => {
            // The same shapes either way: only the glow spilling round them differs.
            const spill = (out: boolean) => {
              const ctx = makeCanvas(200, 200);
              ctx.translate(100, 180);
              ctx.scale(3, 3);
              drawHolidayProp(ctx, holiday, 0.3, out);
              const data = ctx.getImageData(0, 0, 200, 200).data;
              let sum = 0;
              for (let i = 3; i < data.length; i += 4) sum += data[i] ?? 0;
              return sum / 255;
            };
            const [on, out] = [spill(false), spill(true)];
            return out > on + 3 ? null : `${holiday}: covered ${on.toFixed(0)} px lit, ${out.toFixed(0)} out`;
          }),
        ),
    ],
    [
      "the care room has no decorations, only the prop on its floor",
      () => {
        let differing = 0;
        let outside = 0;
        const propLeft = 0.13 * STAGE.w - 30 * FURNITURE;
        const propRight = 0.13 * STAGE.w + 30 * FURNITURE;
        for (let y = 0; y < STAGE.h; y += 2) {
          for (let x = 0; x < STAGE.w; x += 2) {
            const [a, b] = [care.bare.at(x, y), care.dressed.at(x, y)];
            if (a.every((v, c) => v === b[c])) continue;
            differing++;
            const inProp = x >= propLeft && x <= propRight && y >= FLOOR_Y - 60 * FURNITURE;
            if (!inProp) outside++;
          }
        }
        return differing > 0 && outside === 0
          ? null
          : `${differing} points differ, ${outside} of them away from the prop`;
      },
    ],
  ];
}
