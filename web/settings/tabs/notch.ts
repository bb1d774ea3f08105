// The island's timings and screen, start at login, and starting over.
import type { ScreenInfo } from "../../shared/bridge";
import { prefMinimums } from "../../shared/prefs";
import type { TabContext } from "../context";
import { button, dropDown, durationControl, row, section, toggle } from "../controls";

export function screenLabel(screen: ScreenInfo): string {
  return `${screen.name || "Display"} · ${screen.width}×${screen.height}${screen.primary ? " (main)" : ""}`;
}

function livesOn(c: TabContext): HTMLElement {
  const stored = c.prefs.screen;
  const present = c.screens.some((s) => s.name === stored);
  const choices = [
    { value: "", label: "Main display" },
    ...c.screens.map((s) => ({ value: s.name, label: screenLabel(s) })),
  ];
  const pick = dropDown(
    choices,
    present ? stored : "",
    (name) => {
      c.prefs.screen = name;
      c.setScreen(name);
    },
    "Lives on",
  );
  return row({ icon: "display", tint: "#8FCB8A", title: "Lives on", trailing: [pick] });
}

export function notchTab(c: TabContext): HTMLElement[] {
  const { prefs, sounds } = c;
  const island = [
    row({
      icon: "cursor",
      tint: "#7EB6E0",
      title: "Peek when the pointer is near",
      detail: "At the top edge of the screen. Off, a click there opens him.",
      trailing: [
        toggle(prefs.peekOnHover, (on) => (prefs.peekOnHover = on), sounds, "Peek when the pointer is near"),
      ],
    }),
    row({
      icon: "expand",
      tint: "#E39455",
      title: "Open island closes after",
      trailing: [
        durationControl(
          () => prefs.openIdle,
          prefMinimums.openIdle,
          (s) => (prefs.openIdle = s),
          "Open island closes after",
        ),
      ],
    }),
    row({
      icon: "compress",
      tint: "#A8927A",
      title: "Small island hides after",
      trailing: [
        durationControl(
          () => prefs.peekIdle,
          prefMinimums.peekIdle,
          (s) => (prefs.peekIdle = s),
          "Small island hides after",
        ),
      ],
    }),
  ];
  if (c.screens.length > 1) island.push(livesOn(c));
  return [
    section("The island", island),
    section("Login", [
      row({
        icon: "power",
        tint: "#9C8BD8",
        title: "Start at login",
        detail: "He's there when you sign in, quietly, without the hello.",
        trailing: [toggle(c.autostart, (on) => void c.setAutostart(on), sounds, "Start at login")],
      }),
    ]),
    section("Start over", [
      row({
        icon: "wave",
        tint: "#C46B78",
        title: "The welcome",
        trailing: [button("Show again", () => c.call("replayOnboarding"), sounds)],
      }),
      row({
        icon: "reset",
        tint: "#A8927A",
        title: "Settings",
        detail: "Timings and sound back to how they started.",
        trailing: [button("Restore defaults", () => restoreDefaults(c), sounds)],
      }),
    ]),
  ];
}

function restoreDefaults({ prefs }: TabContext): void {
  prefs.restoreTimings();
  prefs.soundOn = true;
  prefs.appSoundOn = true;
  prefs.musicOn = true;
  prefs.musicAlways = false;
  prefs.musicVolume = 0.5;
  prefs.soundVolume = 0.5;
}
