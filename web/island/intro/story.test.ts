import { beforeEach, describe, expect, it, vi } from "vitest";
import { IntroStory } from "./story";
import { FILM_LENGTH } from "./timeline";

// The film's own timeline under fake timers, with the page clock following them.
function setup() {
  const played: [number, string][] = [];
  const score: string[] = [];
  const drawn: number[] = [];
  const now = () => Date.now() / 1000;
  const story = new IntroStory(
    {
      now,
      timers: {
        setTimeout: (callback, ms) => setTimeout(callback, ms),
        clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
      },
      sound: (id) => played.push([Math.round((now() - story.startedAt) * 1000) / 1000, id]),
      scoreFrom: (startedAt) => score.push(`start ${startedAt}`),
      endScore: () => score.push("end"),
    },
    { draw: (_ctx, t) => drawn.push(t) },
  );
  const done = vi.fn();
  story.onDone = done;
  return { story, played, score, drawn, done };
}

describe("the intro story", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(1_000_000);
  });

  it("mews at 5 and 17.6 s, trills at 20.4 s and ends at 25.2 s with the score", () => {
    const { story, played, score, done } = setup();
    story.start();
    expect(score).toEqual(["start 1000"]);
    vi.advanceTimersByTime(25_100);
    expect(played).toEqual([
      [5, "mew"],
      [17.6, "mew"],
      [20.4, "trill"],
    ]);
    expect(done).not.toHaveBeenCalled();
    vi.advanceTimersByTime(100);
    expect(done).toHaveBeenCalledOnce();
    expect(story.finished).toBe(true);
    expect(score).toEqual(["start 1000", "end"]);
  });

  it("skipped, it plays no more cues, ends the score once and never reports done", () => {
    const { story, played, score, done } = setup();
    story.start();
    vi.advanceTimersByTime(6000);
    story.stop();
    story.stop();
    vi.advanceTimersByTime(30_000);
    expect(played).toEqual([[5, "mew"]]);
    expect(score).toEqual(["start 1000", "end"]);
    expect(done).not.toHaveBeenCalled();
  });

  it("draws the film at the time since its start, and at its end once finished", () => {
    const { story, drawn } = setup();
    const ctx = {} as CanvasRenderingContext2D;
    story.start();
    vi.advanceTimersByTime(7500);
    story.draw(ctx, 640, 180);
    story.stop();
    story.draw(ctx, 640, 180);
    expect(drawn).toEqual([7.5, FILM_LENGTH]);
  });
});
