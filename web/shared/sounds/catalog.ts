// What each sound id is: its switch, its recording, whether it follows the cat's
// pitch, how many synthesized variants it has, its gains and its synthesized voice.
import { oneStep, type Random, type SampleJob } from "../synth/core";
import {
  bounceSteps,
  chimeSteps,
  digSteps,
  type FormantVoice,
  formantVoiceSteps,
  growlVoice,
  lap,
  meowVoice,
  mewVoice,
  nom,
  pageSteps,
  pop,
  purrSteps,
  refuse,
  scratchSteps,
  sneezeSteps,
  step,
  thud,
  thunderSteps,
  trillVoice,
  yawnVoice,
} from "../synth/index";

export interface Recording {
  name: string;
  /** Seconds, one per take. */
  lengths: readonly number[];
}

/** The recorded takes served under "/sounds/": mono, 16-bit, 44,100 Hz. */
export const recordings: readonly Recording[] = [
  { name: "cat-meow", lengths: [1.12, 0.8, 2.05] },
  { name: "cat-mew", lengths: [0.62, 0.67, 0.51, 0.61, 0.53] },
  { name: "cat-purr", lengths: [2.8, 2.6] },
  { name: "cat-trill", lengths: [0.91, 0.59] },
  { name: "cat-growl", lengths: [1.75] },
  { name: "ui-tap", lengths: [0.04] },
  { name: "ui-open", lengths: [0.15] },
  { name: "ui-close", lengths: [0.15] },
  { name: "ui-wear", lengths: [0.1] },
  { name: "ui-buy", lengths: [0.29] },
  // Loaded with the others, though no sound id plays it.
  { name: "ui-toggle", lengths: [0.14] },
];

/**
 * Take n (from 1) of a recording: "cat-meow-2". The cat's takes are always numbered, even a single
 * one ("cat-growl-1"); a single interface click goes by the recording's name ("ui-tap").
 */
export function takeName(recording: Recording, take: number): string {
  const numbered = recording.lengths.length > 1 || recording.name.startsWith("cat-");
  return numbered ? `${recording.name}-${take}` : recording.name;
}

export function allTakes(): string[] {
  return recordings.flatMap((recording) => recording.lengths.map((_, i) => takeName(recording, i + 1)));
}

export const soundIds = [
  "meow",
  "mew",
  "trill",
  "purr",
  "growl",
  "yawn",
  "nom",
  "lap",
  "step",
  "pop",
  "sneeze",
  "dig",
  "scratch",
  "bounce",
  "thud",
  "thunder",
  "chime",
  "tap",
  "open",
  "close",
  "wear",
  "buy",
  "page",
  "refuse",
] as const;

export type SoundId = (typeof soundIds)[number];

export function isSoundId(value: unknown): value is SoundId {
  return (soundIds as readonly unknown[]).includes(value);
}

/** A synthesized voice, made in steps (see `SampleJob`). */
export interface Voice {
  make: (pitch: number, random: Random) => SampleJob;
  /** False for voices that ignore the pitch: every pitch step is then the same sound. */
  takesPitch: boolean;
}

export interface SoundEntry {
  /** "app" sounds follow the interface-sound switch, "cat" sounds the other one. */
  kind: "cat" | "app";
  recording?: string;
  pitched: boolean;
  variants: number;
  recordedGain?: number;
  synthGain: number;
  voice: Voice;
}

const formant = (voice: (pitch: number) => FormantVoice): Voice => ({
  make: (pitch, random) => formantVoiceSteps(voice(pitch), random),
  takesPitch: true,
});
const pitchedOnce = (make: (pitch: number, random: Random) => Float32Array): Voice => ({
  make: (pitch, random) => oneStep(() => make(pitch, random)),
  takesPitch: true,
});
const unpitched = (make: (random: Random) => SampleJob): Voice => ({
  make: (_pitch, random) => make(random),
  takesPitch: false,
});
const unpitchedOnce = (make: (random: Random) => Float32Array): Voice =>
  unpitched((random) => oneStep(() => make(random)));

type Row = [
  SoundEntry["kind"],
  pitched: boolean,
  variants: number,
  synthGain: number,
  Voice,
  string?,
  number?,
];

// id: kind, pitched, synthesized variants, synthesized gain, voice, recording, recorded gain.
// The interface clicks have no voice of their own: without their recording they pop.
const table: Record<SoundId, Row> = {
  meow: ["cat", true, 1, 0.32, formant(meowVoice), "cat-meow", 0.35],
  mew: ["cat", true, 1, 0.32, formant(mewVoice), "cat-mew", 0.35],
  trill: ["cat", true, 1, 0.32, formant(trillVoice), "cat-trill", 0.33],
  // Pitched for its cache key only: a purr is never jittered nor sped up.
  purr: ["cat", true, 1, 0.5, unpitched(purrSteps), "cat-purr", 0.8],
  growl: ["cat", true, 1, 0.32, formant(growlVoice), "cat-growl", 0.22],
  yawn: ["cat", true, 1, 0.28, formant(yawnVoice)],
  nom: ["cat", true, 1, 0.4, pitchedOnce(nom)],
  lap: ["cat", true, 1, 0.22, unpitchedOnce(lap)],
  step: ["cat", true, 1, 0.3, unpitchedOnce(step)],
  pop: ["cat", true, 1, 0.25, unpitchedOnce(pop)],
  sneeze: ["cat", false, 1, 0.3, unpitched(sneezeSteps)],
  dig: ["cat", false, 3, 0.16, unpitched(digSteps)],
  scratch: ["cat", false, 3, 0.14, unpitched(scratchSteps)],
  bounce: ["cat", false, 3, 0.22, unpitched(bounceSteps)],
  thud: ["cat", false, 3, 0.2, unpitchedOnce(thud)],
  thunder: ["cat", false, 1, 0.32, unpitched(thunderSteps)],
  chime: ["cat", false, 1, 0.55, unpitched(chimeSteps)],
  tap: ["app", false, 1, 0.25, unpitchedOnce(pop), "ui-tap", 0.2],
  open: ["app", false, 1, 0.25, unpitchedOnce(pop), "ui-open", 0.14],
  close: ["app", false, 1, 0.25, unpitchedOnce(pop), "ui-close", 0.14],
  wear: ["app", false, 1, 0.25, unpitchedOnce(pop), "ui-wear", 0.3],
  buy: ["app", false, 1, 0.25, unpitchedOnce(pop), "ui-buy", 0.12],
  page: ["app", false, 1, 0.5, unpitched(pageSteps)],
  // A buy the island turns down.
  refuse: ["app", false, 1, 0.3, unpitchedOnce(refuse)],
};

export const soundEntries = Object.fromEntries(
  soundIds.map((id) => {
    const [kind, pitched, variants, synthGain, voice, recording, recordedGain] = table[id];
    return [id, { kind, pitched, variants, synthGain, voice, recording, recordedGain }];
  }),
) as Record<SoundId, SoundEntry>;

/** A kitten's meow is a mew: from this pitch on, "meow" plays the mew takes. */
export const KITTEN_MEOW_PITCH = 1.25;

export function recordingFor(id: SoundId, pitch: number): Recording | undefined {
  const name = id === "meow" && pitch >= KITTEN_MEOW_PITCH ? "cat-mew" : soundEntries[id].recording;
  return recordings.find((recording) => recording.name === name);
}
