// The rooms' looped sounds, each made the first time it is wanted and then looped through its
// own gain at the level Life asks for.
import type { AmbienceLevels, AmbientLoop } from "../../shared/life/behaviours";
import type { SoundSettings } from "../../shared/sounds/player";
import type { IdleScheduler } from "../../shared/sounds/preparer";
import type { Random, SampleJob } from "../../shared/synth/core";
import { birdsLoopSteps, fireLoopSteps, rainLoopSteps, tvLoopSteps } from "../../shared/synth/loops";
import type { AmbiencePlayer as AmbienceSeam } from "../seams";
import { type AudioTimers, JobRunner, rampTo, systemAudioTimers, toBuffer } from "./audio";

export const BASE_LEVELS: Readonly<Record<AmbientLoop, number>> = {
  rain: 0.34,
  birds: 0.4,
  fire: 0.3,
  tv: 0.16,
};
const LOOPS: Readonly<Record<AmbientLoop, (random: Random) => SampleJob>> = {
  rain: rainLoopSteps,
  birds: birdsLoopSteps,
  fire: fireLoopSteps,
  tv: tvLoopSteps,
};
const NAMES = Object.keys(BASE_LEVELS) as AmbientLoop[];
export const LOOP_RAMP = 2;
const CLOSE_ENOUGH = 0.002;
const CREATE_AFTER_MS = 30;

export interface AmbienceDeps {
  context: () => BaseAudioContext | null;
  settings: Pick<SoundSettings, "soundOn" | "soundVolume">;
  timers?: AudioTimers;
  idle?: IdleScheduler;
  random?: Random;
  /** Wakes a resting audio context before a loop is heard. */
  wake?: () => void;
}

interface LoopNode {
  gain: GainNode;
  source: AudioBufferSourceNode;
  /** Where its gain is heading. */
  target: number;
}

export class AmbiencePlayer implements AmbienceSeam {
  readonly nodes = new Map<AmbientLoop, LoopNode>();
  readonly loading = new Set<AmbientLoop>();
  levels: AmbienceLevels = {};
  private readonly timers: AudioTimers;
  private readonly random: Random;
  private readonly jobs: JobRunner;

  constructor(private readonly deps: AmbienceDeps) {
    this.timers = deps.timers ?? systemAudioTimers;
    this.random = deps.random ?? Math.random;
    this.jobs = new JobRunner(deps.idle);
  }

  /** Whether some loop is, or is about to be, heard. */
  get audible(): boolean {
    return NAMES.some((name) => this.target(name) > 0 || (this.nodes.get(name)?.gain.gain.value ?? 0) > 0);
  }

  /** Life's levels for the room on view, each 0..1; none silences every loop. */
  play(levels: AmbienceLevels | null): void {
    this.levels = levels ?? {};
    const ctx = this.deps.context();
    if (!ctx) return;
    let heard = false;
    for (const name of NAMES) {
      const target = this.target(name);
      heard ||= target > 0;
      const node = this.nodes.get(name);
      if (node) {
        if (Math.abs(node.target - target) <= CLOSE_ENOUGH) continue;
        node.target = target;
        rampTo(ctx, node.gain.gain, target, LOOP_RAMP);
      } else if (target > 0 && !this.loading.has(name)) {
        this.loading.add(name);
        this.timers.setTimeout(() => this.create(ctx, name), CREATE_AFTER_MS);
      }
    }
    if (heard) this.deps.wake?.();
  }

  setLevels(levels: AmbienceLevels | null): void {
    this.play(levels);
  }

  private target(name: AmbientLoop): number {
    const { soundOn, soundVolume } = this.deps.settings;
    const level = this.levels[name] ?? 0;
    const value = soundOn ? level * BASE_LEVELS[name] * soundVolume : 0;
    return Number.isFinite(value) && value > 0 ? value : 0;
  }

  private create(ctx: BaseAudioContext, name: AmbientLoop): void {
    this.jobs.run(
      () => LOOPS[name](this.random),
      (samples) => {
        const gain = ctx.createGain();
        gain.gain.value = 0;
        gain.connect(ctx.destination);
        const source = ctx.createBufferSource();
        source.buffer = toBuffer(ctx, samples);
        source.loop = true;
        source.connect(gain);
        source.start();
        this.nodes.set(name, { gain, source, target: 0 });
        this.loading.delete(name);
        this.play(this.levels);
      },
      false,
    );
  }
}
