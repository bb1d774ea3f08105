// The album's picture of the arrival: the film near its end, in the still's layout, cropped to the
// cat stepping toward the open door.
import type { Coat } from "../../shared/coat";
import { IntroFilm } from "./film";
import { layouts } from "./timeline";

const STAGE = { width: 420, height: 320 };
const RESOLUTION = 3;
export const STILL_AT = 20.6;
export const stillCrop = { x: 615, y: 174, width: 570, height: 414 } as const;

export function introStill(coat: Coat, doc: Document = document): HTMLCanvasElement | null {
  const stage = doc.createElement("canvas");
  stage.width = STAGE.width * RESOLUTION;
  stage.height = STAGE.height * RESOLUTION;
  const ctx = stage.getContext("2d");
  const still = doc.createElement("canvas");
  still.width = stillCrop.width;
  still.height = stillCrop.height;
  const out = still.getContext("2d");
  if (!ctx || !out) return null;
  ctx.scale(RESOLUTION, RESOLUTION);
  new IntroFilm(() => coat).draw(ctx, STILL_AT, STAGE.width, STAGE.height, layouts.still);
  const { x, y, width, height } = stillCrop;
  out.drawImage(stage, x, y, width, height, 0, 0, width, height);
  return still;
}
