import { finish, type Random, SAMPLE_RATE } from "../synth/core";
import {
  allTakes,
  isSoundId,
  type Recording,
  recordingFor,
  type SoundId,
  soundEntries,
  soundIds,
  takeName,
} from "./catalog";
import { type IdleScheduler, Preparer } from "./preparer";

/** The preferences a player obeys; `prefs` is one. */
export interface SoundSettings {
  readonly soundOn: boolean;
  readonly appSoundOn: boolean;
  readonly soundVolume: number;
}

export interface SoundDeps {
  settings: SoundSettings;
  /** The page's audio context, or null where the page has no audio. */
  createContext?: () => AudioContext | null;
  /** A file's bytes, or null when it cannot be had. */
  fetchFile?: (url: string) => Promise<ArrayBuffer | null>;
  random?: Random;
  /** Seconds on a monotonic clock. */
  now?: () => number;
  /** Where the recordings are served. */
  base?: string;
  /**
   * Idle time for making voices: with it, voices are made ahead in slices (`prepare`) and a voice
   * not made yet is made in slices and played when ready; without it, a voice is made when played.
   */
  idle?: IdleScheduler;
}

/** A purr started within this many seconds of the last one is dropped. */
export const PURR_GAP = 2.2;
/** Recorded takes are sped up at most this much for a small cat. */
const MAX_TAKE_RATE = 1.15;
const SILENT_VOLUME = 0.001;
/** A sound asked for counts as heard this long, while its voice may still be being made. */
const ASKED_SECONDS = 2;
/** Jitter of pitched sounds: a uniform factor from 0.94 to 1.06. */
const JITTER_LOW = 0.94;
const JITTER_SPAN = 0.12;
/** Synthesized voices are made in pitch steps of 1/50. */
const STEPS_PER_UNIT = 50;

// The voices the cat most likely needs first come first: the alert's mew, his voice, then noises.
const PREPARE_ORDER: readonly SoundId[] = [
  "mew",
  "meow",
  "trill",
  "pop",
  "purr",
  "nom",
  "lap",
  "step",
  "yawn",
  "growl",
  "sneeze",
  "thud",
  "bounce",
  "dig",
  "scratch",
  "chime",
  "thunder",
  ...soundIds.filter((id) => soundEntries[id].kind === "app"),
];

/** Every pitch step a pitched sound may take at `pitch`, with any jitter. */
export function pitchSteps(pitch: number): number[] {
  const low = Math.round(pitch * JITTER_LOW * STEPS_PER_UNIT);
  const high = Math.round(pitch * (JITTER_LOW + JITTER_SPAN) * STEPS_PER_UNIT);
  return Array.from({ length: high - low + 1 }, (_, i) => (low + i) / STEPS_PER_UNIT);
}

function browserContext(): AudioContext | null {
  const scope = globalThis as {
    AudioContext?: typeof AudioContext;
    webkitAudioContext?: typeof AudioContext;
  };
  const Context = scope.AudioContext ?? scope.webkitAudioContext;
  if (typeof Context !== "function") return null;
  try {
    return new Context({ sampleRate: SAMPLE_RATE });
  } catch {
    // An engine that cannot run at this rate resamples our buffers instead.
    try {
      return new Context();
    } catch {
      return null;
    }
  }
}

async function fetchBytes(url: string): Promise<ArrayBuffer | null> {
  const response = await fetch(url);
  return response.ok ? response.arrayBuffer() : null;
}

const monotonicSeconds = () => performance.now() / 1000;

/**
 * Plays the page's sounds by id: a recorded take when one is loaded, else a voice
 * synthesized once per id, pitch step and variant and kept for the page's life.
 */
export class SoundPlayer {
  /** The cat's pitch; callers set it before each cat sound. */
  pitch = 1;

