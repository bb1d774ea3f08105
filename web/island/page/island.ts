// Builds the island on the page: its elements, views and controller, wired to each other.
import { hostCommands } from "../../shared/bridge";
import { coatOf } from "../../shared/breeds";
import { systemTimers } from "../../shared/clock";
import { wallClock } from "../../shared/life/deps";
import { emitSignal, onSignal } from "../../shared/signals";
import { prefs } from "../../shared/prefs";
import { sky } from "../../shared/sky";
import type { SoundPlayer } from "../../shared/sounds";
import { IslandController } from "../controller";
import { holidayDecor } from "../decorations";
import { clockOf, drawTomatoClock, drawTomatoIcon } from "../focus/clock";
import { RoomScene } from "../rooms/scene";
import type { AlbumWriter, Closet, FocusTimer, IslandLife, Wallet } from "../seams";
import { RoomUI } from "../ui/roomUI";
import { createOnboarding } from "../onboarding";
import { PeekView } from "../views/compact";
import { GreetingFilm } from "../views/greeting";
import { buildIslandDom, finishIslandDom, placeScene } from "./dom";
import { drawIslandFrame, sceneBox, unchangedFor, type SceneBox } from "./frame";
import { stagePitch } from "./lifeSounds";

export interface IslandDeps {
  life: IslandLife;
  focus: FocusTimer;
  closet: Closet;
  wallet: Wallet;
  album: Pick<AlbumWriter, "unseen">;
  store: { get(key: string, fallback: unknown): unknown; set(key: string, value: unknown): void };
  sounds: SoundPlayer;
}

/** The browser's frames and the monotonic clock their timestamps come from. */
const pageFrames = {
  request: (callback: (timestamp: number) => void) => requestAnimationFrame(callback),
  now: () => performance.now(),
};

export function createIsland(root: HTMLElement, d: IslandDeps) {
  const { life, focus, closet, wallet, sounds } = d;
  const coat = () => coatOf(prefs.breed);
  const outfit = () => closet.outfit;
  const catSound = (id: string) => {
    sounds.pitch = stagePitch(life.stage);
    sounds.play(id);
  };
  const tomatoClock = (ctx: CanvasRenderingContext2D, t: number) => drawTomatoClock(ctx, clockOf(focus, t));
  const dom = buildIslandDom(root);
  const greeting = new GreetingFilm();
  const room = new RoomScene({
    life,
    wallet,
    closet,
    focus,
    coat,
    outfit,
    look: () => life.world.look,
    media: () => life.world.media,
    decor: { tomatoClock, ...holidayDecor },
  });
  const roomUI = new RoomUI({
    life,
    prefs,
    wallet,
    focus,
    store: d.store,
    album: d.album,
    scene: room,
    sounds,
    emit: emitSignal,
    tomato: drawTomatoIcon,
  });
  const onboarding = createOnboarding({ prefs, sky, sounds, catSound, emit: emitSignal, coat, outfit });
  finishIslandDom(dom, [roomUI.element, onboarding.el]);

  const island = new IslandController({
    life,
    prefs,
    timers: systemTimers,
    frames: pageFrames,
    windowWidth: () => window.innerWidth,
    commands: hostCommands,
    surface: dom.surface,
    views: { greeting, room, roomUI, onboarding },
    sounds,
    focus,
  });
  const fsm = island.fsm;
  const compact = new PeekView({
    life,
    isOut: () => island.isOut(),
    coat,
    outfit,
    media: () => life.world.media,
    motion: room.motion,
    gaze: (x, y) => island.lookAt(island.islandRect().x + x, y),
    focus,
    wallet,
    clock: wallClock,
  });

  const ctx = dom.scene.getContext("2d");
  if (ctx) {
    const frame = {
      ctx,
      island,
      views: { greeting, room, onboarding, compact },
      coat,
      outfit,
      pixelRatio: () => window.devicePixelRatio || 1,
      placeScene: (box: SceneBox, ratio: number) => placeScene(dom.scene, box, ratio),
      shown: { key: null },
    };
    let box: SceneBox | null = null;
    island.drawFrame = (now) => {
      box = sceneBox(window.innerWidth, island, box);
      return drawIslandFrame(frame, box, now);
    };
    island.unchangedFor = (now) => unchangedFor(frame, sceneBox(window.innerWidth, island, box), now);
  }

  onboarding.onFinish = () => fsm.finishOnboarding();
  onboarding.onLayout = () => {
    island.syncView();
    island.ensureRunning();
  };
  greeting.onComplete = () => fsm.greetComplete();
  greeting.onStep = () => catSound("step");
  greeting.onTrill = () => {
    catSound("trill");
    island.greetingShown();
  };
  room.onWardrobe = () => emitSignal("openSettings", "wardrobe");
  room.onPet = (result) => {
    if (result === "love") emitSignal("emote", "love");
    if (result === "angry") {
      emitSignal("emote", "annoyed");
      emitSignal("slap");
    }
  };
  roomUI.onRoomChange = () => island.ensureRunning();
  life.onAlert = () => fsm.reveal();
  onSignal("replayOnboarding", () => fsm.replayOnboarding());
  focus.onOpenRoom = (kind) => island.openRoom(kind);
  focus.onChange(() => island.onFocusChange());

  dom.island.addEventListener("mouseenter", () => island.onIslandEnter());
  dom.island.addEventListener("mousedown", (event) =>
    island.onIslandPress(event.button, event.clientX, event.clientY),
  );
  window.addEventListener("resize", () => island.ensureRunning());

  return { island, dom, views: { greeting, room, roomUI, onboarding, compact } };
}

/** The page's own pointer, where the Host does not report it; leaving the page is far away. */
export function followPagePointer(onMove: (x: number, y: number) => void): void {
  document.addEventListener("pointermove", (event) => onMove(event.clientX, event.clientY));
  document.documentElement.addEventListener("mouseleave", () => onMove(-10000, -10000));
}
