// The garden's tree: a trunk and two branches under a crown of twelve leafy discs, swaying in the
// wind, green in summer, orange in autumn and capped with snow.
import { hGradient, quadPath, stroke } from "../../shared/painter/draw";
import { GardenMood } from "../../shared/sky";
import { addDisc, type Ctx } from "./common";

type Shades = readonly [string, string, string, string];

const summer: Shades = ["#3F8A4A", "#4E9A55", "#62B05E", "#7DC46F"];
const autumn: Shades = ["#C9783A", "#E0953F", "#F2B24E", "#F7CF6A"];
const snowy: Shades = ["#4F7A58", "#5E8A66", "#6B9A70", "#7AA87C"];

// Offset x, offset y, radius (in scale units) and shade 1 to 4, back to front.
const crown: readonly (readonly [number, number, number, 1 | 2 | 3 | 4])[] = [
  [-20, 8, 17, 1],
  [20, 6, 17, 1],
  [0, -10, 22, 1],
  [-14, -2, 18, 2],
  [15, -4, 18, 2],
  [0, 10, 18, 2],
  [-6, -14, 16, 3],
  [10, -16, 14, 3],
  [-18, 12, 12, 3],
  [18, 12, 12, 3],
  [-4, -20, 9, 4],
  [8, -22, 7, 4],
];

const CAP_FROM = (200 * Math.PI) / 180;
const CAP_TO = (340 * Math.PI) / 180;

/** Snow lying on top of a disc: its rim from 200° to 340°, closed by a shallow curve. */
function drawCap(ctx: Ctx, x: number, y: number, r: number): void {
  ctx.beginPath();
  ctx.arc(x, y, r, CAP_FROM, CAP_TO);
  // The quadratic's control point that makes it pass through (x, y − 0.45r) halfway.
  ctx.quadraticCurveTo(x, y - 0.56 * r, x - 0.94 * r, y - 0.34 * r);
  ctx.fillStyle = "rgba(255,255,255,0.92)";
  ctx.fill();
}

/** The tree standing on the ground line G at `treeX`, drawn at scale s, at wall-clock time t. */
export function drawTree(ctx: Ctx, mood: GardenMood, t: number, w: number, G: number, s: number): void {
  const x = GardenMood.treeX(w);
  const q = (1.6 * Math.sin(0.9 * t) + 2.2 * GardenMood.wind(t)) * s;
  ctx.save();
  quadPath(
    ctx,
    [x - 7 * s, G + 1],
    [
      [x - 3 * s, G - 20 * s],
      [x - 3 * s + 0.3 * q, G - 52 * s],
    ],
  );
  ctx.lineTo(x + 3 * s + 0.3 * q, G - 52 * s);
  ctx.quadraticCurveTo(x + 3 * s, G - 20 * s, x + 7 * s, G + 1);
  ctx.closePath();
  ctx.fillStyle = hGradient(ctx, x - 7 * s, x + 7 * s, "#8A5E3E", "#6B4A34");
  ctx.fill();
  for (const side of [-1, 1]) {
    quadPath(
      ctx,
      [x, G - 36 * s],
      [
        [x + side * 10 * s, G - 42 * s],
        [x + side * 16 * s + 0.6 * q, G - 56 * s],
      ],
    );
    stroke(ctx, { colour: "#6B4A34", width: 3 * s, cap: "round" });
  }
  const shades = mood.snowy ? snowy : GardenMood.autumn(new Date(t * 1000)) ? autumn : summer;
  const cy = GardenMood.crownY(G, s);
  crown.forEach(([dx, dy, r, shade], i) => {
    const cx = x + dx * s + q * (0.6 + (0.4 * (i % 3)) / 2);
    ctx.beginPath();
    addDisc(ctx, cx, cy + dy * s, 2 * r * s);
    ctx.fillStyle = shades[shade - 1] ?? shades[0];
    ctx.fill();
    if (mood.snowy && dy < 0) drawCap(ctx, cx, cy + dy * s, r * s);
  });
  ctx.restore();
}
