// A room scene over a cat of its own (a memory store, a hand-set clock and sky), for the room
// gallery, the room checks and the room benchmark. Nothing here runs in the shipped pages.
import { breeds, type BreedId } from "../shared/breeds";
import { lifeWorld } from "../shared/life/testing";
import type { Room } from "../shared/life/state";
import type { Outfit } from "../shared/painter";
import type { Look } from "../shared/sky";
import { FaceMotion } from "../island/faceMotion";
import { RoomScene } from "../island/rooms/scene";
import type { RoomCloset, RoomWallet } from "../island/rooms/roomFrame";
import { clockOf, drawTomatoClock } from "../island/focus/clock";
import { holidayDecor } from "../island/decorations";
import type { HolidayId } from "../shared/wallet/holidays";

export const STAGE = { w: 640, h: 160 } as const;

export interface HarnessOptions {
  room: Room;
  look: Look;
  /** Wall-clock seconds of the first frame. */
  start: number;
  walletOn?: boolean;
  owned?: readonly string[];
  closetOpen?: boolean;
  newGifts?: number;
  outfit?: Outfit;
  /** The orange cat when absent. */
  breed?: BreedId;
  /** The holiday the house is dressed for, whatever the date; none by default. */
  holiday?: HolidayId;
}

export class HarnessWallet implements RoomWallet {
  constructor(
    public enabled: boolean,
    readonly owned: Set<string>,
  ) {}
  owns(id: string): boolean {
    return this.owned.has(id);
  }
  isPlaced(id: string): boolean {
    return this.owned.has(id);
  }
}

export class HarnessCloset implements RoomCloset {
  seen = 0;
  constructor(
    public isOpen: boolean,
    public newGifts: number,
  ) {}
  sawGifts(): void {
    this.seen++;
    this.newGifts = 0;
  }
}

export async function roomHarness(o: HarnessOptions) {
  const world = await lifeWorld({}, o.start - 4 * 86400);
  const life = world.make();
  world.time.seconds = o.start;
  const tod = o.look.time;
  world.world.time = tod;
  world.world.weather = o.look.weather;
  const wallet = new HarnessWallet(o.walletOn ?? false, new Set(o.owned ?? []));
  const closet = new HarnessCloset(o.closetOpen ?? false, o.newGifts ?? 0);
  const acknowledged: string[] = [];
  const page = { t: 0 };
  const scene = new RoomScene({
    life,
    wallet,
    closet,
    focus: { help: "Pomodoro: 25 minutes of focus", acknowledge: () => void acknowledged.push("tomato") },
    coat: () => breeds[o.breed ?? "orange"].coat,
    outfit: () => o.outfit ?? {},
    look: () => world.world.look,
    media: () => world.world.media,
    decor: {
      tomatoClock: (ctx, t) => drawTomatoClock(ctx, clockOf({ phase: "focus", progress: 0.3 }, t)),
      ...holidayDecor,
      holiday: () => o.holiday ?? null,
    },
    clock: () => world.time.seconds,
    pageClock: () => page.t,
    motion: new FaceMotion({ now: () => page.t, random: () => 0.5, subscribe: () => () => undefined }),
  });
  life.state.room = o.room;
  life.state.viewRoom = o.room;
  scene.kind = o.room;
  /** Draws `frames` frames 1/60 s apart on the 640 px stage, the island `height` high. */
  const draw = (ctx: CanvasRenderingContext2D, frames = 1, height: number = STAGE.h) => {
    for (let i = 0; i < frames; i++) {
      world.time.seconds += 1 / 60;
      page.t += 1 / 60;
      ctx.clearRect(0, 0, STAGE.w, STAGE.h);
      scene.draw(ctx, STAGE.w, height, height);
    }
  };
  return { ...world, life, scene, wallet, closet, acknowledged, draw };
}

/** Puts him to bed for the night, an hour from `now`, in his spot on the bed. */
export function asleepInBed(h: Awaited<ReturnType<typeof roomHarness>>, now: number): void {
  const s = h.life.state;
  s.isSleeping = true;
  s.pose = "sleeping";
  s.nightSleepUntil = now + 3600;
  s.place = 0.135;
}
