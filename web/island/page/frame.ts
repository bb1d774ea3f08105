// One frame of the island: the black island and, inside its clip, the view it shows, on a scene
// canvas that covers the island alone.
import type { Coat } from "../../shared/coat";
import type { Outfit } from "../../shared/painter";
import type { IslandController } from "../controller";
import { STAGE_WIDTH } from "../geometry";
import type { CompactView, GreetingFilm, OnboardingFlow, Paced, RoomScene } from "../seams";

export interface FrameViews {
  greeting: Pick<GreetingFilm, "draw" | "headPoint" | "isFading" | "nextChange">;
  room: Pick<RoomScene, "draw" | "nextChange">;
  onboarding: Pick<OnboardingFlow, "draw" | "nextChange">;
  compact: CompactView;
}

/** The part of the window the scene canvas covers, in CSS pixels from its top left. */
export interface SceneBox {
  x: number;
  w: number;
  h: number;
}

type Island = Pick<
  IslandController,
  "islandRect" | "width" | "height" | "radius" | "mode" | "view" | "mouse" | "lookAt"
>;

export interface FrameDeps {
  ctx: CanvasRenderingContext2D;
  island: Island;
  views: FrameViews;
  coat(): Coat;
  outfit(): Outfit;
  pixelRatio(): number;
  /** Gives the scene canvas its box; the page's canvas keeps its backing store when it is unchanged. */
  placeScene(box: SceneBox, ratio: number): void;
  /** The still picture the canvas holds, by its key; null while it holds a moving one. */
  shown: { key: string | null };
}

/** Room around a moving island, so that a spring's overshoot does not resize the canvas. */
const MOVING_SLACK = 32;

/**
 * The scene's box: centred like the island and just large enough for it. While the island moves
 * the box also holds where it is heading (and some slack), and grows but never shrinks, so the
 * canvas is resized a few times per transition rather than on every frame.
 */
export function sceneBox(windowWidth: number, island: Island, current: SceneBox | null): SceneBox {
  const moving = island.width.animating || island.height.animating;
  const rect = island.islandRect();
  let w = rect.w;
  let h = rect.h;
  if (moving) {
    w = Math.max(w, island.width.target) + MOVING_SLACK;
    h = Math.max(h, island.height.target) + MOVING_SLACK;
    if (current) {
      w = Math.max(w, current.w);
      h = Math.max(h, current.h);
    }
  }
  const x = Math.max(0, Math.floor((windowWidth - Math.ceil(w)) / 2));
  return { x, w: Math.max(1, windowWidth - 2 * x), h: Math.max(1, Math.ceil(h)) };
}

/** The view on show, for how soon it changes by itself; the hidden tab never does. */
function viewOf(island: Island, views: FrameViews): Paced {
  if (island.mode === "compact") return views.compact;
  if (island.mode !== "expanded") return { nextChange: () => Infinity };
  if (island.view === "greeting") return views.greeting;
  return island.view === "onboarding" ? views.onboarding : views.room;
}

/**
 * Draws the island at `now`, page-clock milliseconds, into `box`; answers the seconds until the
 * picture next changes by itself (0 when the view does not say).
 */
export function drawIslandFrame(d: FrameDeps, box: SceneBox, now: number): number {
  const { ctx, island, views } = d;
  const seconds = now / 1000;
  const ratio = d.pixelRatio();
  // Every picture put on screen costs WebKitGTK a round of display refreshes: one that would look
  // the same is not drawn again.
  const key = stillKey(d, box, ratio, seconds);
  if (key !== null && key === d.shown.key) return nextChangeAt(d, seconds);
  d.shown.key = key;
  d.placeScene(box, ratio);
  // Page coordinates throughout: the canvas's own origin is the box's.
  ctx.setTransform(ratio, 0, 0, ratio, -box.x * ratio, 0);
  ctx.clearRect(box.x, 0, box.w, box.h);
  const rect = island.islandRect();
  if (rect.h < 1) return Infinity;
  const r = Math.min(island.radius.value, rect.h / 2);
  ctx.save();
  ctx.beginPath();
  ctx.roundRect(rect.x, rect.y, rect.w, rect.h, [0, 0, r, r]);
  ctx.fillStyle = "#000";
  ctx.fill();
  ctx.clip();
  ctx.translate(rect.x, rect.y);
  // A narrower island shows the middle of the stage.
  const offset = (rect.w - STAGE_WIDTH) / 2;
  if (island.mode === "compact") {
    views.compact.drawCompact(ctx, seconds, rect.w, rect.h);
  } else if (island.mode === "expanded" && island.view !== "greeting") {
    ctx.save();
    ctx.translate(offset, 0);
    if (island.view === "onboarding") {
      const px = island.mouse.x - rect.x - offset;
      const py = island.mouse.y - rect.y;
      views.onboarding.draw(ctx, STAGE_WIDTH, rect.h, px, py);
    } else {
      views.room.draw(ctx, STAGE_WIDTH, rect.h, rect.h);
    }
    ctx.restore();
  }
  // The film plays in the open island; one left early fades out over whatever shows next.
  const film = island.view === "greeting" ? island.mode === "expanded" : views.greeting.isFading(seconds);
  if (film) {
    ctx.translate(offset, 0);
    drawGreeting(d, rect.x + offset, rect.y, seconds);
  }
  ctx.restore();
  // The film, and its fade over the next view, moves on every frame.
  if (film) return 0;
  return nextChangeAt(d, seconds);
}

/**
 * When a frame drawn at `now` (milliseconds) into `box` would look as the one on the canvas: the
 * seconds until its picture next changes by itself; otherwise null.
 */
export function unchangedFor(d: FrameDeps, box: SceneBox, now: number): number | null {
  const seconds = now / 1000;
  const key = stillKey(d, box, d.pixelRatio(), seconds);
  return key !== null && key === d.shown.key ? nextChangeAt(d, seconds) : null;
}

/** A view that does not say is drawn on every frame. */
function nextChangeAt(d: FrameDeps, seconds: number): number {
  return viewOf(d.island, d.views).nextChange?.(seconds) ?? 0;
}

/** The frame's key while its picture is still (the peek pill at rest): the island's shape and the view's. */
function stillKey(d: FrameDeps, box: SceneBox, ratio: number, seconds: number): string | null {
  const { island, views } = d;
  if (island.mode !== "compact" || views.greeting.isFading(seconds)) return null;
  const view = views.compact.stillKey?.(seconds) ?? null;
  if (view === null) return null;
  return JSON.stringify([box, ratio, island.islandRect(), island.radius.value, view]);
}

/** The film on the stage whose top-left corner is at (left, top) of the page. */
function drawGreeting(d: FrameDeps, left: number, top: number, seconds: number): void {
  const { greeting } = d.views;
  const head = greeting.headPoint(seconds);
  const look = d.island.lookAt(left + head.x, top + head.y);
  greeting.draw(d.ctx, seconds, d.coat(), look, d.outfit());
}
