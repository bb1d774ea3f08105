// A Life for the desk cat's tests: readings a test sets, and what was asked of it.
import type { PetResult } from "../../shared/life/behaviours/petting";
import type { Mood, Need, Stage, Waking } from "../../shared/life/state";
import type { MediaKind } from "../../shared/media";
import type { MindLife } from "./plans";

export class FakeMindLife implements MindLife {
  isDead = false;
  isSleeping = false;
  energy = 100;
  happiness = 80;
  mood: Mood = "idle";
  need: Need | null = null;
  stage: Stage = "adult";
  lastWake: Waking | null = null;
  world: { media: MediaKind } = { media: "nothing" };
  build = { body: 1, head: 1 };
  /** The answers to the next pets; then "love". */
  pets: PetResult[] = [];
  naps = 0;
  petClicked(): PetResult {
    return this.pets.shift() ?? "love";
  }
  napOutside(): void {
    this.naps++;
    this.isSleeping = true;
  }
  wakeOutside(): void {
    this.isSleeping = false;
  }
}
