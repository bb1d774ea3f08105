// A development page showing the scenery in every look: the sky, both windows, New Year's Eve, the
// garden and the cat's house, so that a person can review it at a glance. Not part of the shipped
// pages. Query: only=sky,windows,fireworks,garden,seasons,house (any of them), month=1..12, live=1
// to animate.
import { breeds } from "../shared/breeds";
import { drawCat, poses } from "../shared/painter";
import { GardenMood, lightningFlash, timesOfDay, weatherKinds, type Look } from "../shared/sky";
import {
  drawBedroomWindow,
  drawGardenBackdrop,
  drawGardenHouse,
  drawGardenWeather,
  drawLivingWindow,
  drawSky,
  drawWindowView,
  houseDoorway,
  houseShelterPoint,
} from "../island/scenery";
import { publish } from "./publish";
import { canvas as sheetCanvas, ratio } from "./sheet";

type Paint = (ctx: CanvasRenderingContext2D, t: number) => void;

const params = new URLSearchParams(location.search);
const month = Math.min(12, Math.max(1, Number(params.get("month")) || 7));
// A fixed moment by default, so that every picture of the page is the same.
const start = new Date(2025, month - 1, 15, 14, 0, 25).getTime() / 1000;
const newYearsEve = new Date(2025, 11, 31, 23, 30, 0).getTime() / 1000;
const painters: { ctx: CanvasRenderingContext2D; paint: Paint; w: number; h: number; t0: number }[] = [];

function canvas(w: number, h: number, paint: Paint, t0 = start): HTMLCanvasElement {
  const [c, ctx] = sheetCanvas(w, h);
  painters.push({ ctx, paint, w, h, t0 });
  return c;
}

function draw(elapsed: number): void {
  for (const { ctx, paint, w, h, t0 } of painters) {
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, w, h);
    paint(ctx, t0 + elapsed);
  }
}

function text(className: string, value: string): HTMLElement {
  const el = document.createElement("div");
  el.className = className;
  el.textContent = value;
  return el;
}

function titled(title: string, ...items: HTMLElement[]): HTMLElement {
  const wrap = document.createElement("div");
  const heading = document.createElement("h2");
  heading.textContent = title;
  wrap.append(heading, ...items);
  return wrap;
}

const capital = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

/** Times of day down, weathers across. */
function lookGrid(title: string, paint: (look: Look) => HTMLCanvasElement): HTMLElement {
  const grid = document.createElement("section");
  grid.style.gridTemplateColumns = `90px repeat(${weatherKinds.length}, auto)`;
  grid.append(text("label", ""), ...weatherKinds.map((w) => text("label", w)));
  for (const time of timesOfDay) {
    grid.append(text("row-label", capital(time)));
    for (const weather of weatherKinds) grid.append(paint({ time, weather }));
  }
  return titled(title, grid);
}

function row(...items: [string, HTMLCanvasElement][]): HTMLElement {
  const grid = document.createElement("section");
  grid.style.gridTemplateColumns = `repeat(${items.length}, auto)`;
  grid.append(...items.map(([label]) => text("label", label)), ...items.map(([, c]) => c));
  return grid;
}

function windowCanvas(look: Look, kind: "bedroom" | "living", openness = 0, t0 = start): HTMLCanvasElement {
  const k = 2.3;
  return canvas(
    170,
    124,
    (ctx, t) => {
      ctx.translate(85, 62);
      ctx.scale(k, k);
      if (kind === "bedroom") drawBedroomWindow(ctx, look, t, openness);
      else drawLivingWindow(ctx, look, t);
    },
    t0,
  );
}

const coat = breeds.orange.coat;
const STAGE_W = 640;
const STAGE_H = 160;
const FLOOR = STAGE_H - 34;
const SCALE = 1.3;
const HOUSE_W = 56 * SCALE;

/** The garden as the room draws it: backdrop, house, the cat (in the doorway in bad weather), weather. */
function garden(look: Look, t0 = start): HTMLCanvasElement {
  return canvas(
    STAGE_W,
    STAGE_H,
    (ctx, t) => {
      const mood = new GardenMood(look);
      drawGardenBackdrop(ctx, look, t, STAGE_W, STAGE_H, FLOOR, SCALE);
      const [hx, hy] = [0.8 * STAGE_W - HOUSE_W / 2, FLOOR + 2 - 50 * SCALE];
      const house = (part: "whole" | "front") => {
        ctx.save();
        ctx.translate(hx, hy);
        ctx.scale(SCALE, SCALE);
        drawGardenHouse(ctx, part, mood.snowy);
        ctx.restore();
      };
      house("whole");
      const catScale = 1.25;
      const cat = { coat, pose: poses.sit, face: { expression: "content" as const }, scale: catScale };
      if (mood.shelter) {
        const spot = houseShelterPoint(hx, hy, HOUSE_W, catScale);
        ctx.save();
        ctx.clip(houseDoorway(hx, hy, HOUSE_W));
        drawCat(ctx, { ...cat, x: spot.x, y: spot.y, facingRight: false });
        ctx.restore();
        house("front");
      } else {
        drawCat(ctx, { ...cat, x: 0.46 * STAGE_W, y: FLOOR + 2 - 15 * catScale });
      }
      const flash = look.weather === "storm" ? lightningFlash(t) : 0;
      drawGardenWeather(ctx, look, t, STAGE_W, STAGE_H, FLOOR, SCALE, flash);
    },
    t0,
  );
}

