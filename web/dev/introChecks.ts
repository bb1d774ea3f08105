// The intro film and the album's still, probed at chosen times in both engines.
import { breeds } from "../shared/breeds";
import { drawFiltered, duskFilter } from "../shared/canvasFilter";
import { drawCat, poses } from "../shared/painter";
import { IntroFilm, drawDusk } from "../island/intro/film";
import { introStill } from "../island/intro/still";
import { CREAM, cameraAt, catAt, layouts, screenX, walkLine } from "../island/intro/timeline";
import type { Check } from "./checks";
import { distance, makeCanvas, pixelAt, type Rgba } from "./probes";

const W = 640;
const H = 180;
const film = new IntroFilm(() => breeds.orange.coat);

function frame(t: number): CanvasRenderingContext2D {
  const ctx = makeCanvas(W, H);
  film.draw(ctx, t, W, H, layouts.island);
  return ctx;
}

const sum = (p: Rgba) => p[0] + p[1] + p[2];
const show = (p: Rgba) => p.join(",");

/** The middle of the cat's body on the island frame at t. */
function catPoint(t: number): [number, number] {
  const layout = layouts.island;
  const camera = cameraAt(t, layout);
  const cat = catAt(t, W, layout);
  return [screenX(cat.x, camera, W, layout), walkLine(H, layout, camera.zoom) - 12 * 2.6 * camera.zoom];
}

function countPixels(
  ctx: CanvasRenderingContext2D,
  test: (r: number, g: number, b: number) => boolean,
): number {
  const d = ctx.getImageData(0, 0, ctx.canvas.width, ctx.canvas.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (test(d[i] ?? 0, d[i + 1] ?? 0, d[i + 2] ?? 0)) n++;
  return n;
}

export const introChecks: Check[] = [
  [
    "intro film: the cat's dusk layer darkens as the dusk colour filter does",
    () => {
      const paint = (target: CanvasRenderingContext2D) =>
        drawCat(target, {
          coat: breeds.calico.coat,
          pose: poses.sit,
          face: { expression: "content" },
          x: 60,
          y: 50,
          scale: 1.6,
        });
      const layered = makeCanvas(120, 100);
      layered.fillStyle = "#3A6090";
      layered.fillRect(0, 0, 120, 100);
      drawDusk(layered, { x: 10, y: 0, w: 100, h: 100 }, paint);
      const filtered = makeCanvas(120, 100);
      filtered.fillStyle = "#3A6090";
      filtered.fillRect(0, 0, 120, 100);
      drawFiltered(filtered, duskFilter, null, paint);
      for (const [x, y] of [
        [60, 50],
        [64, 30],
        [50, 70],
        [5, 5],
        [75, 40],
      ] as const) {
        const a = pixelAt(layered, x, y);
        const b = pixelAt(filtered, x, y);
        if (a.some((v, i) => Math.abs(v - (b[i] ?? 0)) > 3))
          return `at ${x}, ${y}: ${show(a)} against ${show(b)}`;
      }
      return null;
    },
  ],
  [
    "intro film: a dark street at dusk once the fade from black is over",
    () => {
      const black = pixelAt(frame(0), 320, 40);
      const sky = pixelAt(frame(2), 320, 10);
      if (sum(black) > 6) return `at 0 s ${show(black)}, expected black`;
      return sum(sky) > 30 && sum(sky) < 3 * 130 ? null : `sky at 2 s ${show(sky)}`;
    },
  ],
  [
    "intro film: the cat comes in as a dark silhouette where there was none",
    () => {
      const [x, y] = catPoint(7.2);
      const before = pixelAt(frame(5.3), x, y);
      const after = pixelAt(frame(7.2), x, y);
      if (
        distance(
          after,
          `#${before
            .slice(0, 3)
            .map((v) => v.toString(16).padStart(2, "0"))
            .join("")}`,
        ) < 6
      )
        return `nothing changed at ${x.toFixed(0)}, ${y.toFixed(0)}: ${show(after)}`;
      return Math.max(after[0], after[1], after[2]) <= 60 ? null : `not a silhouette: ${show(after)}`;
    },
  ],
  [
    "intro film: a cream wash from 21.5 s, plain cream from 22.6 s",
    () => {
      const washing = pixelAt(frame(22), 4, 4);
      const cream = [22.6, 24, 25.2].map((t) => pixelAt(frame(t), 8, 8));
      const bad = cream.find((p) => distance(p, CREAM) > 1);
      if (bad) return `not cream: ${show(bad)}`;
      return distance(washing, CREAM) > 1 && sum(washing) > 300 ? null : `at 22 s ${show(washing)}`;
    },
  ],
  [
    "album still: the arrival cropped to 570 × 414, the cat in his colours by the lit door",
    () => {
      const still = introStill(breeds.orange.coat);
      const ctx = still?.getContext("2d");
      if (!still || !ctx) return "no still";
      if (still.width !== 570 || still.height !== 414) return `${still.width} × ${still.height}`;
      const fur = countPixels(ctx, (r, g, b) => r > 200 && g > 120 && g < 200 && b < 120);
      // The open doorway fills the right of the picture, above the step.
      const door = pixelAt(ctx, 545, 60);
      const warm = door[0] > 190 && door[1] > 160 && door[2] < door[0] - 40;
      return fur > 2000 && warm ? null : `fur ${fur} px, doorway ${show(door)}`;
    },
  ],
];
