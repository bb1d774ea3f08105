// Times one frame of the scenery at the island's size: the garden (backdrop and weather) and the
// windows, in the worst look (a storm at night, with rain) and in a few others for comparison.
import { lightningFlash, type Look } from "../shared/sky";
import {
  drawBedroomWindow,
  drawGardenBackdrop,
  drawGardenWeather,
  drawLivingWindow,
} from "../island/scenery";
import { publishBenchmark, type BenchCase } from "./benchKit";

// The room's stage and furniture scale.
const [W, H, FLOOR, SCALE] = [640, 160, 126, 1.3];
const T0 = new Date(2025, 6, 15, 23, 0, 0).getTime() / 1000;
const at = (frame: number) => T0 + frame / 60;

const garden = (look: Look, label: string): BenchCase => ({
  name: `garden ${W}×${H}, ${label}`,
  width: W,
  height: H,
  paint: (ctx, frame) => {
    const t = at(frame);
    drawGardenBackdrop(ctx, look, t, W, H, FLOOR, SCALE);
    drawGardenWeather(ctx, look, t, W, H, FLOOR, SCALE, look.weather === "storm" ? lightningFlash(t) : 0);
  },
});

const framed = (kind: "bedroom" | "living", look: Look, label: string): BenchCase => ({
  name: `${kind === "bedroom" ? "bedroom window" : "living-room window"} at scale ${SCALE}, ${label}`,
  width: 100,
  height: 72,
  paint: (ctx, frame) => {
    ctx.save();
    ctx.translate(50, 36);
    ctx.scale(SCALE, SCALE);
    if (kind === "bedroom") drawBedroomWindow(ctx, look, at(frame), 0);
    else drawLivingWindow(ctx, look, at(frame));
    ctx.restore();
  },
});

const storm: Look = { time: "night", weather: "storm" };

publishBenchmark([
  garden(storm, "storm at night (worst case)"),
  garden({ time: "night", weather: "clear" }, "clear night (fireflies' glow)"),
  garden({ time: "day", weather: "clear" }, "clear day (sun's glow)"),
  garden({ time: "day", weather: "snow" }, "snow by day"),
  framed("bedroom", storm, "storm at night (worst case)"),
  framed("living", storm, "storm at night (worst case)"),
  framed("bedroom", { time: "day", weather: "clear" }, "clear day"),
]);