  private ctx: AudioContext | null = null;
  private master: GainNode | null = null;
  private loading: Promise<void> | null = null;
  private readonly recorded = new Map<string, AudioBuffer>();
  private readonly buffers = new Map<string, AudioBuffer>();
  private readonly lastTake = new Map<string, number>();
  private purredAt: number | null = null;
  /** Sources started and not yet ended. */
  private sounding = 0;
  private askedAt = -Infinity;
  private readonly settings: SoundSettings;
  private readonly createContext: () => AudioContext | null;
  private readonly fetchFile: (url: string) => Promise<ArrayBuffer | null>;
  private readonly random: Random;
  private readonly now: () => number;
  private readonly base: string;
  private readonly preparer: Preparer | null;
  private readonly preparedPitches = new Set<number>();

  constructor(deps: SoundDeps) {
    this.settings = deps.settings;
    this.createContext = deps.createContext ?? browserContext;
    this.fetchFile = deps.fetchFile ?? fetchBytes;
    this.random = deps.random ?? Math.random;
    this.now = deps.now ?? monotonicSeconds;
    this.base = deps.base ?? "/sounds/";
    this.preparer = deps.idle ? new Preparer(deps.idle, () => 1000 * this.now()) : null;
  }

  /** The audio context, lent to the music and ambience players; null until preloaded or without audio. */
  get context(): AudioContext | null {
    return this.ctx;
  }

  /** Whether a sound plays now or was asked for a moment ago (a voice may still be being made). */
  get audible(): boolean {
    return this.sounding > 0 || this.now() - this.askedAt < ASKED_SECONDS;
  }

  /** Creates the audio context and loads every recording; the same promise on every call. */
  preload(): Promise<void> {
    this.loading ??= this.load();
    return this.loading;
  }

  /** Wakes the context when the web view has suspended it. */
  resume(): void {
    if (this.ctx?.state !== "suspended") return;
    this.ctx.resume().catch(() => undefined);
  }

  /** Whether a take ("cat-meow-2", "ui-tap") is loaded. */
  hasTake(name: string): boolean {
    return this.recorded.has(name);
  }

  /** Plays a sound once, overlapping whatever plays already. Unknown ids are ignored. */
  play(id: string): void {
    const ctx = this.ctx;
    const master = this.master;
    if (!ctx || !master || !isSoundId(id)) return;
    const sound = soundEntries[id];
    const enabled = sound.kind === "app" ? this.settings.appSoundOn : this.settings.soundOn;
    const volume = this.settings.soundVolume;
    if (!enabled || !(volume > SILENT_VOLUME)) return;
    this.askedAt = this.now();
    this.resume();
    if (id === "purr") {
      const now = this.now();
      if (this.purredAt !== null && now - this.purredAt <= PURR_GAP) return;
      this.purredAt = now;
    }
    const pitched = sound.pitched && id !== "purr";
    const jitter = pitched ? JITTER_LOW + JITTER_SPAN * this.random() : 1;
    const recording = recordingFor(id, this.pitch);
    const take = recording && this.recorded.get(this.pickTake(recording));
    try {
      if (take) {
        const rate = pitched ? Math.min(this.pitch, MAX_TAKE_RATE) * jitter : 1;
        this.start(ctx, master, take, rate, volume * (sound.recordedGain ?? sound.synthGain));
      } else {
        this.synthesized(ctx, id, jitter, (buffer) =>
          this.start(ctx, master, buffer, 1, volume * sound.synthGain),
        );
      }
    } catch {
      // A context the engine has closed under us: stay silent rather than fail the caller.
    }
    if (sound.pitched && this.preparedPitches.size > 0) void this.prepare(this.pitch);
  }

  /**
   * Makes ahead, in idle slices, every voice the cat may need at `pitch` that has no recording
   * loaded: each pitch step of the pitched sounds and each variant of the others. Once the page has
   * asked, a sound played at another pitch has that pitch made ahead too. Nothing is made twice.
   */
  prepare(pitch: number): Promise<void> {
    const preparer = this.preparer;
    if (!preparer || this.preparedPitches.has(pitch)) return Promise.resolve();
    this.preparedPitches.add(pitch);
    return this.preload().then(() => {
      const ctx = this.ctx;
      if (!ctx) return;
      for (const id of PREPARE_ORDER) {
        const sound = soundEntries[id];
        const recording = recordingFor(id, pitch);
        if (recording?.lengths.every((_, i) => this.recorded.has(takeName(recording, i + 1)))) continue;
        const steps = sound.pitched && sound.voice.takesPitch ? pitchSteps(pitch) : [1];
        for (const step of steps) {
          for (let variant = 0; variant < sound.variants; variant++) this.make(ctx, id, step, variant);
        }
      }
    });
  }

