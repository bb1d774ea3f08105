// The composer: four-bar phrases of piano, pad and bell in a mood's style, and the intro film's
// fixed score, each mixed offline into one buffer. Rendering is a job of small steps, so the page
// can spread it over idle moments; `nextPhrase` and `story` run the job at once.
import {
  finish,
  lengthOf,
  STEP_SAMPLES,
  rand,
  randint,
  type Random,
  SAMPLE_RATE,
  type SampleJob,
} from "../../shared/synth/core";
import { pick } from "../../shared/life/random";
import { bellSteps, padSteps, pianoSteps } from "../../shared/synth/instruments";
import { degreeToMidi, MAJOR, midiToFrequency, type Mood, type Scale, styleFor } from "./styles";

export type VoiceKind = "piano" | "pad" | "bell";

export interface NoteEvent {
  /** Seconds from the phrase's start. */
  time: number;
  /** Pads also hold for `duration` seconds. */
  voice: { kind: VoiceKind; duration?: number };
  midi: number;
  velocity: number;
}

/** Ringing notes may spill this far past a phrase's end into the next. */
export const OVERFLOW_SECONDS = 5;
export const STORY_SECONDS = 28;
/** The score's last bell, struck as the film fades: from then on it only rings out. */
export const STORY_LAST_NOTE = 25.2;
const STORY_KEY = 58;

const ARPEGGIO = [0, 1, 2, 3, 2, 1, 2, 1] as const;
const MELODY_MOVES = [-2, -1, -1, 1, 1, 2] as const;
const MELODY_LOW = 6;
const MELODY_HIGH = 14;
/**
 * Rendered voices kept, least recently used dropped first: the most any one mood plays (a voice is
 * 0.5 to 1.3 MB), so a steady mood never renders a voice twice while a day of moods stays bounded.
 */
export const CACHED_VOICES = 48;

/** The cache key of a rendered voice: "d" + midi + "-" + tenths of a pad's hold, else "p60", "b84". */
export function voiceKey(event: Pick<NoteEvent, "voice" | "midi">): string {
  const { kind, duration } = event.voice;
  return kind === "pad" ? `d${event.midi}-${Math.floor(10 * (duration ?? 0))}` : `${kind[0]}${event.midi}`;
}

/** The chord tone nearest to a degree, an octave and two octaves up; on a tie the earlier wins. */
function snapToChord(step: number, tones: readonly number[]): number {
  let best = step;
  let distance = Infinity;
  for (const tone of tones) {
    for (const candidate of [tone + 7, tone + 14]) {
      if (Math.abs(candidate - step) < distance) {
        distance = Math.abs(candidate - step);
        best = candidate;
      }
    }
  }
  return best;
}

/** Adds a voice started at `start`, times `velocity`, into out[from..to): compiled, being plain. */
function addScaled(
  out: Float32Array,
  voice: Float32Array,
  start: number,
  from: number,
  to: number,
  velocity: number,
): void {
  for (let i = from; i < to; i++) out[i] = (out[i] as number) + (voice[i - start] as number) * velocity;
}

export class Composer {
  /** Samples that spilled past the end of the last phrase. */
  carry = new Float32Array(0);
  progression = 0;
  /** The melody's current scale degree. */
  melodyStep = 9;
  /** Rendered voices by `voiceKey`, at most `cacheLimit` of them. */
  readonly cache = new Map<string, Float32Array>();
  /** When each cached voice was last mixed, on a counter of uses. */
  private readonly lastUsed = new Map<string, number>();
  private uses = 0;
  /** The phrases' mixing buffer, kept between phrases: a phrase is several megabytes. */
  private scratch = new Float32Array(0);
  private scratchBusy = false;
  private readonly carryStore = new Float32Array(lengthOf(OVERFLOW_SECONDS));

  constructor(
    private readonly random: Random = Math.random,
    private readonly cacheLimit = CACHED_VOICES,
  ) {}

  /** One four-bar phrase, mixed: exactly four bars of samples, the caller's own. */
  nextPhrase(mood: Mood, rainy: boolean): Float32Array {
    return finish(this.nextPhraseSteps(mood, rainy)).slice();
  }

  /** The 28 s intro score. */
  story(): Float32Array {
    return finish(this.storySteps());
  }

  /**
   * Composes the phrase now (the composer's state moves on at once) and mixes it in steps. The
   * samples it ends with are the composer's mixing buffer: copy them before the next phrase starts.
   */
  nextPhraseSteps(mood: Mood, rainy: boolean): SampleJob {
    const { seconds, events } = this.composePhrase(mood, rainy);
    return this.mix(seconds, events, true);
  }

