// The house read at probe points, in Chromium (the page tests) and WebKitGTK (the WebKit suite): the
// rooms' walls and floors, props whose look follows a state (the lamp, the television, the heart
// monitor, the litter box, the tomato clock), the coin and laser dot, the night with the lights out,
// and the holiday decorations.
import type { Look } from "../shared/sky";
import { drawTomatoClock } from "../island/focus/clock";
import * as props from "../island/props";
import { expectRgb, runCheckList, type Check, type CheckReport } from "./checks";
import { holidayChecks } from "./holidayChecks";
import { makeCanvas, pixelAt, rgbOf, type Rgba } from "./probes";
import { asleepInBed, roomHarness, STAGE } from "./roomHarness";

const DAY = new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000;
const NIGHT = new Date(2025, 6, 15, 23, 30, 0).getTime() / 1000;
const day: Look = { time: "day", weather: "clear" };

function problems(...found: (string | null)[]): string | null {
  const list = found.filter((p): p is string => p !== null);
  return list.length ? list.join("; ") : null;
}

/** A prop drawn at scale k with its origin at (ox, oy) on a w × h canvas. */
function propCanvas(
  w: number,
  h: number,
  ox: number,
  oy: number,
  k: number,
  draw: (ctx: CanvasRenderingContext2D) => void,
) {
  const ctx = makeCanvas(w, h);
  ctx.translate(ox, oy);
  ctx.scale(k, k);
  draw(ctx);
  return { at: (x: number, y: number): Rgba => pixelAt(ctx, ox + x * k, oy + y * k) };
}

const brightness = (p: Rgba) => (p[0] + p[1] + p[2]) * (p[3] / 255);

async function stage(
  setup: Parameters<typeof roomHarness>[0],
  change?: (h: Awaited<ReturnType<typeof roomHarness>>) => void,
) {
  const h = await roomHarness(setup);
  h.life.state.place = 0.42;
  change?.(h);
  const ctx = makeCanvas(STAGE.w, STAGE.h);
  h.draw(ctx, 60);
  return { h, at: (x: number, y: number) => pixelAt(ctx, x, y) };
}

