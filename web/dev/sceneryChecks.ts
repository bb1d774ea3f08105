// Scenery checks read at probe points, run in Chromium (the page tests) and in WebKitGTK (the WebKit
// suite): the sky's gradients, what shows in which weather, the windows' fireworks, the garden's
// seasons and snow, the house, and that every picture is a pure function of its inputs.
import { GardenMood, lightningFlash, timesOfDay, weatherKinds, type Look } from "../shared/sky";
import {
  drawGardenBackdrop,
  drawGardenHouse,
  drawGardenWeather,
  drawBedroomWindow,
  drawSky,
  drawWindowView,
  houseDoorway,
  skyColours,
} from "../island/scenery";
import { blur, drawFiltered } from "../shared/canvasFilter";
import { fillDisc, glowingDiscs } from "../island/scenery/common";
import { expectRgb, type Check } from "./checks";
import { hashPixels, makeCanvas, pixelAt, rgbOf, type Rgba } from "./probes";

type Rgb = readonly number[];

/** "#RRGGBB" or "rgb(r, g, b)". */
function rgb(colour: string): Rgb {
  return colour.startsWith("#") ? rgbOf(colour) : (colour.match(/\d+/g) ?? []).map(Number);
}

/** a over b at opacity alpha. */
function mix(a: Rgb, b: Rgb, alpha: number): Rgb {
  return a.map((v, i) => v * alpha + (b[i] ?? 0) * (1 - alpha));
}

/** The colour of a vertical gradient from y0 to y1 at the centre of pixel row y. */
function gradientAt(from: string, to: string, y0: number, y1: number, y: number): Rgb {
  return mix(rgb(to), rgb(from), Math.min(1, Math.max(0, (y + 0.5 - y0) / (y1 - y0))));
}

function problems(...found: (string | null)[]): string | null {
  const list = found.filter((p): p is string => p !== null);
  return list.length ? list.join("; ") : null;
}

/** A moment in July with no lightning; the same every run. */
const T0 = new Date(2025, 6, 15, 14, 0, 25).getTime() / 1000;

function firstFlash(after: number): number {
  for (let t = Math.floor(after); ; t += 0.01) if (lightningFlash(t) === 1) return t;
}

function sky(look: Look, t: number, w: number, h: number, precipitation = false) {
  const ctx = makeCanvas(w, h);
  drawSky(ctx, look, t, w, h, false, precipitation);
  return ctx;
}

/**
 * How far, in alpha levels, a glow stamped from a picture may stray from the exact blur: up to 7
 * measured in Chromium, where a picture of the exact size strays by up to 5.
 */
const GLOW_TOLERANCE = 10;

const looks: Look[] = timesOfDay.flatMap((time) => weatherKinds.map((weather) => ({ time, weather })));

function countPixels(
  ctx: CanvasRenderingContext2D,
  keep: (p: Rgba, x: number, y: number) => boolean,
): number {
  const { width, height } = ctx.canvas;
  const d = ctx.getImageData(0, 0, width, height).data;
  let n = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      if (keep([d[i] ?? 0, d[i + 1] ?? 0, d[i + 2] ?? 0, d[i + 3] ?? 0], x, y)) n++;
    }
  }
  return n;
}

const near = (p: Rgba, colour: Rgb, tolerance: number) =>
  colour.every((v, i) => Math.abs((p[i] ?? 0) - v) <= tolerance);

const distanceOf = (p: Rgb, colour: Rgb) => Math.max(...colour.map((v, i) => Math.abs((p[i] ?? 0) - v)));

/** The columns the white cloud of a clear day covers along row y, as [first, last], or null. */
function cloudRun(ctx: CanvasRenderingContext2D, look: Look, y: number): [number, number] | null {
  const { width: w, height: h } = ctx.canvas;
  const [top, bottom] = skyColours(look);
  const clearSky = gradientAt(top, bottom, 0, h, y);
  const row = ctx.getImageData(0, Math.floor(y), w, 1).data;
  let run: [number, number] | null = null;
  for (let x = 0; x < w; x++) {
    const p = [row[4 * x] ?? 0, row[4 * x + 1] ?? 0, row[4 * x + 2] ?? 0];
    if (distanceOf(p, clearSky) <= 40) continue;
    run = run ? [run[0], x] : [x, x];
  }
  return run;
}