  private async load(): Promise<void> {
    const ctx = this.createContext();
    if (!ctx) return;
    this.ctx = ctx;
    this.master = ctx.createGain();
    this.master.gain.value = 1;
    this.master.connect(ctx.destination);
    await Promise.all(allTakes().map((name) => this.loadTake(ctx, name)));
  }

  private async loadTake(ctx: AudioContext, name: string): Promise<void> {
    try {
      const bytes = await this.fetchFile(`${this.base}${name}.wav`);
      if (bytes) this.recorded.set(name, await ctx.decodeAudioData(bytes));
    } catch {
      // A missing or unreadable take falls back to the synthesized voice.
    }
  }

  /** A uniform pick that never repeats the take played last for the recording. */
  private pickTake(recording: Recording): string {
    const count = recording.lengths.length;
    let take = 1 + Math.min(count - 1, Math.floor(this.random() * count));
    if (count > 1 && take === this.lastTake.get(recording.name)) take = (take % count) + 1;
    this.lastTake.set(recording.name, take);
    return takeName(recording, take);
  }

  /** The buffer of a synthesized sound, to `play` now or, while it is made in slices, once made. */
  private synthesized(
    ctx: AudioContext,
    id: SoundId,
    jitter: number,
    play: (buffer: AudioBuffer) => void,
  ): void {
    const sound = soundEntries[id];
    const step = sound.pitched ? Math.round(this.pitch * jitter * STEPS_PER_UNIT) / STEPS_PER_UNIT : 1;
    const variant =
      sound.variants > 1 ? Math.min(sound.variants - 1, Math.floor(this.random() * sound.variants)) : 0;
    const buffer = this.buffers.get(this.keyOf(id, step, variant));
    if (buffer) play(buffer);
    else this.make(ctx, id, step, variant, play);
  }

  // A voice that ignores the pitch is one sound at every pitch step.
  private keyOf(id: SoundId, step: number, variant: number): string {
    return `${id}-${soundEntries[id].voice.takesPitch ? step : 1}-${variant}`;
  }

  /** Makes a voice once and keeps it; `play`, when given, is waiting for it. */
  private make(
    ctx: AudioContext,
    id: SoundId,
    step: number,
    variant: number,
    play?: (b: AudioBuffer) => void,
  ) {
    const key = this.keyOf(id, step, variant);
    if (this.buffers.has(key) || (!play && this.preparer?.has(key))) return;
    const voice = soundEntries[id].voice;
    const keep = (samples: Float32Array) => {
      const buffer = ctx.createBuffer(1, samples.length, SAMPLE_RATE);
      buffer.getChannelData(0).set(samples);
      this.buffers.set(key, buffer);
      return buffer;
    };
    if (!this.preparer) {
      play?.(keep(finish(voice.make(step, this.random))));
      return;
    }
    const start = () => voice.make(step, this.random);
    this.preparer.add(
      key,
      start,
      (samples) => {
        const buffer = this.buffers.get(key) ?? keep(samples);
        try {
          play?.(buffer);
        } catch {
          // A context closed while the voice was made: stay silent.
        }
      },
      play !== undefined,
    );
  }

  private start(ctx: AudioContext, master: GainNode, buffer: AudioBuffer, rate: number, gain: number): void {
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.playbackRate.value = rate;
    const level = ctx.createGain();
    level.gain.value = gain;
    source.connect(level);
    level.connect(master);
    this.sounding++;
    source.onended = () => {
      this.sounding--;
      level.disconnect();
    };
    source.start();
  }
}
