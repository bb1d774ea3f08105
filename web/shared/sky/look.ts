export const timesOfDay = ["morning", "day", "afternoon", "sunset", "night"] as const;
export const weatherKinds = ["clear", "cloudy", "rain", "snow", "storm"] as const;

export type TimeOfDay = (typeof timesOfDay)[number];
export type WeatherKind = (typeof weatherKinds)[number];

/** What it looks like outside. */
export interface Look {
  time: TimeOfDay;
  weather: WeatherKind;
}

/** The time of day of the local clock. */
export function timeOfDay(date: Date): TimeOfDay {
  const hour = date.getHours();
  if (hour >= 5 && hour < 8) return "morning";
  if (hour >= 8 && hour < 15) return "day";
  if (hour >= 15 && hour < 18) return "afternoon";
  if (hour >= 18 && hour < 20) return "sunset";
  return "night";
}

/** 15 to 29 December inclusive, local date: it snows whatever the forecast says. */
export function isChristmasSnow(date: Date): boolean {
  const day = date.getDate();
  return date.getMonth() === 11 && day >= 15 && day <= 29;
}

/** The look at a moment, given the live weather (null when none is known or it is off). */
export function lookAt(date: Date, liveWeather: WeatherKind | null): Look {
  const weather = isChristmasSnow(date) ? "snow" : (liveWeather ?? "clear");
  return { time: timeOfDay(date), weather };
}

export function isWet(weather: WeatherKind): boolean {
  return weather === "rain" || weather === "storm";
}

/** The weather kind of a WMO weather interpretation code, as the forecast service reports it. */
export function weatherKindOf(code: number): WeatherKind {
  if (code === 0 || code === 1) return "clear";
  if ((code >= 51 && code <= 67) || (code >= 80 && code <= 82)) return "rain";
  if ((code >= 71 && code <= 77) || code === 85 || code === 86) return "snow";
  if (code >= 95 && code <= 99) return "storm";
  return "cloudy";
}
