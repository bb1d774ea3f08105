// The desktop cat's painters read at probe points, in Chromium (the page tests) and in WebKitGTK
// (the WebKit suite): each need icon's shape, the mug turned about its base, the peek clip, the
// shadow, the tiny and the edge-on figure, and the thought bubble's colours.
import type { Need } from "../shared/life/state";
import { drawDeskScene, drawNeedIcon, type DeskCatView } from "../island/desk";
import { expectColour, type Check } from "./checks";
import { aliveLife, deskCat, dressOf, type FixtureOptions } from "./deskFixture";
import { makeCanvas, opaqueBounds, pixelAt } from "./probes";

const ICON = 200;
const INK = "#2060C0";

/** One icon 200 px across on a 300 px canvas, sampled in its half-size units (o). */
function icon(need: Need) {
  const ctx = makeCanvas(300, 300);
  drawNeedIcon(ctx, need, 150, 150, ICON, INK);
  const o = ICON / 2;
  return (u: number, v: number) => pixelAt(ctx, 150 + u * o, 150 + v * o);
}

/** Null when every `inked` point is the ink and every `empty` point is untouched. */
function shape(need: Need, inked: [number, number][], empty: [number, number][]): string | null {
  const at = icon(need);
  for (const [u, v] of inked) {
    const problem = expectColour(`${need} at (${u}, ${v})`, at(u, v), INK);
    if (problem) return problem;
  }
  for (const [u, v] of empty) {
    const alpha = at(u, v)[3];
    if (alpha !== 0) return `${need} at (${u}, ${v}): alpha ${alpha}, expected nothing`;
  }
  return null;
}

function scene(w: number, h: number, cat: DeskCatView, t = 0) {
  const ctx = makeCanvas(w, h);
  drawDeskScene(ctx, cat, aliveLife, t, dressOf());
  return ctx;
}

const cat = (options: FixtureOptions = {}) => deskCat(100, 150, { scale: 3, ...options });

/** Alpha of the shadow's own band: below the paws, between the legs. */
const shadowBand = (options: FixtureOptions) =>
  pixelAt(scene(200, 200, cat(options)), 100 + 2 * 3, 150 + 1.3 * 3)[3];

const redness = (p: readonly number[]) => (p[3] ?? 0) > 200 && (p[0] ?? 0) > 180 && (p[1] ?? 0) < 150;

