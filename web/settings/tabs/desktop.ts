// Out on the desktop, the focus timer and coins, and what he tells and notices.
import { prefMinimums } from "../../shared/prefs";
import { coinRules } from "../../shared/wallet";
import type { TabContext } from "../context";
import { button, durationControl, row, section, toggle } from "../controls";
import { el } from "../dom";
import { timerTitle } from "../islandState";

function outside(c: TabContext): HTMLElement {
  const { prefs, sounds } = c;
  const out = c.island?.out ?? false;
  return section(
    "Out on the desktop",
    [
      row({
        icon: "window",
        tint: "#7EB6E0",
        title: "Let him roam the desktop",
        detail:
          "Now and then he hops out of the island, walks along your windows, watches what you're doing and naps on the taskbar.",
        trailing: [toggle(prefs.roam, (on) => (prefs.roam = on), sounds, "Let him roam the desktop")],
      }),
      row({
        icon: "cup",
        tint: "#C46B78",
        title: "A little mischief",
        detail:
          "He knocks his mug off windows, and about once an hour walks on the keyboard (a text editor opens in the background).",
        disabled: !prefs.roam && !out,
        trailing: [toggle(prefs.mischief, (on) => (prefs.mischief = on), sounds, "A little mischief")],
      }),
      out
        ? row({
            icon: "house",
            tint: "#E39455",
            title: "He's out exploring",
            trailing: [button("Call him home", () => c.call("callHome"), sounds, "prominent")],
          })
        : row({
            icon: "walk",
            tint: "#E39455",
            title: "Fancy a walk?",
            trailing: [button("Let him out now", () => c.call("letOut"), sounds, "prominent")],
          }),
    ],
    "Click him to pet him, drag him to pick him up. Opening the island calls him back.",
  );
}

function coinsLabel(c: TabContext, size: number, className: string): HTMLElement {
  const box = el("span", className);
  box.append(c.pictures.coin(size), el("span", "amount", String(c.wallet.coins)));
  return box;
}

function timerRows(c: TabContext): HTMLElement[] {
  const { prefs, sounds } = c;
  const phase = c.island?.phase ?? "idle";
  const controls: HTMLElement[] = [];
  if (phase !== "idle") controls.push(button("Stop", () => c.call("pomodoro", "stop"), sounds));
  if (phase !== "focus" && phase !== "rest") {
    const label = phase === "focusDone" ? "Start break" : "Start focus";
    controls.push(button(label, () => c.call("pomodoroAcknowledge"), sounds, "prominent"));
  }
  return [
    row({
      icon: "timer",
      tint: "#E0604F",
      title: "Focus for",
      trailing: [
        durationControl(
          () => prefs.focusLength,
          prefMinimums.focusLength,
          (s) => (prefs.focusLength = s),
          "Focus for",
        ),
      ],
    }),
    row({
      icon: "cup",
      tint: "#8FCB8A",
      title: "Short break",
      trailing: [
        durationControl(
          () => prefs.breakLength,
          prefMinimums.breakLength,
          (s) => (prefs.breakLength = s),
          "Short break",
        ),
      ],
    }),
    row({
      icon: "sofa",
      tint: "#7EB6E0",
      title: "Long break",
      trailing: [
        durationControl(
          () => prefs.longBreakLength,
          prefMinimums.longBreakLength,
          (s) => (prefs.longBreakLength = s),
          "Long break",
        ),
      ],
    }),
    row({
      icon: "leaf",
      tint: "#E39455",
      title: timerTitle(phase, c.island?.minutesLeft ?? 0),
      trailing: controls,
    }),
    row({ icon: "paw", tint: "#E5A93A", title: "Coins", trailing: [coinsLabel(c, 13, "coins")] }),
  ];
}

function focusAndCoins(c: TabContext): HTMLElement {
  const on = c.wallet.enabled;
  const footer = on
    ? "The tomato clock sits on his nightstand: click it, or use the tray icon. While you focus he naps beside it and stays out of your way. When it rings (softly) he wakes and asks for your break. Each finished round earns " +
      coinRules.pomodoro +
      " coins (a bonus every fourth); looking after him and his big days earn a few more. Spend them in the Shop tab (or click the coin by his stats, in the island)."
    : "A tomato clock for focus and breaks, and coins for treats, things for his room and toys. Off unless you'd like it.";
  return section(
    "Pomodoro & coins",
    [
      row({
        icon: "leaf",
        tint: "#E0604F",
        title: "Pomodoro & coins",
        detail: "The tomato clock, his coins and the shop.",
        trailing: [
          toggle(on, (next) => c.call("walletEnabled", next), c.sounds, "Pomodoro & coins", { asks: true }),
        ],
      }),
      ...(on ? timerRows(c) : []),
    ],
    footer,
  );
}

export function desktopTab(c: TabContext): HTMLElement[] {
  return [
    outside(c),
    focusAndCoins(c),
    section(
      "When he needs you",
      [
        row({ icon: "forkKnife", tint: "#E8873A", title: "Hungry", detail: "His bowl, in the kitchen." }),
        row({
          icon: "crossCase",
          tint: "#E04F5F",
          title: "Sick",
          detail: "Medicine, in the care room. He asks even while you focus.",
        }),
        row({ icon: "sparkles", tint: "#7EB6E0", title: "Dirty litter box", detail: "In the care room." }),
      ],
      "With roaming on, he comes out of the island to tell you, now and then rather than all the time: sits in the middle of the screen with a bubble, and a click on him opens the room that has what he needs. With roaming off, the island peeks open with the same icon by his face.",
    ),
    section(
      "What he notices",
      [
        row({
          icon: "playRect",
          tint: "#D9534F",
          title: "Videos",
          detail: "He climbs into the window and watches along.",
        }),
        row({
          icon: "music",
          tint: "#8A6A8E",
          title: "Music",
          detail: "He bobs his head to it. Players that share the song tell him its name.",
        }),
      ],
      "He can tell a video or music is playing (not what it is) from the media controls your desktop shows for its players. Nothing is recorded.",
    ),
  ];
}
