import type { WeatherKind } from "./look";

export type WeatherStatus =
  | { kind: "off" }
  | { kind: "noPlace" }
  | { kind: "locating" }
  | { kind: "live"; what: WeatherKind }
  | { kind: "failed" };

export function statusText(status: WeatherStatus): string {
  switch (status.kind) {
    case "off":
      return "Following the clock only.";
    case "noPlace":
      return "Type your city to see your real weather.";
    case "locating":
      return "Looking out the window…";
    case "live":
      return `Live: ${status.what}.`;
    case "failed":
      return "Couldn't get the weather right now. Following the clock.";
  }
}
