// When the cat goes out on the desktop and comes back: the check every second, setting an
// outing up, the frame loop with its window scans, and the pointer on the cat.
import type { IslandRect } from "../../shared/bridge";
import type { Need, Room } from "../../shared/life/state";
import type { Prefs } from "../../shared/prefs";
import type { FocusTimer, Outings, Point } from "../seams";
import { DeskCat, type BodyLife, type DeskMind, type Random } from "./body";
import { frameDelay, isMoving } from "./pace";
import {
  madeUpDesktop,
  readGeometry,
  readScan,
  Terrain,
  type Geometry,
  type Rect,
  type Scan,
} from "./terrain";

/** What the controller needs of Life. */
export interface OutingLife extends BodyLife {
  readonly need: Need | null;
  goOut(): void;
  comeHome(): void;
  wakeToGoOut(): void;
}

/** What the controller needs of the island. */
export interface OutingIsland {
  readonly mode: "hidden" | "compact" | "expanded";
  readonly isOnboarding: boolean;
  /** Sets the window mode for the island's state and whether the cat is out; settles once applied. */
  refreshWindowMode(): Promise<unknown>;
  openRoom(room: Room): void;
  setHitRect(name: "cat", rect: IslandRect | null): void;
}

/** The desktop queries, each answering null (or its empty value) on failure. */
export interface DesktopQueries {
  desktopInfo(): Promise<unknown>;
  desktopScan(): Promise<unknown>;
  idleSeconds(): Promise<unknown>;
  keyboardNote(name: string, text: string): Promise<unknown>;
}

/** The "desk" canvas, as the controller paints on it. */
export interface DeskPainter {
  /** Paints one frame of the cat; with a made-up desktop, its windows under him. */
  draw(cat: DeskCat, t: number, desktop: { terrain: Terrain; scan: Scan } | null): void;
  clear(): void;
}

export interface OutingDeps {
  life: OutingLife;
  island: OutingIsland;
  prefs: Pick<Prefs, "roam" | "mischief" | "onboarded" | "petName">;
  focus: Pick<FocusTimer, "phase">;
  queries: DesktopQueries;
  insideHost: boolean;
  /** The page's inner size, for the made-up desktop. */
  windowSize: () => { width: number; height: number };
  /** Wall-clock seconds. */
  clock: () => number;
  /** Animation frames and the page clock in milliseconds. */
  frames: { request(callback: (timestamp: number) => void): unknown; now(): number };
  timers: {
    setInterval(callback: () => void, ms: number): unknown;
    setTimeout(callback: () => void, ms: number): unknown;
  };
  random: Random;
  play: (sound: string) => void;
  painter: DeskPainter | null;
  mind: (cat: DeskCat) => DeskMind;
}

const NEED_ROOMS: Record<Need, Room> = {
  hungry: "kitchen",
  sick: "care",
  dirty: "care",
  sad: "living",
  dead: "bedroom",
};
/** While dragged, the cat's rectangle covers everything so the pointer stays with the page. */
const EVERYWHERE: IslandRect = { x: -10000, y: -10000, w: 20000, h: 20000 };
const SCAN_EVERY = 0.1;
/** Scans while neither the cat nor any window has moved for a while. */
const QUIET_SCAN_EVERY = 1;
const QUIET_AFTER = 2;
const PICK_UP_DISTANCE = 4;

function framesMoved(a: ReadonlyMap<number, Rect>, b: ReadonlyMap<number, Rect>): boolean {
  if (a.size !== b.size) return true;
  for (const [id, r] of a) {
    const s = b.get(id);
    if (!s || s.x !== r.x || s.y !== r.y || s.w !== r.w || s.h !== r.h) return true;
  }
  return false;
}

