// The island page's boot: the store, Life and every island-side part, wired to each other and
// to the Host, and then the island's launch.
import { albumPhotos } from "../../shared/album/photos";
import { flushOnLeave } from "../../shared/boot";
import { forwardErrors, hostCommands, insideHost, listenHost } from "../../shared/bridge";
import { coatOf } from "../../shared/breeds";
import { Life } from "../../shared/life/life";
import { media } from "../../shared/media";
import { prefs } from "../../shared/prefs";
import { emitSignal, onSignal } from "../../shared/signals";
import { sky } from "../../shared/sky";
import { sounds } from "../../shared/sounds";
import { islandStatus } from "../../shared/status";
import { store } from "../../shared/store";
import { closet, reloadOnRemoteChange, shopItems, wallet } from "../../shared/wallet";
import { AlbumWriter as DiaryWriter } from "../album/writer";
import * as focusTimer from "../focus/timer";
import type { AlbumWriter, AmbiencePlayer, FocusTimer, IslandLife, MusicPlayer, Outings } from "../seams";
import { pageOutings } from "../outings/page";
import { introStill } from "../intro/still";
import { pageMusic } from "../music";
import { readBootRecord, readCursor } from "./hostEvents";
import { createIsland, followPagePointer } from "./island";
import { islandCalls, onIslandCall } from "./islandCalls";
import { lifeSoundHook, stagePitch } from "./lifeSounds";
import { roomSnapshot } from "./snapshot";
import { statusRecord } from "./status";
import { onTrayItem, trayItems, trayState } from "./tray";

const STATUS_EVERY_MS = 1000;
const TRAY_EVERY_MS = 20_000;
const MOOD_EVERY_MS = 60_000;

export async function bootIsland(): Promise<void> {
  forwardErrors();
  const root = document.getElementById("root");
  if (!root) return;
  if (!insideHost) document.body.classList.add("browser");
  await store.hydrate();

  wallet.load();
  void sounds.preload();
  sky.start();
  void media.start();

  // Daily care pays into the wallet; bought food and toys come from the shop.
  const life: IslandLife = new Life({ wallet, shopItems });
  closet.birth = () => new Date(life.birth * 1000);
  closet.load();
  closet.start();

  const focus: FocusTimer = new focusTimer.FocusTimer({
    prefs,
    wallet,
    store,
    idleSeconds: () => hostCommands.idleSeconds(),
  });
  focus.life = life;
  life.onLifeTurn(() => focus.endWithCat());
  focus.onRing = () => {
    sounds.pitch = 1;
    sounds.play("chime");
  };

  const album: AlbumWriter = new DiaryWriter({
    life,
    prefs,
    store,
    sky,
    closet,
    wallet,
    photos: albumPhotos,
  });
  const { island, dom, views } = createIsland(root, { life, focus, closet, wallet, album, store, sounds });
  const fsm = island.fsm;

  const { music, ambience }: { music: MusicPlayer; ambience: AmbiencePlayer } = pageMusic(sounds, prefs);
  life.onSound = lifeSoundHook({ state: () => fsm.state, stage: () => life.stage, sounds });
  // His voice at his pitch is made in idle moments, before he first needs it.
  void sounds.prepare(stagePitch(life.stage));
  life.onEmote = (emote) => emitSignal("emote", emote);
  life.onAmbience = (levels) => ambience.setLevels(levels);
  life.start();

  views.onboarding.onStoryStart = (startedAt) => music.playStory(startedAt);
  views.onboarding.onStoryEnd = () => music.endStory();

  const refreshMood = () => music.refreshMood(sky.look, life.isDead);
  refreshMood();
  setInterval(refreshMood, MOOD_EVERY_MS);

  album.roomSnapshot = () =>
    roomSnapshot({
      scene: dom.scene,
      island,
      place: () => life.state.place,
      pixelRatio: () => window.devicePixelRatio || 1,
    });
  album.storyStill = () => introStill(coatOf(prefs.breed));
  album.start();

  // Nothing of him shows on the hidden tab: his motion is worked out once a second meanwhile.
  const paceLife = () => {
    life.motionPace = fsm.state === "hidden" ? "background" : "live";
  };
  const ownTransition = fsm.onTransition;
  fsm.onTransition = (from, to) => {
    ownTransition?.(from, to);
    album.islandOpen = to === "home";
    refreshMood();
    music.setActive(to === "home" || to === "coucou" || to === "onboarding");
    paceLife();
  };

  prefs.onChange(() => music.reevaluate());

  const outings: Outings = pageOutings({ root, island, life, focus, closet, sounds });
  island.isOut = () => outings.isOut;
  focus.roam = outings;
  outings.onPleaPetted = () => focusTimer.breakOnPlea(focus);
  outings.start();

  const boot = readBootRecord(await hostCommands.boot());
  if (!insideHost || boot?.cursorPoll === false) {
    followPagePointer((x, y) => {
      island.onCursor(x, y);
      outings.onCursor(x, y, false);
    });
  }

  const tray = trayItems({ open: () => island.open(), focus, outings, prefs, emit: emitSignal });
  await listenHost("cursor", (payload) => {
    const cursor = readCursor(payload);
    if (!cursor) return;
    island.onCursor(cursor.x, cursor.y);
    outings.onCursor(cursor.x, cursor.y, cursor.drag, cursor.button);
  });
  await listenHost("tray", (payload) => onTrayItem(tray, payload));
  await listenHost("screen-changed", () => void hostCommands.reposition());
  await listenHost("desktop-changed", () => outings.desktopChanged());

  const sendTray = () => void hostCommands.setTrayState(trayState({ wallet, focus, outings, prefs }));
  sendTray();
  focus.onChange(sendTray);
  outings.onChange(sendTray);
  prefs.onChange(sendTray);
  // The menu's focus items follow the feature switch at once.
  wallet.onChange(sendTray);
  setInterval(sendTray, TRAY_EVERY_MS);

  reloadOnRemoteChange(store, [wallet, closet], () => island.ensureRunning());

  const version = boot?.version ?? null;
  const publishStatus = () =>
    void islandStatus.publish(statusRecord({ version, life, focus, outings, sky, media }));
  setInterval(publishStatus, STATUS_EVERY_MS);

  const calls = islandCalls({
    publishStatus,
    life,
    wallet,
    closet,
    focus,
    outings,
    album,
    sky,
    store,
    openRoom: (room) => island.openRoom(room),
    play: (sound) => sounds.play(sound),
    shakeCoins: () => views.roomUI.shakeCoins(),
    emit: emitSignal,
  });
  await listenHost("island-call", (payload) => onIslandCall(calls, payload));

  onSignal("openSettings", (tab) => void hostCommands.showSettings(typeof tab === "string" ? tab : null));
  onSignal("openAlbum", () => {
    void album.notice().then(() => {
      album.openedAlbum();
      void hostCommands.showAlbum();
    });
  });

  flushOnLeave(window, store, () => life.save());
  document.addEventListener("pointerdown", () => sounds.resume(), { capture: true });

  island.launch(boot?.autostarted === true);
  paceLife();
}
