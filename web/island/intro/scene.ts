// The street of the intro film: dusk sky and stars, two rows of buildings, the pavement with its
// lamps, hedges and trees, and the house with the door that opens.
import { clamp } from "../../shared/easing";
import { disc, glow, rect, rgba, vGrad, type Ctx } from "../props/kit";
import { sceneHash } from "./hash";
import { PAVEMENT, doorX, smooth, type Camera, type FilmLayout } from "./timeline";

const SPACING = 360;
const HOUSE_LEFT = doorX - 300;
const HOUSE_RIGHT = doorX + 260;
const WALL = 360;
const sunset = ["#3B2A5C", "#8C4A6E", "#E0805E", "#F4B26A"];
const night = ["#0E1024", "#1C1C3E", "#33305A", "#4A3E66"];

function mix(a: string, b: string, p: number): string {
  const x = parseInt(a.slice(1), 16);
  const y = parseInt(b.slice(1), 16);
  const c = (shift: number) => Math.round(((x >> shift) & 255) * (1 - p) + ((y >> shift) & 255) * p);
  return `rgb(${c(16)},${c(8)},${c(0)})`;
}

export interface Shot {
  t: number;
  width: number;
  height: number;
  camera: Camera;
  layout: FilmLayout;
  /** The ground line, px from the top. */
  ground: number;
}

export function drawSky(ctx: Ctx, s: Shot): void {
  const p = smooth(s.t, 0, 18);
  const stops = sunset.map((c, i) => mix(c, night[i] ?? c, p));
  ctx.fillStyle = vGrad(ctx, 0, s.ground, ...stops);
  ctx.fillRect(0, 0, s.width, s.ground);
  for (let i = 0; i < 14; i++) {
    const a = clamp((s.t - 2 - i * 0.45) / 0.6, 0, 1);
    if (a <= 0) continue;
    const x = sceneHash(i, 11) * s.width;
    const y = sceneHash(i, 12) * s.ground * 0.45;
    const twinkle = 0.7 + 0.3 * Math.sin(s.t * 3 + i);
    disc(ctx, x, y, 1.2 + sceneHash(i, 13) * 1.2, `rgba(255,246,220,${(a * twinkle).toFixed(3)})`);
  }
}

/** One row of buildings moving at `factor` of the camera, drawn `scale` times smaller than the street. */
function drawRow(ctx: Ctx, s: Shot, row: number, factor: number, scale: number): void {
  const zoom = s.camera.zoom * scale;
  const shift = s.width * s.layout.share - s.camera.focus * s.camera.zoom * factor;
  const width = 260;
  const first = Math.floor((-shift / zoom - width) / width);
  const last = Math.ceil((s.width - shift) / zoom / width);
  const base = s.ground - (row === 0 ? 30 : 10) * s.camera.zoom;
  for (let i = first; i <= last; i++) {
    const w = width * (0.7 + 0.3 * sceneHash(i, row * 10 + 1));
    const h = (row === 0 ? 320 : 200) * (0.6 + 0.7 * sceneHash(i, row * 10 + 2));
    const x = shift + i * width * zoom;
    const top = base - h * zoom;
    rect(ctx, x, top, w * zoom, h * zoom + 1, row === 0 ? "#2A2445" : "#1B1730");
    if (row === 0) continue;
    // Windows light up one by one between 1 and 10 s.
    for (let wy = 0; wy < 3; wy++) {
      for (let wx = 0; wx < 3; wx++) {
        const k = i * 9 + wy * 3 + wx;
        const on = s.t >= 1 + 9 * sceneHash(k, 21) && sceneHash(k, 22) < 0.6;
        const fill = on ? "#F8C46A" : "#2A2440";
        rect(
          ctx,
          x + (20 + wx * 60) * zoom * (w / width),
          top + (24 + wy * 56) * zoom,
          22 * zoom,
          28 * zoom,
          fill,
        );
      }
    }
  }
}

export function drawBuildings(ctx: Ctx, s: Shot): void {
  drawRow(ctx, s, 0, 0.15, 0.5);
  drawRow(ctx, s, 1, 0.42, 0.75);
}

/** Puts the street's world units on the canvas: x along the street, y up from the ground (negative). */
export function toWorld(ctx: Ctx, s: Shot): void {
  ctx.translate(
    s.width * s.layout.share - s.camera.focus * s.camera.zoom,
    s.ground - PAVEMENT * s.camera.zoom,
  );
  ctx.scale(s.camera.zoom, s.camera.zoom);
}

function visibleRange(s: Shot): [number, number] {
  const left = s.camera.focus - (s.width * s.layout.share) / s.camera.zoom;
  return [left - 400, left + s.width / s.camera.zoom + 400];
}

function drawLamp(ctx: Ctx, x: number, lit: number): void {
  rect(ctx, x - 5, -300, 10, 300, "#14121E");
  rect(ctx, x - 18, -316, 36, 22, "#14121E", 6);
  if (lit <= 0) return;
  ctx.fillStyle = glow(ctx, x, -300, 4, 150, "#FFD58A", 0.55 * lit);
  ctx.fillRect(x - 150, -450, 300, 300);
  rect(ctx, x - 12, -298, 24, 8, rgba("#FFE6B0", lit), 3);
  ctx.fillStyle = glow(ctx, x, 0, 0, 120, "#FFD58A", 0.25 * lit);
  ctx.fillRect(x - 120, -40, 240, 80);
}

