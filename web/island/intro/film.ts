// The intro film: the story of how the cat followed the user home, drawn at any time t on a
// frame of any size in one of two layouts (the island's, the album still's).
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

/** A cleared scratch canvas of the given size, with no transform. */
function scratch(index: number, width: number, height: number): CanvasRenderingContext2D | null {
  const canvas = (scratches[index] ??= document.createElement("canvas"));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const ctx = canvas.getContext("2d");
  if (!ctx) return null;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = "source-over";
  ctx.globalAlpha = 1;
  ctx.clearRect(0, 0, width, height);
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

/**
 * The cat darkened as the "zibbo-dusk" colour matrix does (each channel scaled by the dusk colour),
 * by multiplying on a layer and masking with the cat again: a read back of the pixels through the
 * filter shim costs tens of milliseconds a frame on a software canvas.
 */
export function drawDusk(ctx: Ctx, paint: (target: Ctx) => void): void {
  const { width, height } = ctx.canvas;
  const layer = scratch(0, width, height);
  const mask = scratch(1, width, height);
  if (!layer || !mask) return;
  layer.setTransform(ctx.getTransform());
  paint(layer);
  layer.setTransform(1, 0, 0, 1, 0, 0);
  // The cat's own coverage, kept before the colours are darkened everywhere.
  mask.drawImage(layer.canvas, 0, 0);
  layer.globalCompositeOperation = "multiply";
  layer.fillStyle = DUSK;
  layer.fillRect(0, 0, width, height);
  layer.globalCompositeOperation = "destination-in";
  layer.drawImage(mask.canvas, 0, 0);
  layer.globalCompositeOperation = "source-over";
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.drawImage(layer.canvas, 0, 0);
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
    const layer = scratch(0, ctx.canvas.width, ctx.canvas.height);
    if (!layer) return;
    layer.setTransform(ctx.getTransform());
    drawPerson(layer, x, x, moving);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.drawImage(layer.canvas, 0, 0);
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
    if (lit < 1) drawDusk(ctx, paint);
    if (lit > 0) {
      ctx.globalAlpha = alpha * lit;
      paint(ctx);
    }
    ctx.restore();
  }
}
