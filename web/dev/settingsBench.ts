// Times the settings page: a full render of each tab (layout included) and one frame of the
// header's cat, with the wallet on, the closet open and the cat dressed.
import { systemTimers } from "../shared/clock";
import { prefs } from "../shared/prefs";
import { store } from "../shared/store";
import { closet, wallet } from "../shared/wallet";
import { SettingsPage } from "../settings/page";
import { tabIds } from "../settings/tabs";
import { publishBenchmark, type BenchCase } from "./benchKit";

store.set("pomodoroAndCoins", true);
store.set("togetherSeconds", 40 * 3600);
store.set("catOutfit", { head: "beanie", neck: "scarf" });
store.set("liveWeather", true);
wallet.load();
closet.load();

const page = new SettingsPage({
  doc: document,
  prefs,
  wallet,
  closet,
  host: {
    hideWindow: async () => null,
    listScreens: async () => [],
    setScreen: async () => null,
    setAutostart: async () => null,
    autostartEnabled: async () => null,
    openUrl: async () => null,
    islandCall: async () => null,
  },
  sounds: { play: () => undefined },
  findPlaces: async () => [],
  timers: systemTimers,
  frame: (callback) => requestAnimationFrame(callback),
  now: () => performance.now() / 1000,
  ratio: 1,
});
document.getElementById("app")?.replaceChildren(page.root);

const renderCase = (tab: (typeof tabIds)[number]): BenchCase => ({
  name: `full render, tab ${tab}`,
  width: 1,
  height: 1,
  paint: () => {
    page.tab = tab;
    page.render();
    // Layout is part of what the user waits for.
    void page.root.offsetHeight;
  },
});

publishBenchmark([
  ...tabIds.map(renderCase),
  { name: "header frame", width: 1, height: 1, paint: () => page.drawHero() },
]);