  storySteps(): SampleJob {
    return this.mix(STORY_SECONDS, storyEvents(), false);
  }

  /** The notes of the next phrase and its length in seconds. */
  composePhrase(mood: Mood, rainy: boolean): { seconds: number; events: NoteEvent[] } {
    const random = this.random;
    const style = styleFor(mood, rainy);
    const beat = 60 / style.bpm;
    const bar = 4 * beat;
    const events: NoteEvent[] = [];
    const midi = (degree: number) => degreeToMidi(style.key, style.scale, degree);
    const piano = (time: number, degree: number, velocity: number) =>
      events.push({ time, voice: { kind: "piano" }, midi: midi(degree), velocity });
    const bell = (time: number, degree: number, velocity: number) =>
      events.push({ time, voice: { kind: "bell" }, midi: midi(degree), velocity });
    const pad = (time: number, degree: number, duration: number, velocity: number) =>
      events.push({ time, voice: { kind: "pad", duration }, midi: midi(degree), velocity });

    const roots = style.progressions[this.progression % style.progressions.length] as readonly number[];
    if (random() < 0.4) this.progression++;
    let firstRhythm: number[] | null = null;
    roots.forEach((root, f) => {
      const u = f * bar;
      const tones = [root, root + 2, root + 4, root + 6];
      piano(u, root - 7, 0.5);
      if (!style.sparse && random() < 0.6) piano(u + 2 * beat, root - 3, 0.3);
      pad(u, root, bar + 0.3, style.pad);
      pad(u, root + 4, bar + 0.3, 0.8 * style.pad);
      ARPEGGIO.forEach((tone, i) => {
        if (i === 0 || random() < style.arp)
          piano(u + (i * beat) / 2, tones[tone] as number, 0.17 + rand(random, -0.03, 0.03));
      });
      let rhythm: number[];
      if (f === 2 && firstRhythm) rhythm = firstRhythm;
      else if (f === 3) rhythm = random() < 0.5 ? [0, 6] : [0];
      else {
        rhythm = [];
        for (let c = 0; c < 8; c++) {
          const chance = c === 0 ? 0.75 : style.melody * (c % 2 === 0 ? 0.75 : 0.28);
          if (random() < chance) rhythm.push(c);
        }
        if (rhythm.length === 0) rhythm = [0];
      }
      if (f === 0) firstRhythm = rhythm;
      for (const c of rhythm) {
        this.melodyStep = Math.min(
          MELODY_HIGH,
          Math.max(MELODY_LOW, this.melodyStep + pick(random, MELODY_MOVES)),
        );
        if (c === 0 || c === 4 || f === 3) this.melodyStep = snapToChord(this.melodyStep, tones);
        bell(u + (c * beat) / 2, this.melodyStep, (c === 0 ? 0.48 : 0.38) + rand(random, -0.05, 0.05));
      }
      if (style.sparse && random() < 0.3) {
        bell(u + beat * randint(random, 1, 3), (tones[randint(random, 0, 3)] as number) + 14, 0.18);
      }
    });
    return { seconds: 4 * bar, events };
  }

  /**
   * Mixes events into `seconds` of samples (plus room for what rings on), a voice a step. With
   * `carried`, the last phrase's spill starts the mix and this one's becomes the new carry;
   * without, the carry is left empty.
   */
  private *mix(seconds: number, events: readonly NoteEvent[], carried: boolean): SampleJob {
    const length = lengthOf(seconds);
    const size = length + lengthOf(OVERFLOW_SECONDS);
    // Phrases reuse one buffer; the story, or a phrase mixed while another is, gets its own.
    const reuse = carried && !this.scratchBusy;
    let out: Float32Array;
    if (reuse) {
      this.scratchBusy = true;
      if (this.scratch.length < size) this.scratch = new Float32Array(size);
      else this.scratch.fill(0, 0, size);
      out = this.scratch.subarray(0, size);
    } else out = new Float32Array(size);
    try {
      // Megabytes of fresh memory are a step of their own.
      yield;
      if (carried) out.set(this.carry.subarray(0, out.length));
      this.carry = new Float32Array(0);
      for (const event of events) {
        const voice = yield* this.voice(event);
        const start = Math.floor(event.time * SAMPLE_RATE);
        const end = Math.min(out.length, start + voice.length);
        // The first mixes run before the engine has compiled the loop: a step's samples at a time.
        for (let from = start; from < end; from += STEP_SAMPLES) {
          addScaled(out, voice, start, from, Math.min(end, from + STEP_SAMPLES), event.velocity);
          yield;
        }
      }
      if (carried) {
        this.carryStore.set(out.subarray(length, size));
        this.carry = this.carryStore;
      }
      // A view, not a copy: a copy of half a minute of samples is a stall of its own.
      return out.subarray(0, length);
    } finally {
      if (reuse) this.scratchBusy = false;
    }
  }

