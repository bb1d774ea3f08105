import { prefs } from "../prefs";
import { SoundPlayer } from "./player";

export { SoundPlayer, PURR_GAP, type SoundDeps, type SoundSettings } from "./player";
export { soundIds, isSoundId, recordings, soundEntries, type SoundId, type Recording } from "./catalog";

/** This page's sound player. */
export const sounds = new SoundPlayer({ settings: prefs });
