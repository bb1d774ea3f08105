// The cat in the room, drawn from Life's readings: where he stands, how high, which way he faces,
// his body, head and paw for his pose, and what happens in the cardboard box or the garden house.
import type { Coat } from "../../shared/coat";
import { deadFilter, drawFiltered, sickFilter } from "../../shared/canvasFilter";
import { dressForConditions, isRainGearWeather } from "../../shared/outfits";
import {
  drawBody,
  drawCatBack,
  drawFrontPaw,
  headOffset,
  paintHead,
  type Outfit,
} from "../../shared/painter";
import type { Look } from "../../shared/sky";
import type { FaceMotion } from "../faceMotion";
import { drawBox } from "../props";
import { drawGardenHouse, houseDoorway, houseShelterPoint } from "../scenery";
import {
  climbFrame,
  descentFrame,
  frontPaw,
  isGrooming,
  legSwing,
  roomExpression,
  type Climb,
} from "./catPose";
import { boxTimeline } from "../../shared/life/life";
import { CAT_SCALE, FURNITURE, GAZE_Y, places, SILL_Y } from "./layout";
import type { ErrandView, RoomLife } from "./lifeView";

const RAD = Math.PI / 180;
const HEAD = 30;
export const HOUSE_W = 56 * FURNITURE;

export interface CatScene {
  ctx: CanvasRenderingContext2D;
  /** Wall-clock seconds. */
  t: number;
  /** Page-clock seconds, for the face's emotes and blinks. */
  pageT: number;
  w: number;
  floorY: number;
  reveal: number;
  room: string;
  look: Look;
  music: boolean;
  pointer: { x: number; y: number } | null;
  life: RoomLife;
  errands: ErrandView;
  coat: Coat;
  outfit: Outfit;
  motion: FaceMotion;
}

/** Where he was drawn, for the effects over him and his pet region. */
export interface CatPlacement {
  x: number;
  /** His body's origin. */
  y: number;
  feet: number;
  g: number;
  facing: 1 | -1;
  lying: boolean;
  asleep: boolean;
  mouth: { x: number; y: number };
  batting: boolean;
  musicBob: boolean;
}

/** The house's top-left corner in the garden, drawn at furniture scale. */
export function housePosition(w: number, floorY: number): { x: number; y: number } {
  return { x: places.shelter * w - HOUSE_W / 2, y: floorY + 2 - 50 * FURNITURE };
}

