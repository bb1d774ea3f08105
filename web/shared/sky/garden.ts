import { isWet, type Look } from "./look";

/** A look read the way the garden needs it. */
export class GardenMood {
  readonly wet: boolean;
  readonly snowy: boolean;
  readonly night: boolean;
  readonly dusk: boolean;
  readonly sunny: boolean;
  readonly shelter: boolean;

  constructor(look: Look) {
    this.wet = isWet(look.weather);
    this.snowy = look.weather === "snow";
    this.night = look.time === "night";
    this.dusk = look.time === "sunset";
    this.sunny =
      look.weather === "clear" &&
      (look.time === "morning" || look.time === "day" || look.time === "afternoon");
    this.shelter = this.wet || this.snowy;
  }

  /** Gust strength between 0 and 1 at t seconds. */
  static wind(t: number): number {
    return 0.5 + 0.5 * Math.sin(0.31 * t) * Math.sin(0.13 * t + 1.2);
  }

  static treeX(width: number): number {
    return 0.12 * width;
  }

  static crownY(ground: number, scale: number): number {
    return ground - 70 * scale;
  }

  /** October and November. */
  static autumn(date: Date = new Date()): boolean {
    const month = date.getMonth();
    return month === 9 || month === 10;
  }
}
