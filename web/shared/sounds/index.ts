import { prefs } from "../prefs";
import { SoundPlayer } from "./player";
import { browserIdle } from "./preparer";

export { SoundPlayer, PURR_GAP, type SoundDeps, type SoundSettings } from "./player";
export { browserIdle, type IdleScheduler } from "./preparer";
export { soundIds, isSoundId, recordings, soundEntries, type SoundId, type Recording } from "./catalog";

/** This page's sound player. */
export const sounds = new SoundPlayer({ settings: prefs, idle: browserIdle });