export function drawRoomCat(c: CatScene): CatPlacement {
  const { ctx, t, life, errands } = c;
  const s = life.state;
  life.followSprings(t);
  const g = CAT_SCALE * life.build.body * (0.83 + 0.17 * c.reveal);
  const lying = life.isLying;
  const facing: 1 | -1 = s.springFacing < 0 ? -1 : 1;

  // High spots: the climb up, or the half-second jump down.
  let climb: Climb | null = null;
  if (s.pose === "lookout" && errands.highSpot && errands.climbedAt !== null)
    climb = climbFrame(errands.highSpot, t - errands.climbedAt, s.place, c.w, t);
  else if (errands.cameDown) climb = descentFrame(errands.cameDown, s.place, c.w, t);

  const bed = 26 * s.springBed;
  const hopOnBed = 8 * Math.sin(Math.PI * Math.min(1, Math.max(0, s.springBed)));
  let y: number;
  if (lying) {
    y = c.floorY - bed - hopOnBed - 4 - 10 * g + s.springY;
  } else {
    const z = c.floorY + 2 - 15 * g - bed - hopOnBed;
    const sill = SILL_Y + 2 - 15 * g;
    const perch = Math.min(1, Math.max(0, s.springPerch));
    y = z + (sill - z) * s.springPerch - 10 * Math.sin(Math.PI * perch) + s.springY - (climb?.raise ?? 0);
  }
  let x = s.pose === "napping" && c.room === "living" ? places.lounge * c.w : (climb?.x ?? s.place * c.w);

  const inHouse = c.room === "garden" && errands.inHouse && !lying;
  const box =
    errands.toy === "box" && s.pose === "sitting" && !lying && errands.toySince !== null
      ? boxTimeline(errands.toySince)
      : null;
  const boxX = s.place * c.w + 28 * g * facing;
  if (box) {
    x += 28 * g * box.inside * facing;
    y += box.depth * g - 10 * box.hop;
  }
  const house = housePosition(c.w, c.floorY);
  if (inHouse) {
    const spot = houseShelterPoint(house.x, house.y, HOUSE_W, g);
    x = spot.x;
    y = spot.y;
  }

  const asleep = life.isSleeping || s.pose === "napping" || (box?.napping ?? false);
  const musicBob =
    c.music && !lying && (s.pose === "sitting" || s.pose === "lookout" || s.pose === "perched");
  const boxFloor = c.floorY + 1.3;
  const drawFigure = () => {
    const paint = (target: CanvasRenderingContext2D) =>
      paintFigure(target, c, { x, y, g, facing, lying, asleep, climb, musicBob });
    const filter = life.isDead ? deadFilter : life.mood === "sick" ? sickFilter : null;
    if (filter) drawFiltered(ctx, filter, { x: x - 60 * g, y: y - 60 * g, w: 120 * g, h: 90 * g }, paint);
    else paint(ctx);
  };

  if (box) drawBoxPart(ctx, boxX, boxFloor, "back");
  if (inHouse) {
    ctx.save();
    ctx.clip(houseDoorway(house.x, house.y, HOUSE_W));
    drawFigure();
    ctx.restore();
    ctx.save();
    ctx.translate(house.x, house.y);
    ctx.scale(FURNITURE, FURNITURE);
    drawGardenHouse(ctx, "front", c.look.weather === "snow");
    ctx.restore();
  } else if (box && box.inside > 0.5) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(x - 200, 0, 400, boxFloor - 16 * FURNITURE);
    ctx.clip();
    drawFigure();
    ctx.restore();
  } else {
    drawFigure();
  }
  if (box) drawBoxPart(ctx, boxX, boxFloor, "front");

  const [hx, hy] = headOffset(lying ? 0 : s.springSit, lying, s.springDip);
  return {
    x,
    y,
    feet: lying ? y + 10 * g : y + 15 * g,
    g,
    facing,
    lying,
    asleep,
    mouth: { x: x + (hx + 6) * g * facing, y: y + (hy + 4) * g },
    batting: s.pose === "batting",
    musicBob,
  };
}

function drawBoxPart(ctx: CanvasRenderingContext2D, x: number, floor: number, part: "back" | "front"): void {
  ctx.save();
  ctx.translate(x, floor);
  ctx.scale(FURNITURE, FURNITURE);
  drawBox(ctx, part);
  ctx.restore();
}

interface Figure {
  x: number;
  y: number;
  g: number;
  facing: 1 | -1;
  lying: boolean;
  asleep: boolean;
  climb: Climb | null;
  musicBob: boolean;
}

