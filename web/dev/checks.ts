// Engine parity checks: the same assertions run in Chromium (through the page tests) and in
// WebKitGTK (through the WebKit page runner), so a difference between the engines shows up as a
// failed check in one of them.
import { breedIds, breeds } from "../shared/breeds";
import {
  blur,
  colourMatrix,
  deadFilter,
  drawFiltered,
  drawFilteredPicture,
  duskFilter,
  saturate,
  sickFilter,
  type CanvasFilter,
} from "../shared/canvasFilter";
import { drawCat, poses } from "../shared/painter";
import { introChecks } from "./introChecks";
import { outfitChecks } from "./outfitChecks";
import { distance, hashPixels, headAt, makeCanvas, pixelAt, rgbOf, type Rgba } from "./probes";

export interface CheckResult {
  name: string;
  ok: boolean;
  detail?: string;
}

export interface CheckReport {
  passed: number;
  failed: number;
  skipped: number;
  engine: string;
  results: CheckResult[];
}

/** A check answers null when it holds, else what it saw. */
export type Check = [string, () => string | null];

const show = (p: Rgba) => `rgba(${p.join(",")})`;

export function expectColour(what: string, pixel: Rgba, hex: string, tolerance = 2): string | null {
  return distance(pixel, hex) <= tolerance ? null : `${what}: ${show(pixel)}, expected ${hex}`;
}

export function expectRgb(what: string, pixel: Rgba, rgb: readonly number[], tolerance = 1): string | null {
  const off = rgb.some((v, i) => Math.abs((pixel[i] ?? 0) - v) > tolerance);
  return off ? `${what}: ${show(pixel)}, expected ${rgb.join(",")}` : null;
}

function filteredSquare(
  filter: CanvasFilter,
  colour: string,
  setup?: (ctx: CanvasRenderingContext2D) => void,
) {
  const ctx = makeCanvas(100, 100);
  setup?.(ctx);
  drawFiltered(ctx, filter, { x: 30, y: 30, w: 40, h: 40 }, (c) => {
    c.fillStyle = colour;
    c.fillRect(30, 30, 40, 40);
  });
  return ctx;
}

/** Null when a blur of `sigma` units, `scale` pixels a unit, paints what no blur paints. */
function drawsStraight(scale: number, sigma: number): string | null {
  const plain = makeCanvas(60, 60);
  const filtered = makeCanvas(60, 60);
  const square = (c: CanvasRenderingContext2D) => {
    c.fillStyle = "#336699";
    c.fillRect(10.5, 10.5, 30, 30);
  };
  square(plain);
  filtered.scale(scale, scale);
  drawFiltered(filtered, blur(sigma), null, (c) => {
    c.setTransform(1, 0, 0, 1, 0, 0);
    square(c);
  });
  return hashPixels(plain) === hashPixels(filtered) ? null : "the pixels differ";
}

function alphaRow(ctx: CanvasRenderingContext2D, y: number): number[] {
  const d = ctx.getImageData(0, y, ctx.canvas.width, 1).data;
  return Array.from({ length: ctx.canvas.width }, (_, x) => d[x * 4 + 3] ?? 0);
}

