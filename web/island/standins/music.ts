// Stand-ins until the music and ambience players are built: silence.
import type { AmbiencePlayer, MusicPlayer } from "../seams";

export class SilentMusic implements MusicPlayer {
  setActive(): void {}
  refreshMood(): void {}
  reevaluate(): void {}
  playStory(): void {}
  endStory(): void {}
}

export class SilentAmbience implements AmbiencePlayer {
  setLevels(): void {}
}
