// The room interface over fakes, for the page tests: its buttons are clicked for real and what
// they asked for is written down in `window.roomUI.log`. Not part of the shipped pages.
import type { Room } from "../shared/life/state";
import { drawTomatoIcon } from "../island/focus/clock";
import { RoomUI, type RoomUIDeps } from "../island/ui/roomUI";

const log: string[] = [];
const now = { seconds: new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000 };
const listeners: (() => void)[] = [];
const wallet = {
  enabled: true,
  coins: 12,
  lastGain: null as { amount: number; at: number } | null,
  onChange: (callback: () => void) => {
    listeners.push(callback);
    return () => undefined;
  },
};
const scene = {
  kind: "bedroom" as Room,
  show(kind: Room) {
    log.push(`show ${kind}`);
    this.kind = kind;
  },
};
const deps: RoomUIDeps = {
  life: {
    foodFill: 60,
    happiness: 80,
    energy: 20,
    health: 100,
    stage: "kitten",
    ageLabel: "2d",
    statusLabel: "sitting",
    isDead: false,
    birth: now.seconds - 86400,
    restart: () => void log.push("restart"),
  },
  prefs: { petName: "Zibbo", onboarded: true },
  wallet,
  focus: {
    introStep: null,
    beginIntro: () => undefined,
    nextIntro: () => undefined,
    endIntro: () => undefined,
  },
  store: { get: () => undefined, set: (key) => void log.push(`store ${key}`) },
  album: { unseen: 2 },
  scene,
  sounds: { play: (id) => void log.push(`sound ${id}`), resume: () => undefined },
  emit: (name, payload) =>
    void log.push(payload === undefined ? `emit ${name}` : `emit ${name} ${String(payload)}`),
  clock: () => now.seconds,
  tomato: drawTomatoIcon,
};
const ui = new RoomUI(deps);
ui.onRoomChange = () => log.push("roomChange");
const island = document.getElementById("island");
island?.append(ui.element);
island?.addEventListener("mousedown", () => log.push("island press"));
ui.setShown(true);

/** A coin gain just now: what the wallet does when it earns. */
function gain(amount: number): void {
  wallet.coins += amount;
  wallet.lastGain = { amount, at: now.seconds * 1000 };
  for (const listener of listeners) listener();
  ui.sync();
}

Object.assign(window, { roomUI: { log, gain, ui } });
document.body.dataset.ready = "true";