const skyChecks: Check[] = [
  [
    "the sky is its look's gradient at the top and bottom, in all 25 looks",
    () =>
      problems(
        ...looks.map((look) => {
          // Narrow enough that no cloud reaches the top row; far from the sun's glow at the left.
          const ctx = sky(look, T0, 120, 100);
          const [top, bottom] = skyColours(look);
          const name = `${look.time} ${look.weather}`;
          return (
            expectRgb(`${name} top`, pixelAt(ctx, 0, 0), gradientAt(top, bottom, 0, 100, 0), 2) ??
            expectRgb(`${name} bottom`, pixelAt(ctx, 0, 98), gradientAt(top, bottom, 0, 100, 98), 2)
          );
        }),
      ),
  ],
  [
    "sun and moon show in clear weather and never in rain or storm",
    () =>
      problems(
        ...timesOfDay.map((time) => {
          const [colour, x, y] =
            time === "night"
              ? // The left of the crescent, clear of the dark disc that cuts it.
                ["#F4EDC8", 0.72 * 120 - 9, 0.26 * 100]
              : {
                  morning: ["#FFD9A0", 0.25 * 120, 62] as const,
                  day: ["#FFF2B0", 0.72 * 120, 22] as const,
                  afternoon: ["#FFD27A", 0.7 * 120, 40] as const,
                  sunset: ["#FF9F6A", 0.55 * 120, 78] as const,
                }[time];
          const clear = pixelAt(sky({ time, weather: "clear" }, T0, 120, 100), x, y);
          const shown = expectRgb(`${time} clear`, clear, rgbOf(colour), 2);
          const hidden = (["rain", "storm"] as const).map((weather) => {
            const found = countPixels(sky({ time, weather }, T0, 120, 100), (p) =>
              near(p, rgbOf(colour), 24),
            );
            return found ? `${time} ${weather}: ${found} pixels of ${colour}` : null;
          });
          return problems(shown, ...hidden);
        }),
      ),
  ],
  [
    "the sun glows, softly and not beyond three deviations of its blur",
    () => {
      const [w, h] = [120, 100];
      const ctx = sky({ time: "day", weather: "clear" }, T0, w, h);
      const [top, bottom] = skyColours({ time: "day", weather: "clear" });
      const lift = (y: number) =>
        (pixelAt(ctx, 0.72 * w, y)[0] ?? 0) - (gradientAt(top, bottom, 0, h, y)[0] ?? 0);
      // The disc has radius 0.12h and the glow a deviation of 0.12h.
      const [close, far] = [lift(22 + 18), lift(22 + 12 + 38)];
      return close > 8 && close < 40 && Math.abs(far) <= 1 ? null : `lift ${close} near, ${far} far`;
    },
  ],
  [
    "a glow at any scale is the exact blur of its disc, within a few levels of alpha",
    () => {
      // Scales between the picture sizes, as the opening passes them; the disc and its blur in
      // drawing units as the garden's fireflies and sun have them.
      const found: string[] = [];
      for (const [scale, d, blurAmount] of [
        [1.9, 10, 12],
        [2.37, 10, 12],
        [1.55, 3.1, 7.8],
        [2.6, 24, 24],
      ] as const) {
        const size = Math.ceil((d + 3 * blurAmount + 4) * scale);
        const centre = size / 2 / scale;
        const [sprite, exact] = [makeCanvas(size, size), makeCanvas(size, size)];
        sprite.scale(scale, scale);
        glowingDiscs(sprite, [{ x: centre, y: centre, d, alpha: 1 }], "#FFD27A", "#FFD27A", blurAmount);
        exact.scale(scale, scale);
        const bounds = { x: 0, y: 0, w: 2 * centre, h: 2 * centre };
        drawFiltered(exact, blur(blurAmount / 2), bounds, (c) => fillDisc(c, centre, centre, d, "#FFD27A"));
        fillDisc(exact, centre, centre, d, "#FFD27A");
        const [a, b] = [sprite, exact].map((c) => c.getImageData(0, 0, size, size).data);
        let worst = 0;
        for (let i = 3; i < (a?.length ?? 0); i += 4)
          worst = Math.max(worst, Math.abs((a?.[i] ?? 0) - (b?.[i] ?? 0)));
        if (worst > GLOW_TOLERANCE) found.push(`scale ${scale}, disc ${d}: alpha off by ${worst}`);
      }
      return found.length ? found.join("; ") : null;
    },
  ],
  [
    "at night in a storm: no moon, stars at a quarter of their brightness",
    () => {
      const [w, h] = [100, 300];
      // The star at (0.86w, 0.1h) is at its brightest, above the clouds and away from the moon.
      const n = Math.round((2 * T0 - Math.PI / 2 + 6.8) / (2 * Math.PI));
      let t = (Math.PI / 2 - 6.8 + 2 * Math.PI * n) / 2;
      while (lightningFlash(t) > 0 || lightningFlash(t + Math.PI / 2) > 0) t += Math.PI;
      const starLight = (weather: "clear" | "storm") => {
        const [on, off] = [
          sky({ time: "night", weather }, t, w, h),
          sky({ time: "night", weather }, t + Math.PI / 2, w, h),
        ];
        let sum = 0;
        for (let y = 28; y < 32; y++) {
          for (let x = 84; x < 89; x++) {
            const [a, b] = [pixelAt(on, x, y)[0], pixelAt(off, x, y)[0]];
            sum += (a - b) / (255 - b);
          }
        }
        return sum;
      };
      const [clear, storm] = [starLight("clear"), starLight("storm")];
      const moon = countPixels(sky({ time: "night", weather: "storm" }, t, w, h), (p) =>
        near(p, rgbOf("#F4EDC8"), 40),
      );
      return clear > 0.9 && Math.abs(storm / clear - 0.25) < 0.05 && moon === 0
        ? null
        : `star light clear ${clear.toFixed(3)}, storm ${storm.toFixed(3)}, moon pixels ${moon}`;
    },
  ],
  [
    "a clear day's cloud drifts right at a steady pace, centred halfway, and leaves whole before it comes back",
    () => {
      // Sunset: the sun sits low, far from the cloud's row; a clear day has the one cloud, k = 0.
      const [w, h] = [400, 200];
      const look: Look = { time: "sunset", weather: "clear" };
      const c = 0.34 * w;
      // The middle row of its body, where it is c wide.
      const y = 0.14 * h + 0.06 * c;
      const period = 1 / 0.012;
      const start = Math.ceil(T0 / period) * period;
      const runAt = (t: number) => cloudRun(sky(look, t, w, h), look, y);
      const centre = (run: [number, number] | null) => (run ? (run[0] + run[1] + 1) / 2 : NaN);
      const half = runAt(start + period / 2);
      const steps = [0, 4, 8].map((dt) => centre(runAt(start + period / 2 + dt)));
      const [a = NaN, b = NaN, e = NaN] = steps;
      const [d1, d2] = [b - a, e - b];
      const [gone, entering, leaving] = [runAt(start), runAt(start + 2), runAt(start + period - 2)];
      return problems(
        half && Math.abs(centre(half) - w / 2) <= 1 && Math.abs(half[1] - half[0] + 1 - c) <= 2
          ? null
          : `halfway: ${JSON.stringify(half)}, expected ${c} wide centred on ${w / 2}`,
        d1 > 0 && Math.abs(d1 - d2) <= 1 ? null : `drift of ${d1} then ${d2} px in 4 s`,
        gone === null ? null : `still on view where it wraps: ${JSON.stringify(gone)}`,
        entering && entering[0] === 0 && entering[1] < c / 2
          ? null
          : `coming back: ${JSON.stringify(entering)}, expected its right end at the left edge`,
        leaving && leaving[1] === w - 1 && leaving[0] > w - c / 2
          ? null
          : `going: ${JSON.stringify(leaving)}, expected its left end at the right edge`,
      );
    },
  ],
  [
    "at night in a storm: five dark clouds, rain streaks and white flashes",
    () => {
      const [w, h] = [200, 120];
      const look: Look = { time: "night", weather: "storm" };
      const ctx = sky(look, T0, w, h);
      const [top, bottom] = skyColours(look);
      // Cloud k is halfway through its drift, so centred, at (n + 0.5 − 0.37k) / (0.012 + 0.004k) s;
      // there a dark cloud covers its row at the middle (another may lie over it, darker still).
      const cloudColour = rgbOf("#3A4150");
      const clouds = [0, 1, 2, 3, 4].map((k) => {
        const rate = 0.012 + 0.004 * k;
        let n = Math.ceil(T0 * rate + 0.37 * k);
        const half = () => (n + 0.5 - 0.37 * k) / rate;
        while (lightningFlash(half()) > 0) n += 1;
        const y = h * (0.14 + 0.16 * (k % 3)) + 0.06 * w * (0.34 + 0.06 * (k % 2));
        const seen = pixelAt(sky(look, half(), w, h), w / 2, y);
        const single = mix(cloudColour, gradientAt(top, bottom, 0, h, y), 0.92);
        return distanceOf(seen, cloudColour) <= distanceOf(single, cloudColour) + 3
          ? null
          : `cloud ${k}: ${seen.slice(0, 3).join(",")} at the middle, expected ${single.map(Math.round).join(",")}`;
      });
      const rainy = sky(look, T0, w, h, true);
      const plain = ctx.getImageData(0, 0, w, h).data;
      const streaks = countPixels(rainy, (p, x, y) => Math.abs(p[0] - (plain[(y * w + x) * 4] ?? 0)) > 10);
      const flash = firstFlash(T0);
      const washed = pixelAt(sky(look, flash, w, h), 0, 0);
      const expected = mix([255, 255, 255], gradientAt(top, bottom, 0, h, 0), 0.75);
      return problems(
        ...clouds,
        streaks > 200 ? null : `only ${streaks} pixels of rain`,
        expectRgb("the flash", washed, expected, 3),
      );
    },
  ],
];

