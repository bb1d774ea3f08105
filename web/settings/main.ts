import { bootShared } from "../shared/boot";
import { hostCommands, listenHost } from "../shared/bridge";
import { systemTimers } from "../shared/clock";
import { prefs } from "../shared/prefs";
import { sky } from "../shared/sky";
import { restWhenQuiet, sounds } from "../shared/sounds";
import { islandStatus } from "../shared/status";
import { onOwnShowing } from "../shared/windowShown";
import { store } from "../shared/store";
import { closet, reloadOnRemoteChange, wallet } from "../shared/wallet";
import { HERO_FRAME_MS, SettingsPage } from "./page";

async function main(): Promise<void> {
  await bootShared();
  wallet.load();
  // Only the island collects seasonal pieces and writes the closet; this page reads it.
  closet.read();
  const rest = restWhenQuiet(sounds);
  void sounds.preload().then(() => rest.check());

  const root = document.getElementById("app");
  if (!root) return;
  const page = new SettingsPage({
    doc: document,
    prefs,
    wallet,
    closet,
    host: hostCommands,
    sounds,
    findPlaces: (text) => sky.lookUp(text),
    timers: systemTimers,
    frame: (callback) => requestAnimationFrame(() => callback()),
    now: () => performance.now() / 1000,
    ratio: globalThis.devicePixelRatio || 1,
  });
  root.replaceChildren(page.root);

  reloadOnRemoteChange(store, [wallet, { load: () => closet.read() }], () => page.requestRender());
  prefs.onChange(() => page.requestRender());
  wallet.onChange(() => page.requestRender());
  closet.onChange(() => page.requestRender());
  void islandStatus.listen((record) => page.status(record));

  onOwnShowing(listenHost, "settings", (tab) => void page.shown(tab));
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape") void hostCommands.hideWindow();
  });
  page.select(new URLSearchParams(location.search).get("tab"));
  page.render();
  root.dataset.ready = "true";
  await page.fetchHost();
  page.requestRender();

  // The hero's frames stop while the window is hidden, so that a hidden page never wakes.
  let heroRunning = false;
  const animate = () => {
    heroRunning = !document.hidden;
    if (!heroRunning) return;
    page.drawHero();
    systemTimers.setTimeout(animate, HERO_FRAME_MS);
  };
  document.addEventListener("visibilitychange", () => {
    if (!heroRunning) animate();
  });
  animate();
}

void main();
