import { describe, expect, it } from "vitest";
import type { Stage } from "../../shared/life/state";
import type { IslandState } from "../stateMachine";
import { lifeSoundHook } from "./lifeSounds";

function hear(state: IslandState, stage: Stage, sound: string) {
  const played: [string, number][] = [];
  const sounds = { pitch: 0.5, play: (id: string) => void played.push([id, sounds.pitch]) };
  lifeSoundHook({ state: () => state, stage: () => stage, sounds })(sound);
  return played;
}

describe("Life's sounds on the island", () => {
  it.each<[IslandState, Stage, string, [string, number][]]>([
    ["hidden", "adult", "purr", []],
    ["hidden", "adult", "trill", []],
    ["hidden", "adult", "growl", []],
    ["hidden", "kitten", "mew", [["mew", 1.3]]],
    ["petit", "adult", "purr", [["purr", 1]]],
    ["home", "kitten", "trill", [["trill", 1.3]]],
    ["home", "junior", "mew", [["mew", 1.12]]],
    ["coucou", "adult", "growl", [["growl", 1]]],
  ])("island %s, a %s: %s", (state, stage, sound, expected) => {
    expect(hear(state, stage, sound)).toEqual(expected);
  });
});
