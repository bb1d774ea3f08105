// A development page showing every room prop in its states, the shop's pictures, the coin, the
// laser dot and the interface pictograms, for a person to review. Not part of the shipped pages.
// Query: only=bedroom,living,kitchen,care,shop,icons (any of them), live=1 to animate.
import { breeds } from "../shared/breeds";
import { uiIcon, uiIcons, type UiIconName } from "../shared/uiIcons";
import * as props from "../island/props";
import { shopItems } from "../shared/wallet";
import { publish } from "./publish";

type Paint = (ctx: CanvasRenderingContext2D, t: number) => void;

const ratio = Math.max(1, Math.round(window.devicePixelRatio || 1));
const params = new URLSearchParams(location.search);
const only = new Set((params.get("only") ?? "bedroom,living,kitchen,care,shop,icons").split(","));
// A fixed moment, so that every picture is the same from run to run.
const start = new Date(2025, 6, 15, 10, 10, 25).getTime() / 1000;
const painters: { ctx: CanvasRenderingContext2D; paint: Paint; w: number; h: number }[] = [];
const K = 2;

/** A prop drawn at twice its size, its origin at (ox, oy) of a w × h picture. */
function prop(w: number, h: number, ox: number, oy: number, draw: Paint): HTMLCanvasElement {
  const c = document.createElement("canvas");
  c.width = w * K * ratio;
  c.height = h * K * ratio;
  c.style.width = `${w * K}px`;
  c.style.height = `${h * K}px`;
  const ctx = c.getContext("2d");
  if (!ctx) throw new Error("no 2D canvas");
  painters.push({
    ctx,
    w,
    h,
    paint: (cx, t) => {
      cx.translate(ox, oy);
      draw(cx, t);
    },
  });
  return c;
}

function paintAll(elapsed: number): void {
  for (const { ctx, paint, w, h } of painters) {
    ctx.setTransform(ratio * K, 0, 0, ratio * K, 0, 0);
    ctx.clearRect(0, 0, w, h);
    paint(ctx, start + elapsed);
  }
}

function sheet(title: string, items: [string, HTMLCanvasElement][]): HTMLElement {
  const wrap = document.createElement("div");
  const heading = document.createElement("h2");
  heading.textContent = title;
  const grid = document.createElement("section");
  grid.style.gridTemplateColumns = `repeat(${Math.min(items.length, 6)}, auto)`;
  for (const [label, canvas] of items) {
    const cell = document.createElement("figure");
    cell.style.margin = "0";
    const caption = document.createElement("div");
    caption.className = "label";
    caption.textContent = label;
    cell.append(canvas, caption);
    grid.append(cell);
  }
  wrap.append(heading, grid);
  return wrap;
}

const coat = breeds.orange.coat;
const floor = (w: number, h: number, draw: Paint) => prop(w, h, w / 2, h - 4, draw);
const wall = (w: number, h: number, draw: Paint) => prop(w, h, w / 2, h / 2, draw);

