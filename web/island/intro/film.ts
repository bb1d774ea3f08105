// The intro film: the story of how the cat followed the user home, drawn at any time t on a
// frame of any size in one of two layouts (the island's, the album still's).
import type { Bounds } from "../../shared/canvasFilter";
import type { Coat } from "../../shared/coat";
import { clamp } from "../../shared/easing";
import { drawCat, poses, walkPose, type Look, type Outfit, type Pose } from "../../shared/painter";
import type { Ctx } from "../props/kit";
import { bubbleAlpha, drawBubble, drawCaption, drawFraming, drawWarmth } from "./overlay";
import { drawPerson } from "./person";
import {
  drawBuildings,
  drawHouse,
  drawPavement,
  drawSky,
  drawStreetThings,
  toWorld,
  type Shot,
} from "./scene";
import {
  CREAM,
  FILM_LENGTH,
  WARM_AT,
  cameraAt,
  catAt,
  catSpeed,
  doorX,
  personAlpha,
  personX,
  screenX,
  streetX,
  walkLine,
  type FilmLayout,
} from "./timeline";

const scratches: HTMLCanvasElement[] = [];

/** A scratch canvas at least w × h, its top-left w × h cleared, with no transform. */
function scratch(index: number, w: number, h: number): CanvasRenderingContext2D | null {
  const canvas = (scratches[index] ??= document.createElement("canvas"));
  // Grown only, so that a cat moving about does not reallocate it every frame.
  if (canvas.width < w || canvas.height < h) {
    canvas.width = Math.max(canvas.width, w);
    canvas.height = Math.max(canvas.height, h);
  }
  const ctx = canvas.getContext("2d");
  if (!ctx) return null;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = "source-over";
  ctx.globalAlpha = 1;
  ctx.clearRect(0, 0, w, h);
  return ctx;
}
/** The dusk matrix's scales of red, green and blue (0.1333, 0.1059, 0.1725) as a colour. */
const DUSK = "#221B2C";

/** World units per body unit of the cat painter. */
const CAT = 2.6;
/** The painter's origin sits this many body units above the cat's feet. */
const FEET = 15;
const CAT_STRIDE = 90;

export interface CatFrame {
  pose: Pose;
  look: Look;
  blink: number;
  waving: boolean;
}

/** How the cat stands, looks and blinks at t, moving at `speed`. */
export function catFrame(t: number, x: number, speed: number): CatFrame {
  const blink = t % 3.3 < 0.12 ? 1 : 0;
  if (Math.abs(speed) > 8) {
    return { pose: walkPose((x / CAT_STRIDE) * Math.PI * 2), look: { x: 0.2, y: 0 }, blink, waving: false };
  }
  const sit = { ...poses.sit, tail: 8 * Math.sin(1.3 * t) };
  if (t < 9.2) {
    if (t >= 7.4 && t < 8.6) {
      const wave = { ...sit, pawRaise: 1, pawAngle: -70 + 25 * Math.sin(14 * t) };
      return { pose: wave, look: { x: 0.3, y: 0.3 }, blink, waving: true };
    }
    return { pose: sit, look: { x: -0.35, y: -0.35 }, blink, waving: false };
  }
  if (t >= 14.8) return { pose: sit, look: { x: 0.35, y: t >= 17.2 ? -0.55 : -0.3 }, blink, waving: false };
  return { pose: sit, look: { x: 0.2, y: 0 }, blink, waving: false };
}

/** The device-pixel rectangle that holds `bounds` (current drawing units), inside the canvas. */
function deviceRect(ctx: Ctx, b: Bounds | null): { left: number; top: number; w: number; h: number } {
  const { width, height } = ctx.canvas;
  if (!b) return { left: 0, top: 0, w: width, h: height };
  const m = ctx.getTransform();
  const xs = [b.x, b.x + b.w].flatMap((x) => [b.y, b.y + b.h].map((y) => m.a * x + m.c * y + m.e));
  const ys = [b.x, b.x + b.w].flatMap((x) => [b.y, b.y + b.h].map((y) => m.b * x + m.d * y + m.f));
  const left = clamp(Math.floor(Math.min(...xs)), 0, width);
  const top = clamp(Math.floor(Math.min(...ys)), 0, height);
  const right = clamp(Math.ceil(Math.max(...xs)), 0, width);
  const bottom = clamp(Math.ceil(Math.max(...ys)), 0, height);
  return { left, top, w: right - left, h: bottom - top };
}

/**
 * The cat darkened as the "zibbo-dusk" colour matrix does (each channel scaled by the dusk colour),
 * by multiplying on a layer and masking with the cat again: a read back of the pixels through the
 * filter shim costs tens of milliseconds a frame on a software canvas. `bounds` holds the drawing.
 */
