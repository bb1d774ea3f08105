// Pure operations on outfits: wearing, taking off, and dressing for the weather and the hour.
import { isWet, type WeatherKind } from "../sky/look";
import { baseOf, recolour, slotOf, slots } from "./catalogue";
import type { Outfit } from "./record";

/** The outfit's slot for the piece holds exactly that piece. */
export function isWorn(outfit: Outfit, id: string): boolean {
  return outfit[slotOf(id)] === id;
}

/** Puts the piece on in its slot, or takes it off when it is already worn there; drops extras. */
export function toggleWorn(outfit: Outfit, id: string): Outfit {
  const slot = slotOf(id);
  const next: Outfit = {};
  for (const other of slots) {
    const worn = outfit[other];
    if (other !== slot && worn != null) next[other] = worn;
  }
  if (outfit[slot] !== id) next[slot] = id;
  return next;
}

/** An outfit holding only the piece, as a preview shows it; headphones are worn as an extra. */
export function wearingOnly(id: string): Outfit {
  return id === "headphones" ? { extras: [id] } : { [slotOf(id)]: id };
}

export interface Conditions {
  /** In the garden while it rains, storms or snows. */
  rain: boolean;
  asleep: boolean;
  /** Music is playing. */
  music: boolean;
}

/** The outfit with the weather gear put on; the given outfit is left as it was. */
export function dressForConditions(outfit: Outfit, conditions: Conditions): Outfit {
  const extras = [...(outfit.extras ?? [])];
  const dressed: Outfit = { ...outfit, extras };
  if (conditions.rain) {
    dressed.head = "rainHat";
    dressed.body = "raincoat";
  }
  // A sleeping cat wears the mask, and no headphones over it.
  if (conditions.asleep) dressed.face = "sleepMask";
  else if (conditions.music && !extras.includes("headphones")) extras.push("headphones");
  return dressed;
}

/** Weather that sends the cat into his rain hat and raincoat when he is in the garden. */
export function isRainGearWeather(weather: WeatherKind): boolean {
  return isWet(weather) || weather === "snow";
}

/** The colour of a foot painted as a pill: the boot or the sock, else the fallback. */
export function footColour(feet: string | null | undefined, fallback: string): string {
  if (!feet) return fallback;
  const base = baseOf(feet);
  if (base === "boots") return recolour(feet)("#A0563B");
  if (base === "socks") return recolour(feet)("#F7F4F0");
  return fallback;
}
