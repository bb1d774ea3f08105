// The welcome as the island page makes it: the flow, its film and its pictures on the page's clocks.
import type { Coat } from "../../shared/coat";
import { systemTimers } from "../../shared/clock";
import { wallClock } from "../../shared/life/deps";
import type { Outfit } from "../../shared/painter";
import type { SignalName } from "../../shared/signals";
import type { Look } from "../../shared/sky";
import { FaceMotion } from "../faceMotion";
import { IntroFilm } from "../intro/film";
import { IntroStory } from "../intro/story";
import { OnboardingView, type FlowDeps } from "./flow";
import { PagePictures } from "./pictures";

export interface OnboardingParts {
  prefs: FlowDeps["prefs"];
  sky: FlowDeps["sky"] & { readonly look: Look };
  sounds: FlowDeps["sounds"];
  /** A sound of the cat, at his pitch. */
  catSound(id: string): void;
  emit(signal: SignalName, payload?: unknown): void;
  coat(): Coat;
  outfit(): Outfit;
}

const pageSeconds = () => performance.now() / 1000;

export function createOnboarding(p: OnboardingParts): OnboardingView {
  const pictures = new PagePictures({
    coat: p.coat,
    outfit: p.outfit,
    sky: p.sky,
    motion: new FaceMotion({ now: pageSeconds }),
    now: pageSeconds,
    wall: wallClock,
  });
  const film = new IntroFilm(p.coat, p.outfit);
  const view: OnboardingView = new OnboardingView({
    prefs: p.prefs,
    sky: p.sky,
    sounds: p.sounds,
    emit: p.emit,
    timers: systemTimers,
    now: pageSeconds,
    pictures,
    story: () =>
      new IntroStory(
        {
          now: pageSeconds,
          timers: systemTimers,
          sound: p.catSound,
          scoreFrom: (startedAt) => view.onStoryStart?.(startedAt),
          endScore: () => view.onStoryEnd?.(),
        },
        film,
      ),
  });
  return view;
}
