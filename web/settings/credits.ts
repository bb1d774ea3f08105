// Who and what the program owes, as the about tab says it. Keep these true: the recordings and
// their licences are listed in web/sounds/NOTICE.md, the libraries are the Host's build inputs.

export const weatherProvider = { name: "Open-Meteo", url: "https://open-meteo.com/" } as const;

/** The sources of the recorded takes, with their licences. */
export const recordingSources = [
  "Tux Paint (GPL-2.0-or-later)",
  "GCompris (GPL-3.0)",
  "Scratch (CC BY-SA 3.0)",
] as const;

/** The open-source libraries the program is built on. */
export const libraries = [
  "GTK and GLib (LGPL-2.1-or-later)",
  "WebKitGTK (LGPL-2.1 and BSD)",
  "libdbusmenu (LGPL)",
  "the X11 libraries (MIT)",
  "nlohmann/json (MIT)",
  "Brotli (MIT)",
] as const;

export function creditsText(): string {
  return (
    `Some of his meows and mews are real recordings, adapted from ${listed(recordingSources)}. ` +
    "His purrs, trills and growls and the rest of his sounds are made in the app. " +
    `The weather comes from ${weatherProvider.name}. ` +
    `Purrloft is open source under the MIT licence and is built with ${listed(libraries)}.`
  );
}

function listed(items: readonly string[]): string {
  if (items.length <= 1) return items.join("");
  return `${items.slice(0, -1).join(", ")} and ${items[items.length - 1]}`;
}
