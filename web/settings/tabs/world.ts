// Sound, music, and the live weather of his window.
import type { TabContext } from "../context";
import { keyed, row, section, slider, toggle } from "../controls";
import { el } from "../dom";
import { weatherProvider } from "../credits";

function sound(c: TabContext): HTMLElement {
  const { prefs, sounds } = c;
  return section("Sound", [
    row({
      icon: "paw",
      tint: "#E39455",
      title: "His sounds",
      detail:
        "Meows, purrs and noms, his paws, and his house: rain on the window, birds in the garden, the fire.",
      trailing: [toggle(prefs.soundOn, (on) => (prefs.soundOn = on), sounds, "His sounds")],
    }),
    row({
      icon: "tap",
      tint: "#7EB6E0",
      title: "App sounds",
      detail: "The little clicks on buttons and tabs.",
      trailing: [toggle(prefs.appSoundOn, (on) => (prefs.appSoundOn = on), sounds, "App sounds")],
    }),
    row({
      icon: "sliders",
      tint: "#A8927A",
      title: "Sound volume",
      disabled: !prefs.soundOn && !prefs.appSoundOn,
      trailing: [slider(prefs.soundVolume, (v) => (prefs.soundVolume = v), "Sound volume")],
    }),
  ]);
}

function music(c: TabContext): HTMLElement {
  const { prefs, sounds } = c;
  return section(
    "Music",
    [
      row({
        icon: "music",
        tint: "#C79BD8",
        title: "Music",
        detail: "A little music box that follows his day.",
        trailing: [toggle(prefs.musicOn, (on) => (prefs.musicOn = on), sounds, "Music")],
      }),
      row({
        icon: "infinity",
        tint: "#9C8BD8",
        title: "Always play",
        detail: prefs.musicAlways
          ? "Keeps playing with the island closed."
          : "Only while the island is open.",
        disabled: !prefs.musicOn,
        trailing: [toggle(prefs.musicAlways, (on) => (prefs.musicAlways = on), sounds, "Always play")],
      }),
      row({
        icon: "sliders",
        tint: "#A8927A",
        title: "Music volume",
        disabled: !prefs.musicOn,
        trailing: [slider(prefs.musicVolume, (v) => (prefs.musicVolume = v), "Music volume")],
      }),
    ],
    "Pause or play it any time from the tray icon.",
  );
}

function hisWindow(c: TabContext): HTMLElement {
  const { prefs, sounds, island } = c;
  const enabled = island ? island.sky.enabled : prefs.liveWeather;
  const items: Node[] = [
    row({
      icon: "cloudSun",
      tint: "#7EB6E0",
      title: "Real weather and time of day",
      detail: island?.sky.statusText ?? "",
      trailing: [
        toggle(enabled, (on) => c.call("skyEnabled", on), sounds, "Real weather and time of day", {
          asks: true,
        }),
      ],
    }),
  ];
  if (enabled) {
    c.places.refresh(prefs.weatherPlace?.name ?? "");
    items.push(
      row({ icon: "globe", tint: "#8FCB8A", title: "Where you are", trailing: [c.places.input] }),
      c.places.list,
      c.places.note,
    );
  }
  if (island?.sky.live) {
    const link = keyed(el("button", "attribution", `Weather data by ${weatherProvider.name}`), "attribution");
    link.type = "button";
    link.addEventListener("click", () => c.openUrl(weatherProvider.url));
    items.push(link);
  }
  return section("His window", items);
}

export function worldTab(c: TabContext): HTMLElement[] {
  return [sound(c), music(c), hisWindow(c)];
}
