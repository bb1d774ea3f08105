// The room music and the intro score: phrases composed ahead and queued on the audio clock,
// through a small reverb, following the island's state and the music preferences.
import type { Prefs } from "../../shared/prefs";
import type { Look } from "../../shared/sky";
import type { IdleScheduler } from "../../shared/sounds/preparer";
import { noise, type Random, SAMPLE_RATE, type SampleJob } from "../../shared/synth/core";
import type { MusicPlayer as MusicSeam } from "../seams";
import { type AudioTimers, JobRunner, rampTo, setNow, Stream, systemAudioTimers, toBuffer } from "./audio";
import { STORY_LAST_NOTE, STORY_SECONDS } from "./composer";
import { type Mood, moodOf } from "./styles";

/** What the player needs from the composer. */
export interface PhraseSource {
  nextPhraseSteps(mood: Mood, rainy: boolean): SampleJob;
  storySteps(): SampleJob;
}

export interface MusicDeps {
  /** The page's audio context (the sound player's), or null while there is none. */
  context: () => BaseAudioContext | null;
  prefs: Pick<Prefs, "musicOn" | "musicAlways" | "musicVolume">;
  composer: PhraseSource;
  /** Page-clock seconds, the clock the intro film's start is given on. */
  now?: () => number;
  timers?: AudioTimers;
  /** Spare time to render in; without it, rendering runs at once. */
  idle?: IdleScheduler;
  random?: Random;
  /** Wakes a resting audio context before music starts. */
  wake?: () => void;
}

/** Seconds of music kept queued ahead of the audio clock. */
export const QUEUED_SECONDS = 8;
export const SCHEDULE_MS = 1000;
export const FADE_OUT = 1.2;
export const FADE_IN = 2.5;
export const VOLUME_RAMP = 0.2;
export const STORY_CUT = 0.3;
export const STORY_FADE = 1.4;
/** A film that ends this close before the last note still lets it ring: page and audio clocks differ a little. */
const LAST_NOTE_SLACK = 0.1;
const DRY = 0.68;
const WET = 0.32;
const REVERB_SECONDS = 2.4;
// A phrase due within this many seconds is rendered at the next chance rather than when idle.
const URGENT_SECONDS = 4;

/** 2.4 s of decaying, softened stereo noise: each channel on its own. */
function reverbImpulse(ctx: BaseAudioContext, random: Random): AudioBuffer {
  const length = Math.floor(REVERB_SECONDS * SAMPLE_RATE);
  const impulse = ctx.createBuffer(2, length, SAMPLE_RATE);
  for (let channel = 0; channel < 2; channel++) {
    const data = impulse.getChannelData(channel);
    let value = 0;
    for (let i = 0; i < length; i++) {
      const t = i / SAMPLE_RATE;
      value += 0.35 * (noise(random) - value);
      data[i] = value * Math.exp(-2.6 * t) * Math.min(1, t / 0.01);
    }
  }
  return impulse;
}

export class MusicPlayer implements MusicSeam {
  mood: Mood = "day";
  rainy = false;
  playing = false;
  inStory = false;
  /** Audio-clock time where the next phrase starts. */
  nextAt = 0;

  private activeNow = false;
  private bus: GainNode | null = null;
  private room: Stream | null = null;
  private storyStream: Stream | null = null;
  /** Streams that may still sound: playing, or fading out. */
  private readonly live = new Set<Stream>();
  private timer: unknown = null;
  private composing = false;
  /** Bumped by every story start and end, so a late render or end of an old story does nothing. */
  private storyRun = 0;
  /** Page-clock seconds at which the score's own time began. */
  private storyStart = 0;
  private readonly timers: AudioTimers;
  private readonly now: () => number;
  private readonly random: Random;
  private readonly jobs: JobRunner;

  constructor(private readonly deps: MusicDeps) {
    this.timers = deps.timers ?? systemAudioTimers;
    this.now = deps.now ?? (() => performance.now() / 1000);
    this.random = deps.random ?? Math.random;
    this.jobs = new JobRunner(deps.idle, () => 1000 * this.now());
  }

  get active(): boolean {
    return this.activeNow;
  }
  set active(value: boolean) {
    this.activeNow = value;
    this.update();
  }

  /** Whether anything of the music may still be heard. */
  get audible(): boolean {
    if (this.playing) return true;
    for (const stream of this.live) if (stream.sources.size > 0) return true;
    return false;
  }

  /** Takes effect at the next composed phrase. */
  setMood(look: Look, isDead: boolean): void {
    ({ mood: this.mood, rainy: this.rainy } = moodOf(look, isDead));
  }

  /** Re-evaluates after a change of state or of the preferences. */
  update(): void {
    const ctx = this.deps.context();
    if (!ctx) return;
    const prefs = this.deps.prefs;
    const wanted = (this.activeNow || prefs.musicAlways) && prefs.musicOn && !this.inStory;
    if (wanted && !this.playing) this.start(ctx);
    else if (!wanted && this.playing) this.stop(FADE_OUT);
    else if (this.playing && this.room) rampTo(ctx, this.room.gain.gain, this.volume, VOLUME_RAMP);
    // Music switched off silences the intro score too.
    if (!prefs.musicOn && this.storyStream) {
      this.storyStream.fadeOut(STORY_CUT, this.timers);
      this.storyStream = null;
    }
  }

