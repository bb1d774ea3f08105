// The room music's styles, one per mood, and the arithmetic from scale degrees to frequencies.
import { isWet, type Look, type TimeOfDay } from "../../shared/sky";

export type Mood = TimeOfDay | "farewell";

export type Scale = readonly number[];

export const MAJOR: Scale = [0, 2, 4, 5, 7, 9, 11];
export const LYDIAN: Scale = [0, 2, 4, 6, 7, 9, 11];
export const NATURAL_MINOR: Scale = [0, 2, 3, 5, 7, 8, 10];

export interface Style {
  /** MIDI note of degree 0. */
  key: number;
  scale: Scale;
  /** Chord roots of four bars, as scale degrees. */
  progressions: readonly (readonly number[])[];
  bpm: number;
  /** Arpeggio density, 0..1. */
  arp: number;
  /** Melody density, 0..1. */
  melody: number;
  /** Pad loudness. */
  pad: number;
  sparse: boolean;
}

export const STYLES: Readonly<Record<Mood, Style>> = {
  morning: {
    key: 62,
    scale: MAJOR,
    progressions: [
      [0, 3, 4, 0],
      [0, 5, 3, 4],
      [3, 4, 0, 0],
    ],
    bpm: 80,
    arp: 0.8,
    melody: 0.8,
    pad: 0.06,
    sparse: false,
  },
  day: {
    key: 60,
    scale: LYDIAN,
    progressions: [
      [0, 1, 0, 1],
      [0, 3, 5, 4],
      [3, 4, 2, 5],
    ],
    bpm: 76,
    arp: 0.7,
    melody: 0.7,
    pad: 0.07,
    sparse: false,
  },
  afternoon: {
    key: 58,
    scale: MAJOR,
    progressions: [
      [0, 5, 3, 4],
      [3, 0, 4, 5],
      [0, 2, 3, 4],
    ],
    bpm: 70,
    arp: 0.6,
    melody: 0.65,
    pad: 0.08,
    sparse: false,
  },
  sunset: {
    key: 63,
    scale: MAJOR,
    progressions: [
      [3, 0, 4, 5],
      [5, 3, 0, 4],
      [0, 3, 1, 4],
    ],
    bpm: 62,
    arp: 0.5,
    melody: 0.55,
    pad: 0.13,
    sparse: false,
  },
  night: {
    key: 61,
    scale: MAJOR,
    progressions: [
      [0, 3, 0, 3],
      [5, 3, 0, 0],
      [3, 3, 0, 0],
    ],
    bpm: 52,
    arp: 0.2,
    melody: 0.35,
    pad: 0.12,
    sparse: true,
  },
  farewell: {
    key: 57,
    scale: NATURAL_MINOR,
    progressions: [
      [0, 5, 2, 6],
      [0, 3, 0, 4],
      [5, 3, 0, 0],
    ],
    bpm: 48,
    arp: 0.25,
    melody: 0.3,
    pad: 0.14,
    sparse: true,
  },
};

/** The style of a mood, slower, sparser and with louder pads in rain. */
export function styleFor(mood: Mood, rainy: boolean): Style {
  const style = STYLES[mood];
  if (!rainy) return style;
  return {
    ...style,
    bpm: style.bpm * 0.82,
    arp: style.arp * 0.7,
    melody: style.melody * 0.75,
    pad: style.pad * 1.3,
  };
}

/** The music's mood: the farewell once he has died, else the time of day; rain and storms are rainy. */
export function moodOf(look: Look, isDead: boolean): { mood: Mood; rainy: boolean } {
  return { mood: isDead ? "farewell" : look.time, rainy: isWet(look.weather) };
}

/** Degree n of a scale on `key`; negative degrees go below the key. */
export function degreeToMidi(key: number, scale: Scale, degree: number): number {
  const size = scale.length;
  const octave = Math.floor(degree / size);
  const step = ((degree % size) + size) % size;
  return key + 12 * octave + (scale[step] as number);
}

export function midiToFrequency(midi: number): number {
  return 440 * 2 ** ((midi - 69) / 12);
}