function windowView(look: Look, t: number): CanvasRenderingContext2D {
  const ctx = makeCanvas(260, 180);
  drawWindowView(ctx, look, t, 260, 180);
  return ctx;
}

const windowChecks: Check[] = [
  [
    "fireworks show through the window only from 18:00 on 31 December to 03:00 on 1 January",
    () => {
      const night: Look = { time: "night", weather: "clear" };
      const at = (y: number, m: number, d: number, hour: number) =>
        new Date(y, m - 1, d, hour).getTime() / 1000;
      // Only the stars twinkle on a clear night: leave them out, and any other change is fireworks.
      const starBoxes = [0.12, 0.3, 0.45, 0.18, 0.86, 0.6, 0.92].map((x, k) => [
        x * 260,
        [0.2, 0.12, 0.32, 0.5, 0.1, 0.18, 0.45][k] ?? 0,
      ]);
      const reference = windowView(night, at(2025, 12, 30, 23)).getImageData(0, 0, 260, 180).data;
      const changed = (t: number) =>
        countPixels(windowView(night, t), (p, x, y) => {
          if (starBoxes.some(([sx, sy]) => Math.abs(x - (sx ?? 0)) < 3 && Math.abs(y - (sy ?? 0) * 180) < 3))
            return false;
          const i = (y * 260 + x) * 4;
          return [0, 1, 2].some((c) => Math.abs((p[c] ?? 0) - (reference[i + c] ?? 0)) > 8);
        });
      const cases: [string, number, boolean][] = [
        ["31 Dec 17:00", at(2025, 12, 31, 17), false],
        ["31 Dec 18:00", at(2025, 12, 31, 18), true],
        ["31 Dec 23:00", at(2025, 12, 31, 23), true],
        ["1 Jan 02:00", at(2026, 1, 1, 2), true],
        ["1 Jan 03:00", at(2026, 1, 1, 3), false],
      ];
      return problems(
        ...cases.map(([name, t, shows]) => {
          const n = changed(t);
          return (shows ? n > 30 : n === 0) ? null : `${name}: ${n} pixels changed`;
        }),
      );
    },
  ],
];

