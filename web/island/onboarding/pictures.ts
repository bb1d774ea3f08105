// The pictures of the welcome's pages, on the left 280 × 180 px of the stage: the cat walking in
// and waving, hopping on a pick, the four rings, the bedroom window, the diary and the raised paw.
import type { Coat } from "../../shared/coat";
import { clamp, easeBack, easeOut, progressBetween } from "../../shared/easing";
import { drawCat, poses, type Outfit, type Pose } from "../../shared/painter";
import type { Look } from "../../shared/sky";
import { uiIcons, type UiIconName } from "../../shared/uiIcons";
import type { FaceMotion } from "../faceMotion";
import { disc, glow, rect, vGrad, type Ctx } from "../props/kit";
import { drawBedroomWindow } from "../scenery";
import type { PagePainter, PageView } from "./flow";

const WIDTH = 280;
const HEIGHT = 180;
const FLOOR = 160;
const SCALE = 1.5;
/** The painter's origin sits this many body units above the feet. */
const FEET = 15;

export const sampleSkies: readonly Look[] = [
  { time: "morning", weather: "clear" },
  { time: "day", weather: "clear" },
  { time: "afternoon", weather: "cloudy" },
  { time: "sunset", weather: "clear" },
  { time: "night", weather: "clear" },
  { time: "day", weather: "rain" },
  { time: "night", weather: "snow" },
  { time: "afternoon", weather: "storm" },
];

export interface PictureDeps {
  coat(): Coat;
  outfit(): Outfit;
  sky: { readonly look: Look; readonly status: { kind: string } };
  motion: Pick<FaceMotion, "expression" | "live">;
  /** Page-clock seconds. */
  now(): number;
  /** Wall-clock seconds, for the cat's and the ornaments' motion. */
  wall(): number;
}

interface PageCat {
  x: number;
  scale?: number;
  walking?: boolean;
  /** 0 standing, 1 sitting. */
  sit?: number;
  hop?: number;
  pawRaise?: number;
  pawAngle?: number;
  tilt?: number;
}

/** The sky the window shows: the real one when the lookup is live, else a sample every 1.7 s. */
export function windowLook(live: boolean, real: Look, since: number): Look {
  if (live) return real;
  return sampleSkies[Math.floor(Math.max(0, since) / 1.7) % sampleSkies.length] ?? real;
}

export function skyLabel(live: boolean, look: Look): string {
  return live ? "Your sky now" : `${look.time[0]?.toUpperCase()}${look.time.slice(1)} · ${look.weather}`;
}

function icon(ctx: Ctx, name: UiIconName, x: number, y: number, size: number, colour: string): void {
  ctx.save();
  ctx.translate(x - size / 2, y - size / 2);
  ctx.scale(size / 24, size / 24);
  ctx.fillStyle = colour;
  ctx.fill(new Path2D(uiIcons[name]));
  ctx.restore();
}

/** Three hearts rising 0.2 s apart, each over 1.2 s, from `since` seconds ago. */
function hearts(ctx: Ctx, x: number, y: number, since: number): void {
  for (let i = 0; i < 3; i++) {
    const p = (since - 0.2 * i) / 1.2;
    if (p <= 0 || p >= 1) continue;
    ctx.save();
    ctx.globalAlpha = 1 - p;
    icon(ctx, "heart", x + (i - 1) * 14 + 6 * Math.sin(p * 6 + i), y - 50 * p, 11, "#F07A93");
    ctx.restore();
  }
}

export class PagePictures implements PagePainter {
  constructor(private readonly deps: PictureDeps) {}

