// A development page showing the five rooms by day and by night with the cat, and a few of their
// states (bought things, the lights out, the television, a meal, the care room's worries, the
// garden house in bad weather), and every holiday in every room, for a person to review. Query:
// only=rooms,states,holidays; live=1 animates.
import type { Room } from "../shared/life/state";
import type { Look } from "../shared/sky";
import { roomInfo } from "../island/rooms/layout";
import { holidayIds, holidays, type HolidayId } from "../shared/wallet/holidays";
import { drawHangingOrnaments, drawHolidayProp, drawWreath } from "../island/decorations";
import { publish } from "./publish";
import { asleepInBed, roomHarness, STAGE, type HarnessOptions } from "./roomHarness";
import { canvas as sheetCanvas } from "./sheet";

type Harness = Awaited<ReturnType<typeof roomHarness>>;

const params = new URLSearchParams(location.search);
const only = new Set((params.get("only") ?? "rooms,states").split(","));
const DAY = new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000;
const NIGHT = new Date(2025, 6, 15, 23, 30, 0).getTime() / 1000;
const scenes: { ctx: CanvasRenderingContext2D; harness: Harness }[] = [];

async function room(
  label: string,
  options: HarnessOptions,
  setup?: (h: Harness) => void,
): Promise<HTMLElement> {
  const harness = await roomHarness(options);
  harness.life.state.place = 0.42;
  setup?.(harness);
  const [canvas, ctx] = sheetCanvas(STAGE.w, STAGE.h);
  // Enough frames for the springs to settle.
  harness.draw(ctx, 90);
  scenes.push({ ctx, harness });
  const figure = document.createElement("figure");
  const caption = document.createElement("div");
  caption.className = "label";
  caption.textContent = label;
  figure.append(canvas, caption);
  return figure;
}

/** The holiday's prop (lights on and out), wreath and ornaments alone, at three times their size. */
function holidayPieces(id: HolidayId): HTMLElement {
  const [canvas, ctx] = sheetCanvas(640, 200);
  ctx.fillStyle = "#D8C2A8";
  ctx.fillRect(0, 0, 640, 200);
  for (const [i, lightsOut] of [false, true].entries()) {
    ctx.save();
    ctx.translate(90 + 170 * i, 190);
    ctx.scale(3, 3);
    drawHolidayProp(ctx, id, 0.4, lightsOut);
    ctx.restore();
  }
  drawWreath(ctx, id, 420, 100, 3.5, 0.4);
  ctx.save();
  ctx.translate(500, 0);
  drawHangingOrnaments(ctx, id, 140, 0, [0.2, 0.5, 0.8], [12, 20, 12], 3, 0.4);
  ctx.restore();
  const figure = document.createElement("figure");
  const caption = document.createElement("div");
  caption.className = "label";
  caption.textContent = "Prop (lights on, lights out), wreath and ornaments at 3×";
  figure.append(canvas, caption);
  return figure;
}

function section(title: string, items: HTMLElement[]): HTMLElement {
  const wrap = document.createElement("div");
  const heading = document.createElement("h2");
  heading.textContent = title;
  const grid = document.createElement("section");
  grid.className = "rooms";
  grid.append(...items);
  wrap.append(heading, grid);
  return wrap;
}

const day: Look = { time: "day", weather: "clear" };
const night: Look = { time: "night", weather: "clear" };
const kinds: Room[] = ["bedroom", "living", "kitchen", "care", "garden"];

async function build(): Promise<void> {
  const main = document.getElementById("rooms");
  if (!main) return;
  if (only.has("rooms")) {
    const items: HTMLElement[] = [];
    for (const kind of kinds) {
      const title = roomInfo(kind).title;
      items.push(await room(`${title} · day`, { room: kind, look: day, start: DAY }));
      items.push(await room(`${title} · night`, { room: kind, look: night, start: NIGHT }));
    }
    main.append(section("The five rooms", items));
  }
  if (only.has("states")) {
    const items = [
      await room("Bedroom · wallet on, everything bought, closet open with new pieces", {
        room: "bedroom",
        look: day,
        start: DAY,
        walletOn: true,
        owned: ["rug", "hangingPlant", "cushion", "portrait", "yarn", "box", "feather", "laser"],
        closetOpen: true,
        newGifts: 2,
      }),
      await room("Bedroom · night, lights out", { room: "bedroom", look: night, start: NIGHT }, (h) => {
        asleepInBed(h, NIGHT);
        h.life.state.springBed = 1;
      }),
      await room("Living room · watching TV", { room: "living", look: day, start: DAY }, (h) => {
        h.life.state.pose = "watching";
        h.life.state.place = 0.79;
      }),
      await room("Kitchen · eating", { room: "kitchen", look: day, start: DAY }, (h) => {
        h.life.state.pose = "eating";
        h.life.state.place = 0.5;
      }),
      await room(
        "Care · on the scale, poorly, a full litter box",
        { room: "care", look: day, start: DAY },
        (h) => {
          const s = h.life.state;
          s.place = 0.24;
          s.health = 30;
          s.poops = 6;
          s.mood = "sick";
        },
      ),
      await room(
        "Garden · rain, sheltering",
        { room: "garden", look: { time: "afternoon", weather: "rain" }, start: DAY },
        (h) => {
          h.life.state.inHouse = true;
          h.life.state.place = 0.8;
          h.life.state.facingRight = false;
          h.life.state.springFacing = -1;
        },
      ),
      await room("Garden · snow", { room: "garden", look: { time: "morning", weather: "snow" }, start: DAY }),
      await room("Bedroom · dead", { room: "bedroom", look: day, start: DAY }, (h) => {
        h.life.state.isDead = true;
        h.life.state.pose = "dead";
        h.life.state.mood = "dead";
      }),
    ];
    main.append(section("States", items));
  }
  if (only.has("holidays")) {
    for (const id of holidayIds) {
      const items: HTMLElement[] = [];
      for (const kind of kinds) {
        items.push(await room(roomInfo(kind).title, { room: kind, look: day, start: DAY, holiday: id }));
      }
      items.push(
        await room(
          "Bedroom · night, lights out",
          { room: "bedroom", look: night, start: NIGHT, holiday: id },
          (h) => {
            asleepInBed(h, NIGHT);
            h.life.state.springBed = 1;
          },
        ),
      );
      items.push(holidayPieces(id));
      main.append(section(holidays[id].title, items));
    }
  }
  document.body.dataset.ready = "true";
  publish(() => ({ ok: true, canvases: scenes.length }));
  if (params.get("live") === "1") {
    const loop = () => {
      for (const { ctx, harness } of scenes) harness.draw(ctx);
      requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  }
}

void build();