function gardenSheet(): HTMLElement {
  const grid = document.createElement("section");
  grid.className = "gardens";
  for (const time of timesOfDay) {
    for (const weather of weatherKinds) {
      const cell = document.createElement("figure");
      cell.append(garden({ time, weather }), text("label", `${capital(time)} · ${weather}`));
      grid.append(cell);
    }
  }
  return titled(`Garden, ${new Date(start * 1000).toLocaleString("en", { month: "long" })}`, grid);
}

function at(y: number, m: number, d: number, hour: number): number {
  return new Date(y, m - 1, d, hour, 0, 2).getTime() / 1000;
}

function seasonsSheet(): HTMLElement {
  const grid = document.createElement("section");
  grid.className = "gardens";
  const cases: [string, Look, number][] = [
    ["October · day · clear", { time: "day", weather: "clear" }, at(2025, 10, 12, 13)],
    ["October · afternoon · rain", { time: "afternoon", weather: "rain" }, at(2025, 10, 12, 16)],
    ["December · morning · snow", { time: "morning", weather: "snow" }, at(2025, 12, 20, 7)],
    ["July · night · clear (fireflies)", { time: "night", weather: "clear" }, at(2025, 7, 15, 23)],
    ["Storm · lightning flash", { time: "afternoon", weather: "storm" }, flashMoment(start)],
    ["Night · storm · lightning flash", { time: "night", weather: "storm" }, flashMoment(start + 9)],
  ];
  for (const [label, look, t0] of cases) {
    const cell = document.createElement("figure");
    cell.append(garden(look, t0), text("label", label));
    grid.append(cell);
  }
  return titled("Seasons and lightning", grid);
}

/** The first full flash at or after t. */
function flashMoment(t: number): number {
  let u = Math.floor(t);
  while (lightningFlash(u) < 1) u += 0.01;
  return u;
}

function fireworksSheet(): HTMLElement {
  const night: Look = { time: "night", weather: "clear" };
  const moments = [0, 0.6, 1.1, 1.7];
  return titled(
    "New Year's Eve, 23:30",
    row(
      ...moments.map((d): [string, HTMLCanvasElement] => [
        `view +${d}s`,
        canvas(240, 160, (ctx, t) => drawWindowView(ctx, night, t, 240, 160), newYearsEve + d),
      ]),
    ),
    row(
      ["bedroom, open", windowCanvas(night, "bedroom", 1, newYearsEve)],
      ["living room", windowCanvas(night, "living", 0, newYearsEve + 0.8)],
      [
        "living room, sunset",
        windowCanvas({ time: "sunset", weather: "cloudy" }, "living", 0, newYearsEve + 1.4),
      ],
    ),
  );
}

function houseSheet(): HTMLElement {
  const house = (part: "whole" | "front", snowy: boolean) =>
    canvas(200, 170, (ctx, t) => {
      drawSky(ctx, { time: "day", weather: snowy ? "snow" : "clear" }, t, 200, 170, false, false);
      ctx.fillStyle = snowy ? "#DCE4EE" : "#7DBA6A";
      ctx.fillRect(0, 150, 200, 20);
      ctx.translate(16, 0);
      ctx.scale(3, 3);
      drawGardenHouse(ctx, part, snowy);
    });
  return titled(
    "The cat's house",
    row(
      ["whole", house("whole", false)],
      ["whole, snowy", house("whole", true)],
      ["front", house("front", false)],
      ["front, snowy", house("front", true)],
    ),
  );
}

function render(): void {
  const root = document.getElementById("scenery");
  if (!root) return;
  const only = params.get("only")?.split(",");
  const sheets: Record<string, () => HTMLElement> = {
    sky: () => lookGrid("Sky", (look) => canvas(200, 110, (ctx, t) => drawSky(ctx, look, t, 200, 110))),
    windows: () => {
      const wrap = document.createElement("div");
      wrap.append(
        lookGrid("Bedroom window", (look) => windowCanvas(look, "bedroom")),
        row(
          ...[0, 0.5, 1].map((o): [string, HTMLCanvasElement] => [
            `opening ${o}`,
            windowCanvas({ time: "day", weather: "clear" }, "bedroom", o),
          ]),
        ),
        lookGrid("Living-room window", (look) => windowCanvas(look, "living")),
      );
      return wrap;
    },
    fireworks: fireworksSheet,
    garden: gardenSheet,
    seasons: seasonsSheet,
    house: houseSheet,
  };
  for (const [name, make] of Object.entries(sheets)) {
    if (!only || only.includes(name)) root.append(make());
  }
  draw(0);
  if (params.get("live") === "1") {
    const began = performance.now();
    const frame = () => {
      draw((performance.now() - began) / 1000);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }
  document.body.dataset.ready = "true";
  publish(() => ({ ok: true, canvases: painters.length }));
}

render();
