import { prefs } from "../prefs";
import { SoundPlayer } from "./player";
import { browserIdle } from "./preparer";
import { AudioRest } from "./rest";

export { SoundPlayer, PURR_GAP, type SoundDeps, type SoundSettings } from "./player";
export { browserIdle, type IdleScheduler } from "./preparer";
export { AudioRest, CHECK_MS, QUIET_SECONDS } from "./rest";
export { soundIds, isSoundId, recordings, soundEntries, type SoundId, type Recording } from "./catalog";

/** This page's sound player. */
export const sounds = new SoundPlayer({ settings: prefs, idle: browserIdle });

/**
 * Lets the player's audio context rest while nothing is heard (`audible` adds what else plays
 * through it); call `check` once the context exists, so that a context nobody hears rests at once.
 */
export function restWhenQuiet(player: SoundPlayer, audible: () => boolean = () => player.audible): AudioRest {
  const rest = new AudioRest({
    context: () => player.context,
    audible,
    now: () => performance.now() / 1000,
    timers: globalThis,
  });
  rest.start();
  return rest;
}
