// The room on view in the open island: draws it from Life's state every frame, keeps what a click
// may hit, and turns clicks into Life's requests. It decides nothing about the cat.
import type { Coat } from "../../shared/coat";
import type { MediaKind } from "../../shared/media";
import type { Room } from "../../shared/life/state";
import type { Outfit } from "../../shared/painter";
import { lightningFlash, lightningKey, type Look } from "../../shared/sky";
import type { HolidayId } from "../../shared/wallet/holidays";
import { FaceMotion } from "../faceMotion";
import { drawGardenBackdrop, drawGardenWeather } from "../scenery";
import type { Point, RoomScene as RoomSceneShape } from "../seams";
import { drawRoomCat } from "./cat";
import { drawChatter, drawMoodEffects, drawReactions, drawSleepLetters, drawToyEffects } from "./effects";
import { drawBedroom, drawCareRoom, drawGardenFurniture, drawKitchen, drawLivingRoom } from "./furniture";
import { FLOOR_BAND, FURNITURE, HitList, roomInfo, type HitRegion } from "./layout";
import { errandView, type RoomLife } from "./lifeView";
import { drawNightOverlay } from "./night";
import { roomStillFor } from "./pace";
import type { RoomCloset, RoomDecor, RoomFrame, RoomWallet } from "./roomFrame";

export interface RoomSceneDeps {
  life: RoomLife;
  wallet: RoomWallet;
  closet: RoomCloset & { sawGifts(): void };
  focus: { readonly help: string; acknowledge(): void };
  coat(): Coat;
  outfit(): Outfit;
  look(): Look;
  media(): MediaKind;
  decor?: RoomDecor;
  /** Wall-clock seconds. */
  clock?: () => number;
  /** Page-clock seconds, for the face's emotes and blinks. */
  pageClock?: () => number;
  motion?: FaceMotion;
}

const SCALE_PLACE = 0.24;

export class RoomScene implements RoomSceneShape {
  kind: Room = "bedroom";
  onWardrobe?: () => void;
  onPet?: (result: string) => void;
  readonly motion: FaceMotion;
  readonly hits = new HitList();
  windowOpen = 0;
  windowVel = 0;
  lightsOutLevel = 0;
  needle = -50;
  needleVel = 0;
  lastT = 0;
  mouse: Point | null = null;
  private startledKey: number | null = null;
  private readonly clock: () => number;
  private readonly pageClock: () => number;
  /** Today's holiday and the local day [from, to) (seconds) and birth it was asked for. */
  private today: { from: number; to: number; birth: number; holiday: HolidayId | null } | null = null;

  constructor(private readonly deps: RoomSceneDeps) {
    this.motion = deps.motion ?? new FaceMotion();
    this.clock = deps.clock ?? (() => Date.now() / 1000);
    this.pageClock = deps.pageClock ?? (() => performance.now() / 1000);
  }

  /** He sleeps the night in the bedroom on view: the lights go out. */
  get lightsOut(): boolean {
    return this.deps.life.isNightSleeping && this.kind === "bedroom";
  }

  show(kind: Room): void {
    if (kind === this.kind) return;
    this.deps.life.lookAt(kind);
    this.kind = kind;
  }

  setPointer(point: Point | null, width: number, height: number): void {
    this.mouse = point;
    const inside = point !== null && point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height;
    this.deps.life.cursor = inside ? point.x / width : null;
  }

  hitAt(x: number, y: number): HitRegion | null {
    return this.hits.at(x, y);
  }

  click(x: number, y: number): boolean {
    const region = this.hits.at(x, y);
    if (!region) return false;
    this.act(region);
    return true;
  }

  private act(region: HitRegion): void {
    const { life, closet, focus } = this.deps;
    const action = region.action;
    switch (action.kind) {
      case "errand":
        life.request(action.errand);
        return;
      case "litter":
        life.cleanLitter();
        return;
      case "toy":
        life.playWith(action.toy);
        return;
      case "tomato":
        focus.acknowledge();
        return;
      case "wardrobe":
        closet.sawGifts();
        this.onWardrobe?.();
        return;
      case "pet":
        this.onPet?.(life.petClicked());
        return;
    }
  }

