// The cat on the desktop, painted for one frame from what the desk cat reads: its pose, where its
// feet are, its scale, fade, turn and squash, and its face. Keeps nothing between frames.
import type { FaceAnimator } from "../../shared/animator";
import { deadFilter, drawFiltered } from "../../shared/canvasFilter";
import type { Coat } from "../../shared/coat";
import type { Need } from "../../shared/life/state";
import { dressForConditions } from "../../shared/outfits";
import {
  drawBody,
  drawCatBack,
  drawFrontPaw,
  headOffset,
  paintHead,
  type Expression,
  type Look,
  type Outfit,
  type Pose,
} from "../../shared/painter";
import type { Point } from "../seams";

/** "stand" and "crouch" are the other upright poses; any unknown pose draws as one of them. */
export type DeskPose =
  | "walk"
  | "run"
  | "stomp"
  | "air"
  | "dangle"
  | "sleep"
  | "groom"
  | "swat"
  | "sit"
  | "stare"
  | "lie"
  | "back"
  | "stand"
  | "crouch";

export interface DeskPop {
  born: number;
  /** The head point when it was born. */
  p: Point;
  drift: number;
  heart?: boolean;
  text?: string | null;
}

/** What the painter reads from the desk cat; positions in page pixels, y downwards. */
export interface DeskCatView {
  readonly pose: DeskPose | string;
  readonly feet: Point;
  /** Pixels per body unit. */
  readonly scale: number;
  /** 0..1 while it fades in out of the island or away into it. */
  readonly appear: number;
  /** Sit amount for the upright poses. */
  readonly sit: number;
  /** With pose "sleep": on its back. */
  readonly bellyUp: boolean;
  readonly facingRight: boolean;
  /** −1..1, the turning facing; its sign mirrors the figure. */
  readonly turn: number;
  /** Vertical squash, 1 at rest. */
  readonly squash: number;
  readonly wiggle: boolean;
  readonly vibing: boolean;
  /** Drawn this much lower while peeking. */
  readonly peekOffset: number;
  /** Nothing of the cat below this line is drawn; null when not peeking. */
  readonly peekLine: number | null;
  readonly backTilt: number;
  readonly backTurn: number;
  readonly face: FaceAnimator;
  expression(t: number): Expression;
  look(t: number): Look;
  readonly headPoint: Point;
  /** The mug; `angle` in radians about its base point. */
  readonly cup: { p: Point; angle: number } | null;
  cupOpacity(t: number): number;
  /** The toy mouse while it plays alone. */
  readonly toy: Point | null;
  readonly gift: { p: Point; carried: boolean } | null;
  giftOpacity(t: number): number;
  readonly pops: readonly DeskPop[];
  readonly asking: Need | null;
}

/** What the painter reads from Life. */
export interface DeskLife {
  readonly isDead: boolean;
  readonly build: { readonly head: number };
}

/** How the cat is dressed: the breed's coat, the worn outfit and whether music plays now. */
export interface DeskDress {
  coat: Coat;
  outfit: Outfit;
  music: boolean;
}

const RAD = Math.PI / 180;
const HEAD = 30;

/** Rotates by `deg` degrees about (x, y). */
function turnAbout(ctx: CanvasRenderingContext2D, x: number, y: number, deg: number): void {
  ctx.translate(x, y);
  ctx.rotate(deg * RAD);
  ctx.translate(-x, -y);
}

export function legSwing(pose: string, bellyUp: boolean, t: number): number {
  if (bellyUp) return 0.2 * Math.sin(1.3 * t);
  switch (pose) {
    case "walk":
      return 0.7 * Math.sin(9 * t);
    case "run":
      return Math.sin(17 * t);
    case "stomp":
      return Math.sin(8 * t);
    case "air":
      return 0.8;
    case "dangle":
      return 0.35 * Math.sin(4 * t);
    default:
      return 0;
  }
}

/** The raisable front paw: angle in degrees and how far it is lifted. */
export function raisedPaw(pose: string, bellyUp: boolean, swing: number, t: number): [number, number] {
  if (bellyUp) return [10 + 6 * Math.sin(0.9 * t), 0];
  switch (pose) {
    case "groom":
      return [-150 + 10 * Math.sin(12 * t), 1];
    case "swat":
      return [-60 - 50 * Math.abs(Math.sin(7 * t)), 1];
    case "air":
      return [-40, 0.3];
    default:
      return [16 * swing, 0];
  }
}

export function tailSwing(pose: string, t: number): number {
  switch (pose) {
    case "sit":
    case "stare":
    case "groom":
    case "swat":
      return 14 * Math.sin(2.2 * t);
    case "walk":
    case "run":
    case "stomp":
      return 8 * Math.sin(4 * t);
    case "dangle":
      return -18;
    default:
      return 6 * Math.sin(1.5 * t);
  }
}

interface Kinds {
  bellyUp: boolean;
  lying: boolean;
  sit: number;
}