/** The body, head and paw about his body origin, mirrored and squashed as his springs say. */
function paintFigure(ctx: CanvasRenderingContext2D, c: CatScene, f: Figure): void {
  const { t, life } = c;
  const s = life.state;
  const upright = !f.lying;
  let sx = f.facing * Math.max(0.12, Math.abs(s.springFacing));
  if (upright) sx *= 1 + (1 - s.springSquash) * 0.6;
  let sy = f.lying ? 0.95 : s.springSquash;
  const stretch = s.springStretch;
  sx *= 1 + 0.1 * stretch;
  sy *= 1 - 0.08 * stretch;
  const outfit = dressForConditions(c.outfit, {
    asleep: f.asleep,
    music: c.music,
    rain: c.room === "garden" && isRainGearWeather(c.look.weather),
  });

  ctx.save();
  ctx.translate(f.x, f.y);
  ctx.scale(f.g, f.g);
  ctx.scale(sx, sy);
  if (s.pose === "bellyUp") {
    ctx.translate(0, -4);
    ctx.scale(1, -1);
  }
  const tilt = (f.climb?.tilt ?? 0) + 9 * stretch + (f.musicBob ? 5 * Math.sin(0.9 * Math.PI * t) : 0);
  if (tilt) {
    ctx.translate(0, 15);
    ctx.rotate(tilt * RAD);
    ctx.translate(0, -15);
  }

  if (s.pose === "watching" && upright) {
    const pointerFrac = c.pointer ? c.pointer.x / c.w : s.place;
    drawCatBack(
      ctx,
      c.coat,
      {
        tail: s.springTail,
        tilt: 2.5 * s.springTilt * f.facing,
        turn: Math.tanh(4 * (pointerFrac - s.place)) * f.facing,
        headScale: life.build.head,
      },
      outfit,
    );
    ctx.restore();
    return;
  }

  const grooming = isGrooming(s, t);
  const swing = legSwing(s, f.lying, t, f.climb?.scrambling ?? false);
  const paw = frontPaw(s.pose, t, { grooming, swing, pawReach: s.pawReach, stretch });
  if (f.climb?.paw !== null && f.climb?.paw !== undefined) {
    paw.angle = f.climb.paw;
    paw.raise = 1;
  }
  const pose = {
    sit: f.lying ? 0 : s.springSit,
    lying: f.lying,
    tail: f.lying ? 0 : s.springTail,
    swing,
    pawAngle: paw.angle,
    pawRaise: paw.raise,
  };
  drawBody(ctx, c.coat, pose, outfit);

  const dip = s.springDip;
  const [hx, hy] = headOffset(pose.sit, f.lying, dip);
  const bob = f.musicBob ? Math.sin(1.8 * Math.PI * t) : 0;
  const headTilt = s.springTilt / 4 + (grooming ? 10 : 0) + 22 * dip + (f.musicBob ? 9 * bob : 0);
  const expression = c.motion.expression(
    roomExpression(
      { isDead: life.isDead, asleep: f.asleep, pose: s.pose, lovedUntil: s.lovedUntil, face: life.face },
      t,
    ),
    c.pageT,
  );
  const frame = c.motion.live.frame(expression, c.pageT, f.x);
  const flinch = c.motion.flinch(c.pageT);
  const look = gaze(c, f);

  ctx.save();
  ctx.translate(
    hx + 4 * stretch,
    hy +
      5 * stretch +
      0.8 * Math.sin(12 * t) * dip -
      (f.musicBob ? 1.6 * Math.abs(bob) : 0) -
      6 * c.motion.hop(c.pageT),
  );
  ctx.rotate(headTilt * RAD);
  ctx.scale(life.build.head, life.build.head);
  if (flinch !== 0) {
    ctx.translate(0, HEAD / 2);
    ctx.scale(1 + 0.14 * flinch, 1 - 0.16 * flinch);
    ctx.translate(0, -HEAD / 2);
  }
  // The face keeps its markings' side whichever way he faces.
  if (f.facing < 0) ctx.scale(-1, 1);
  ctx.translate(-HEAD / 2, -HEAD / 2);
  paintHead(ctx, HEAD, c.coat, { ...frame, look, outfit });
  if (s.pose === "licking" && Math.sin(8 * t) > -0.2) {
    ctx.beginPath();
    ctx.ellipse(HEAD / 2 + (f.facing < 0 ? -3 : 3), HEAD * 0.8, 1.6, 2.2, 0, 0, Math.PI * 2);
    ctx.fillStyle = "#F28AA0";
    ctx.fill();
  }
  ctx.restore();
  if (!f.lying) drawFrontPaw(ctx, c.coat, pose, outfit);
  ctx.restore();
}

function gaze(c: CatScene, f: Figure): { x: number; y: number } {
  const s = c.life.state;
  if (f.lying || !c.pointer) return { x: 0, y: 0 };
  if (s.lookingAtYouUntil !== null && c.t < s.lookingAtYouUntil) return { x: 0, y: 0 };
  const headX = f.x + 10 * f.g * f.facing;
  return {
    x: 0.28 * Math.tanh((c.pointer.x - headX) / 260),
    y: 0.28 * Math.tanh((c.pointer.y - GAZE_Y) / 200),
  };
}