export class OutingController implements Outings {
  isOut = false;
  cat: DeskCat | null = null;
  frame: unknown = null;
  nextOuting: number;
  outUntil = Infinity;
  wentOutAt: number;
  wasExpanded = false;
  workingSince: number;
  lastBreakAsk: number;
  pendingTrick: string | null = null;
  pendingNeed: Need | null = null;
  lastNeedAsk = -Infinity;
  forced = false;
  idle = 0;
  mouse: Point = { x: -999, y: -999 };
  dragging = false;
  info: Geometry | null = null;
  scanning = false;
  lastScan = 0;
  lastForeground = 0;
  press: Point | null = null;
  /** The Host has read the button held since the press began. */
  private hostSawPress = false;
  letting = false;
  onPleaPetted: (() => void) | null = null;
  /** A call home that came while the outing was being set up: {immediate}. */
  private homeCall: { immediate: boolean } | null = null;
  private desktop: { terrain: Terrain; scan: Scan } | null = null;
  private lastMovement = 0;
  /** The wait before a still cat's next frame, while it runs. */
  private waiting: object | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly deps: OutingDeps) {
    const now = deps.clock();
    this.nextOuting = now + this.between(60, 150);
    this.wentOutAt = now;
    this.workingSince = now;
    this.lastBreakAsk = now;
  }

  private between(lo: number, hi: number): number {
    return lo + (hi - lo) * this.deps.random();
  }

  private get pageNow(): number {
    return this.deps.frames.now() / 1000;
  }

  start(): void {
    this.deps.timers.setInterval(() => this.check(), 1000);
    this.deps.timers.setInterval(() => void this.pollIdle(), 1000);
  }

  onChange(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }

  onCursor(x: number, y: number, drag = false, button: boolean | null = null): void {
    this.mouse = { x, y };
    this.dragging = drag;
    // The Host reads the button itself: a press it saw held and now sees up has ended, even
    // when the page never heard of the release. Its readings from before the press don't count.
    if (!this.press || button === null) return;
    if (button) this.hostSawPress = true;
    else if (this.hostSawPress) this.pointerUp();
  }

  private async pollIdle(): Promise<void> {
    const idle = await this.deps.queries.idleSeconds();
    this.idle = typeof idle === "number" && Number.isFinite(idle) ? idle : 0;
    if (this.cat) this.cat.idleSeconds = this.idle;
  }

  private get focusing(): boolean {
    return this.deps.focus.phase === "focus";
  }

  check(): void {
    const { life, prefs, island } = this.deps;
    const now = this.deps.clock();
    if (this.idle > 300) this.workingSince = now;
    if (
      prefs.roam &&
      this.deps.focus.phase === "idle" &&
      now - this.workingSince > 3000 &&
      now - this.lastBreakAsk > 3000 &&
      !life.isDead &&
      !life.isSleeping
    ) {
      this.lastBreakAsk = this.workingSince = now;
      this.perform("breakTime");
      return;
    }
    const need = this.needToAsk(now);
    if (need) {
      this.lastNeedAsk = now;
      if (this.cat) {
        this.cat.ask(need);
      } else {
        this.pendingNeed = need;
        void this.letOut();
      }
      return;
    }
    const cat = this.cat;
    if (cat) {
      cat.mischief = prefs.mischief;
      if ((!prefs.roam && !this.forced) || life.isDead) {
        cat.goHome(true);
      } else if (!cat.isAsking) {
        const hasNeed = life.need !== null && life.need !== "sad";
        const awake = !life.isSleeping;
        if (
          this.focusing ||
          (hasNeed && awake && now - this.wentOutAt > 60) ||
          (now >= this.outUntil && awake)
        ) {
          cat.goHome(false);
        }
      }
      return;
    }
    if (this.isOut || !prefs.roam || !prefs.onboarded || now < this.nextOuting) return;
    const hasNeed = life.need !== null && life.need !== "sad";
    if (life.isDead || life.isSleeping || hasNeed || this.focusing || island.mode !== "hidden") {
      this.nextOuting = now + 30;
    } else {
      void this.letOut();
    }
  }

  private needToAsk(now: number): Need | null {
    const { life, prefs, island } = this.deps;
    const need = life.need;
    if (!prefs.roam || !prefs.onboarded || life.isDead || life.isSleeping) return null;
    if (island.mode === "expanded" || now - this.lastNeedAsk <= 600) return null;
    if (need !== "hungry" && need !== "sick" && need !== "dirty") return null;
    if (this.cat && (this.cat.isAsking || this.cat.homeBound)) return null;
    if (this.focusing && need !== "sick") return null;
    return need;
  }

  letOutFromMenu(): void {
    this.forced = !this.deps.prefs.roam;
    if (this.deps.life.isSleeping) this.deps.life.wakeToGoOut();
    void this.letOut();
  }

  /** The menu's and the settings' way of letting him out. */
  letOut(): Promise<void> {
    return this.setUp();
  }

  toggle(): void {
    if (this.isOut) this.callHome();
    else this.letOutFromMenu();
  }

  callHome(): void {
    if (this.cat) this.cat.goHome(true);
    else if (this.isOut) this.homeCall = { immediate: true };
  }

  askForBreak(): void {
    if (this.deps.prefs.roam && !this.deps.life.isDead) this.perform("breakTime");
  }

  callBackToWork(): void {
    this.cat?.callBackToWork(this.pageNow);
  }

  perform(trick: string): void {
    if (this.cat) {
      this.cat.perform(trick);
      return;
    }
    this.pendingTrick = trick;
    this.letOutFromMenu();
  }

  private async setUp(): Promise<void> {
    const { life, island } = this.deps;
    if (this.cat || this.letting || life.isDead || life.isSleeping || island.isOnboarding) return;
    this.letting = true;
    this.isOut = true;
    try {
      await island.refreshWindowMode();
      const desktop = await this.readDesktop();
      if (desktop && this.isOut) this.comeOut(new Terrain(desktop.geometry, desktop.scan), desktop.scan);
    } finally {
      this.letting = false;
      if (!this.cat) {
        this.isOut = false;
        this.homeCall = null;
        void island.refreshWindowMode();
      }
    }
  }

  /** The geometry and a first scan: the Host's, or the made-up desktop outside it. */
  private async readDesktop(): Promise<{ geometry: Geometry; scan: Scan } | null> {
    const madeUp = () => {
      const size = this.deps.windowSize();
      return madeUpDesktop(size.width, size.height);
    };
    if (!this.deps.insideHost) {
      const desktop = madeUp();
      this.info = desktop.geometry;
      return desktop;
    }
    this.info = readGeometry(await this.deps.queries.desktopInfo()) ?? madeUp().geometry;
    const scan = readScan(await this.deps.queries.desktopScan()) ?? { windows: [], foreground: 0 };
    return { geometry: this.info, scan };
  }

  private comeOut(terrain: Terrain, scan: Scan): void {
    const { life, prefs, island, play } = this.deps;
    const cat = new DeskCat({
      life,
      terrain,
      random: this.deps.random,
      play,
      now: this.pageNow,
      mind: this.deps.mind,
    });
    cat.mischief = prefs.mischief;
    cat.idleSeconds = this.idle;
    cat.onHome = () => this.arrived();
    cat.onOpenRoom = (need) => island.openRoom(NEED_ROOMS[need]);
    cat.onKeyboard = (name, text) => void this.deps.queries.keyboardNote(name, text);
    cat.onPleaPetted = () => this.onPleaPetted?.();
    if (this.pendingTrick) cat.perform(this.pendingTrick);
    if (this.pendingNeed) cat.ask(this.pendingNeed);
    this.pendingTrick = null;
    this.pendingNeed = null;
    if (this.homeCall) cat.goHome(this.homeCall.immediate);
    this.homeCall = null;
    this.cat = cat;
    this.desktop = this.deps.insideHost ? null : { terrain, scan };
    this.lastForeground = scan.foreground;
    life.goOut();
    const now = this.deps.clock();
    this.outUntil = now + this.between(180, 420);
    this.wentOutAt = now;
    this.wasExpanded = island.mode === "expanded";
    this.lastScan = this.pageNow;
    this.lastMovement = this.pageNow;
    this.notify();
    this.requestFrame();
  }

  private arrived(): void {
    const { life, island } = this.deps;
    this.cat = null;
    this.press = null;
    island.setHitRect("cat", null);
    this.deps.painter?.clear();
    this.forced = false;
    this.isOut = false;
    life.comeHome();
    this.nextOuting = this.deps.clock() + this.between(150, 480);
    void island.refreshWindowMode();
    this.notify();
  }

  private requestFrame(): void {
    if (this.frame !== null) return;
    this.frame = this.deps.frames.request((ms) => this.tick(ms / 1000));
  }

  /** The next animation frame, even while a still cat's wait for one runs. */
  private frameNow(): void {
    if (!this.cat || !this.waiting) return;
    this.waiting = null;
    this.frame = null;
    this.requestFrame();
  }

  /** One animation frame while the cat is out; t in page-clock seconds. */
  tick(t: number): void {
    this.frame = null;
    const cat = this.cat;
    if (!cat) return;
    const moving = isMoving(cat, this.press !== null);
    if (moving) this.lastMovement = t;
    const every = t - this.lastMovement > QUIET_AFTER ? QUIET_SCAN_EVERY : SCAN_EVERY;
    if (t - this.lastScan >= every && !this.scanning) void this.rescan(t);
    cat.setPointer(this.mouse);
    if (!cat.isDragged) cat.userDragging = this.dragging;
    cat.tick(t);
    if (this.cat !== cat) return;
    this.deps.island.setHitRect("cat", cat.isDragged ? EVERYWHERE : cat.hitRect);
    const open = this.deps.island.mode === "expanded";
    if (open && !this.wasExpanded) cat.goHome(true);
    this.wasExpanded = open;
    this.deps.painter?.draw(cat, t, this.desktop);
    const delay = frameDelay(cat, this.press !== null);
    if (delay === null) {
      this.requestFrame();
    } else {
      const wait = {};
      this.waiting = wait;
      this.frame = this.deps.timers.setTimeout(() => {
        // Cut short by a frame asked for meanwhile.
        if (this.waiting !== wait) return;
        this.waiting = null;
        this.frame = null;
        if (this.cat) this.requestFrame();
      }, delay);
    }
  }

  /**
   * The Host saw a window change: scan now, so that a window dragged or closed under him carries
   * or drops him at once, and keep scanning at the moving rate a while.
   */
  desktopChanged(): void {
    if (!this.cat) return;
    const t = this.pageNow;
    this.lastMovement = t;
    if (!this.scanning && t - this.lastScan >= SCAN_EVERY) void this.rescan(t);
  }

  /** A fresh terrain for the cat; a failed scan keeps the one it has. */
  async rescan(t: number): Promise<void> {
    this.scanning = true;
    this.lastScan = t;
    try {
      const scan = await this.scanWindows();
      const cat = this.cat;
      if (!scan || !cat || !this.info) return;
      const terrain = new Terrain(this.info, scan);
      const moved = framesMoved(cat.terrain.frames, terrain.frames);
      cat.rescan(terrain);
      if (moved) {
        this.lastMovement = t;
        // A still cat's next frame may be 166 ms away: the ride is drawn now.
        this.frameNow();
      }
      if (scan.foreground !== this.lastForeground) {
        this.lastForeground = scan.foreground;
        const pid = terrain.owners.get(scan.foreground);
        if (pid !== undefined) cat.appActivated(pid, t);
      }
    } finally {
      this.scanning = false;
    }
  }

  /**
   * A window scan, or null when the call failed. An empty list is an empty desk: with the last
   * window closed or minimised, he falls from where it was.
   */
  private async scanWindows(): Promise<Scan | null> {
    if (!this.deps.insideHost) return this.desktop?.scan ?? null;
    return readScan(await this.deps.queries.desktopScan());
  }

  /** The page was resized: the geometry is asked for again. */
  async resized(): Promise<void> {
    if (!this.deps.insideHost) {
      const size = this.deps.windowSize();
      const desktop = madeUpDesktop(size.width, size.height);
      this.info = desktop.geometry;
      if (this.cat) {
        this.desktop = { terrain: new Terrain(desktop.geometry, desktop.scan), scan: desktop.scan };
        this.cat.rescan(this.desktop.terrain);
      }
      return;
    }
    const info = readGeometry(await this.deps.queries.desktopInfo());
    if (info) this.info = info;
  }

  private onCat(p: Point): boolean {
    const r = this.cat?.hitRect;
    return !!r && p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
  }

  /** A page pointer press; true when it was on the cat (the page then keeps it from the island). */
  pointerDown(p: Point, button: number): boolean {
    if (button !== 0 || !this.cat || !this.onCat(p)) return false;
    this.press = { ...p };
    this.hostSawPress = false;
    this.mouse = { ...p };
    this.frameNow();
    this.requestFrame();
    return true;
  }

  pointerMove(p: Point): void {
    if (!this.deps.insideHost || this.press) this.mouse = { ...p };
    const cat = this.cat;
    if (!this.press || !cat || cat.isDragged) return;
    if (Math.hypot(p.x - this.press.x, p.y - this.press.y) > PICK_UP_DISTANCE) cat.grab(this.pageNow);
  }

  pointerUp(): void {
    if (!this.press) return;
    this.press = null;
    const cat = this.cat;
    if (!cat) return;
    if (cat.isDragged) cat.drop();
    else cat.pet(this.pageNow);
  }

  /**
   * The press ended without a release (the pointer cancelled, the window lost the focus): a held
   * cat is let go, and nothing counts as a click. Else his rectangle would keep covering the whole
   * screen and swallow the user's next click anywhere.
   */
  pointerLost(): void {
    if (!this.press) return;
    this.press = null;
    if (this.cat?.isDragged) this.cat.drop();
  }
}