function drawTree(ctx: Ctx, x: number, k: number): void {
  rect(ctx, x - 9, -170, 18, 170, "#1A1420");
  const r = 80 + 30 * sceneHash(k, 4);
  disc(ctx, x, -190 - r * 0.3, r * 2, "#1C2A2A");
  disc(ctx, x - r * 0.5, -170, r * 1.3, "#1F302E");
  disc(ctx, x + r * 0.55, -176, r * 1.2, "#18262A");
}

function drawHedge(ctx: Ctx, x: number): void {
  rect(ctx, x - 110, -70, 220, 70, "#1E2B2A", [30, 30, 4, 4]);
}

export function drawStreetThings(ctx: Ctx, s: Shot): void {
  const [from, to] = visibleRange(s);
  for (let k = Math.floor(from / SPACING); k <= Math.ceil(to / SPACING); k++) {
    const x = k * SPACING;
    if (x > HOUSE_LEFT - 160 && x < HOUSE_RIGHT + 160) continue;
    const pick = sceneHash(k, 3);
    if (pick < 0.4)
      drawLamp(ctx, x, smooth(s.t, 1 + 1.2 * sceneHash(k, 5) * 0.8, 1.4 + sceneHash(k, 5) * 0.8));
    else if (pick < 0.7) drawTree(ctx, x, k);
    else if (pick < 0.9) drawHedge(ctx, x);
  }
}

/** How far the door stands open, 0..1. */
export function doorOpen(t: number): number {
  return smooth(t, 14.2, 15);
}

export function drawHouse(ctx: Ctx, s: Shot): void {
  const open = doorOpen(s.t);
  const left = HOUSE_LEFT;
  const w = HOUSE_RIGHT - HOUSE_LEFT;
  rect(ctx, left, -WALL, w, WALL, "#3A2E4A");
  // Roof and the round attic window.
  ctx.beginPath();
  ctx.moveTo(left - 30, -WALL);
  ctx.lineTo(left + w / 2, -WALL - 200);
  ctx.lineTo(left + w + 30, -WALL);
  ctx.closePath();
  ctx.fillStyle = "#2A2036";
  ctx.fill();
  disc(ctx, left + w / 2, -WALL - 80, 64, "#F6C270");
  // The lit window with its flower box.
  rect(ctx, left + 50, -270, 130, 120, "#F8CF7E", 6);
  rect(ctx, left + 112, -270, 6, 120, "#3A2E4A");
  rect(ctx, left + 40, -150, 150, 24, "#6B4A3A", 4);
  for (let i = 0; i < 6; i++) disc(ctx, left + 56 + i * 24, -154, 22, i % 2 ? "#F07A93" : "#F4B26A");
  // The doorway: warm inside, the door swinging open.
  const dw = 96;
  const dh = 210;
  const dx = doorX - dw / 2;
  rect(ctx, dx, -dh, dw, dh, open > 0 ? "#FFE3A8" : "#2A1E2A", [8, 8, 0, 0]);
  const leaf = dw * (1 - 0.8 * open);
  rect(ctx, dx, -dh, leaf, dh, "#5A3A36", [8, 8, 0, 0]);
  disc(ctx, dx + leaf - 12, -dh / 2, 9, "#E7B15A");
  // The step, the porch light and a potted plant.
  rect(ctx, dx - 20, -24, dw + 40, 24, "#4A3E52");
  ctx.fillStyle = glow(ctx, doorX, -dh - 26, 2, 90, "#FFD58A", 0.7);
  ctx.fillRect(doorX - 90, -dh - 116, 180, 180);
  disc(ctx, doorX, -dh - 26, 14, "#FFE6B0");
  rect(ctx, dx + dw + 34, -50, 40, 50, "#A0583C", [2, 2, 8, 8]);
  disc(ctx, dx + dw + 54, -70, 54, "#2F4A3A");
  if (open > 0) {
    // The warm cone on the pavement.
    ctx.beginPath();
    ctx.moveTo(dx, 0);
    ctx.lineTo(dx + dw, 0);
    ctx.lineTo(dx + dw + 80, 70);
    ctx.lineTo(dx - 80, 70);
    ctx.closePath();
    ctx.fillStyle = rgba("#FFD58A", 0.35 * open);
    ctx.fill();
  }
}

export function drawPavement(ctx: Ctx, s: Shot): void {
  const [from, to] = visibleRange(s);
  const below = (s.height - s.ground) / s.camera.zoom + PAVEMENT + 10;
  rect(ctx, from, 0, to - from, below, "#2C2838");
  ctx.fillStyle = "#231F2E";
  for (let x = Math.floor(from / 92) * 92; x < to; x += 92) ctx.fillRect(x, 0, 3, 40);
  rect(ctx, from, 40, to - from, 12, "#3A3548");
  rect(ctx, from, 52, to - from, below, "#1A1824");
  ctx.fillStyle = "#5A5468";
  for (let x = Math.floor(from / 240) * 240; x < to; x += 240) ctx.fillRect(x, 90, 110, 6);
}
