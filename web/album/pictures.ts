// The two canvases a page paints once: the sitting cat and the days stamp.
import { coatOf, type BreedId } from "../shared/breeds";
import type { Outfit } from "../shared/outfits";
import { drawCat, type Expression, type Pose } from "../shared/painter";

const DENSITY = 2;

const sitting: Pose = { sit: 1, lying: false, tail: 0.2, swing: 0, pawAngle: 0, pawRaise: 0 };

export const SERIF = 'Georgia, "Times New Roman", serif';
const SANS = "'Segoe UI', system-ui, sans-serif";

function canvasOf(
  width: number,
  height: number,
  doc: Document,
): [HTMLCanvasElement, CanvasRenderingContext2D | null] {
  const canvas = doc.createElement("canvas");
  canvas.width = Math.round(width * DENSITY);
  canvas.height = Math.round(height * DENSITY);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const ctx = canvas.getContext("2d");
  ctx?.scale(DENSITY, DENSITY);
  return [canvas, ctx];
}

/** The whole cat sitting, eyes open, centred across and at half height plus `offset`. */
export function drawAlbumCat(
  width: number,
  height: number,
  scale: number,
  offset: number,
  breed: BreedId,
  expression: Expression,
  outfit: Outfit,
  doc: Document = document,
): HTMLCanvasElement {
  const [canvas, ctx] = canvasOf(width, height, doc);
  if (ctx) {
    drawCat(ctx, {
      coat: coatOf(breed),
      pose: sitting,
      face: { expression, previous: null, mix: 1, blink: 0 },
      outfit,
      x: width / 2,
      y: height / 2 + offset,
      scale,
    });
  }
  return canvas;
}

/** Text centred on x with extra space after each letter, drawn letter by letter for engines without `letterSpacing`. */
function spacedText(
  ctx: CanvasRenderingContext2D,
  text: string,
  x: number,
  y: number,
  spacing: number,
): void {
  const chars = Array.from(text);
  const widths = chars.map((c) => ctx.measureText(c).width);
  const total = widths.reduce((a, b) => a + b, 0) + spacing * (chars.length - 1);
  let at = x - total / 2;
  ctx.textAlign = "left";
  chars.forEach((c, i) => {
    ctx.fillText(c, at, y);
    at += (widths[i] ?? 0) + spacing;
  });
}

export const STAMP_INK = "#B5483B";

/** The worn specks of a stamp for `days`: boxes (x, y) and diameters, fixed by the number. */
export function stampSpecks(days: number): { x: number; y: number; d: number }[] {
  let s = (Math.imul(days, 2654435761) + 17) >>> 0;
  const specks = [];
  for (let i = 0; i < 70; i++) {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    specks.push({
      x: (((s >>> 24) & 255) / 255) * 150,
      y: (((s >>> 16) & 255) / 255) * 150,
      d: 1 + ((s >>> 8) & 3) * 1.2,
    });
  }
  return specks;
}

/** The "N DAYS TOGETHER" stamp, 150 px square. */
export function daysStamp(days: number, doc: Document = document): HTMLCanvasElement {
  const [canvas, ctx] = canvasOf(150, 150, doc);
  canvas.className = "stamp";
  if (!ctx) return canvas;
  ctx.strokeStyle = STAMP_INK;
  ctx.fillStyle = STAMP_INK;
  ctx.lineWidth = 3;
  ctx.beginPath();
  ctx.arc(75, 75, 73.5, 0, Math.PI * 2);
  ctx.stroke();
  ctx.lineWidth = 1.2;
  ctx.setLineDash([3, 3]);
  ctx.beginPath();
  ctx.arc(75, 75, 65.4, 0, Math.PI * 2);
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.textBaseline = "alphabetic";
  ctx.textAlign = "center";
  ctx.font = `900 54px ${SERIF}`;
  ctx.fillText(String(days), 75, 82);
  ctx.font = `800 13px ${SANS}`;
  spacedText(ctx, days === 1 ? "DAY" : "DAYS", 77, 98, 3);
  ctx.font = `700 9px ${SANS}`;
  spacedText(ctx, "TOGETHER", 76, 114, 2);
  ctx.globalCompositeOperation = "destination-out";
  ctx.globalAlpha = 0.7;
  for (const { x, y, d } of stampSpecks(days)) {
    ctx.beginPath();
    ctx.arc(x + d / 2, y + d / 2, d / 2, 0, Math.PI * 2);
    ctx.fill();
  }
  return canvas;
}
