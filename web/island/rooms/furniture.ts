// Each room's furniture where it stands, with the regions a click acts on.
import * as props from "../props";
import { drawBedroomWindow, drawGardenHouse, drawLivingWindow } from "../scenery";
import { housePosition, HOUSE_W } from "./cat";
import { FURNITURE, places, toyIds, toyNames, WINDOW_CENTRE, type HitAction } from "./layout";
import type { RoomFrame } from "./roomFrame";

type Paint = (ctx: CanvasRenderingContext2D) => void;

/** Draws a prop at furniture scale with its origin on (x, y). */
function put(f: RoomFrame, x: number, y: number, paint: Paint, scale = FURNITURE): void {
  const { ctx } = f;
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(scale, scale);
  paint(ctx);
  ctx.restore();
}

/** A floor prop at x (a fraction of the width) raised by `lift` px. */
function floor(f: RoomFrame, x: number, paint: Paint, lift = 0): void {
  put(f, x * f.w, f.floorY - lift, paint);
}

/** A floor region, never while he is dead. */
function floorHit(f: RoomFrame, x: number, w: number, h: number, action: HitAction, lift = 0): void {
  if (f.life.isDead) return;
  f.hits.standing(x * f.w, f.floorY - lift, w, h, action);
}

const errand = (name: Extract<HitAction, { kind: "errand" }>["errand"]): HitAction => ({
  kind: "errand",
  errand: name,
});

export function drawBedroom(f: RoomFrame): void {
  const { w, t, floorY, wallet, life } = f;
  const placed = (id: string) => wallet.enabled && wallet.owns(id) && wallet.isPlaced(id);
  put(f, 0.22 * w, 58, placed("portrait") ? (c) => props.drawPortrait(c, f.coat) : props.drawSmallPicture);
  if (placed("hangingPlant")) put(f, 0.09 * w - 19.5, 43.5, (c) => props.drawHangingPlant(c, t));
  if (placed("rug")) floor(f, 0.44, props.drawRug, -9);
  put(f, WINDOW_CENTRE.x * w, WINDOW_CENTRE.y, (c) => drawBedroomWindow(c, f.look, t, f.windowOpen));
  if (!life.isDead) f.hits.centred(WINDOW_CENTRE.x * w, WINDOW_CENTRE.y, 72, 48, errand("window"));
  if (f.closet.isOpen) {
    put(f, 0.47 * w, 60, (c) => props.drawClothesRail(c, t, f.closet.newGifts));
    f.hits.centred(0.47 * w, 60, 48, 54, { kind: "wardrobe" }, "Wardrobe");
  } else {
    floor(f, 0.47, props.drawBookcase);
  }
  put(f, places.catShelf * w, floorY - 46 * FURNITURE + 6.5, props.drawCatShelf);
  floor(f, 0.2, props.drawBed);
  floorHit(f, 0.2, 136, 40, errand("sleep"));
  floor(f, 0.37, (c) => props.drawNightstand(c, t, f.lightsOut));
  if (wallet.enabled) {
    const [x, y] = [0.37 * w + 10.4, floorY - 31.85];
    const clock = f.decor.tomatoClock;
    if (clock) put(f, x - (22 * 0.806) / 2, y - (20 * 0.806) / 2, (c) => clock(c, t), 0.806);
    if (!life.isDead) {
      const [rw, rh] = [22 * 1.128, 20 * 1.128];
      f.hits.add({
        x: x - rw / 2,
        y: y - rh / 2,
        w: rw,
        h: rh,
        action: { kind: "tomato" },
        help: f.tomatoHelp,
      });
    }
  }
  if (placed("cushion")) floor(f, 0.57, props.drawCushion, -6);
  if (wallet.enabled && !life.isDead) drawRestingToys(f);
  const scratching = life.pose === "scratching" && life.isHere;
  floor(f, places.scratch, (c) => props.drawScratchingPost(c, t, scratching));
  floorHit(f, places.scratch, 40, 52, errand("scratch"));
  floor(f, 0.93, (c) => props.drawPottedPlant(c, t));
}

const restingPlace: Readonly<Record<(typeof toyIds)[number], number>> = {
  yarn: 0.3,
  feather: 0.415,
  box: 0.72,
  laser: 0.86,
};

