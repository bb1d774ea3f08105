// The island page's music, ambient loops and the audio context's rest, on the page's sound player.
import type { Prefs } from "../../shared/prefs";
import { browserIdle, restWhenQuiet, type SoundPlayer } from "../../shared/sounds";
import type { AmbiencePlayer as AmbienceSeam, MusicPlayer as MusicSeam } from "../seams";
import { AmbiencePlayer } from "./ambience";
import { Composer } from "./composer";
import { MusicPlayer } from "./player";

export { AmbiencePlayer, Composer, MusicPlayer };

export function pageMusic(sounds: SoundPlayer, prefs: Prefs): { music: MusicSeam; ambience: AmbienceSeam } {
  const context = () => sounds.context;
  const wake = () => sounds.resume();
  const music = new MusicPlayer({ context, prefs, composer: new Composer(), idle: browserIdle, wake });
  const ambience = new AmbiencePlayer({ context, settings: prefs, idle: browserIdle, wake });
  const rest = restWhenQuiet(sounds, () => music.audible || ambience.audible || sounds.audible);
  // The island may want music before the audio context exists; if not, the new context rests.
  void sounds.preload().then(() => {
    music.update();
    rest.check();
  });
  return { music, ambience };
}