export function drawDusk(ctx: Ctx, bounds: Bounds | null, paint: (target: Ctx) => void): void {
  const { left, top, w, h } = deviceRect(ctx, bounds);
  if (w <= 0 || h <= 0) return;
  const layer = scratch(0, w, h);
  const mask = scratch(1, w, h);
  if (!layer || !mask) return;
  const m = ctx.getTransform();
  layer.setTransform(m.a, m.b, m.c, m.d, m.e - left, m.f - top);
  paint(layer);
  layer.setTransform(1, 0, 0, 1, 0, 0);
  // The cat's own coverage, kept before the colours are darkened everywhere.
  mask.drawImage(layer.canvas, 0, 0, w, h, 0, 0, w, h);
  layer.globalCompositeOperation = "multiply";
  layer.fillStyle = DUSK;
  layer.fillRect(0, 0, w, h);
  layer.globalCompositeOperation = "destination-in";
  layer.drawImage(mask.canvas, 0, 0, w, h, 0, 0, w, h);
  layer.globalCompositeOperation = "source-over";
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.drawImage(layer.canvas, 0, 0, w, h, left, top, w, h);
  ctx.restore();
}

export class IntroFilm {
  /** The coat is read at every frame, so that a breed picked meanwhile shows. */
  constructor(
    private readonly coat: () => Coat,
    private readonly outfit: () => Outfit = () => ({}),
  ) {}

  draw(ctx: Ctx, t: number, width: number, height: number, layout: FilmLayout): void {
    const time = clamp(t, 0, FILM_LENGTH);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, width, height);
    ctx.clip();
    if (time >= WARM_AT) {
      ctx.fillStyle = CREAM;
      ctx.fillRect(0, 0, width, height);
    } else {
      this.drawStreet(ctx, time, width, height, layout);
      drawFraming(ctx, time, width, height);
      drawCaption(ctx, time, width, height, layout.caption);
    }
    drawWarmth(ctx, time, width, height, layout.caption);
    ctx.restore();
  }

  private drawStreet(ctx: Ctx, t: number, width: number, height: number, layout: FilmLayout): void {
    const shot: Shot = {
      t,
      width,
      height,
      layout,
      camera: cameraAt(t, layout),
      ground: height - layout.ground,
    };
    drawSky(ctx, shot);
    drawBuildings(ctx, shot);
    ctx.save();
    toWorld(ctx, shot);
    drawPavement(ctx, shot);
    drawStreetThings(ctx, shot);
    drawHouse(ctx, shot);
    this.drawPersonLayer(ctx, t);
    const cat = catAt(t, width, layout);
    if (cat.visible) this.drawCatAt(ctx, t, cat.x, cat.lift, cat.alpha, catSpeed(t, width, layout));
    ctx.restore();
    if (t >= 4.9 && t < 6.1) drawBubble(ctx, "mew", width * 0.12, height * 0.25, bubbleAlpha(t, 4.9, 6.1));
    if (cat.visible && t >= 17.5 && t < 18.6) {
      const x = screenX(cat.x, shot.camera, width, layout);
      const y = walkLine(height, layout, shot.camera.zoom) - (cat.lift + 70 * CAT) * shot.camera.zoom;
      drawBubble(ctx, "mew?", x + 10, Math.max(18, y), bubbleAlpha(t, 17.5, 18.6));
    }
  }

  /** The person, as one layer so that he fades out as a whole. */
  private drawPersonLayer(ctx: Ctx, t: number): void {
    const alpha = personAlpha(t);
    if (alpha <= 0) return;
    const x = personX(t);
    const moving = clamp((streetX(t + 0.05) - streetX(t - 0.05)) / 0.1 / 150, 0, 1);
    if (alpha >= 1) {
      drawPerson(ctx, x, x, moving);
      return;
    }
    const { width, height } = ctx.canvas;
    const layer = scratch(0, width, height);
    if (!layer) return;
    layer.setTransform(ctx.getTransform());
    drawPerson(layer, x, x, moving);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.drawImage(layer.canvas, 0, 0, width, height, 0, 0, width, height);
    ctx.restore();
  }

  private drawCatAt(ctx: Ctx, t: number, x: number, lift: number, alpha: number, speed: number): void {
    const frame = catFrame(t, x, speed);
    const paint = (target: Ctx) =>
      drawCat(target, {
        coat: this.coat(),
        pose: frame.pose,
        face: { expression: frame.waving ? "happy" : "content", blink: frame.blink },
        look: frame.look,
        outfit: this.outfit(),
        x,
        y: -lift - FEET * CAT,
        scale: CAT,
      });
    // Near the lit door his true colours show through the dusk.
    const lit = t > 14.2 ? clamp((400 - (doorX - x)) / 300, 0, 1) : 0;
    ctx.save();
    ctx.globalAlpha = alpha;
    if (lit < 1) drawDusk(ctx, { x: x - 45 * CAT, y: -lift - 60 * CAT, w: 90 * CAT, h: 80 * CAT }, paint);
    if (lit > 0) {
      ctx.globalAlpha = alpha * lit;
      paint(ctx);
    }
    ctx.restore();
  }
}
