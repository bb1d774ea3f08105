import { describe, expect, it } from "vitest";
import { FakeTime, seeded } from "../../shared/life/testing";
import { AmbiencePlayer, BASE_LEVELS } from "./ambience";
import { MusicPlayer } from "./player";
import { AudioRest, CHECK_MS, QUIET_SECONDS } from "../../shared/sounds/rest";
import { FakeAudioContext, type FakeSource } from "./testing";

function setup(settings = { soundOn: true, soundVolume: 0.5 }) {
  const time = new FakeTime(100);
  const ctx = new FakeAudioContext(() => time.seconds - 100);
  const ambience = new AmbiencePlayer({
    context: () => ctx.real,
    settings,
    timers: time,
    random: seeded(4),
    wake: () => void ctx.resume(),
  });
  return { time, ctx, ambience, settings };
}

describe("ambient loops", () => {
  it("a loop is made once, only when first wanted, and rises to its level over 2 s", () => {
    const { time, ctx, ambience } = setup();
    ambience.play({ fire: 1, rain: 0 });
    time.advance(0.029);
    expect(ctx.sources).toHaveLength(0);
    time.advance(0.002);
    ambience.play({ fire: 1, rain: 0 });
    time.advance(1);
    expect(ctx.sources).toHaveLength(1);
    const fire = ctx.sources[0] as FakeSource;
    expect(fire.loop).toBe(true);
    expect(fire.buffer?.duration).toBeCloseTo(7, 2);
    ambience.play({ fire: 1 });
    time.advance(1.1);
    expect(fire.level).toBeCloseTo(BASE_LEVELS.fire * 0.5, 5);
    // Life sends its levels every second; the ramp is not begun again.
    ambience.play({ fire: 1 });
    expect(fire.level).toBeCloseTo(BASE_LEVELS.fire * 0.5, 5);
    expect(ctx.sources).toHaveLength(1);
  });

  it.each([
    { name: "nobody watching", levels: null, soundOn: true, soundVolume: 0.5, gain: 0 },
    { name: "half the fire", levels: { fire: 0.5 }, soundOn: true, soundVolume: 0.5, gain: 0.5 * 0.3 * 0.5 },
    { name: "sound off", levels: { fire: 1 }, soundOn: false, soundVolume: 0.5, gain: 0 },
    { name: "full volume", levels: { fire: 1 }, soundOn: true, soundVolume: 1, gain: 0.3 },
  ])("$name: a playing fire's gain goes to $gain", ({ levels, soundOn, soundVolume, gain }) => {
    const { time, ctx, ambience, settings } = setup();
    ambience.play({ fire: 1 });
    time.advance(2.1);
    Object.assign(settings, { soundOn, soundVolume });
    ambience.play(levels);
    time.advance(2.1);
    expect(ctx.sources).toHaveLength(1);
    expect(ctx.sources[0]?.level).toBeCloseTo(gain, 5);
  });
});

describe("the audio context's rest", () => {
  it("suspends after the quiet period and wakes for the next loop", async () => {
    const { time, ctx, ambience } = setup();
    const music = new MusicPlayer({
      context: () => ctx.real,
      prefs: { musicOn: true, musicAlways: false, musicVolume: 0.5 },
      composer: { nextPhraseSteps: () => quiet(), storySteps: () => quiet() },
      timers: time,
      now: time.now,
      wake: () => void ctx.resume(),
    });
    const rest = new AudioRest({
      context: () => ctx.real,
      audible: () => music.audible || ambience.audible,
      now: time.now,
      timers: time,
    });
    rest.start();
    ambience.play({ birds: 1 });
    time.advance(60);
    expect(ctx.state).toBe("running");
    // Nobody watches any more: the birds fade out, and the context rests once it has been quiet.
    ambience.play(null);
    time.advance(QUIET_SECONDS + 2);
    expect(ctx.state).toBe("running");
    time.advance((2 * CHECK_MS) / 1000);
    expect(ctx.state).toBe("suspended");
    ambience.play({ birds: 1 });
    expect(ctx.state).toBe("running");
    // Music that starts wakes it as well.
    ambience.play(null);
    time.advance(QUIET_SECONDS + 20);
    expect(ctx.suspends).toBe(2);
    music.active = true;
    expect(ctx.state).toBe("running");
    await Promise.resolve();
  });
});

describe("the audio context's rest", () => {
  it("rests at once while nothing has been heard since the start, later only after a quiet spell", () => {
    const { time, ctx, ambience } = setup();
    const rest = new AudioRest({
      context: () => ctx.real,
      audible: () => ambience.audible,
      now: time.now,
      timers: time,
    });
    rest.check();
    expect(ctx.state).toBe("suspended");
    ambience.play({ rain: 1 });
    time.advance(5);
    rest.check();
    expect(ctx.state).toBe("running");
    ambience.play(null);
    time.advance(3);
    rest.check();
    time.advance(QUIET_SECONDS - 1);
    rest.check();
    expect(ctx.state).toBe("running");
    time.advance(2);
    rest.check();
    expect(ctx.state).toBe("suspended");
  });
});

function quiet() {
  return { next: () => ({ done: true as const, value: new Float32Array(44100) }) };
}
