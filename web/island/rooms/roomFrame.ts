// One frame of a room as its furniture sees it: the canvas, the time, the stage and what the rest
// of the island lets it read.
import type { Coat } from "../../shared/coat";
import type { Room } from "../../shared/life/state";
import type { HolidayId } from "../../shared/wallet/holidays";
import type { Look } from "../../shared/sky";
import type { HitList } from "./layout";
import type { ErrandView, RoomLife } from "./lifeView";

/** The wallet as the house reads it. */
export interface RoomWallet {
  readonly enabled: boolean;
  owns(id: string): boolean;
  isPlaced(id: string): boolean;
}

/** The closet as the house reads it. */
export interface RoomCloset {
  readonly isOpen: boolean;
  readonly newGifts: number;
}

/** Pictures drawn by other parts of the island; a missing one is simply not drawn. */
export interface RoomDecor {
  /** The focus timer's clock in its 22 × 20 box, top left at the origin. */
  tomatoClock?(ctx: CanvasRenderingContext2D, t: number): void;
  /** Today's holiday for this cat, if any. */
  holiday?(date: Date, birth: Date): HolidayId | null;
  /** The holiday's decorations for the room over the stage; some dim with the lights out. */
  holidayDecorations?(
    ctx: CanvasRenderingContext2D,
    holiday: HolidayId,
    room: Room,
    w: number,
    h: number,
    t: number,
    lightsOut: boolean,
  ): void;
  /** The holiday's prop standing on its origin; its flames glow more with the lights out. */
  holidayProp?(ctx: CanvasRenderingContext2D, holiday: HolidayId, t: number, lightsOut: boolean): void;
}

export interface RoomFrame {
  ctx: CanvasRenderingContext2D;
  /** Wall-clock seconds. */
  t: number;
  w: number;
  h: number;
  floorY: number;
  look: Look;
  life: RoomLife;
  errands: ErrandView;
  wallet: RoomWallet;
  closet: RoomCloset;
  decor: RoomDecor;
  coat: Coat;
  hits: HitList;
  /** The tooltip of the focus timer's clock. */
  tomatoHelp: string;
  lightsOut: boolean;
  windowOpen: number;
  needle: number;
}