// A garden taller than the room's, so that the whole crown is on the canvas.
const G_W = 640;
const G_H = 200;
const G = 166;
const S = 1.3;

function backdrop(look: Look, t: number): CanvasRenderingContext2D {
  const ctx = makeCanvas(G_W, G_H);
  drawGardenBackdrop(ctx, look, t, G_W, G_H, G, S);
  return ctx;
}

/** A point in the tree's crown in scale units from its centre, following disc i's sway. */
function crownPoint(t: number, dx: number, dy: number, i: number): [number, number] {
  const q = (1.6 * Math.sin(0.9 * t) + 2.2 * GardenMood.wind(t)) * S;
  return [GardenMood.treeX(G_W) + dx * S + q * (0.6 + (0.4 * (i % 3)) / 2), GardenMood.crownY(G, S) + dy * S];
}

const inMonth = (month: number) => new Date(2025, month - 1, 12, 13, 0, 25).getTime() / 1000;
const white: Rgb = [255, 255, 255];
const isWetWeather = (weather: string) => weather === "rain" || weather === "storm";

/** The lawn's gradient colour at pixel row y. */
function lawnAt(weather: string, y: number): Rgb {
  const [top, bottom] =
    weather === "snow"
      ? ["#F4F7FB", "#DCE4EE"]
      : isWetWeather(weather)
        ? ["#5E9157", "#4A7A46"]
        : ["#7DBA6A", "#5E9E57"];
  return gradientAt(top, bottom, G - 2 * S, G_H, y);
}

