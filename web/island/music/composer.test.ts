import { describe, expect, it } from "vitest";
import { seeded } from "../../shared/life/testing";
import { SAMPLE_RATE } from "../../shared/synth/core";
import type { SampleJob } from "../../shared/synth/core";
import { Composer, type NoteEvent, STORY_SECONDS, storyEvents, voiceKey } from "./composer";
import { degreeToMidi, LYDIAN, MAJOR, type Mood, moodOf, NATURAL_MINOR, styleFor } from "./styles";

/** Rendering takes seconds when the machine is shared: a limit, not a measure. */
const RENDERING_MS = 60_000;

const pitchClass = (midi: number) => ((midi % 12) + 12) % 12;
const classesOf = (key: number, scale: readonly number[]) => new Set(scale.map((s) => pitchClass(key + s)));
const energy = (samples: Float32Array, from: number, to: number) => {
  let sum = 0;
  for (let i = from; i < to; i++) sum += (samples[i] as number) ** 2;
  return sum;
};

describe("scale degrees", () => {
  it.each([
    [60, MAJOR, 0, 60],
    [60, MAJOR, 7, 72],
    [60, MAJOR, 9, 76],
    [60, MAJOR, -1, 59],
    [60, MAJOR, -7, 48],
    [60, MAJOR, -8, 47],
    [58, MAJOR, -4, 51],
    [58, MAJOR, -14, 34],
    [60, LYDIAN, 3, 66],
    [57, NATURAL_MINOR, 2, 60],
    [57, NATURAL_MINOR, -3, 52],
  ])("key %i, scale %j: degree %i is MIDI %i", (key, scale, degree, midi) => {
    expect(degreeToMidi(key, scale, degree as number)).toBe(midi);
  });
});

// mood, rainy, key, scale, beats per minute
const styleRows: [Mood, boolean, number, readonly number[], number][] = [
  ["morning", false, 62, MAJOR, 80],
  ["day", false, 60, LYDIAN, 76],
  ["day", true, 60, LYDIAN, 62.32],
  ["afternoon", false, 58, MAJOR, 70],
  ["sunset", false, 63, MAJOR, 62],
  ["night", false, 61, MAJOR, 52],
  ["night", true, 61, MAJOR, 42.64],
  ["farewell", false, 57, NATURAL_MINOR, 48],
];

describe("phrases", () => {
  it.each(styleRows)(
    "%s (rain: %s) keeps to key %i, scale %j, and four bars at %f bpm",
    (mood, rainy, key, scale, bpm) => {
      const composer = new Composer(seeded(7));
      const classes = classesOf(key, scale);
      const bar = (4 * 60) / bpm;
      for (let n = 0; n < 6; n++) {
        const { seconds, events } = composer.composePhrase(mood, rainy);
        expect(seconds).toBeCloseTo(4 * bar, 9);
        expect(events.every((e) => classes.has(pitchClass(e.midi)))).toBe(true);
        // Every bar begins on its bass note at velocity 0.5.
        const basses = events.filter((e) => e.voice.kind === "piano" && e.velocity === 0.5);
        expect(basses).toHaveLength(4);
        basses.forEach((e, f) => expect(e.time).toBeCloseTo(f * bar, 9));
      }
    },
  );

  it("the music of a dead cat is the farewell, of a rainy or stormy day the rainy style", () => {
    expect(moodOf({ time: "day", weather: "storm" }, true)).toEqual({ mood: "farewell", rainy: true });
    expect(moodOf({ time: "night", weather: "snow" }, false)).toEqual({ mood: "night", rainy: false });
    const rainy = styleFor("day", true);
    const dry = styleFor("day", false);
    expect(rainy.arp).toBeCloseTo(dry.arp * 0.7);
    expect(rainy.melody).toBeCloseTo(dry.melody * 0.75);
    expect(rainy.pad).toBeCloseTo(dry.pad * 1.3);
  });

  it(
    "a mixed phrase is exactly four bars of samples",
    () => {
      const composer = new Composer(seeded(3));
      expect(composer.nextPhrase("day", true).length).toBe(Math.floor(((16 * 60) / 62.32) * SAMPLE_RATE));
      expect(composer.nextPhrase("farewell", false).length).toBe(Math.floor(20 * SAMPLE_RATE));
    },
    RENDERING_MS,
  );

  it(
    "notes ringing past a phrase's end carry into the start of the next",
    () => {
      const a = new Composer(seeded(11));
      const b = new Composer(seeded(11));
      a.nextPhrase("sunset", false);
      b.nextPhrase("sunset", false);
      const carry = a.carry.slice();
      expect(energy(carry, 0, SAMPLE_RATE)).toBeGreaterThan(0.1);
      b.carry = new Float32Array(0);
      const withCarry = a.nextPhrase("sunset", false);
      const without = b.nextPhrase("sunset", false);
      for (const i of [0, 100, 20_000, 100_000]) {
        expect((withCarry[i] as number) - (without[i] as number)).toBeCloseTo(carry[i] as number, 5);
      }
    },
    RENDERING_MS,
  );

  it("the melody snaps to a chord tone an octave or two up on the strong beats and in the last bar", () => {
    const composer = new Composer(seeded(5));
    const style = styleFor("morning", false);
    const beat = 60 / style.bpm;
    let snapped = 0;
    for (let n = 0; n < 10; n++) {
      const roots = style.progressions[composer.progression % 3] as number[];
      const { events } = composer.composePhrase("morning", false);
      roots.forEach((root, f) => {
        const tones = [0, 2, 4, 6].flatMap((i) => [root + i + 7, root + i + 14]);
        const allowed = tones.map((d) => degreeToMidi(style.key, style.scale, d));
        for (const e of events) {
          if (e.voice.kind !== "bell") continue;
          const position = Math.round((e.time - 4 * f * beat) / (beat / 2));
          if (position < 0 || position > 7) continue;
          if (position === 0 || position === 4 || f === 3) {
            expect(allowed).toContain(e.midi);
            snapped++;
          }
        }
      });
    }
    expect(snapped).toBeGreaterThan(30);
  });

  it(
    "renders each voice once and keys pads by their hold",
    () => {
      const composer = new Composer(seeded(2));
      composer.nextPhrase("night", false);
      const size = composer.cache.size;
      const cached = [...composer.cache.values()];
      composer.nextPhrase("night", false);
      const again = [...composer.cache.values()].slice(0, size);
      expect(again.every((voice, i) => voice === cached[i])).toBe(true);
      const pad: NoteEvent = { time: 0, voice: { kind: "pad", duration: 4.92 }, midi: 61, velocity: 1 };
      expect(voiceKey(pad)).toBe("d61-49");
      expect(voiceKey({ voice: { kind: "piano" }, midi: 60 })).toBe("p60");
      expect(voiceKey({ voice: { kind: "bell" }, midi: 84 })).toBe("b84");
    },
    RENDERING_MS,
  );
});

