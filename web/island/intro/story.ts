// The intro film as it plays once: its clock, its sound cues and the score, and its end.
import type { Timers } from "../../shared/clock";
import type { IntroFilm } from "./film";
import { FILM_LENGTH, layouts } from "./timeline";

export interface StoryDeps {
  /** Page-clock seconds. */
  now(): number;
  timers: Timers;
  /** Plays a sound of the cat. */
  sound(id: "mew" | "trill"): void;
  /** The intro score through the music player. */
  scoreFrom(startedAt: number): void;
  endScore(): void;
}

const cues: readonly { at: number; id: "mew" | "trill" }[] = [
  { at: 5, id: "mew" },
  { at: 17.6, id: "mew" },
  { at: 20.4, id: "trill" },
];

export class IntroStory {
  startedAt = 0;
  finished = false;
  onDone?: () => void;
  private timers: unknown[] = [];

  constructor(
    private readonly deps: StoryDeps,
    readonly film: Pick<IntroFilm, "draw">,
  ) {}

  start(): void {
    const { now, timers, sound } = this.deps;
    this.startedAt = now();
    this.finished = false;
    this.deps.scoreFrom(this.startedAt);
    for (const cue of cues) {
      this.timers.push(
        timers.setTimeout(() => {
          if (!this.finished) sound(cue.id);
        }, cue.at * 1000),
      );
    }
    this.timers.push(timers.setTimeout(() => this.end(), FILM_LENGTH * 1000));
  }

  stop(): void {
    if (this.finished) return;
    this.finished = true;
    for (const handle of this.timers) this.deps.timers.clearTimeout(handle);
    this.timers = [];
    this.deps.endScore();
  }

  /** The film's time: since the start, or its end once finished. */
  time(): number {
    return this.finished ? FILM_LENGTH : Math.min(FILM_LENGTH, this.deps.now() - this.startedAt);
  }

  draw(ctx: CanvasRenderingContext2D, width: number, height: number): void {
    this.film.draw(ctx, this.time(), width, height, layouts.island);
  }

  private end(): void {
    if (this.finished) return;
    this.stop();
    this.onDone?.();
  }
}
