// How long the page stalls when sounds are first played: the player as the pages build it, with no
// recordings (every sound synthesized), on a fresh page per way of playing:
// - "at once": a player without idle time, which makes a voice on the play path;
// - "wanted": the page's player, asked for each sound before anything was made ahead;
// - "ahead": the page's player after it has made his voices ahead at pitch 1.
// A stall is one stretch the page's thread is kept: a call of `play`, or one idle slice.
import { browserIdle, type IdleScheduler, SoundPlayer, soundIds } from "../shared/sounds";

export type StallMode = "at once" | "wanted" | "ahead";

export interface SoundStall {
  id: string;
  /** The longest single stall over the plays of this id. */
  longestMs: number;
  /** Sum of the stalls: the work done for this id. */
  totalMs: number;
}

export interface StallResult {
  mode: StallMode;
  plays: number;
  stalls: SoundStall[];
  /** Making ahead ("ahead" only): its slices, their longest and their sum. */
  ahead: { slices: number; longestMs: number; totalMs: number; wallMs: number } | null;
}

/** Plays of each id: the jitter puts most of them on pitch steps not made before (a purr plays once). */
const PLAYS = 6;

const settle = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The page's idle time, each slice timed. */
class TimedIdle implements IdleScheduler {
  slices: number[] = [];
  waiting = 0;
  request(slice: Parameters<IdleScheduler["request"]>[0], soon: boolean): void {
    this.waiting++;
    browserIdle.request((deadline) => {
      this.waiting--;
      const start = performance.now();
      slice(deadline);
      this.slices.push(performance.now() - start);
    }, soon);
  }
  async quiet(): Promise<void> {
    while (this.waiting > 0) await settle(5);
  }
  take(): number[] {
    return this.slices.splice(0);
  }
}

export async function measureStalls(mode: StallMode): Promise<StallResult> {
  const idle = new TimedIdle();
  const sounds = new SoundPlayer({
    settings: { soundOn: true, appSoundOn: true, soundVolume: 1 },
    // Rendered by no one: the bench times the page, not the audio device.
    createContext: () => new OfflineAudioContext(1, 44100, 44100) as unknown as AudioContext,
    fetchFile: async () => null,
    ...(mode === "at once" ? {} : { idle }),
  });
  await sounds.preload();
  let ahead: StallResult["ahead"] = null;
  if (mode === "ahead") {
    const start = performance.now();
    await sounds.prepare(1);
    await idle.quiet();
    const slices = idle.take();
    ahead = {
      slices: slices.length,
      longestMs: Math.max(0, ...slices),
      totalMs: slices.reduce((a, b) => a + b, 0),
      wallMs: performance.now() - start,
    };
  }
  const stalls: SoundStall[] = [];
  for (const id of soundIds) {
    const times: number[] = [];
    for (let i = 0; i < PLAYS; i++) {
      const start = performance.now();
      sounds.play(id);
      times.push(performance.now() - start);
      await idle.quiet();
      times.push(...idle.take());
    }
    stalls.push({
      id,
      longestMs: Math.max(...times),
      totalMs: times.reduce((a, b) => a + b, 0),
    });
    await settle(10);
  }
  return { mode, plays: PLAYS, stalls, ahead };
}
