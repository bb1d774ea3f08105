import { afterEach, describe, expect, it, vi } from "vitest";
import { STEP_SAMPLES, type Random } from "../synth/core";
import { FakeIdle } from "../testing/fakeIdle";
import { allTakes, soundEntries } from "./catalog";
import { pitchSteps, SoundPlayer, type SoundSettings } from "./player";

// A stand-in for the Web Audio objects the player touches, recording what it builds.
class FakeNode {
  connections: unknown[] = [];
  connect(node: unknown) {
    this.connections.push(node);
    return node;
  }
  disconnect() {
    this.connections = [];
  }
}
class FakeGain extends FakeNode {
  gain = { value: 1 };
}
class FakeBuffer {
  private readonly data: Float32Array;
  constructor(
    readonly length: number,
    readonly label: string,
  ) {
    this.data = new Float32Array(length);
  }
  getChannelData() {
    return this.data;
  }
}
class FakeSource extends FakeNode {
  buffer: FakeBuffer | null = null;
  playbackRate = { value: 1 };
  onended: (() => void) | null = null;
  started = false;
  start() {
    this.started = true;
  }
}
class FakeContext {
  state = "suspended";
  destination = new FakeNode();
  resumes = 0;
  gains: FakeGain[] = [];
  sources: FakeSource[] = [];
  buffers: FakeBuffer[] = [];
  resume() {
    this.resumes++;
    this.state = "running";
    return Promise.resolve();
  }
  createGain() {
    const gain = new FakeGain();
    this.gains.push(gain);
    return gain;
  }
  createBufferSource() {
    const source = new FakeSource();
    this.sources.push(source);
    return source;
  }
  createBuffer(_channels: number, length: number) {
    const buffer = new FakeBuffer(length, "synthesized");
    this.buffers.push(buffer);
    return buffer;
  }
  async decodeAudioData(bytes: ArrayBuffer) {
    const text = new TextDecoder().decode(bytes);
    if (!text.startsWith("WAV ")) throw new Error("not audio");
    return new FakeBuffer(100, text.slice(4));
  }
}

interface Setup {
  settings?: Partial<SoundSettings>;
  /** Takes served, by name; everything else answers 404. */
  files?: string[];
  random?: Random;
  now?: () => number;
  idle?: FakeIdle;
}

async function player(setup: Setup = {}) {
  const ctx = new FakeContext();
  const settings = { soundOn: true, appSoundOn: true, soundVolume: 0.5, ...setup.settings };
  const files = new Set(setup.files ?? []);
  const sounds = new SoundPlayer({
    settings,
    createContext: () => ctx as unknown as AudioContext,
    fetchFile: async (url) => {
      const name = url.replace(/^\/sounds\/(.*)\.wav$/, "$1");
      return files.has(name) ? new TextEncoder().encode(`WAV ${name}`).buffer : null;
    },
    random: setup.random ?? (() => 0.5),
    now: setup.now ?? (() => 0),
    idle: setup.idle,
  });
  await sounds.preload();
  /** What played: the take's name or "synthesized", its rate and its gain. */
  const played = () =>
    ctx.sources
      .filter((source) => source.started)
      .map((source) => ({
        sound: source.buffer?.label,
        rate: source.playbackRate.value,
        gain: (source.connections[0] as FakeGain).gain.value,
      }));
  return { sounds, ctx, settings, played };
}

