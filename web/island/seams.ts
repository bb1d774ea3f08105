// What the island page needs from the parts that plug into it: its views (rooms, greeting film,
// onboarding, peek pill) and the island-side subsystems (focus timer, wallet and closet, outings,
// music, album writer). Each is built on its own; until then a stand-in fills its place.
import type { Coat } from "../shared/coat";
import type { AmbienceLevels } from "../shared/life/behaviours";
import type { CareKind } from "../shared/life/deps";
import type { Life } from "../shared/life/life";
import type { Room } from "../shared/life/state";
import type { Look as Gaze, Outfit } from "../shared/painter";
import type { Look as SkyLook } from "../shared/sky";

export interface Point {
  x: number;
  y: number;
}

/**
 * A view may tell the island's frame loop how soon its picture changes by itself: seconds from
 * `now` (page-clock seconds), 0 while it moves, Infinity when only a change from outside (pointer, state) alters it.
 * A view without `nextChange` is drawn on every animation frame.
 */
export interface Paced {
  nextChange?(now: number): number;
}

/** The cat as the island page has him. */
export type IslandLife = Life;

/** The three-second film of the "coucou" state. Times are page-clock seconds. */
export interface GreetingFilm extends Paced {
  text: string;
  onComplete?: () => void;
  onStep?: () => void;
  onTrill?: () => void;
  begin(now: number): void;
  interrupt(now: number): void;
  cancel(): void;
  draw(ctx: CanvasRenderingContext2D, now: number, coat: Coat, look: Gaze, outfit: Outfit): void;
  /** Left, and still fading out: the frame keeps drawing it, and the island keeps animating. */
  isFading(now: number): boolean;
  /** The cat's head on the 640 px stage. */
  headPoint(now: number): Point;
}

export interface RoomHit {
  help?: string;
}

/** The room on view in the open island, on a 640 px stage. */
export interface RoomScene extends Paced {
  readonly kind: Room;
  onWardrobe?: () => void;
  onPet?: (result: string) => void;
  show(kind: Room): void;
  setPointer(point: Point | null, width: number, height: number): void;
  hitAt(x: number, y: number): RoomHit | null;
  /** Acts on what lies under the point; true when something was hit. */
  click(x: number, y: number): boolean;
  draw(ctx: CanvasRenderingContext2D, width: number, height: number, islandHeight: number): void;
}

/** The header and cards over the room. */
export interface RoomInterface {
  readonly element: HTMLElement;
  /** The room switch changed the room: the island's render loop must run. */
  onRoomChange?: () => void;
  setShown(shown: boolean): void;
  sync(): void;
  /** A buy was turned down: the coins shake. */
  shakeCoins(): void;
}

/** The first-run flow of the "onboarding" state; its element stops every press from reaching the island. */
export interface OnboardingFlow extends Paced {
  readonly el: HTMLElement;
  onFinish?: () => void;
  /** The flow changed what it shows (its intro film ended): the island refreshes its view. */
  onLayout?: () => void;
  onStoryStart?: (startedAt: number) => void;
  onStoryEnd?: () => void;
  begin(): void;
  end(): void;
  setShown(shown: boolean): void;
  draw(
    ctx: CanvasRenderingContext2D,
    width: number,
    height: number,
    pointerX: number,
    pointerY: number,
  ): void;
}

/** The peek pill's picture, over the whole island width. */
export interface CompactView extends Paced {
  drawCompact(ctx: CanvasRenderingContext2D, now: number, width: number, height: number): void;
  /**
   * What the view would draw at `now` while nothing in it moves by itself, as text that differs
   * whenever the picture does; null while something moves.
   */
  stillKey?(now: number): string | null;
}

export type FocusPhase = "idle" | "focus" | "focusDone" | "rest" | "restDone";

