import { describe, expect, it } from "vitest";
import { FakeTime, seeded } from "../../shared/life/testing";
import { lengthOf, oneStep, SAMPLE_RATE } from "../../shared/synth/core";
import { STORY_LAST_NOTE, STORY_SECONDS } from "./composer";
import { FADE_OUT, MusicPlayer, type PhraseSource, QUEUED_SECONDS } from "./player";
import { type Mood, styleFor } from "./styles";
import { FakeAudioContext, type FakeSource } from "./testing";

/** Phrases of the right length at once, so the tests time the player and not the synthesis. */
class QuickComposer implements PhraseSource {
  readonly moods: string[] = [];
  stories = 0;
  nextPhraseSteps(mood: Mood, rainy: boolean) {
    this.moods.push(rainy ? `${mood} in rain` : mood);
    const seconds = (16 * 60) / styleFor(mood, rainy).bpm;
    return oneStep(() => new Float32Array(lengthOf(seconds)).fill(0.1));
  }
  storySteps() {
    this.stories++;
    return oneStep(() => new Float32Array(STORY_SECONDS * SAMPLE_RATE).fill(0.1));
  }
}

function setup(prefs = { musicOn: true, musicAlways: false, musicVolume: 0.5 }) {
  const time = new FakeTime(5000);
  const ctx = new FakeAudioContext(() => time.seconds - 5000);
  const composer = new QuickComposer();
  const music = new MusicPlayer({
    context: () => ctx.real,
    prefs,
    composer,
    now: time.now,
    timers: time,
    random: seeded(1),
  });
  const pass = (seconds: number) => {
    // The audio thread ends sources as they finish, in steps of a tenth of a second here.
    for (let left = seconds; left > 1e-9; left -= 0.1) {
      time.advance(Math.min(0.1, left));
      ctx.settle();
    }
  };
  const story = () => ctx.sources.filter((s) => s.buffer?.length === STORY_SECONDS * SAMPLE_RATE);
  const room = () => ctx.sources.filter((s) => s.buffer?.length !== STORY_SECONDS * SAMPLE_RATE);
  const heard = () => ctx.audible();
  return { time, ctx, composer, music, prefs, pass, story, room, heard };
}

/** What reaches the output of the stream's gain: its dry part. */
const DRY = 0.68;

const queuedUntil = (sources: FakeSource[]) =>
  Math.max(0, ...sources.filter((s) => s.stoppedAt === null).map((s) => s.endsAt));