const filterChecks: Check[] = [
  [
    "colour matrix: the sick cast of a flat colour",
    () => expectRgb("centre", pixelAt(filteredSquare(sickFilter, "#C08040"), 50, 50), [138, 122, 45]),
  ],
  [
    "colour matrix: dusk turns white into plum",
    () => expectRgb("centre", pixelAt(filteredSquare(duskFilter, "#FFFFFF"), 50, 50), [34, 27, 44]),
  ],
  [
    "saturate: none leaves the luminance, the dead cat's keeps greys",
    () =>
      expectRgb("red at 0", pixelAt(filteredSquare(saturate(0), "#FF0000"), 50, 50), [54, 54, 54]) ??
      expectRgb("grey", pixelAt(filteredSquare(deadFilter, "#808080"), 50, 50), [128, 128, 128]),
  ],
  [
    "colour matrix: transparent stays transparent, outside the clip nothing is drawn",
    () => {
      const ctx = filteredSquare(sickFilter, "#C08040", (c) => {
        c.beginPath();
        c.rect(0, 0, 50, 100);
        c.clip();
      });
      const outside = pixelAt(ctx, 60, 50)[3];
      const around = pixelAt(ctx, 10, 10)[3];
      return outside === 0 && around === 0 ? null : `alpha outside the clip ${outside}, around ${around}`;
    },
  ],
  [
    "blur: an opaque centre, a half-covered edge, nothing beyond three deviations, mass kept",
    () => {
      const ctx = filteredSquare(blur(4), "#FF0000");
      const row = alphaRow(ctx, 50);
      const data = ctx.getImageData(0, 0, 100, 100).data;
      let mass = 0;
      for (let i = 3; i < data.length; i += 4) mass += data[i] ?? 0;
      const edge = row[30] ?? 0;
      const problems = [
        row[50] === 255 ? "" : `centre ${row[50]}`,
        edge > 110 && edge < 160 ? "" : `edge ${edge}`,
        (row[17] ?? 255) < 4 && (row[83] ?? 255) < 4 ? "" : `beyond 3σ ${row[17]}, ${row[83]}`,
        Math.abs(mass / (1600 * 255) - 1) < 0.02 ? "" : `mass ${mass / (1600 * 255)}`,
        row.every((a, x) => Math.abs(a - (row[99 - x] ?? 0)) <= 2) ? "" : "not symmetric",
      ].filter(Boolean);
      return problems.length ? problems.join("; ") : null;
    },
  ],
  [
    "blur: the deviation is in drawing units, scaled by the transform",
    () => {
      const device = alphaRow(filteredSquare(blur(4), "#000000"), 50);
      const ctx = makeCanvas(100, 100);
      ctx.scale(2, 2);
      drawFiltered(ctx, blur(2), { x: 15, y: 15, w: 20, h: 20 }, (c) => {
        c.fillStyle = "#000000";
        c.fillRect(15, 15, 20, 20);
      });
      const scaled = alphaRow(ctx, 50);
      const worst = Math.max(...device.map((a, x) => Math.abs(a - (scaled[x] ?? 0))));
      return worst <= 3 ? null : `rows differ by up to ${worst}`;
    },
  ],
  [
    "blur: edges keep their colour instead of darkening",
    () => {
      const ctx = filteredSquare(blur(4), "#FF8000");
      const row = ctx.getImageData(0, 50, 100, 1).data;
      for (let x = 0; x < 100; x++) {
        if ((row[x * 4 + 3] ?? 0) < 24) continue;
        const [r, g] = [row[x * 4] ?? 0, row[x * 4 + 1] ?? 0];
        if (r < 245 || Math.abs(g - 128) > 12) return `at x ${x}: ${r},${g}`;
      }
      return null;
    },
  ],
  [
    "blur: the target's clip and opacity apply to the blurred result",
    () => {
      const ctx = filteredSquare(blur(3), "#0000FF", (c) => {
        c.beginPath();
        c.rect(0, 0, 50, 100);
        c.clip();
        c.globalAlpha = 0.5;
      });
      const [inside, outside] = [pixelAt(ctx, 40, 50)[3], pixelAt(ctx, 55, 50)[3]];
      return Math.abs(inside - 128) <= 2 && outside === 0 ? null : `inside ${inside}, outside ${outside}`;
    },
  ],
  [
    "filters nest: a blur inside a colour matrix",
    () => {
      const ctx = makeCanvas(100, 100);
      drawFiltered(ctx, sickFilter, null, (outer) =>
        drawFiltered(outer, blur(2), { x: 30, y: 30, w: 40, h: 40 }, (c) => {
          c.fillStyle = "#C08040";
          c.fillRect(30, 30, 40, 40);
        }),
      );
      return (
        expectRgb("centre", pixelAt(ctx, 50, 50), [138, 122, 45]) ??
        (pixelAt(ctx, 29, 50)[3] > 0 ? null : "no blur")
      );
    },
  ],
  ["a blur under a fifth of a pixel draws straight", () => drawsStraight(1, 0.1)],
  ["a blur under a pixel draws straight", () => drawsStraight(3, 0.3)],
  [
    "a stamped picture looks like the same drawing filtered in place",
    () => {
      // A blurred disc under a scale and an offset between two of the picture's sizes.
      const setup = (ctx: CanvasRenderingContext2D) => {
        ctx.translate(20.3, 15.7);
        ctx.scale(2.37, 2.37);
      };
      const disc = (c: CanvasRenderingContext2D) => {
        c.beginPath();
        c.arc(15, 15, 9, 0, 2 * Math.PI);
        c.fillStyle = "rgba(94,70,54,0.6)";
        c.fill();
      };
      const [direct, stamped] = [makeCanvas(110, 110), makeCanvas(110, 110)];
      setup(direct);
      setup(stamped);
      drawFiltered(direct, blur(1.5), { x: 6, y: 6, w: 18, h: 18 }, disc);
      drawFilteredPicture(stamped, blur(1.5), { x: 6, y: 6, w: 18, h: 18 }, "check disc", disc);
      let worst = 0;
      for (let y = 0; y < 110; y += 3) {
        for (let x = 0; x < 110; x += 3) {
          const [a, b] = [pixelAt(direct, x, y), pixelAt(stamped, x, y)];
          // Colour only counts where it is opaque enough to be read to a level or two.
          const seen = Math.min(a[3], b[3]) > 96;
          const colour = seen
            ? Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]))
            : 0;
          worst = Math.max(worst, Math.abs(a[3] - b[3]), colour);
        }
      }
      return worst <= 8 ? null : `pixels differ by up to ${worst}`;
    },
  ],
];

