// The island page's outings: the "desk" canvas, the outing controller on Life and the island, and
// the page's pointer on the cat.
import { hostCommands, insideHost } from "../../shared/bridge";
import { coatOf } from "../../shared/breeds";
import { wallClock } from "../../shared/life/deps";
import { media } from "../../shared/media";
import { prefs } from "../../shared/prefs";
import { store } from "../../shared/store";
import type { SoundPlayer } from "../../shared/sounds";
import type { IslandController } from "../controller";
import { stagePitch } from "../page/lifeSounds";
import type { Closet, FocusTimer, IslandLife } from "../seams";
import { OutingController } from "./controller";
import { DeskCanvas } from "./deskCanvas";
import { DeskPlans, type KeptCoolDowns } from "./plans";

export interface PageOutingDeps {
  root: HTMLElement;
  island: IslandController;
  life: IslandLife;
  focus: Pick<FocusTimer, "phase">;
  closet: Pick<Closet, "outfit">;
  sounds: SoundPlayer;
}

const pageSize = () => ({ width: window.innerWidth, height: window.innerHeight });

/** A test's init script may set this to be handed the outing controller and follow the cat. */
interface OutingsProbe {
  __purrloftOutingsProbe?: (outings: OutingController) => void;
}

export function pageOutings(d: PageOutingDeps): OutingController {
  const { island, life, sounds } = d;
  const desk = new DeskCanvas(d.root, {
    life,
    dress: () => ({
      coat: coatOf(prefs.breed),
      outfit: d.closet.outfit,
      music: life.world.media === "music",
    }),
    pixelRatio: () => window.devicePixelRatio || 1,
    size: pageSize,
    shape: island.shape,
  });
  const kept: KeptCoolDowns = {};
  const outings = new OutingController({
    life,
    island: {
      get mode() {
        return island.mode;
      },
      get isOnboarding() {
        return island.fsm.state === "onboarding";
      },
      refreshWindowMode: () => island.refreshWindowMode(),
      openRoom: (room) => island.openRoom(room),
      setHitRect: (name, rect) => island.hitRects.set(name, rect),
    },
    prefs,
    focus: d.focus,
    queries: hostCommands,
    insideHost,
    windowSize: pageSize,
    clock: wallClock,
    frames: {
      request: (callback) => requestAnimationFrame(callback),
      now: () => performance.now(),
    },
    timers: {
      setInterval: (callback, ms) => setInterval(callback, ms),
      setTimeout: (callback, ms) => setTimeout(callback, ms),
    },
    // Read at each draw, so a page that replaces its random source (a test) is heard.
    random: () => Math.random(),
    play: (id) => {
      sounds.pitch = stagePitch(life.stage);
      sounds.play(id);
    },
    painter: desk,
    mind: (cat) =>
      new DeskPlans(cat, {
        life,
        wallNow: wallClock,
        kept,
        store,
        petName: () => prefs.petName,
        trackTitle: () => media.track,
      }),
  });

  // Page-level pointer events: a press on the cat is his, not the island's or the desktop's.
  document.addEventListener(
    "pointerdown",
    (event) => {
      if (outings.pointerDown({ x: event.clientX, y: event.clientY }, event.button)) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    { capture: true },
  );
  document.addEventListener("pointermove", (event) =>
    outings.pointerMove({ x: event.clientX, y: event.clientY }),
  );
  document.addEventListener("pointerup", () => outings.pointerUp());
  document.addEventListener("pointercancel", () => outings.pointerLost());
  document.addEventListener("lostpointercapture", () => outings.pointerLost());
  window.addEventListener("blur", () => outings.pointerLost());
  window.addEventListener("resize", () => {
    desk.resize();
    void outings.resized();
  });
  (window as OutingsProbe).__purrloftOutingsProbe?.(outings);
  return outings;
}