  private *voice(event: NoteEvent): Generator<void, Float32Array, void> {
    const key = voiceKey(event);
    const cached = this.cache.get(key);
    if (cached) {
      this.lastUsed.set(key, ++this.uses);
      return cached;
    }
    const frequency = midiToFrequency(event.midi);
    const { kind, duration } = event.voice;
    const samples =
      kind === "bell"
        ? yield* bellSteps(frequency)
        : kind === "piano"
          ? yield* pianoSteps(frequency)
          : yield* padSteps(frequency, duration ?? 0);
    if (this.cache.size >= this.cacheLimit) this.forgetLeastUsed();
    this.cache.set(key, samples);
    this.lastUsed.set(key, ++this.uses);
    return samples;
  }

  private forgetLeastUsed(): void {
    let oldest: string | null = null;
    let oldestUse = Infinity;
    for (const key of this.cache.keys()) {
      const use = this.lastUsed.get(key) ?? 0;
      if (use < oldestUse) {
        oldestUse = use;
        oldest = key;
      }
    }
    if (oldest === null) return;
    this.cache.delete(oldest);
    this.lastUsed.delete(oldest);
  }
}

/** The intro film's score: four chords, the door opening, him walking in, home. */
export function storyEvents(): NoteEvent[] {
  const events: NoteEvent[] = [];
  const scale: Scale = MAJOR;
  const midi = (degree: number) => degreeToMidi(STORY_KEY, scale, degree);
  const piano = (time: number, degree: number, velocity: number) =>
    events.push({ time, voice: { kind: "piano" }, midi: midi(degree), velocity });
  const bell = (time: number, degree: number, velocity: number) =>
    events.push({ time, voice: { kind: "bell" }, midi: midi(degree), velocity });
  const pad = (time: number, degree: number, duration: number, velocity: number) =>
    events.push({ time, voice: { kind: "pad", duration }, midi: midi(degree), velocity });

  const chords: [time: number, root: number, bells: [offset: number, degree: number][]][] = [
    [
      0.6,
      5,
      [
        [0, 9],
        [1.75, 7],
      ],
    ],
    [
      4.1,
      3,
      [
        [0, 8],
        [0.875, 7],
        [1.75, 5],
      ],
    ],
    [
      7.6,
      0,
      [
        [0, 4],
        [1.75, 7],
        [2.625, 9],
      ],
    ],
    [
      11.1,
      4,
      [
        [0, 8],
        [2.625, 6],
      ],
    ],
  ];
  for (const [g, d, bells] of chords) {
    piano(g, d - 7, 0.38);
    pad(g, d, 3.5, 0.05);
    [d, d + 2, d + 4, d + 2].forEach((degree, i) => piano(g + 0.875 * i, degree, 0.12));
    for (const [offset, degree] of bells) bell(g + offset, degree, 0.3);
  }

  // The door opens.
  piano(14.2, -4, 0.45);
  pad(14.2, 3, 3.2, 0.16);
  pad(14.2, 5, 3.2, 0.12);
  [3, 5, 7, 9, 3, 5, 7, 9].forEach((degree, i) => piano(14.2 + 0.425 * i, degree, 0.12 + 0.025 * i));

  // He walks in.
  piano(17.6, -7, 0.5);
  pad(17.6, 0, 3.9, 0.17);
  pad(17.6, 4, 3.9, 0.13);
  [7, 9, 11, 14].forEach((degree, i) => bell(17.6 + 0.8 * i, degree, 0.36 + 0.03 * i));
  [0, 2, 4, 6, 0, 2, 4, 6].forEach((degree, i) => piano(17.6 + 0.5 * i, degree, 0.15));

  // Home.
  piano(21.5, -7, 0.55);
  piano(21.5, -14, 0.35);
  pad(21.5, 0, 3.6, 0.2);
  pad(21.5, 4, 3.6, 0.15);
  pad(21.5, 6, 3.6, 0.1);
  [0, 2, 4, 6, 7].forEach((degree, i) => piano(21.5 + 0.07 * i, degree, 0.22));
  bell(21.5, 14, 0.42);
  bell(22.6, 11, 0.32);
  bell(23.3, 9, 0.3);
  bell(24, 7, 0.34);
  bell(STORY_LAST_NOTE, 18, 0.14);
  return events;
}