function kindsOf(cat: DeskCatView): Kinds {
  const sleeping = cat.pose === "sleep";
  const bellyUp = cat.bellyUp && sleeping;
  const lying = !bellyUp && (sleeping || cat.pose === "lie");
  return { bellyUp, lying, sit: lying || bellyUp ? 0 : cat.sit };
}

/** The shadow shows under a cat standing on something, out of the island and not peeking. */
export function castsShadow(cat: DeskCatView): boolean {
  return cat.pose !== "air" && cat.pose !== "dangle" && cat.appear > 0.5 && cat.peekLine === null;
}

/** The desk cat alone: shadow, body, head and raisable paw. */
export function drawDeskCat(
  ctx: CanvasRenderingContext2D,
  cat: DeskCatView,
  life: DeskLife,
  t: number,
  dress: DeskDress,
): void {
  const s = cat.scale * Math.max(0.05, cat.appear);
  const { feet } = cat;
  if (castsShadow(cat)) {
    ctx.beginPath();
    ctx.ellipse(feet.x, feet.y - 1, 17 * s, 2.5 * s, 0, 0, 2 * Math.PI);
    ctx.fillStyle = "rgba(0,0,0,0.16)";
    ctx.fill();
  }
  const paint = (target: CanvasRenderingContext2D) => paintFigure(target, cat, life, t, dress, s);
  if (life.isDead) {
    const r = 60 * s;
    drawFiltered(
      ctx,
      deadFilter,
      { x: feet.x - r, y: feet.y + cat.peekOffset - r, w: 2 * r, h: r + 10 * s },
      paint,
    );
  } else {
    paint(ctx);
  }
}

function paintFigure(
  ctx: CanvasRenderingContext2D,
  cat: DeskCatView,
  life: DeskLife,
  t: number,
  dress: DeskDress,
  s: number,
): void {
  const kinds = kindsOf(cat);
  const { pose } = cat;
  const outfit = dressForConditions(dress.outfit, {
    asleep: pose === "sleep",
    music: dress.music,
    rain: false,
  });
  const rise = kinds.bellyUp ? 3 : kinds.lying ? 10 : 15;
  const mirrored = cat.turn < 0;

  ctx.save();
  ctx.globalAlpha *= Math.min(1, 3 * cat.appear);
  ctx.translate(cat.feet.x, cat.feet.y + cat.peekOffset - rise * s);
  ctx.scale(s, s);
  const sx = Math.max(0.12, Math.abs(cat.turn)) * (1 + (1 - cat.squash) * 0.6);
  ctx.translate(0, 13);
  ctx.scale(mirrored ? -sx : sx, cat.squash);
  ctx.translate(0, -13);
  if (cat.wiggle) turnAbout(ctx, 26, 13, 4 * Math.sin(26 * t));
  if (kinds.bellyUp) ctx.rotate((180 + 4 * Math.sin(0.7 * t)) * RAD);
  if (pose === "dangle") turnAbout(ctx, 0, -13, 6 * Math.sin(2.4 * t));
  if (cat.vibing) turnAbout(ctx, 0, 13, 5 * Math.sin(0.9 * Math.PI * t));

  const f = cat.facingRight ? 1 : -1;
  if (pose === "back") {
    drawCatBack(
      ctx,
      dress.coat,
      {
        tail: 14 * Math.sin(1.6 * t),
        tilt: cat.backTilt * f,
        turn: cat.backTurn * f,
        headScale: life.build.head,
      },
      outfit,
    );
    ctx.restore();
    return;
  }

  const swing = legSwing(pose, kinds.bellyUp, t);
  const [pawAngle, pawRaise] = raisedPaw(pose, kinds.bellyUp, swing, t);
  const body: Pose = {
    sit: kinds.sit,
    lying: kinds.lying,
    tail: tailSwing(pose, t),
    swing,
    pawAngle,
    pawRaise,
  };
  drawBody(ctx, dress.coat, body, outfit);

  const bob = cat.vibing ? Math.abs(Math.sin(1.8 * Math.PI * t)) * 1.6 : 0;
  const tilt =
    (kinds.bellyUp ? 25 : pose === "groom" ? 10 : pose === "dangle" ? -8 : 0) +
    (cat.vibing ? 9 * Math.sin(1.8 * Math.PI * t) : 0);
  const [hx, hy] = headOffset(kinds.sit, kinds.lying);
  const frame = cat.face.frame(cat.expression(t), t, cat.headPoint.x);
  ctx.save();
  ctx.translate(hx + (kinds.bellyUp ? 2 : 0), hy + (kinds.bellyUp ? 21 : 0) - bob);
  ctx.rotate(tilt * RAD);
  ctx.scale(life.build.head, life.build.head);
  // The face keeps its markings' side whichever way the figure is mirrored.
  if (mirrored) ctx.scale(-1, 1);
  ctx.translate(-HEAD / 2, -HEAD / 2);
  paintHead(ctx, HEAD, dress.coat, {
    ...frame,
    blink: cat.vibing ? 1 : frame.blink,
    look: cat.look(t),
    outfit,
  });
  ctx.restore();
  if (!kinds.lying) drawFrontPaw(ctx, dress.coat, body, outfit);
  ctx.restore();
}