/** Flat colours the painter must reproduce exactly in any engine, read at a large head size. */
const coatChecks: Check[] = breedIds.map((id) => [
  `the ${id} head: nose, muzzle and eye colours`,
  () => {
    const coat = breeds[id].coat;
    const head = headAt(coat, { expression: "content" }, 400);
    const problems = [
      expectColour("nose", head.at(0.5, 0.675), coat.nose),
      // The siamese mask covers the muzzle; the snowshoe repaints it over its mask.
      id === "siamese" ? null : expectColour("muzzle", head.at(0.38, 0.77), coat.cream),
      coat.iris
        ? (expectColour("iris", head.at(0.268, 0.55), coat.iris) ??
          expectColour("right iris", head.at(0.732, 0.55), coat.iris) ??
          expectColour("pupil", head.at(0.36, 0.58), "#1F1A17"))
        : expectColour("solid eye", head.at(0.36, 0.58), "#2C2622"),
    ].filter((p): p is string => p !== null);
    return problems.length ? problems.join("; ") : null;
  },
]);

const purityChecks: Check[] = [
  [
    "the painter is pure: the same inputs paint the same pixels",
    () => {
      const paint = () => {
        const ctx = makeCanvas(180, 120);
        for (const [i, id] of (["snowshoe", "orange", "calico"] as const).entries()) {
          drawCat(ctx, {
            coat: breeds[id].coat,
            pose: i === 1 ? poses.walk : poses.sit,
            face: { expression: i === 2 ? "dead" : "sad", previous: "happy", mix: 0.6, blink: 0.2 },
            x: 40 + 50 * i,
            y: 70,
            scale: 1.6,
            facingRight: i !== 1,
          });
        }
        return hashPixels(ctx);
      };
      const [first, second] = [paint(), paint()];
      return first === second ? null : `hashes ${first} and ${second}`;
    },
  ],
  [
    "colours survive the round trip through the canvas",
    () => {
      // Through the scratch canvas and back: an identity matrix changes nothing, nor does a blur
      // in the middle of a flat square; and the square comes back where it was drawn.
      const fill = [...rgbOf("#F28AA0"), 255];
      const identity = colourMatrix([1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0]);
      const square = filteredSquare(identity, "#F28AA0");
      const outside = [
        pixelAt(square, 29, 50),
        pixelAt(square, 70, 50),
        pixelAt(square, 50, 29),
        pixelAt(square, 50, 70),
      ];
      return (
        expectRgb("fill", pixelAt(square, 50, 50), fill, 0) ??
        expectRgb("top left", pixelAt(square, 30, 30), fill, 0) ??
        expectRgb("bottom right", pixelAt(square, 69, 69), fill, 0) ??
        (outside.every((p) => p[3] === 0) ? null : `outside the square: ${outside.map(show).join(" ")}`) ??
        expectRgb("blurred middle", pixelAt(filteredSquare(blur(2), "#F28AA0"), 50, 50), fill, 0)
      );
    },
  ],
];

export function engineName(): string {
  const ua = navigator.userAgent;
  return /Chrome\//.test(ua) ? "chromium" : /AppleWebKit/.test(ua) ? "webkit" : "other";
}

export function runChecks(): CheckReport {
  return runCheckList([...filterChecks, ...coatChecks, ...purityChecks, ...outfitChecks, ...introChecks]);
}

export function runCheckList(checks: readonly Check[]): CheckReport {
  const results: CheckResult[] = [];
  for (const [name, check] of checks) {
    try {
      const detail = check();
      results.push(detail === null ? { name, ok: true } : { name, ok: false, detail });
    } catch (error) {
      results.push({ name, ok: false, detail: `threw ${String(error)}` });
    }
  }
  const failed = results.filter((r) => !r.ok).length;
  return { passed: results.length - failed, failed, skipped: 0, engine: engineName(), results };
}