/** A seeded generator, for long runs of plays. */
function seeded(seed: number): Random {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

afterEach(() => vi.restoreAllMocks());

describe("preload", () => {
  it("creates one context and loads every take it can, skipping the rest silently", async () => {
    const ctx = new FakeContext();
    let contexts = 0;
    const sounds = new SoundPlayer({
      settings: { soundOn: true, appSoundOn: true, soundVolume: 1 },
      createContext: () => {
        contexts++;
        return ctx as unknown as AudioContext;
      },
      fetchFile: async (url) => {
        if (url.includes("cat-purr-1")) throw new Error("network down");
        if (url.includes("cat-purr-2")) return new TextEncoder().encode("garbage").buffer;
        if (url.includes("ui-")) return null;
        return new TextEncoder().encode(`WAV ${url}`).buffer;
      },
    });
    const first = sounds.preload();
    expect(sounds.preload()).toBe(first);
    await first;
    expect(contexts).toBe(1);
    expect(sounds.context).toBe(ctx);
    expect(allTakes().filter((name) => sounds.hasTake(name))).toEqual([
      "cat-meow-1",
      "cat-meow-2",
      "cat-meow-3",
      "cat-mew-1",
      "cat-mew-2",
      "cat-mew-3",
      "cat-mew-4",
      "cat-mew-5",
      "cat-trill-1",
      "cat-trill-2",
      "cat-growl-1",
    ]);
    // The master gain, at 1, on the output.
    expect(ctx.gains[0]?.gain.value).toBe(1);
    expect(ctx.gains[0]?.connections).toEqual([ctx.destination]);
  });

  it("leaves a page without audio silent, without errors", async () => {
    const sounds = new SoundPlayer({
      settings: { soundOn: true, appSoundOn: true, soundVolume: 1 },
      createContext: () => null,
    });
    sounds.play("meow");
    await sounds.preload();
    sounds.resume();
    sounds.play("meow");
    expect(sounds.context).toBeNull();
  });

  it("without a preload, nothing plays", () => {
    const sounds = new SoundPlayer({ settings: { soundOn: true, appSoundOn: true, soundVolume: 1 } });
    expect(() => sounds.play("tap")).not.toThrow();
  });
});

describe("play", () => {
  it.each([
    // soundOn, appSoundOn, id, plays
    [false, true, "tap", true],
    [false, true, "meow", false],
    [false, true, "page", true],
    [true, false, "page", false],
    [true, false, "chime", true],
    [true, false, "thunder", true],
    [true, false, "buy", false],
  ] as const)("soundOn %s, appSoundOn %s: %s plays: %s", async (soundOn, appSoundOn, id, plays) => {
    const { sounds, played } = await player({ settings: { soundOn, appSoundOn } });
    sounds.play(id);
    expect(played()).toHaveLength(plays ? 1 : 0);
  });

  it.each([0, 0.001])("volume %s returns without creating a node", async (soundVolume) => {
    const { sounds, ctx } = await player({ settings: { soundVolume } });
    const before = { gains: ctx.gains.length, sources: ctx.sources.length, buffers: ctx.buffers.length };
    for (const id of ["meow", "tap", "purr", "dig"]) sounds.play(id);
    expect({ gains: ctx.gains.length, sources: ctx.sources.length, buffers: ctx.buffers.length }).toEqual(
      before,
    );
  });

  it("resumes a suspended context", async () => {
    const { sounds, ctx } = await player();
    sounds.play("pop");
    sounds.play("pop");
    expect(ctx.resumes).toBe(1);
    expect(ctx.state).toBe("running");
  });

  it("ignores ids it does not know", async () => {
    const { sounds, played } = await player();
    sounds.play("bark");
    expect(played()).toEqual([]);
  });

  it.each([
    [2, 1],
    [2.2, 1],
    [2.3, 2],
  ])("two purrs %s s apart play %s", async (gap, count) => {
    let now = 0;
    const { sounds, played } = await player({ now: () => now });
    sounds.play("purr");
    now += gap;
    sounds.play("purr");
    expect(played()).toHaveLength(count);
  });

  it("a dropped purr does not move the debounce window", async () => {
    let now = 0;
    const { sounds, played } = await player({ now: () => now });
    for (const at of [0, 2, 2.3]) {
      now = at;
      sounds.play("purr");
    }
    expect(played()).toHaveLength(2);
  });
});

describe("recorded takes", () => {
  const meows = ["cat-meow-1", "cat-meow-2", "cat-meow-3"];
  const mews = ["cat-mew-1", "cat-mew-2", "cat-mew-3", "cat-mew-4", "cat-mew-5"];

  it("never plays the same take twice in a row, and plays them all", async () => {
    const { sounds, played } = await player({ files: meows, random: seeded(3) });
    for (let i = 0; i < 300; i++) sounds.play("meow");
    const takes = played().map(({ sound }) => sound);
    expect(new Set(takes)).toEqual(new Set(meows));
    expect(takes.some((take, i) => i > 0 && take === takes[i - 1])).toBe(false);
  });

  it("takes the next take when the pick repeats the last, wrapping around", async () => {
    const { sounds, played } = await player({ files: meows, random: () => 0.99 });
    for (let i = 0; i < 3; i++) sounds.play("meow");
    expect(played().map(({ sound }) => sound)).toEqual(["cat-meow-3", "cat-meow-1", "cat-meow-3"]);
  });

  it.each([
    // pitch, the takes it draws on, rate at a jitter of 1
    [1, meows, 1],
    [1.12, meows, 1.12],
    [1.25, mews, 1.15],
    [1.3, mews, 1.15],
  ] as const)("a meow at pitch %s plays %j at rate %s", async (pitch, takes, rate) => {
    const { sounds, played } = await player({ files: [...meows, ...mews] });
    sounds.pitch = pitch;
    sounds.play("meow");
    const [meow] = played();
    expect(takes).toContain(meow?.sound);
    expect(meow?.rate).toBeCloseTo(rate, 10);
    expect(meow?.gain).toBeCloseTo(0.5 * 0.35, 10);
  });

  it("jitters the rate of pitched takes by up to 6 %", async () => {
    const draws = [0, 0.5, 0.999999];
    const { sounds, played } = await player({ files: meows, random: () => draws.shift() ?? 0.5 });
    sounds.pitch = 1.12;
    sounds.play("meow");
    expect(played()[0]?.rate).toBeCloseTo(1.12 * 0.94, 10);
  });

  it("plays a purr and the clicks at their own speed, whatever the pitch", async () => {
    const { sounds, played } = await player({
      files: ["cat-purr-1", "cat-purr-2", "ui-tap"],
      random: () => 0,
    });
    sounds.pitch = 1.3;
    sounds.play("purr");
    sounds.play("tap");
    expect(played()).toEqual([
      { sound: expect.stringMatching(/^cat-purr-[12]$/), rate: 1, gain: 0.5 * 0.8 },
      { sound: "ui-tap", rate: 1, gain: 0.5 * 0.2 },
    ]);
  });
});

describe("synthesized sounds", () => {
  it("fall in for a missing take, at rate 1 with the synthesized gain", async () => {
    const { sounds, played } = await player({ files: [] });
    sounds.pitch = 1.3;
    sounds.play("meow");
    sounds.play("tap");
    expect(played()).toEqual([
      { sound: "synthesized", rate: 1, gain: 0.5 * 0.32 },
      { sound: "synthesized", rate: 1, gain: 0.5 * 0.25 },
    ]);
  });

  it("synthesize a growl once per pitch step and reuse it", async () => {
    const { sounds, ctx, played } = await player();
    const voice = vi.spyOn(soundEntries.growl.voice, "make");
    sounds.play("growl");
    sounds.play("growl");
    expect(voice).toHaveBeenCalledTimes(1);
    expect(ctx.buffers).toHaveLength(1);
    expect(played()).toHaveLength(2);
    sounds.pitch = 1.12;
    sounds.play("growl");
    expect(ctx.buffers).toHaveLength(2);
  });

  it.each([
    // pitch, random draw (jitter 0.94 + 0.12 × draw), pitch step given to the voice
    [1, 0.5, 1],
    [1.12, 0.5, 1.12],
    [1.12, 0.999, 1.18],
    [1.3, 0, 1.22],
  ])("pitch %s with draw %s synthesizes at the step %s", async (pitch, draw, step) => {
    const { sounds } = await player({ random: () => draw });
    const voice = vi.spyOn(soundEntries.yawn.voice, "make");
    sounds.pitch = pitch;
    sounds.play("yawn");
    expect(voice.mock.calls[0]?.[0]).toBeCloseTo(step, 10);
  });

  it("keep at most three variants of a random effect, at pitch step 1", async () => {
    const { sounds, ctx } = await player({ random: seeded(9) });
    const voice = vi.spyOn(soundEntries.dig.voice, "make");
    sounds.pitch = 1.3;
    for (let i = 0; i < 60; i++) sounds.play("dig");
    expect(ctx.buffers).toHaveLength(3);
    expect(new Set(voice.mock.calls.map(([step]) => step))).toEqual(new Set([1]));
  });

  it("a click without its recording pops", async () => {
    const { sounds, ctx } = await player();
    const pop = vi.spyOn(soundEntries.open.voice, "make");
    sounds.play("open");
    expect(pop).toHaveBeenCalledTimes(1);
    expect(ctx.buffers[0]?.length).toBe(Math.floor(0.1 * 44100));
  });
});

// These make every voice for real: a few seconds on a busy machine.
describe("voices made ahead in idle time", { timeout: 60_000 }, () => {
  const everyTake = allTakes();
  // Pitched voices that take the pitch make one buffer per pitch step (seven at pitch 1), the
  // random effects three variants, every other voice one buffer.
  it.each([
    ["no recording", [], 6 * 7 + 4 * 3 + 14],
    ["every recording", everyTake, 2 * 7 + 4 * 3 + 8],
  ])("with %s, every voice he may need at his pitch is made once", async (_name, files, count) => {
    const idle = new FakeIdle();
    const { sounds, ctx } = await player({ files, idle });
    await sounds.prepare(1);
    idle.runAll();
    expect(ctx.buffers).toHaveLength(count);
    await sounds.prepare(1);
    expect([idle.requests, ctx.buffers.length]).toEqual([[], count]);
  });

  it("a voice made ahead plays at once, without being made on the play path", async () => {
    const idle = new FakeIdle();
    const { sounds, ctx, played } = await player({ idle, random: seeded(3) });
    await sounds.prepare(1);
    idle.runAll();
    const made = ctx.buffers.length;
    const voices = ["meow", "mew", "yawn", "dig", "thunder"].map((id) =>
      vi.spyOn(soundEntries[id as "meow"].voice, "make"),
    );
    for (let i = 0; i < 40; i++) sounds.play(["meow", "mew", "yawn", "dig", "thunder"][i % 5] as string);
    expect(played()).toHaveLength(40);
    expect(voices.map((voice) => voice.mock.calls.length)).toEqual([0, 0, 0, 0, 0]);
    expect([ctx.buffers.length, idle.requests]).toEqual([made, []]);
  });

  it("a sound wanted before it is made is made first, in slices, and plays once made", async () => {
    const idle = new FakeIdle();
    let ms = 0;
    const { sounds, ctx, played } = await player({ idle, now: () => (ms += 0.25) / 1000 });
    await sounds.prepare(1);
    sounds.play("yawn");
    expect(played()).toEqual([]);
    expect(idle.requests.some((r) => r.soon)).toBe(true);
    // A yawn is 0.95 s of sound: more steps than one slice takes.
    let slices = 0;
    while (played().length === 0 && idle.runOne()) slices++;
    expect(slices).toBeGreaterThan(1);
    expect(slices).toBeLessThan(Math.ceil((0.95 * 44100) / STEP_SAMPLES));
    expect(played()).toEqual([{ sound: "synthesized", rate: 1, gain: 0.5 * 0.28 }]);
    idle.runAll();
    expect(ctx.buffers).toHaveLength(6 * 7 + 4 * 3 + 14);
  });

  it("a sound played at a new pitch has that pitch made ahead too", async () => {
    const idle = new FakeIdle();
    const { sounds, ctx } = await player({ idle, files: allTakes() });
    await sounds.prepare(1);
    idle.runAll();
    const atOne = ctx.buffers.length;
    sounds.pitch = 1.3;
    sounds.play("meow");
    await sounds.preload();
    idle.runAll();
    // The yawn and the nom at each of the kitten's steps; the rest ignore the pitch.
    expect(ctx.buffers.length - atOne).toBe(2 * pitchSteps(1.3).length);
    expect(pitchSteps(1.3)).toEqual([1.22, 1.24, 1.26, 1.28, 1.3, 1.32, 1.34, 1.36, 1.38]);
  });
});