/** Owned toys lie on the floor while not in play; clicking one starts a game with it. */
function drawRestingToys(f: RoomFrame): void {
  for (const toy of toyIds) {
    if (!f.wallet.owns(toy) || f.errands.toy === toy) continue;
    const x = restingPlace[toy] * f.w;
    const y = f.floorY - (toy === "feather" ? 15.6 : 1.3);
    f.ctx.save();
    f.ctx.translate(x, y);
    f.ctx.scale(FURNITURE, FURNITURE);
    if (toy === "yarn") {
      f.ctx.translate(0, -6);
      props.drawYarn(f.ctx);
    } else if (toy === "box") props.drawBox(f.ctx);
    else if (toy === "feather") props.drawFeatherWand(f.ctx, f.t);
    else {
      f.ctx.translate(0, -3);
      props.drawLaserPointer(f.ctx);
    }
    f.ctx.restore();
    if (f.life.isHere) {
      const [rw, rh] = toy === "yarn" ? [28, 14] : [30, 24];
      f.hits.centred(x, y, rw, rh, { kind: "toy", toy }, `Play with the ${toyNames[toy]}`);
    }
  }
}

export function drawLivingRoom(f: RoomFrame): void {
  const { w, t, life, errands } = f;
  put(f, 62, 70, (c) => drawLivingWindow(c, f.look, t));
  put(f, 0.48 * w, 56, props.drawSmallPicture);
  floor(f, 0.27, (c) => props.drawFireplace(c, t));
  floor(f, 0.48, props.drawSofa);
  floor(f, 0.48, props.drawCoffeeTable);
  floor(f, 0.66, props.drawFootstool);
  const watching = life.pose === "watching" && life.isHere;
  floor(f, places.watchTV, (c) => props.drawTV(c, t, watching));
  floorHit(f, places.watchTV, 56, 49, errand("watchTV"));
  floor(f, 0.92, (c) => props.drawPottedPlant(c, t));
  floor(f, places.lounge, props.drawFiresideMat, -5);
  floorHit(f, places.lounge, 60, 14, errand("lounge"), -5);
  const ball = errands.ballPlace + errands.ballSide * 0.04 * life.state.ballRoll;
  floor(f, ball, (c) => props.drawBall(c, ball * w), -3);
  floorHit(f, ball, 16, 16, errand("play"), -3);
}

export function drawKitchen(f: RoomFrame): void {
  const { w, t, life } = f;
  put(f, 0.4 * w, 72, props.drawSplashback);
  put(f, 0.4 * w, 48, props.drawSpiceShelf);
  put(f, 0.56 * w, 52, (c) => props.drawUtensils(c, t));
  put(f, 0.8 * w, 58, (c) => props.drawKitchenClock(c, new Date(t * 1000)));
  put(f, 54, f.floorY, props.drawFridge);
  floor(f, 0.4, props.drawCounter);
  floor(f, 0.66, (c) => props.drawStove(c, t));
  floor(f, 0.79, props.drawTable);
  floor(f, 0.855, props.drawChair);
  floor(f, 0.93, (c) => props.drawPottedPlant(c, t));
  const here = life.isHere;
  floor(f, places.eat, (c) => props.drawFoodBowl(c, t, here && life.pose === "eating"), -3);
  floorHit(f, places.eat, 30, 16, errand("eat"), -3);
  floor(f, places.drink, (c) => props.drawWaterBowl(c, t, here && life.pose === "drinking"), -3);
  floorHit(f, places.drink, 26, 14, errand("drink"), -3);
}

export function drawCareRoom(f: RoomFrame): void {
  const { w, t, life } = f;
  put(f, 78, 70, (c) => drawLivingWindow(c, f.look, t));
  put(f, 0.3 * w, 56, props.drawChart);
  put(f, 0.555 * w, 52, (c) => props.drawHeartMonitor(c, t, life.health));
  put(f, 0.8 * w, 50, props.drawCareShelf);
  floor(f, 0.44, props.drawExamBed);
  floor(f, 0.555, (c) => props.drawDripStand(c, t));
  const healing = life.pose === "healing" && life.isHere;
  floor(f, places.medicine, (c) => props.drawMedicineCabinet(c, t, healing));
  floorHit(f, places.medicine, 36, 48, errand("medicine"));
  floor(f, 0.24, (c) => props.drawScale(c, f.needle));
  floor(f, places.litter, (c) => props.drawLitterBox(c, t, life.poops));
  floorHit(f, places.litter, 40, 28, { kind: "litter" });
  floor(f, 0.855, props.drawCarrier);
  floor(f, 0.94, (c) => props.drawPottedPlant(c, t));
}

export function drawGardenFurniture(f: RoomFrame): void {
  const house = housePosition(f.w, f.floorY);
  put(f, house.x, house.y, (c) => drawGardenHouse(c, "whole", f.look.weather === "snow"));
  if (!f.life.isDead)
    f.hits.add({ x: house.x, y: house.y, w: HOUSE_W, h: 50 * FURNITURE, action: errand("shelter") });
}