describe("memory between phrases", () => {
  /** Runs a job to its end, checking `each` after every step. */
  const drain = (job: SampleJob, each: () => void): Float32Array => {
    for (;;) {
      const next = job.next();
      each();
      if (next.done) return next.value;
    }
  };

  it(
    "keeps at most its bound of voices, least recently used dropped, and sounds the same after dropping",
    () => {
      const bound = 12;
      const small = new Composer(seeded(9), bound);
      const roomy = new Composer(seeded(9));
      const twin = new Composer(seeded(9));
      const used: string[] = [];
      let most = 0;
      // A change of mood brings voices the cache has not held; the day's come back after it.
      for (const mood of ["day", "farewell", "day"] as const) {
        used.push(...twin.composePhrase(mood, false).events.map(voiceKey));
        const kept = drain(small.nextPhraseSteps(mood, false), () => {
          most = Math.max(most, small.cache.size);
        }).slice();
        expect(kept).toEqual(roomy.nextPhrase(mood, false));
      }
      expect(most).toBe(bound);
      expect(roomy.cache.size).toBeGreaterThan(bound);
      // What is kept is the voices last used.
      const recent = [...new Set(used.reverse())].slice(0, bound);
      expect(new Set(small.cache.keys())).toEqual(new Set(recent));
    },
    RENDERING_MS,
  );

  it(
    "reuses its mixing buffer between phrases, and a story mixed in the middle of a phrase spoils neither",
    () => {
      const a = new Composer(seeded(4));
      const b = new Composer(seeded(4));
      const first = a.nextPhraseSteps("sunset", false);
      first.next();
      first.next();
      const story = a.story();
      const one = drain(first, () => undefined);
      const oneCopy = one.slice();
      const two = drain(a.nextPhraseSteps("sunset", false), () => undefined);
      // The second phrase was mixed where the first was: the caller copies before the next starts.
      expect(two.buffer).toBe(one.buffer);
      expect(oneCopy).toEqual(b.nextPhrase("sunset", false));
      expect(two).toEqual(b.nextPhrase("sunset", false));
      expect(story).toHaveLength(STORY_SECONDS * SAMPLE_RATE);
    },
    RENDERING_MS,
  );
});

describe("the intro score", () => {
  const events = storyEvents();
  const at = (time: number) => events.filter((e) => Math.abs(e.time - time) < 1e-9);
  const midi = (degree: number) => degreeToMidi(58, MAJOR, degree);

  // time, what starts there: [kind, degree, velocity]
  it.each([
    [
      0.6,
      [
        ["piano", -2, 0.38],
        ["pad", 5, 0.05],
        ["piano", 5, 0.12],
        ["bell", 9, 0.3],
      ],
    ],
    [
      14.2,
      [
        ["piano", -4, 0.45],
        ["pad", 3, 0.16],
        ["pad", 5, 0.12],
        ["piano", 3, 0.12],
      ],
    ],
    [
      17.6,
      [
        ["piano", -7, 0.5],
        ["pad", 0, 0.17],
        ["pad", 4, 0.13],
        ["bell", 7, 0.36],
        ["piano", 0, 0.15],
      ],
    ],
    [
      21.5,
      [
        ["piano", -7, 0.55],
        ["piano", -14, 0.35],
        ["pad", 0, 0.2],
        ["pad", 4, 0.15],
        ["pad", 6, 0.1],
        ["piano", 0, 0.22],
        ["bell", 14, 0.42],
      ],
    ],
    [25.2, [["bell", 18, 0.14]]],
  ] as [number, [string, number, number][]][])("at %f s it plays its section's notes", (time, notes) => {
    const found = at(time).map((e) => [e.voice.kind, e.midi, e.velocity]);
    expect(found).toEqual(notes.map(([kind, degree, velocity]) => [kind, midi(degree), velocity]));
  });

  it(
    "is 28 s long, silent before its first chord, and leaves no carry",
    () => {
      const composer = new Composer(seeded(1));
      composer.nextPhrase("day", false);
      const score = composer.story();
      expect(score.length).toBe(STORY_SECONDS * SAMPLE_RATE);
      expect(energy(score, 0, Math.floor(0.6 * SAMPLE_RATE))).toBe(0);
      expect(energy(score, Math.floor(0.6 * SAMPLE_RATE), SAMPLE_RATE)).toBeGreaterThan(0);
      expect(composer.carry.length).toBe(0);
    },
    RENDERING_MS,
  );
});
