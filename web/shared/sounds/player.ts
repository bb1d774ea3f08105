import { type Random, SAMPLE_RATE } from "../synth/core";
import {
  allTakes,
  isSoundId,
  type Recording,
  recordingFor,
  type SoundId,
  soundEntries,
  takeName,
} from "./catalog";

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
}

/** A purr started within this many seconds of the last one is dropped. */
export const PURR_GAP = 2.2;
/** Recorded takes are sped up at most this much for a small cat. */
const MAX_TAKE_RATE = 1.15;
const SILENT_VOLUME = 0.001;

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
  private readonly synthesized = new Map<string, AudioBuffer>();
  private readonly lastTake = new Map<string, number>();
  private purredAt: number | null = null;
  private readonly settings: SoundSettings;
  private readonly createContext: () => AudioContext | null;
  private readonly fetchFile: (url: string) => Promise<ArrayBuffer | null>;
  private readonly random: Random;
  private readonly now: () => number;
  private readonly base: string;

  constructor(deps: SoundDeps) {
    this.settings = deps.settings;
    this.createContext = deps.createContext ?? browserContext;
    this.fetchFile = deps.fetchFile ?? fetchBytes;
    this.random = deps.random ?? Math.random;
    this.now = deps.now ?? monotonicSeconds;
    this.base = deps.base ?? "/sounds/";
  }

  /** The audio context, lent to the music and ambience players; null until preloaded or without audio. */
  get context(): AudioContext | null {
    return this.ctx;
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
    this.resume();
    if (id === "purr") {
      const now = this.now();
      if (this.purredAt !== null && now - this.purredAt <= PURR_GAP) return;
      this.purredAt = now;
    }
    const pitched = sound.pitched && id !== "purr";
    const jitter = pitched ? 0.94 + 0.12 * this.random() : 1;
    const recording = recordingFor(id, this.pitch);
    const take = recording && this.recorded.get(this.pickTake(recording));
    try {
      if (take) {
        const rate = pitched ? Math.min(this.pitch, MAX_TAKE_RATE) * jitter : 1;
        this.start(ctx, master, take, rate, volume * (sound.recordedGain ?? sound.synthGain));
      } else {
        this.start(ctx, master, this.synthesize(ctx, id, jitter), 1, volume * sound.synthGain);
      }
    } catch {
      // A context the engine has closed under us: stay silent rather than fail the caller.
    }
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

  private synthesize(ctx: AudioContext, id: SoundId, jitter: number): AudioBuffer {
    const sound = soundEntries[id];
    const step = sound.pitched ? Math.round(this.pitch * jitter * 50) / 50 : 1;
    const variant =
      sound.variants > 1 ? Math.min(sound.variants - 1, Math.floor(this.random() * sound.variants)) : 0;
    const key = `${id}-${step}-${variant}`;
    let buffer = this.synthesized.get(key);
    if (!buffer) {
      const samples = sound.voice(step, this.random);
      buffer = ctx.createBuffer(1, samples.length, SAMPLE_RATE);
      buffer.getChannelData(0).set(samples);
      this.synthesized.set(key, buffer);
    }
    return buffer;
  }

  private start(ctx: AudioContext, master: GainNode, buffer: AudioBuffer, rate: number, gain: number): void {
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.playbackRate.value = rate;
    const level = ctx.createGain();
    level.gain.value = gain;
    source.connect(level);
    level.connect(master);
    source.onended = () => level.disconnect();
    source.start();
  }
}
