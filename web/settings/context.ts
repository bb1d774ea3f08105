// What a tab is built from: the page's models, the island's last status and the Host's answers.
import type { ScreenInfo } from "../shared/bridge";
import type { Prefs } from "../shared/prefs";
import type { Closet, Wallet } from "../shared/wallet";
import type { ControlSounds } from "./controls";
import type { IslandState } from "./islandState";
import type { PictureCache } from "./pictures";

/** The island-calls this page sends, with their arguments. */
export type IslandCallName =
  | "callHome"
  | "letOut"
  | "walletEnabled"
  | "pomodoro"
  | "pomodoroAcknowledge"
  | "wear"
  | "buy"
  | "skyEnabled"
  | "skyPlace"
  | "replayOnboarding";

export interface TabContext {
  prefs: Prefs;
  wallet: Wallet;
  closet: Closet;
  /** Null until the first status record arrives. */
  island: IslandState | null;
  screens: readonly ScreenInfo[];
  autostart: boolean;
  sounds: ControlSounds;
  pictures: PictureCache;
  call(method: IslandCallName, args?: unknown): void;
  openUrl(url: string): void;
  setScreen(name: string): void;
  setAutostart(on: boolean): Promise<void>;
  /** The city field's place search and its result list, kept across renders. */
  places: PlaceField;
}

export interface PlaceField {
  /** The city field and the result list under its row, the same elements in every render. */
  readonly input: HTMLInputElement;
  readonly list: HTMLElement;
  /** What the search is doing: searching, found nothing, could not reach the service. */
  readonly note: HTMLElement;
  /** Shows the chosen place's name unless the user is typing in the field or left a search in it. */
  refresh(name: string): void;
}

export type TabBuilder = (c: TabContext) => HTMLElement[];