const gardenChecks: Check[] = [
  [
    "the tree is green in summer, orange in October and November, capped with snow in snow",
    () => {
      // Month, weather, the crown's darkest shade, and what lies on top of the crown.
      const cases: [string, number, Look["weather"], string, Rgb][] = [
        ["July", 7, "clear", "#3F8A4A", rgbOf("#3F8A4A")],
        ["October", 10, "clear", "#C9783A", rgbOf("#C9783A")],
        ["November in rain", 11, "rain", "#C9783A", rgbOf("#C9783A")],
        ["December", 12, "clear", "#3F8A4A", rgbOf("#3F8A4A")],
        ["July in snow", 7, "snow", "#4F7A58", mix(white, rgbOf("#4F7A58"), 0.92)],
        ["October in snow", 10, "snow", "#4F7A58", mix(white, rgbOf("#4F7A58"), 0.92)],
      ];
      return problems(
        ...cases.map(([name, month, weather, side, top]) => {
          const t = inMonth(month);
          const ctx = backdrop({ time: "day", weather }, t);
          // The top of the big middle disc (radius 22), and the left of the lower left one (radius 17).
          return (
            expectRgb(`${name}, crown top`, pixelAt(ctx, ...crownPoint(t, 0, -10 - 20.5, 2)), top, 2) ??
            expectRgb(`${name}, crown side`, pixelAt(ctx, ...crownPoint(t, -20 - 15, 8, 0)), rgbOf(side), 2)
          );
        }),
      );
    },
  ],
  [
    "the fence is wet in the wet and capped in snow",
    () => {
      const cases: [Look["weather"], Rgb][] = [
        ["clear", rgbOf("#C99A6A")],
        ["rain", rgbOf("#A87F58")],
        ["storm", rgbOf("#A87F58")],
        ["snow", white],
      ];
      // The point of the first picket, under where the snow would lie.
      const [x, y] = [0.2 * G_W + 3.5 * S, G - 26 * S + 1.5 * S];
      return problems(
        ...cases.map(([weather, colour]) =>
          expectRgb(weather, pixelAt(backdrop({ time: "day", weather }, T0), x, y), colour, 2),
        ),
      );
    },
  ],
  [
    "the lawn is white in snow with no grass or flowers; green and flowery otherwise",
    () =>
      problems(
        ...(["clear", "rain", "snow"] as const).map((weather) => {
          const ctx = backdrop({ time: "afternoon", weather }, T0);
          const notWhite = countPixels(
            ctx,
            (p, _x, y) => y >= G + 4 * S && Math.min(p[0], p[1], p[2]) <= 200,
          );
          const whiteAsSnow = weather === "snow" ? notWhite === 0 : notWhite > 1000;
          return problems(
            expectRgb(`${weather} lawn`, pixelAt(ctx, G_W / 2, G_H - 1), lawnAt(weather, G_H - 1), 2),
            whiteAsSnow ? null : `${weather}: ${notWhite} pixels of the lawn are not snow-white`,
          );
        }),
      ),
  ],
  [
    "leaves fall green in summer and orange in October; none fall in snow",
    () => {
      const summer = ["#62B05E", "#7DC46F", "#4E9A55", "#C9D86A"].map(rgbOf);
      const autumn = ["#E0953F", "#F2B24E", "#C9783A", "#F7CF6A"].map(rgbOf);
      // The weather alone, on a clear canvas: leaves, snowflakes and butterflies are all there is.
      const layer = (month: number, weather: Look["weather"]) => {
        const ctx = makeCanvas(G_W, G_H);
        drawGardenWeather(ctx, { time: "day", weather }, inMonth(month), G_W, G_H, G, S, 0);
        return ctx;
      };
      const leaves = (ctx: CanvasRenderingContext2D, colours: Rgb[]) =>
        countPixels(ctx, (p) => p[3] > 250 && colours.some((c) => near(p, c, 4)));
      const [july, october] = [layer(7, "clear"), layer(10, "clear")];
      const [julyGreen, julyOrange] = [leaves(july, summer), leaves(july, autumn)];
      const [octoberOrange, octoberGreen] = [leaves(october, autumn), leaves(october, summer)];
      const inSnow = countPixels(layer(10, "snow"), (p) => p[3] > 30 && Math.min(p[0], p[1], p[2]) < 240);
      return julyGreen > 10 && julyOrange === 0 && octoberOrange > 10 && octoberGreen === 0 && inSnow === 0
        ? null
        : `leaf pixels in July ${julyGreen} green, ${julyOrange} orange; in October ${octoberOrange} ` +
            `orange, ${octoberGreen} green; ${inSnow} pixels other than snow in snow`;
    },
  ],
  [
    "puddles lie on the lawn only in rain or storm",
    () => {
      const [x, y] = [0.58 * G_W, G + 8 * S + (1 / 3) * Math.max(0, G_H - G - 16 * S)];
      return problems(
        ...weatherKinds.map((weather) => {
          const lawn = lawnAt(weather, Math.floor(y));
          const expected = isWetWeather(weather) ? mix(rgbOf("#7E9BB5"), lawn, 0.75) : lawn;
          return expectRgb(weather, pixelAt(backdrop({ time: "day", weather }, T0), x, y), expected, 3);
        }),
      );
    },
  ],
];

