// The tray's state, sent to the Host, and the tray menu's items, received from it.
import type { TrayState } from "../../shared/bridge";
import { ownEntry } from "../../shared/host";
import type { Prefs } from "../../shared/prefs";
import type { FocusTimer, Outings, Wallet } from "../seams";
import { minutesLeft } from "./status";

/** The Host refuses a tray state whose whole numbers fall outside an unsigned 32-bit range. */
export const TRAY_INTEGER_MAX = 4294967295;

function trayInteger(value: number): number {
  return Number.isNaN(value) ? 0 : Math.min(TRAY_INTEGER_MAX, Math.max(0, Math.round(value)));
}

export interface TraySources {
  wallet: Pick<Wallet, "enabled">;
  focus: Pick<FocusTimer, "phase" | "remaining">;
  outings: Pick<Outings, "isOut">;
  prefs: Pick<Prefs, "focusLength" | "musicOn">;
}

/** Clamped, so a huge focus length cannot make every `set_tray_state` fail. */
export function trayState(s: TraySources): TrayState {
  return {
    pomodoro: s.wallet.enabled,
    phase: s.focus.phase,
    minutesLeft: trayInteger(minutesLeft(s.focus.remaining)),
    focusMinutes: trayInteger(s.prefs.focusLength / 60),
    out: s.outings.isOut,
    musicOn: s.prefs.musicOn,
  };
}

export interface TrayDeps {
  open(): void;
  focus: Pick<FocusTimer, "phase" | "startFocus" | "acknowledge" | "startBreak" | "stop">;
  outings: Pick<Outings, "isOut" | "letOutFromMenu" | "callHome">;
  prefs: Pick<Prefs, "musicOn">;
  emit(signal: "openAlbum" | "openSettings", payload?: unknown): void;
}

export function trayItems(d: TrayDeps): Readonly<Record<string, () => void>> {
  return {
    open: () => d.open(),
    roam: () => (d.outings.isOut ? d.outings.callHome() : d.outings.letOutFromMenu()),
    album: () => d.emit("openAlbum"),
    music: () => (d.prefs.musicOn = !d.prefs.musicOn),
    settings: () => d.emit("openSettings", null),
    focus: () => (d.focus.phase === "idle" ? d.focus.startFocus() : d.focus.acknowledge()),
    break: () => d.focus.startBreak(),
    stop: () => d.focus.stop(),
  };
}

/** A "tray" event: a menu item id; anything else is ignored. */
export function onTrayItem(items: Readonly<Record<string, () => void>>, payload: unknown): void {
  if (typeof payload !== "string") return;
  ownEntry(items, payload)?.();
}
