// What the music and ambience players share: timers, rendering jobs in the page's spare time,
// gain ramps, and a stream of buffer sources that owns its gain.
import type { Timers } from "../../shared/clock";
import { type IdleScheduler, Preparer } from "../../shared/sounds/preparer";
import { finish, SAMPLE_RATE, type SampleJob } from "../../shared/synth/core";

export interface AudioTimers extends Timers {
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export const systemAudioTimers: AudioTimers = {
  setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
  setInterval: (callback, ms) => globalThis.setInterval(callback, ms),
  clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
};

/** Runs sample jobs: in slices of idle time when given a scheduler, else at once. */
export class JobRunner {
  private readonly preparer: Preparer | null;
  private serial = 0;

  constructor(idle: IdleScheduler | undefined, nowMs: () => number = () => performance.now()) {
    this.preparer = idle ? new Preparer(idle, nowMs) : null;
  }

  /** `soon`: wanted now (worked on at the next chance), else in idle moments. */
  run(job: () => SampleJob, then: (samples: Float32Array) => void, soon: boolean): void {
    if (!this.preparer) then(finish(job()));
    else this.preparer.add(`job-${++this.serial}`, job, then, soon);
  }
}

/** Cancels what the parameter had planned and moves linearly from where it is to `target`. */
export function rampTo(ctx: BaseAudioContext, param: AudioParam, target: number, seconds: number): void {
  const now = ctx.currentTime;
  const value = param.value;
  param.cancelScheduledValues(now);
  param.setValueAtTime(value, now);
  param.linearRampToValueAtTime(target, now + Math.max(0.01, seconds));
}

/** Sets a parameter at once, dropping what it had planned. */
export function setNow(ctx: BaseAudioContext, param: AudioParam, value: number): void {
  param.cancelScheduledValues(ctx.currentTime);
  param.setValueAtTime(value, ctx.currentTime);
}

export function toBuffer(ctx: BaseAudioContext, samples: Float32Array): AudioBuffer {
  const buffer = ctx.createBuffer(1, Math.max(1, samples.length), SAMPLE_RATE);
  buffer.getChannelData(0).set(samples);
  return buffer;
}

/**
 * One run of music (room phrases from one start, or one intro score) with its own gain: stopping
 * it stops exactly its sources, whatever started after it. Ended sources leave the list.
 */
export class Stream {
  readonly gain: GainNode;
  readonly sources = new Set<AudioBufferSourceNode>();
  private stopped = false;

  constructor(
    private readonly ctx: BaseAudioContext,
    output: AudioNode,
  ) {
    this.gain = ctx.createGain();
    this.gain.gain.value = 0;
    this.gain.connect(output);
  }

  get isStopped(): boolean {
    return this.stopped;
  }

  play(buffer: AudioBuffer, when: number, offset = 0): void {
    if (this.stopped) return;
    const source = this.ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(this.gain);
    source.onended = () => {
      this.sources.delete(source);
      source.disconnect();
    };
    this.sources.add(source);
    source.start(when, offset);
  }

  /** Fades to silence over `seconds`, then stops its sources and leaves the graph. */
  fadeOut(seconds: number, timers: Timers): void {
    if (this.stopped) return;
    rampTo(this.ctx, this.gain.gain, 0, seconds);
    this.stopped = true;
    timers.setTimeout(() => this.stopNow(), (seconds + 0.05) * 1000);
  }

  stopNow(): void {
    this.stopped = true;
    for (const source of this.sources) {
      try {
        source.stop();
      } catch {
        // Stopping a source that has already stopped is nothing to report.
      }
    }
    this.sources.clear();
    this.gain.disconnect();
  }
}