describe("room music", () => {
  it("keeps 8 s of phrases queued back to back while it plays", () => {
    const { music, ctx, pass, room } = setup();
    music.active = true;
    expect(room()[0]?.startedAt).toBeCloseTo(0.1, 9);
    for (let second = 0; second < 90; second++) {
      expect(queuedUntil(room()) - ctx.currentTime).toBeGreaterThanOrEqual(QUEUED_SECONDS - 1);
      pass(1);
    }
    const phrases = room();
    expect(phrases.length).toBeGreaterThan(5);
    for (let i = 1; i < phrases.length; i++) {
      expect(phrases[i]?.startedAt).toBeCloseTo(phrases[i - 1]?.endsAt as number, 9);
    }
    // Only the phrase under way and the ones queued are kept.
    expect(ctx.audible()).toHaveLength(1);
  });

  it("fades in over 2.5 s, follows the volume within 0.2 s, and fades out over 1.2 s", () => {
    const { music, prefs, pass, room, heard } = setup();
    music.active = true;
    pass(1.25);
    expect(heard()[0]?.level).toBeCloseTo(0.25 * DRY, 2);
    pass(2);
    expect(heard()[0]?.level).toBeCloseTo(0.5 * DRY, 5);
    prefs.musicVolume = 0.2;
    music.update();
    pass(0.2);
    expect(heard()[0]?.level).toBeCloseTo(0.2 * DRY, 5);
    music.active = false;
    pass(0.6);
    expect(heard()[0]?.level).toBeCloseTo(0.1 * DRY, 2);
    pass(0.6);
    expect(heard()).toHaveLength(0);
    // The queued phrases are stopped only once the fade is over.
    expect(room().every((s) => s.stoppedAt === null || s.stoppedAt >= 3.45 + FADE_OUT)).toBe(true);
    pass(0.1);
    expect(room().every((s) => s.stoppedAt !== null || s.endsAt <= 5)).toBe(true);
  });

  it.each([
    ["music off", { musicOn: false, musicAlways: false }, true, false],
    ["island closed", { musicOn: true, musicAlways: false }, false, false],
    ["island closed, music always", { musicOn: true, musicAlways: true }, false, true],
    ["music off, music always", { musicOn: false, musicAlways: true }, false, false],
  ])("%s: plays %s", (_, flags, active, plays) => {
    const { music, pass, heard } = setup({ ...flags, musicVolume: 0.5 });
    music.active = true;
    pass(3);
    music.active = active;
    pass(3);
    expect(heard().length > 0).toBe(plays);
  });

  it("each queued phrase keeps its own samples though the composer mixes every phrase in one buffer", () => {
    const time = new FakeTime(5000);
    const ctx = new FakeAudioContext(() => time.seconds - 5000);
    const scratch = new Float32Array(lengthOf(20));
    let made = 0;
    const composer: PhraseSource = {
      nextPhraseSteps: () => oneStep(() => scratch.subarray(0, lengthOf(12)).fill(++made)),
      storySteps: () => oneStep(() => new Float32Array(1)),
    };
    const prefs = { musicOn: true, musicAlways: false, musicVolume: 0.5 };
    const music = new MusicPlayer({ context: () => ctx.real, prefs, composer, now: time.now, timers: time });
    music.active = true;
    for (let second = 0; second < 40; second++) {
      time.advance(1);
      ctx.settle();
    }
    expect(made).toBeGreaterThan(3);
    ctx.sources.forEach((source, i) => {
      const samples = source.buffer?.getChannelData(0) as Float32Array;
      expect([samples[0], samples[samples.length - 1]]).toEqual([i + 1, i + 1]);
    });
  });

  it("switching music off in the settings silences the room", () => {
    const { music, prefs, pass, heard } = setup();
    music.active = true;
    pass(3);
    prefs.musicOn = false;
    music.update();
    pass(1.3);
    expect(heard()).toHaveLength(0);
  });

  it("a change of mood plays from the next composed phrase", () => {
    const { music, composer, pass } = setup();
    music.setMood({ time: "day", weather: "rain" }, false);
    music.active = true;
    pass(1);
    const before = composer.moods.length;
    music.setMood({ time: "day", weather: "clear" }, true);
    pass(30);
    expect(composer.moods.slice(0, before).every((m) => m === "day in rain")).toBe(true);
    expect(composer.moods.slice(before)).toEqual(composer.moods.slice(before).map(() => "farewell"));
    expect(composer.moods.length).toBeGreaterThan(before);
  });

  it("without an audio context it does nothing", () => {
    const music = new MusicPlayer({
      context: () => null,
      prefs: { musicOn: true, musicAlways: false, musicVolume: 0.5 },
      composer: new QuickComposer(),
    });
    music.active = true;
    music.playStory(0);
    music.endStory();
    expect(music.playing).toBe(false);
  });
});

describe("the intro score", () => {
  it("takes the place of room music and hands back to it when it ends", () => {
    const { music, pass, story, room, heard, time } = setup();
    music.active = true;
    pass(5);
    music.playStory(time.seconds);
    expect(story()).toHaveLength(1);
    expect(story()[0]?.level).toBeCloseTo(0.6 * DRY, 5);
    pass(20);
    expect(heard()).toHaveLength(1);
    expect(heard()[0]).toBe(story()[0]);
    music.endStory();
    pass(1.4);
    expect(heard()).toHaveLength(0);
    pass(0.2);
    expect(music.inStory).toBe(false);
    const resumed = room().filter((s) => (s.startedAt ?? 0) > 25);
    expect(resumed.length).toBeGreaterThan(0);
    pass(3);
    expect(heard()).toHaveLength(1);
    expect(heard()[0]).toBe(resumed[0]);
  });

  it("ended with the film, its last bell rings out to the score's end before room music comes back", () => {
    const { music, pass, story, room, heard, time } = setup();
    music.active = true;
    music.playStory(time.seconds);
    pass(STORY_LAST_NOTE);
    music.endStory();
    pass(2.7);
    expect(heard()).toEqual([story()[0]]);
    expect(story()[0]?.level).toBeCloseTo(0.6 * DRY, 5);
    pass(0.2);
    expect(music.inStory).toBe(false);
    expect(story()[0]?.playing).toBe(false);
    expect(room().filter((s) => (s.startedAt ?? 0) > STORY_LAST_NOTE).length).toBeGreaterThan(0);
  });

  it("skipped before its last note, it fades; a new story over one ringing out stops the old", () => {
    const skipped = setup();
    skipped.music.playStory(skipped.time.seconds);
    skipped.pass(STORY_LAST_NOTE - 0.5);
    skipped.music.endStory();
    skipped.pass(1.4);
    expect(skipped.heard()).toHaveLength(0);
    const again = setup();
    again.music.playStory(again.time.seconds);
    again.pass(STORY_LAST_NOTE);
    again.music.endStory();
    again.pass(0.5);
    again.music.playStory(again.time.seconds);
    again.pass(1);
    const sounding = again.heard();
    expect(sounding).toHaveLength(1);
    expect(sounding[0]).toBe(again.story()[1]);
  });

  it("a story started late begins its score at the same offset, and one over plays nothing", () => {
    const { music, story, time } = setup();
    music.playStory(time.seconds - 6.5);
    expect(story()[0]?.offset).toBeCloseTo(6.5, 9);
    music.endStory();
    const other = setup();
    other.music.playStory(other.time.seconds - 30);
    expect(other.story()).toHaveLength(0);
  });

  it("with music off it plays nothing, and switching music off silences it", () => {
    const off = setup({ musicOn: false, musicAlways: false, musicVolume: 0.5 });
    off.music.playStory(off.time.seconds);
    off.pass(2);
    expect(off.heard()).toHaveLength(0);
    const on = setup();
    on.music.playStory(on.time.seconds);
    on.pass(2);
    on.prefs.musicOn = false;
    on.music.update();
    on.pass(0.4);
    expect(on.heard()).toHaveLength(0);
  });
});

