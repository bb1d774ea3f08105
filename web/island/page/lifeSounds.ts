// Life's voice on the island: a hidden island only mews, and each stage has its pitch.
import type { Stage } from "../../shared/life/state";
import type { IslandState } from "../stateMachine";

export function stagePitch(stage: Stage): number {
  if (stage === "kitten") return 1.3;
  return stage === "junior" ? 1.12 : 1;
}

export interface LifeSoundDeps {
  state(): IslandState;
  stage(): Stage;
  sounds: { pitch: number; play(id: string): void };
}

export function lifeSoundHook(d: LifeSoundDeps): (sound: string) => void {
  return (sound) => {
    // A hidden island speaks up only when he needs something.
    if (d.state() === "hidden" && sound !== "mew") return;
    d.sounds.pitch = stagePitch(d.stage());
    d.sounds.play(sound);
  };
}