  /** Seconds until the room next changes by itself: a resting cat is drawn at a calm rate. */
  nextChange(): number {
    const { life } = this.deps;
    const s = life.state;
    const springing =
      Math.abs(this.windowVel) > 0.01 ||
      Math.abs(this.needleVel) > 0.05 ||
      Math.abs(this.lightsOutLevel - (this.lightsOut ? 1 : 0)) > 0.01;
    return roomStillFor({
      pose: s.pose,
      busy: s.isZooming || s.isStepping || life.reactions.length > 0,
      beatAge: this.clock() - s.beatStarted,
      look: this.deps.look(),
      media: this.deps.media(),
      springing,
      faceStill: this.motion.stillFor(this.pageClock()),
      garden: this.kind === "garden",
    });
  }

  draw(ctx: CanvasRenderingContext2D, width: number, height: number, islandHeight: number): void {
    const d = this.deps;
    const t = this.clock();
    const dt = this.lastT === 0 ? 1 / 60 : Math.min(0.05, Math.max(0, t - this.lastT));
    this.lastT = t;
    const reveal = Math.min(1, Math.max(0, (islandHeight - 36) / 90));
    const floorY = height - FLOOR_BAND;
    const look = d.look();
    const life = d.life;
    const errands = errandView(life);
    const holiday = this.holidayAt(t, life.birth);
    this.hits.clear();
    this.animate(dt);

    this.drawBackground(ctx, look, t, width, height, floorY);
    const frame: RoomFrame = {
      ctx,
      t,
      w: width,
      h: height,
      floorY,
      look,
      life,
      errands,
      wallet: d.wallet,
      closet: d.closet,
      decor: d.decor ?? {},
      coat: d.coat(),
      hits: this.hits,
      tomatoHelp: d.focus.help,
      lightsOut: this.lightsOut,
      windowOpen: this.windowOpen,
      needle: this.needle,
    };
    const revealed = (paint: () => void) => {
      if (reveal <= 0.001) return;
      ctx.save();
      ctx.globalAlpha *= reveal;
      const k = 0.92 + 0.08 * reveal;
      ctx.translate(width / 2, height);
      ctx.scale(k, k);
      ctx.translate(-width / 2, -height);
      paint();
      ctx.restore();
    };
    revealed(() => {
      if (holiday) this.drawHoliday(frame, holiday);
      this.drawFurniture(frame);
    });

    const flash = look.weather === "storm" ? lightningFlash(t) : 0;
    if (flash > 0) {
      ctx.fillStyle = `rgba(255,255,255,${0.16 * flash})`;
      ctx.fillRect(0, 0, width, height);
      const key = lightningKey(t);
      if (flash > 0.5 && key !== this.startledKey) {
        this.startledKey = key;
        life.startle(key);
      }
    }

    if (life.isHere) revealed(() => this.drawCat(frame, reveal));
    if (this.kind === "garden") drawGardenWeather(ctx, look, t, width, height, floorY, FURNITURE, flash);
    if (this.lightsOutLevel > 0.01) drawNightOverlay(ctx, this.lightsOutLevel, width, height, floorY);
  }

  /** Today's holiday, asked again only once the local day (or the cat's birthday) has changed. */
  private holidayAt(t: number, birth: number): HolidayId | null {
    const ask = this.deps.decor?.holiday;
    if (!ask) return null;
    const known = this.today;
    if (known && known.birth === birth && t >= known.from && t < known.to) return known.holiday;
    const now = new Date(t * 1000);
    const [y, m, day] = [now.getFullYear(), now.getMonth(), now.getDate()];
    this.today = {
      from: new Date(y, m, day).getTime() / 1000,
      to: new Date(y, m, day + 1).getTime() / 1000,
      birth,
      holiday: ask(now, new Date(birth * 1000)) ?? null,
    };
    return this.today.holiday;
  }