// Each fault left the old stream playing under the new one.
type Setup = ReturnType<typeof setup>;
describe("one stream at a time", () => {
  it.each([
    [
      "the story over queued room phrases",
      (s: Setup) => {
        s.music.active = true;
        s.pass(4);
      },
      (s: Setup) => s.music.playStory(s.time.seconds),
    ],
    [
      "a restart within the fade",
      (s: Setup) => {
        s.music.active = true;
        s.pass(4);
        s.music.active = false;
        s.pass(0.5);
      },
      (s: Setup) => (s.music.active = true),
    ],
    [
      "a story ended and started again within its fade",
      (s: Setup) => {
        s.music.playStory(s.time.seconds);
        s.pass(3);
        s.music.endStory();
        s.pass(0.5);
      },
      (s: Setup) => s.music.playStory(s.time.seconds),
    ],
  ])("%s: the old sources stop and only the new stream sounds", (_, before, act) => {
    const s = setup();
    before(s);
    const old = s.ctx.sources.filter(
      (source) => source.playing || (source.startedAt ?? 0) > s.ctx.currentTime,
    );
    expect(old.length).toBeGreaterThan(0);
    act(s);
    s.pass(2);
    const sounding = s.heard();
    expect(sounding).toHaveLength(1);
    expect(old.some((source) => sounding.includes(source))).toBe(false);
    expect(old.every((source) => source.stoppedAt !== null)).toBe(true);
    // Ended sources are let go: the player counts as audible exactly while something sounds.
    s.pass(60);
    expect(s.music.audible).toBe(s.heard().length > 0);
  });
});

describe("phrases made in the page's spare time", () => {
  it("a phrase finished after its stream stopped is not played, and the new stream composes its own", () => {
    const time = new FakeTime(5000);
    const ctx = new FakeAudioContext(() => time.seconds - 5000);
    const waiting: ((deadline: { timeRemaining(): number }) => void)[] = [];
    const idle = { request: (slice: (typeof waiting)[number]) => void waiting.push(slice) };
    const spare = () => {
      while (waiting.length > 0) waiting.shift()?.({ timeRemaining: () => 50 });
    };
    const composer = new QuickComposer();
    const music = new MusicPlayer({
      context: () => ctx.real,
      prefs: { musicOn: true, musicAlways: false, musicVolume: 0.5 },
      composer,
      now: time.now,
      timers: time,
      idle,
    });
    music.active = true;
    expect(ctx.sources).toHaveLength(0);
    music.active = false;
    time.advance(0.3);
    music.active = true;
    spare();
    // One phrase for the new stream: the old stream's was dropped, and only one is made at a time.
    const started = ctx.sources.filter((s) => s.startedAt !== null);
    expect(composer.moods).toHaveLength(2);
    expect(started).toHaveLength(1);
    time.advance(3);
    expect(ctx.audible()).toHaveLength(1);
    expect(ctx.audible()[0]).toBe(started[0]);
  });
});