  /** Plays the intro score from `startedAt` (page clock): a late start begins at the same offset. */
  playStory(startedAt: number): void {
    this.inStory = true;
    this.storyStart = startedAt;
    const run = ++this.storyRun;
    if (this.playing) this.stop(STORY_CUT);
    // An earlier score still ringing out gives way.
    this.storyStream?.fadeOut(STORY_CUT, this.timers);
    this.storyStream = null;
    const ctx = this.deps.context();
    if (!ctx || !this.deps.prefs.musicOn) return;
    this.jobs.run(
      () => this.deps.composer.storySteps(),
      (samples) => {
        if (run !== this.storyRun || !this.deps.prefs.musicOn) return;
        const offset = Math.max(0, this.now() - startedAt);
        if (offset >= STORY_SECONDS) return;
        const stream = this.stream(ctx);
        setNow(ctx, stream.gain.gain, Math.min(1, 1.2 * this.volume));
        stream.play(toBuffer(ctx, samples), ctx.currentTime, offset);
        this.storyStream = stream;
        this.deps.wake?.();
      },
      true,
    );
  }

  /**
   * The film ended. Once every note of the score has begun, it rings out to its own end rather
   * than fading under its last bell; earlier (a skip) it fades. Room music resumes afterwards if wanted.
   */
  endStory(): void {
    if (!this.inStory) return;
    const run = ++this.storyRun;
    const elapsed = this.now() - this.storyStart;
    let wait = STORY_FADE;
    if (this.storyStream && elapsed >= STORY_LAST_NOTE - LAST_NOTE_SLACK) {
      wait = Math.max(0, STORY_SECONDS - elapsed);
    } else {
      this.storyStream?.fadeOut(STORY_FADE, this.timers);
      this.storyStream = null;
    }
    this.timers.setTimeout(
      () => {
        if (run !== this.storyRun) return;
        this.storyStream = null;
        this.inStory = false;
        this.update();
      },
      (wait + 0.05) * 1000,
    );
  }

  // The island's seam.
  setActive(active: boolean): void {
    this.active = active;
  }
  refreshMood(look: Look, isDead: boolean): void {
    this.setMood(look, isDead);
  }
  reevaluate(): void {
    this.update();
  }

  private get volume(): number {
    return this.deps.prefs.musicVolume;
  }

  private start(ctx: BaseAudioContext): void {
    this.playing = true;
    this.deps.wake?.();
    const room = this.stream(ctx);
    this.room = room;
    this.nextAt = ctx.currentTime + 0.1;
    rampTo(ctx, room.gain.gain, this.volume, FADE_IN);
    this.timer = this.timers.setInterval(() => this.schedule(), SCHEDULE_MS);
    this.schedule();
  }

  /** The phrases already queued finish under the fade. */
  private stop(fade: number): void {
    this.playing = false;
    this.timers.clearInterval(this.timer);
    this.timer = null;
    this.room?.fadeOut(fade, this.timers);
    this.room = null;
  }

  /** Keeps 8 s queued: composes the next phrase while less is, one phrase at a time. */
  private schedule(): void {
    const ctx = this.deps.context();
    const room = this.room;
    if (!ctx || !room || !this.playing || this.composing) return;
    if (this.nextAt >= ctx.currentTime + QUEUED_SECONDS) return;
    this.composing = true;
    const { mood, rainy } = this;
    this.jobs.run(
      () => this.deps.composer.nextPhraseSteps(mood, rainy),
      (samples) => {
        this.composing = false;
        if (room === this.room && this.playing) {
          const when = Math.max(this.nextAt, ctx.currentTime + 0.05);
          room.play(toBuffer(ctx, samples), when);
          this.nextAt = when + samples.length / SAMPLE_RATE;
        }
        this.schedule();
      },
      this.nextAt < ctx.currentTime + URGENT_SECONDS,
    );
  }

  private stream(ctx: BaseAudioContext): Stream {
    const stream = new Stream(ctx, this.output(ctx));
    this.live.add(stream);
    for (const old of this.live) if (old.isStopped && old.sources.size === 0) this.live.delete(old);
    return stream;
  }

  /** Dry and reverberated: made on first use. */
  private output(ctx: BaseAudioContext): AudioNode {
    if (this.bus) return this.bus;
    const bus = ctx.createGain();
    const dry = ctx.createGain();
    dry.gain.value = DRY;
    const reverb = ctx.createConvolver();
    reverb.buffer = reverbImpulse(ctx, this.random);
    const wet = ctx.createGain();
    wet.gain.value = WET;
    bus.connect(dry).connect(ctx.destination);
    bus.connect(reverb).connect(wet).connect(ctx.destination);
    this.bus = bus;
    return bus;
  }
}