export const deskChecks: Check[] = [
  [
    "hungry: the fork's handle and the knife's blade are inked, between the tines is not",
    () =>
      shape(
        "hungry",
        [
          [-0.45, 0.5],
          [-0.75, -0.6],
          [0.65, -0.4],
        ],
        [
          [-0.3, -0.7],
          [0.1, 0.5],
        ],
      ),
  ],
  [
    "sick: the bottle is inked, its cross is black",
    () =>
      shape(
        "sick",
        [
          [-0.7, 0.6],
          [0.7, -0.4],
          [0, -0.8],
        ],
        [[-0.7, -0.8]],
      ) ??
      expectColour("the cross", icon("sick")(0, 0.1), "#000000") ??
      expectColour("the cross's arm", icon("sick")(-0.35, 0.1), "#000000"),
  ],
  [
    "dirty: two sparkles, hollow between their points",
    () =>
      shape(
        "dirty",
        [
          [-0.2, 0.1],
          [-0.2, -0.4],
          [0.3, 0.1],
          [0.6, -0.55],
        ],
        [
          [0.25, 0.55],
          [-0.65, -0.35],
        ],
      ),
  ],
  [
    "sad: a heart with its notch at the top",
    () =>
      shape(
        "sad",
        [
          [0, 0],
          [-0.5, -0.6],
          [0.5, -0.6],
          [0, 0.7],
        ],
        [
          [0, -0.75],
          [-0.8, 0.6],
        ],
      ),
  ],
  [
    "dead: a crescent whose hole stays empty, even where the hole reaches past the disc",
    () =>
      shape(
        "dead",
        [
          [-0.6, 0.3],
          [0, 0.7],
          [0.7, -0.7],
        ],
        [
          [0.2, -0.2],
          [1.0, -0.2],
        ],
      ),
  ],
  [
    "the mug is turned about its base point",
    () => {
      // Turned a quarter clockwise about (100, 100): the body's corner (2, 3) lands at (113, 92).
      const ctx = scene(
        200,
        200,
        cat({ feet: { x: -500, y: -500 }, cup: { p: { x: 100, y: 100 }, angle: Math.PI / 2 } }),
      );
      const turned = pixelAt(ctx, 113, 92);
      const upright = pixelAt(ctx, 92, 87);
      if (!redness(turned)) return `turned corner ${turned.join(",")}, expected the mug's red`;
      return upright[3] === 0 ? null : `the unturned corner is painted: ${upright.join(",")}`;
    },
  ],
  [
    "peeking: nothing of the cat below the peek line, and no shadow",
    () => {
      const line = 150 - 20 * 3;
      const ctx = scene(200, 200, cat({ pose: "sit", peekLine: line, peekOffset: 10 }));
      const below = opaqueBounds(
        (() => {
          const part = makeCanvas(200, 200 - line);
          part.drawImage(ctx.canvas, 0, line, 200, 200 - line, 0, 0, 200, 200 - line);
          return part;
        })(),
        0,
      );
      const above = opaqueBounds(ctx);
      if (below) return `painted below the line: ${JSON.stringify(below)}`;
      return above && above.bottom === line ? null : `the cat above the line: ${JSON.stringify(above)}`;
    },
  ],
  [
    "the shadow lies under a standing cat and not under one in the air",
    () => {
      const [standing, flying] = [shadowBand({ pose: "stand" }), shadowBand({ pose: "air" })];
      return Math.abs(standing - 0.16 * 255) <= 3 && flying === 0
        ? null
        : `shadow alpha standing ${standing}, in the air ${flying}`;
    },
  ],
  [
    "near no appearance the figure is 5 % of its size and faint, never gone",
    () => {
      const ctx = scene(200, 200, cat({ appear: 0.02 }));
      const box = opaqueBounds(ctx, 0);
      if (!box) return "nothing painted";
      const [w, h] = [box.right - box.left, box.bottom - box.top];
      let strongest = 0;
      const data = ctx.getImageData(0, 0, 200, 200).data;
      for (let i = 3; i < data.length; i += 4) strongest = Math.max(strongest, data[i] ?? 0);
      // Each piece is drawn at 6 % opacity; where pieces overlap they add up.
      return w <= 12 && h <= 10 && strongest < 64 ? null : `box ${w} × ${h}, strongest alpha ${strongest}`;
    },
  ],
  [
    "edge on, the figure is 12 % of its width and mirrored by the turn's sign",
    () => {
      const width = (turn: number) => {
        // In the air, without the shadow, which is never squeezed.
        const c = deskCat(120, 150, { scale: 3, pose: "air", turn, facingRight: turn > 0 });
        const box = opaqueBounds(scene(240, 200, c));
        return box ? [box.right - box.left, (box.left + box.right) / 2] : [0, 0];
      };
      const [[full = 0], [narrow = 0, right = 0], [, left = 0]] = [width(1), width(0.05), width(-0.05)];
      const ratio = narrow / full;
      return ratio > 0.08 && ratio < 0.2 && Math.abs(right - 120 - (120 - left)) <= 2
        ? null
        : `width ${narrow} of ${full}, centres ${right} and ${left}`;
    },
  ],
  [
    "the thought bubble's icon is red for medicine and orange for food",
    () => {
      const bubble = (asking: Need) => {
        const c = cat({ asking, feet: { x: 60, y: 280 } });
        const ctx = scene(300, 300, c);
        const x = c.headPoint.x + 30 * 3;
        const y = c.headPoint.y - 30 * 3;
        return { ctx, x, y };
      };
      const sick = bubble("sick");
      const hungry = bubble("hungry");
      return (
        expectColour("the bubble", pixelAt(sick.ctx, sick.x + 15, sick.y), "#FFFFFF") ??
        expectColour("the bottle", pixelAt(sick.ctx, sick.x - 7, sick.y + 6), "#E04F5F") ??
        expectColour("the knife", pixelAt(hungry.ctx, hungry.x + 6.5, hungry.y - 3), "#E8873A")
      );
    },
  ],
  [
    "the scene is a pure function of the cat and the time",
    () => {
      const paint = () => {
        const c = cat({
          pose: "walk",
          gift: { p: { x: 130, y: 120 }, carried: true },
          pops: [
            { born: 0, p: { x: 100, y: 100 }, drift: 10, heart: true },
            { born: 0.1, p: { x: 80, y: 90 }, drift: -8, text: "boo!" },
          ],
        });
        return Array.from(scene(200, 200, c, 0.5).getImageData(0, 0, 200, 200).data).join(",");
      };
      return paint() === paint() ? null : "two paintings differ";
    },
  ],
];
