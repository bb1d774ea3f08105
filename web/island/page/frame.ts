// One frame of the island: the black island and, inside its clip, the view it shows.
import type { Coat } from "../../shared/coat";
import type { Outfit } from "../../shared/painter";
import type { IslandController } from "../controller";
import { STAGE_WIDTH } from "../geometry";
import type { CompactView, GreetingFilm, OnboardingFlow, RoomScene } from "../seams";

/** Only the top of the window ever holds the island; the rest is the desktop cat's. */
const SCENE_TOP = 340;

export interface FrameViews {
  greeting: Pick<GreetingFilm, "draw" | "headPoint" | "isFading">;
  room: Pick<RoomScene, "draw">;
  onboarding: Pick<OnboardingFlow, "draw">;
  compact: CompactView;
}

export interface FrameDeps {
  ctx: CanvasRenderingContext2D;
  island: Pick<IslandController, "islandRect" | "radius" | "mode" | "view" | "mouse" | "lookAt">;
  views: FrameViews;
  coat(): Coat;
  outfit(): Outfit;
  pixelRatio(): number;
  windowSize(): { width: number; height: number };
}

/** Draws the island at `now`, page-clock milliseconds. */
export function drawIslandFrame(d: FrameDeps, now: number): void {
  const { ctx, island, views } = d;
  const seconds = now / 1000;
  const ratio = d.pixelRatio();
  const size = d.windowSize();
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.clearRect(0, 0, size.width, Math.min(size.height, SCENE_TOP));
  const rect = island.islandRect();
  if (rect.h < 1) return;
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
}

/** The film on the stage whose top-left corner is at (left, top) of the page. */
function drawGreeting(d: FrameDeps, left: number, top: number, seconds: number): void {
  const { greeting } = d.views;
  const head = greeting.headPoint(seconds);
  const look = d.island.lookAt(left + head.x, top + head.y);
  greeting.draw(d.ctx, seconds, d.coat(), look, d.outfit());
}