  draw(ctx: Ctx, flow: PageView, pointerX: number, pointerY: number): void {
    const since = this.deps.now() - flow.pageStart;
    ctx.save();
    ctx.fillStyle = vGrad(ctx, 0, HEIGHT, "#1E1A2E", "#2B2238");
    ctx.fillRect(0, 0, 640, HEIGHT);
    ctx.beginPath();
    ctx.rect(0, 0, WIDTH, HEIGHT);
    ctx.clip();
    const cat = (c: PageCat) => this.cat(ctx, c, pointerX, pointerY);
    switch (flow.page) {
      case 0: {
        const x = -30 + 170 * easeOut(progressBetween(since, 0.15, 1.5));
        const waving = since >= 1.9 && (since - 1.9) % 5 < 1.2;
        cat({
          x,
          walking: since < 1.4,
          sit: progressBetween(since, 1.4, 1.8),
          pawRaise: waving ? 1 : 0,
          pawAngle: -60 + 25 * Math.sin(12 * since),
        });
        if (since >= 2.2) hearts(ctx, 140, 90, (since - 2.2) % 4);
        break;
      }
      case 1: {
        const picked = this.deps.now() - flow.pickedAt;
        const hop = picked >= 0 && picked < 0.45 ? Math.sin((Math.PI * picked) / 0.45) : 0;
        cat({ x: 140, hop: 18 * hop });
        if (picked >= 0) hearts(ctx, 140, 90, picked);
        break;
      }
      case 2:
        cat({ x: 140 });
        this.rings(ctx, since);
        if (since >= 1.6) hearts(ctx, 140, 90, (since - 1.6) % 4);
        break;
      case 3:
        this.window(ctx, since);
        break;
      case 4:
        this.diary(ctx, since);
        cat({ x: 90, tilt: -6 + 6 * Math.sin(0.7 * this.deps.wall()) });
        if (since >= 1.2) hearts(ctx, 90, 90, (since - 1.2) % 4);
        break;
      default:
        cat({
          x: 140,
          pawRaise: progressBetween(since, 0.3, 0.7),
          pawAngle: -170 * progressBetween(since, 0.3, 0.7),
        });
        this.arrow(ctx, since);
        if (since >= 1) hearts(ctx, 120, 90, (since - 1) % 4);
    }
    ctx.restore();
  }

  private cat(ctx: Ctx, c: PageCat, pointerX: number, pointerY: number): void {
    const t = this.deps.wall();
    const scale = SCALE * (c.scale ?? 1);
    const swing = 10 * t;
    const pose: Pose = c.walking
      ? { ...poses.walk, swing: 0.8 * Math.sin(swing), tail: -14 * Math.sin(swing) }
      : {
          ...poses.sit,
          tail: 8 * Math.sin(1.3 * t),
          pawRaise: c.pawRaise ?? 0,
          pawAngle: c.pawAngle ?? 0,
          // Half standing up in a hop.
          sit: c.hop ? 0.5 : (c.sit ?? 1),
        };
    const bob = c.walking ? -1.5 * Math.abs(Math.sin(swing)) : 0;
    // A warm glow on the floor under him.
    ctx.fillStyle = glow(ctx, c.x, FLOOR, 0, 120, "#E39455", 0.4);
    ctx.fillRect(c.x - 120, FLOOR - 12, 240, 24);
    const { motion } = this.deps;
    const expression = motion.expression("content", this.deps.now());
    const face = motion.live.frame(expression, this.deps.now());
    drawCat(ctx, {
      coat: this.deps.coat(),
      pose,
      face,
      look: {
        x: Math.tanh((pointerX - c.x) / 260) * 0.3,
        y: Math.tanh((pointerY - (FLOOR - 40)) / 200) * 0.3,
      },
      outfit: this.deps.outfit(),
      x: c.x,
      y: FLOOR - FEET * scale + bob - (c.hop ?? 0),
      scale,
      headTilt: c.tilt ?? 0,
    });
  }

  private rings(ctx: Ctx, since: number): void {
    const rings: [string, UiIconName][] = [
      ["#E7B15A", "forkKnife"],
      ["#F0A0B0", "heart"],
      ["#7EB6E0", "bolt"],
      ["#6FBF78", "cross"],
    ];
    const t = this.deps.wall();
    rings.forEach(([colour, name], i) => {
      const p = progressBetween(since, 0.25 + 0.3 * i, 0.6 + 0.3 * i);
      if (p <= 0) return;
      const angle = ((-150 + 40 * i) * Math.PI) / 180;
      const x = 140 + 78 * Math.cos(angle);
      const y = 128 + 62 * Math.sin(angle) + 2 * Math.sin(2 * t + i);
      const s = easeBack(p);
      ctx.save();
      ctx.translate(x, y);
      ctx.scale(s, s);
      disc(ctx, 0, 0, 30, "rgba(255,255,255,0.12)");
      ctx.beginPath();
      ctx.arc(0, 0, 13, -Math.PI / 2, Math.PI);
      ctx.strokeStyle = colour;
      ctx.lineWidth = 3;
      ctx.lineCap = "round";
      ctx.stroke();
      icon(ctx, name, 0, 0, 13, colour);
      ctx.restore();
    });
    if (since >= 1.6 && since < 2.4) {
      const p = (since - 1.6) / 0.8;
      ctx.save();
      ctx.globalAlpha = 1 - p;
      icon(ctx, "sparkles", 200, 50, 12 + 8 * p, "#F8D7A4");
      ctx.restore();
    }
  }