export interface FocusTimer {
  readonly phase: FocusPhase;
  readonly isRunning: boolean;
  readonly isWaiting: boolean;
  /** Seconds left in the timed phase. */
  readonly remaining: number;
  /** How far the timed phase has gone, 0..1. */
  readonly progress: number;
  /** The time left as the collapsed strip shows it ("25:00", "break!"), empty while idle. */
  readonly label: string;
  /** The introduction card showing (0, 1 or 2), or null. */
  readonly introStep: number | null;
  /** The tooltip of the tomato clock. */
  readonly help: string;
  life: Pick<IslandLife, "isDead" | "beginFocusNap" | "endFocusNap"> | null;
  roam: Pick<Outings, "callHome" | "askForBreak" | "callBackToWork"> | null;
  onRing: (() => void) | null;
  onOpenRoom: ((room: Room) => void) | null;
  startFocus(): void;
  startBreak(): void;
  acknowledge(): void;
  stop(): void;
  /** His death or a new cat: the clock stops without paying. */
  endWithCat(): void;
  beginIntro(): void;
  nextIntro(): void;
  endIntro(): void;
  onChange(callback: () => void): () => void;
}

/** The coins and the shop, as the island uses them (the page's `wallet` is one). */
export interface Wallet {
  enabled: boolean;
  readonly coins: number;
  /** The last earning, `at` in milliseconds since the epoch. */
  readonly lastGain: { amount: number; at: number } | null;
  load(): void;
  owns(id: string): boolean;
  /** Owned and not put away. */
  isPlaced(id: string): boolean;
  canAfford(id: string): boolean;
  /** Pays in, only while the feature is on. */
  earn(coins: number): void;
  buy(id: string): boolean;
  togglePlaced(id: string): void;
  earnForCare(kind: CareKind): void;
  onChange(callback: () => void): () => void;
}

/** The outfit, time together and gifts, as the island uses them (the page's `closet` is one). */
export interface Closet {
  /** The cat's birth date, for his anniversary gifts. */
  birth: (() => Date) | null;
  readonly outfit: Outfit;
  readonly isOpen: boolean;
  /** Pieces the user has not seen yet: the wardrobe shows a gift mark. */
  readonly newGifts: number;
  load(): void;
  start(): void;
  isUnlocked(id: string): boolean;
  wear(id: string): void;
  sawGifts(): void;
  onChange(callback: () => void): () => void;
}

/** The cat's trips over the desktop. */
export interface Outings {
  readonly isOut: boolean;
  start(): void;
  /** The pointer; `button`, whether the Host reads the primary button held, null when unknown. */
  onCursor(x: number, y: number, drag: boolean, button?: boolean | null): void;
  /** The Host saw a window move, resize, show or hide while he is out. */
  desktopChanged(): void;
  /** Lets him out if he may go (awake, alive, not onboarding, not already out). */
  letOut(): void;
  /** Lets him out as the menu does: by hand, waking him first. */
  letOutFromMenu(): void;
  /** Calls him home when out, else lets him out as the menu does. */
  toggle(): void;
  callHome(): void;
  /** Hands him a trick; lets him out for it when at home. */
  perform(trick: string): void;
  /** A focus phase rang: a roaming cat comes out to ask for the break. */
  askForBreak(): void;
  /** The break is over: a cat who is out calls the user back to work. */
  callBackToWork(): void;
  /** The user petted him while he pleaded for a break: the island takes the break. */
  onPleaPetted: (() => void) | null;
  onChange(callback: () => void): () => void;
}

export interface MusicPlayer {
  setActive(active: boolean): void;
  refreshMood(look: SkyLook, isDead: boolean): void;
  /** The preferences changed. */
  reevaluate(): void;
  playStory(startedAt: number): void;
  endStory(): void;
}

export interface AmbiencePlayer {
  setLevels(levels: AmbienceLevels | null): void;
}

export interface AlbumWriter {
  roomSnapshot: (() => HTMLCanvasElement | null) | null;
  /** The still of the intro film, the photo of the first page. */
  storyStill: (() => HTMLCanvasElement | null) | null;
  readonly unseen: number;
  /** Told on every transition whether the island is open ("home"). */
  islandOpen: boolean;
  /** Writes the pages that are due (before the album is shown, among others). */
  notice(now?: number): Promise<void>;
  /** The album was shown: every page so far is seen. */
  openedAlbum(): void;
  start(): void;
}
