// A close crop of the open room around the cat, for the album's photos.
import { clamp } from "../../shared/easing";
import type { IslandController } from "../controller";
import { STAGE_WIDTH } from "../geometry";

const CROP_TOP = 38;
const CROP_HEIGHT = 160 - CROP_TOP - 4;
const CROP_WIDTH = CROP_HEIGHT / 0.68;
const ENLARGE = 3;

/** The crop in stage coordinates, centred on the cat but kept inside the stage. */
export function snapshotCrop(place: number): { x: number; y: number; w: number; h: number } {
  const x = clamp(place * STAGE_WIDTH - CROP_WIDTH / 2, 0, STAGE_WIDTH - CROP_WIDTH);
  return { x, y: CROP_TOP, w: CROP_WIDTH, h: CROP_HEIGHT };
}

export interface SnapshotDeps {
  scene: HTMLCanvasElement;
  island: Pick<IslandController, "mode" | "view" | "height" | "islandRect">;
  place(): number;
  pixelRatio(): number;
}

/** None unless the island is open on a room, full height and still. */
export function roomSnapshot(d: SnapshotDeps): HTMLCanvasElement | null {
  const { island } = d;
  if (island.mode !== "expanded" || island.view !== "room") return null;
  if (island.height.value < 159 || island.height.animating) return null;
  const rect = island.islandRect();
  const crop = snapshotCrop(d.place());
  const ratio = d.pixelRatio();
  // The scene canvas covers the island alone, from its own left edge.
  const left = rect.x + (rect.w - STAGE_WIDTH) / 2 + crop.x - d.scene.offsetLeft;
  const out = document.createElement("canvas");
  out.width = Math.round(crop.w * ENLARGE);
  out.height = Math.round(crop.h * ENLARGE);
  const ctx = out.getContext("2d");
  if (!ctx) return null;
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = "high";
  ctx.drawImage(
    d.scene,
    left * ratio,
    crop.y * ratio,
    crop.w * ratio,
    crop.h * ratio,
    0,
    0,
    out.width,
    out.height,
  );
  return out;
}