function house(part: "whole" | "front", snowy: boolean) {
  const ctx = makeCanvas(240, 220);
  ctx.scale(4, 4);
  drawGardenHouse(ctx, part, snowy);
  return (x: number, y: number) => pixelAt(ctx, 4 * x, 4 * y);
}

const houseChecks: Check[] = [
  [
    "the house: doorway, walls up into the gable, roof, snow on the roof and the step",
    () => {
      const [plain, snowy] = [house("whole", false), house("whole", true)];
      const cases: [string, Rgba, string][] = [
        ["doorway", plain(28, 38), "#3A2A20"],
        ["gable", plain(28, 10), "#C99A6A"],
        ["wall", plain(12, 22), "#C99A6A"],
        ["roof", plain(14, 16.3), "#C46B5A"],
        ["ridge", plain(28, 3), "#9E4E40"],
        ["snow on the ridge", snowy(28, 3), "#FFFFFF"],
        ["step", plain(28, 46), "#B5875A"],
        ["snow on the step", snowy(28, 47), "#FFFFFF"],
      ];
      return problems(...cases.map(([name, pixel, colour]) => expectRgb(name, pixel, rgbOf(colour), 2)));
    },
  ],
  [
    "the house's front is the step and the posts alone; the doorway path outlines the arch",
    () => {
      const front = house("front", false);
      const ctx = makeCanvas(140, 120);
      ctx.fillStyle = "#000000";
      ctx.fill(houseDoorway(10, 20, 112));
      // Scale 2: the arch spans 34 to 78 across and rises to 52 below the box's top.
      const inside = [pixelAt(ctx, 66, 80)[3], pixelAt(ctx, 45, 110)[3]];
      const outside = [pixelAt(ctx, 66, 70)[3], pixelAt(ctx, 42, 110)[3], pixelAt(ctx, 90, 110)[3]];
      return problems(
        front(28, 38)[3] === 0 ? null : "the front paints the doorway",
        expectRgb("post", front(15.5, 38), rgbOf("#B5875A"), 2),
        inside.every((a) => a === 255) && outside.every((a) => a === 0)
          ? null
          : `doorway alphas ${inside} ${outside}`,
      );
    },
  ],
];

const purityChecks: Check[] = [
  [
    "every picture is a pure function of look, time and size",
    () =>
      problems(
        ...(
          [
            { time: "night", weather: "storm" },
            { time: "day", weather: "clear" },
            { time: "afternoon", weather: "snow" },
            { time: "sunset", weather: "rain" },
            { time: "night", weather: "clear" },
          ] as Look[]
        ).map((look) => {
          const paint = (t: number) => {
            const ctx = makeCanvas(420, 150);
            drawGardenBackdrop(ctx, look, t, 320, 150, 116, 1.1);
            drawGardenWeather(ctx, look, t, 320, 150, 116, 1.1, lightningFlash(t));
            ctx.translate(370, 50);
            drawBedroomWindow(ctx, look, t, 0.4);
            return hashPixels(ctx);
          };
          const [first, again, later] = [paint(T0), paint(T0), paint(T0 + 0.37)];
          const name = `${look.time} ${look.weather}`;
          return first === again && later !== first ? null : `${name}: ${first}, ${again}, ${later}`;
        }),
      ),
  ],
];

export const sceneryChecks: Check[] = [
  ...skyChecks,
  ...windowChecks,
  ...gardenChecks,
  ...houseChecks,
  ...purityChecks,
];