const sections: Record<string, () => HTMLElement> = {
  bedroom: () =>
    sheet("Bedroom", [
      ["bed", floor(140, 48, (c) => props.drawBed(c))],
      ["nightstand, lamp lit", floor(44, 64, (c, t) => props.drawNightstand(c, t, false))],
      ["nightstand, lights out", floor(44, 64, (c, t) => props.drawNightstand(c, t, true))],
      ["scratching post", floor(50, 60, (c, t) => props.drawScratchingPost(c, t, false))],
      ["scratching post, scratched", floor(50, 60, (c, t) => props.drawScratchingPost(c, t, true))],
      ["cat shelf", wall(40, 24, (c) => props.drawCatShelf(c))],
      ["bookcase", floor(60, 72, (c) => props.drawBookcase(c))],
      ["clothes rail", prop(56, 40, 28, 30, (c, t) => props.drawClothesRail(c, t, 0))],
      ["clothes rail, new pieces", prop(56, 40, 28, 30, (c, t) => props.drawClothesRail(c, t, 2))],
      ["small picture", wall(40, 32, (c) => props.drawSmallPicture(c))],
      ["portrait", wall(32, 36, (c) => props.drawPortrait(c, coat))],
      ["potted plant", floor(36, 44, (c, t) => props.drawPottedPlant(c, t))],
      ["hanging plant", prop(40, 72, 20, 38, (c, t) => props.drawHangingPlant(c, t))],
      ["rug", prop(76, 20, 38, 10, (c) => props.drawRug(c))],
      ["cushion", floor(40, 22, (c) => props.drawCushion(c))],
    ]),
  living: () =>
    sheet("Living room", [
      ["fireplace", floor(100, 64, (c, t) => props.drawFireplace(c, t))],
      ["sofa", floor(92, 32, (c) => props.drawSofa(c))],
      ["coffee table", floor(48, 24, (c) => props.drawCoffeeTable(c))],
      ["footstool", floor(40, 28, (c) => props.drawFootstool(c))],
      ["fireside mat", floor(66, 12, (c) => props.drawFiresideMat(c))],
      ["TV, off", floor(90, 56, (c, t) => props.drawTV(c, t, false))],
      ["TV, he watches", floor(90, 56, (c, t) => props.drawTV(c, t, true))],
      ["ball", floor(24, 24, (c, t) => props.drawBall(c, 20 * Math.sin(t)))],
    ]),
  kitchen: () =>
    sheet("Kitchen", [
      ["splashback (part)", wall(330, 24, (c) => props.drawSplashback(c))],
      ["spice shelf", wall(60, 36, (c) => props.drawSpiceShelf(c))],
      ["utensils", wall(40, 36, (c, t) => props.drawUtensils(c, t))],
      ["clock (10:10)", wall(24, 24, (c) => props.drawKitchenClock(c, new Date(2025, 6, 15, 10, 10)))],
      ["fridge", floor(40, 64, (c) => props.drawFridge(c))],
      ["counter", floor(96, 44, (c) => props.drawCounter(c))],
      ["stove", floor(48, 72, (c, t) => props.drawStove(c, t))],
      ["table", floor(50, 40, (c) => props.drawTable(c))],
      ["chair", floor(24, 36, (c) => props.drawChair(c))],
      ["food bowl", floor(30, 20, (c, t) => props.drawFoodBowl(c, t, false))],
      ["food bowl, eating", floor(30, 20, (c, t) => props.drawFoodBowl(c, t, true))],
      ["water bowl, drinking", floor(30, 18, (c, t) => props.drawWaterBowl(c, t, true))],
    ]),
  care: () =>
    sheet("Care room", [
      ["chart", wall(40, 32, (c) => props.drawChart(c))],
      ["heart monitor, health 100", wall(40, 32, (c, t) => props.drawHeartMonitor(c, t, 100))],
      ["heart monitor, health 30", wall(40, 32, (c, t) => props.drawHeartMonitor(c, t, 30))],
      ["shelf with bottles", wall(50, 30, (c) => props.drawCareShelf(c))],
      ["examination bed", floor(84, 42, (c) => props.drawExamBed(c))],
      ["drip stand", floor(24, 62, (c, t) => props.drawDripStand(c, t))],
      ["medicine cabinet", floor(44, 44, (c, t) => props.drawMedicineCabinet(c, t, false))],
      ["scale, needle −50°", floor(34, 24, (c) => props.drawScale(c, -50))],
      ["scale, needle +40°", floor(34, 24, (c) => props.drawScale(c, 40))],
      ["litter box, clean", floor(44, 30, (c, t) => props.drawLitterBox(c, t, 0))],
      ["litter box, 1", floor(44, 30, (c, t) => props.drawLitterBox(c, t, 1))],
      ["litter box, 6", floor(44, 30, (c, t) => props.drawLitterBox(c, t, 6))],
      ["carrier", floor(44, 36, (c) => props.drawCarrier(c))],
    ]),
  shop: () =>
    sheet("Shop pictures, coin and laser dot", [
      ...shopItems.map(({ id }): [string, HTMLCanvasElement] => [
        id,
        prop(44, 40, 0, 0, (c, t) => props.drawShopItem(c, id, coat, t)),
      ]),
      ["coin 13", wall(20, 20, (c) => props.drawCoin(c, 0, 0, 13))],
      ["coin 30", wall(36, 36, (c) => props.drawCoin(c, 0, 0, 30))],
      ["laser dot", wall(30, 30, (c, t) => props.drawLaserDot(c, t, 0, 0, 1.2))],
      ["box, back", floor(40, 30, (c) => props.drawBox(c, "back"))],
      ["box, front", floor(40, 30, (c) => props.drawBox(c, "front"))],
    ]),
};

function iconSheet(): HTMLElement {
  const wrap = document.createElement("div");
  const heading = document.createElement("h2");
  heading.textContent = "Interface pictograms";
  const grid = document.createElement("section");
  grid.className = "icons";
  for (const name of Object.keys(uiIcons) as UiIconName[]) {
    const cell = document.createElement("div");
    cell.className = "icon-cell";
    const box = document.createElement("span");
    box.className = "box";
    box.append(uiIcon(name));
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = name;
    cell.append(box, label);
    grid.append(cell);
  }
  wrap.append(heading, grid);
  return wrap;
}

const main = document.getElementById("props");
if (main) {
  for (const [name, build] of Object.entries(sections)) if (only.has(name)) main.append(build());
  if (only.has("icons")) main.append(iconSheet());
}
paintAll(0);
if (params.get("live") === "1") {
  const t0 = performance.now();
  const loop = () => {
    paintAll((performance.now() - t0) / 1000);
    requestAnimationFrame(loop);
  };
  requestAnimationFrame(loop);
}
document.body.dataset.ready = "true";
publish(() => ({ ok: true, canvases: painters.length }));