  private window(ctx: Ctx, since: number): void {
    const live = this.deps.sky.status.kind === "live";
    const look = windowLook(live, this.deps.sky.look, since);
    const t = this.deps.wall();
    ctx.save();
    ctx.translate(140, 96);
    ctx.scale(1.75, 1.75);
    drawBedroomWindow(ctx, look, t, 1);
    ctx.restore();
    if (look.weather === "storm" && t % 3 < 0.12) {
      ctx.fillStyle = "rgba(255,255,255,0.35)";
      ctx.fillRect(0, 0, WIDTH, HEIGHT);
    }
    const label = skyLabel(live, look);
    ctx.save();
    ctx.font = "700 10px system-ui, sans-serif";
    const w = ctx.measureText(label).width + 16;
    rect(ctx, 140 - w / 2, 6, w, 18, "rgba(0,0,0,0.45)", 9);
    ctx.fillStyle = "#FFFFFF";
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.fillText(label, 140, 15.5);
    ctx.restore();
    const wet = look.weather === "rain" || look.weather === "storm";
    const tilt = wet ? 2 + 7 * Math.sin(2.4 * t) : -6 + 6 * Math.sin(0.7 * t);
    this.cat(ctx, { x: 170, scale: 0.8, tilt }, 170, 60);
  }

  /** The diary grows in beside the cat: a photo of his window flashes onto its page. */
  private diary(ctx: Ctx, since: number): void {
    const t = this.deps.wall();
    const grow = easeBack(progressBetween(since, 0.1, 0.7));
    if (grow <= 0) return;
    ctx.save();
    ctx.translate(196, 92);
    ctx.scale(grow, grow);
    rect(ctx, -37, -64, 74, 128, vGrad(ctx, -64, 64, "#3B4A7A", "#C58A9B"), 12);
    // The ribbon widens for 2 s of every 4, with his small face on it.
    const open = t % 4 < 2 ? clamp((t % 4) / 0.3, 0, 1) * clamp((2 - (t % 4)) / 0.3, 0, 1) : 0;
    const ribbon = 18 + 26 * open;
    rect(ctx, -ribbon / 2, -58, ribbon, 9, "#14121E", 4.5);
    if (open > 0.5) icon(ctx, "heart", ribbon / 2 - 6, -53.5, 6, "#F07A93");
    // The photo: his bedroom window, shut, with the flash of the camera.
    rect(ctx, -30, -42, 60, 48, "#FFF8EE", 3);
    ctx.save();
    ctx.translate(0, -18);
    ctx.scale(0.62, 0.62);
    drawBedroomWindow(ctx, this.deps.sky.look, t, 0);
    ctx.restore();
    const flash = t % 3 < 0.25 ? 1 - (t % 3) / 0.25 : 0;
    if (flash > 0) rect(ctx, -30, -42, 60, 48, `rgba(255,255,255,${(0.8 * flash).toFixed(3)})`, 3);
    // Six lines of handwriting, in colours.
    const inks = ["#F8D7A4", "#F0A0B0", "#7EB6E0", "#6FBF78", "#E7B15A", "#B8C4FF"];
    inks.forEach((ink, i) => rect(ctx, -28 + (i % 2) * 30, 14 + Math.floor(i / 2) * 14, 26, 9, ink, 3));
    ctx.restore();
  }

  private arrow(ctx: Ctx, since: number): void {
    const p = progressBetween(since, 0.5, 0.9);
    if (p <= 0) return;
    const y = 30 + 5 * Math.sin(4 * this.deps.wall());
    ctx.save();
    ctx.globalAlpha = p;
    ctx.strokeStyle = "#F8D7A4";
    ctx.fillStyle = "#F8D7A4";
    ctx.lineWidth = 4;
    ctx.lineCap = "round";
    ctx.beginPath();
    ctx.moveTo(140, y + 30);
    ctx.lineTo(140, y);
    ctx.stroke();
    ctx.beginPath();
    ctx.moveTo(128, y + 4);
    ctx.lineTo(140, y - 10);
    ctx.lineTo(152, y + 4);
    ctx.closePath();
    ctx.fill();
    ctx.restore();
  }
}