async function roomChecks(): Promise<Check[]> {
  const rooms = {
    bedroom: await stage({ room: "bedroom", look: day, start: DAY }),
    living: await stage({ room: "living", look: day, start: DAY }),
    kitchen: await stage({ room: "kitchen", look: day, start: DAY }),
    care: await stage({ room: "care", look: day, start: DAY }),
  };
  const lightsOut = await stage(
    { room: "bedroom", look: { time: "night", weather: "clear" }, start: NIGHT },
    (h) => asleepInBed(h, NIGHT),
  );
  // The lights take a second to go out.
  lightsOut.h.draw(makeCanvas(STAGE.w, STAGE.h), 120);
  const awake = await stage({ room: "bedroom", look: { time: "night", weather: "clear" }, start: NIGHT });
  const dark = await stage(
    { room: "bedroom", look: { time: "night", weather: "clear" }, start: NIGHT },
    (h) => {
      asleepInBed(h, NIGHT);
      h.scene.lightsOutLevel = 1;
    },
  );

  return [
    [
      "each room has its wall gradient and its floor band with a line on top",
      () =>
        problems(
          expectRgb("bedroom floor", rooms.bedroom.at(10, 150), rgbOf("#7A5E4A")),
          expectRgb("living-room floor", rooms.living.at(10, 150), rgbOf("#6A5E56")),
          expectRgb("kitchen floor", rooms.kitchen.at(630, 150), rgbOf("#7A6656")),
          expectRgb("care floor", rooms.care.at(630, 150), rgbOf("#8FA89E")),
          expectRgb("bedroom wall at the top", rooms.bedroom.at(600, 0), rgbOf("#D8C2A8"), 3),
          expectRgb("floor line", rooms.bedroom.at(10, 126), [0.82 * 0x7a, 0.82 * 0x5e, 0.82 * 0x4a], 3),
        ),
    ],
    [
      "the lamp glows with the lights on and not with them out",
      () => {
        const lit = propCanvas(60, 80, 30, 70, 1, (c) => props.drawNightstand(c, 0, false));
        const out = propCanvas(60, 80, 30, 70, 1, (c) => props.drawNightstand(c, 0, true));
        // Beside the shade, inside the glow's reach.
        const [a, b] = [lit.at(11, -44), out.at(11, -44)];
        return a[3] > 20 && b[3] === 0 ? null : `glow alpha lit ${a[3]}, out ${b[3]}`;
      },
    ],
    [
      "the television is dark with a red light until he watches, then shows the cartoon",
      () => {
        const off = propCanvas(270, 200, 135, 180, 3, (c) => props.drawTV(c, 0, false));
        const on = propCanvas(270, 200, 135, 180, 3, (c) => props.drawTV(c, 0, true));
        return problems(
          brightness(off.at(0, -40)) < 200 ? null : `off screen too bright: ${off.at(0, -40).join(",")}`,
          expectRgb("off light", off.at(20, -17.2), rgbOf("#E05A4E"), 8),
          expectRgb("on light", on.at(20, -17.2), rgbOf("#7FD38A"), 8),
          on.at(-18, -41)[2] > 200 ? null : `no sky on the screen: ${on.at(-18, -41).join(",")}`,
        );
      },
    ],
    [
      "the heart monitor's trace is green at full health and red below 40",
      () => {
        // A moment when the spike is away from the probe at x = 10.
        const healthy = propCanvas(60, 40, 30, 20, 2, (c) => props.drawHeartMonitor(c, 0.05, 100));
        const poorly = propCanvas(60, 40, 30, 20, 2, (c) => props.drawHeartMonitor(c, 0.05, 30));
        return problems(
          expectRgb("healthy trace", healthy.at(10, -1), rgbOf("#7FE0A0"), 40),
          expectRgb("poorly trace", poorly.at(10, -1), rgbOf("#F4505E"), 40),
        );
      },
    ],
    [
      "the litter box shows droppings only when there are some",
      () => {
        const clean = propCanvas(60, 40, 30, 30, 2, (c) => props.drawLitterBox(c, 0, 0));
        const used = propCanvas(60, 40, 30, 30, 2, (c) => props.drawLitterBox(c, 0, 1));
        return problems(
          expectRgb("sand", clean.at(-8, -11.9), rgbOf("#E8DCC6"), 3),
          expectRgb("dropping", used.at(-8, -11.9), rgbOf("#7A5038"), 3),
        );
      },
    ],
    [
      "the coin is gold with its paw print, and the laser dot is red",
      () => {
        const coin = propCanvas(40, 40, 20, 20, 1, (c) => props.drawCoin(c, 0, 0, 30));
        const laser = propCanvas(40, 40, 20, 20, 1, (c) => props.drawLaserDot(c, 0, 0, 0, 2));
        return problems(
          expectRgb("coin's paw pad", coin.at(0, 3), rgbOf("#B5781F"), 3),
          coin.at(-9, -9)[0] > 220 && coin.at(-9, -9)[2] < 170
            ? null
            : `coin face ${coin.at(-9, -9).join(",")}`,
          expectRgb("laser dot", laser.at(0, 0), rgbOf("#FF3B30"), 3),
        );
      },
    ],
    [
      "the tomato clock fills clockwise from twelve, pink while focusing and green on a break, and rocks when it rings",
      () => {
        const tomato = (progress: number, resting: boolean, waiting = false, t = 0) =>
          propCanvas(100, 100, 6, 6, 4, (c) => drawTomatoClock(c, { progress, t, waiting, resting }));
        const focusing = tomato(0.25, false);
        const resting = tomato(0.25, true);
        // Rocked by 9° about the bottom centre: the tomato's left edge leaves its upright place.
        const ringing = tomato(1, false, true, Math.PI / 60);
        return problems(
          expectRgb("focus wedge, first quarter", focusing.at(13.5, 10), [247, 191, 197], 6),
          expectRgb("focus face past the hand", focusing.at(8.5, 15), rgbOf("#FFF6EE"), 6),
          expectRgb("break wedge", resting.at(13.5, 10), [166, 215, 165], 6),
          expectRgb("break face", resting.at(8.5, 15), rgbOf("#DDF2E3"), 6),
          focusing.at(2.5, 11.5)[0] > 190 && focusing.at(2.5, 11.5)[1] < 110
            ? null
            : `tomato skin ${focusing.at(2.5, 11.5).join(",")}`,
          focusing.at(1.5, 11.5)[3] === 255 ? null : `upright left edge ${focusing.at(1.5, 11.5).join(",")}`,
          ringing.at(1.5, 11.5)[3] === 0
            ? null
            : `the rung clock stood still: ${ringing.at(1.5, 11.5).join(",")}`,
        );
      },
    ],
    [
      "with the lights out the bedroom is dark but for the window",
      () => {
        const corner = dark.at(20, 20);
        const floor = dark.at(20, 150);
        const [x, y] = [0.78 * 640 - 20, 60];
        return problems(
          brightness(corner) < 160 ? null : `corner not dark: ${corner.join(",")}`,
          brightness(floor) < 90 ? null : `floor not dark: ${floor.join(",")}`,
          expectRgb("the window seen through the dark", dark.at(x, y), awake.at(x, y), 12),
          lightsOut.h.scene.lightsOutLevel > 0.9 ? null : `darkness only ${lightsOut.h.scene.lightsOutLevel}`,
        );
      },
    ],
    [
      "the cat is drawn where Life puts him, and a click there pets him",
      () => {
        const { h } = rooms.kitchen;
        const cat = h.scene.hits.regions.at(-1);
        if (!cat || cat.action.kind !== "pet") return "no pet region last";
        const x = cat.x + cat.w / 2;
        return Math.abs(x - 0.42 * 640) < 2 ? null : `pet region centred at ${x}`;
      },
    ],
  ];
}

window.__purrloftResult = (async (): Promise<CheckReport> => {
  const report = runCheckList([...(await roomChecks()), ...(await holidayChecks())]);
  const el = document.getElementById("report");
  if (el) el.textContent = JSON.stringify(report, null, 2);
  return report;
})();