  private animate(dt: number): void {
    const life = this.deps.life;
    const target = life.isWindowOpen ? 1 : 0;
    this.windowVel += (160 * (target - this.windowOpen) - 20 * this.windowVel) * dt;
    this.windowOpen += this.windowVel * dt;
    const dark = this.lightsOut ? 1 : 0;
    this.lightsOutLevel += (dark - this.lightsOutLevel) * Math.min(1, dt / 0.9);
    const onScale = this.kind === "care" && life.isHere && Math.abs(life.place - SCALE_PLACE) <= 0.04;
    const angle = onScale ? 40 : -50;
    this.needleVel += (110 * (angle - this.needle) - 8.4 * this.needleVel) * dt;
    this.needle += this.needleVel * dt;
  }

  private drawBackground(
    ctx: CanvasRenderingContext2D,
    look: Look,
    t: number,
    w: number,
    h: number,
    floorY: number,
  ): void {
    const info = roomInfo(this.kind);
    if (!info.wall || !info.floor) {
      drawGardenBackdrop(ctx, look, t, w, h, floorY, FURNITURE);
      return;
    }
    const wall = ctx.createLinearGradient(0, 0, 0, h);
    wall.addColorStop(0, info.wall[0]);
    wall.addColorStop(1, info.wall[1]);
    ctx.fillStyle = wall;
    ctx.fillRect(0, 0, w, h);
    ctx.fillStyle = info.floor;
    ctx.fillRect(0, floorY, w, FLOOR_BAND);
    ctx.fillStyle = "rgba(0,0,0,0.18)";
    ctx.fillRect(0, floorY, w, 2);
  }

  private drawHoliday(f: RoomFrame, holiday: HolidayId): void {
    const decor = f.decor;
    if (this.kind !== "care")
      decor.holidayDecorations?.(f.ctx, holiday, this.kind, f.w, f.h, f.t, f.lightsOut);
    const at = { bedroom: 0.53, living: 0.1, garden: 0.42, kitchen: 0.22, care: 0.13 }[this.kind];
    const prop = decor.holidayProp;
    if (!prop) return;
    f.ctx.save();
    f.ctx.translate(at * f.w, f.floorY);
    f.ctx.scale(FURNITURE, FURNITURE);
    prop(f.ctx, holiday, f.t, f.lightsOut);
    f.ctx.restore();
  }

  private drawFurniture(f: RoomFrame): void {
    switch (this.kind) {
      case "bedroom":
        return drawBedroom(f);
      case "living":
        return drawLivingRoom(f);
      case "kitchen":
        return drawKitchen(f);
      case "care":
        return drawCareRoom(f);
      case "garden":
        return drawGardenFurniture(f);
    }
  }

  private drawCat(f: RoomFrame, reveal: number): void {
    const d = this.deps;
    const { ctx, t, life, errands } = f;
    const s = life.state;
    const placement = drawRoomCat({
      ctx,
      t,
      pageT: this.pageClock(),
      w: f.w,
      floorY: f.floorY,
      reveal,
      room: this.kind,
      look: f.look,
      music: d.media() === "music",
      pointer: this.mouse,
      life,
      errands,
      coat: f.coat,
      outfit: d.outfit(),
      motion: this.motion,
    });
    drawToyEffects(
      ctx,
      placement,
      {
        toy: errands.toy,
        errand: errands.currentErrand,
        isZooming: s.isZooming,
        pointerOver: this.mouse !== null,
      },
      t,
      f.floorY,
    );
    drawMoodEffects(ctx, placement, life.mood, t);
    if (!life.isDead) {
      const g = placement.g;
      this.hits.add({
        x: placement.x - 26 * g,
        y: placement.y - 22 * g,
        w: 52 * g,
        h: 40 * g,
        action: { kind: "pet" },
      });
    }
    if (placement.asleep && !life.isDead) drawSleepLetters(ctx, placement, t);
    else drawChatter(ctx, placement, { pose: s.pose, meal: errands.meal, errand: errands.currentErrand }, t);
    drawReactions(ctx, life.reactions, placement, t, f.w);
  }
}
