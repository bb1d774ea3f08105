// A stand-in Host for the real album page on a development page (loaded before the page's own
// script): the store holds a small album, or `?pages=N` generated pages, and the photos answer as
// an 8 × 8 JPEG. Every command is recorded; `albumHost.emit` sends the page a Host event.
import { bluePhoto, fullAlbum, storedEntry } from "../album/testing/fixture";

const pip = new Date("2024-11-02T09:00:00").getTime() / 1000;
export const misoBirth = new Date("2025-02-20T18:30:00").getTime() / 1000;
/** When the page's boot asked for its store: its modules are loaded by then. */
export let albumBootAt: number | null = null;

function smallAlbum() {
  return [
    storedEntry(pip, "arrived", 0, { name: "Pip", breed: "black" }),
    storedEntry(pip, "farewell", 30, { name: "Pip", breed: "black", died: true }),
    storedEntry(misoBirth, "arrived", 0, {
      name: "Miso",
      note: "A little cat followed me home 🐾 tonight.",
      photos: ["1740100000000-abc123.jpg"],
      captions: ["day one"],
    }),
    storedEntry(misoBirth, "days-7", 7, { name: "Miso" }),
  ];
}

const pages = Number(new URLSearchParams(location.search).get("pages") ?? 0);
export const albumStore: Record<string, unknown> = {
  petName: "Miso",
  catBreed: "siamese",
  soundOn: false,
  appSoundOn: false,
  "album.v1": pages > 0 ? fullAlbum(misoBirth, pages) : smallAlbum(),
};

export interface StandInHost {
  calls: { command: string; args: Record<string, unknown> }[];
  emit(event: string, payload: unknown): void;
}

const listeners = new Map<string, ((payload: unknown) => void)[]>();
export const albumHost: StandInHost = {
  calls: [],
  emit: (event, payload) => {
    for (const callback of listeners.get(event) ?? []) callback(payload);
  },
};

Object.assign(window, {
  __purrloftHost: {
    invoke: async (command: string, args: Record<string, unknown>) => {
      albumHost.calls.push({ command, args });
      if (command === "load_store") {
        albumBootAt ??= performance.now();
        return JSON.stringify(albumStore);
      }
      if (command === "album_photo") return bluePhoto;
      return null;
    },
    listen: async (event: string, callback: (payload: unknown) => void) => {
      listeners.set(event, [...(listeners.get(event) ?? []), callback]);
    },
  },
});

/** The next animation frame's time, or null when none comes within 200 ms (a hidden view). */
export const nextFrame = () =>
  new Promise<number | null>((resolve) => {
    const timer = setTimeout(() => resolve(null), 200);
    requestAnimationFrame((t) => {
      clearTimeout(timer);
      resolve(t);
    });
  });

/**
 * When a cover first shows: the animation frame after it entered the page, read when the frame's
 * callbacks run (a frame's own time stamp may precede the boot it follows). Watched from here, the
 * first of the page's scripts, so that the page's boot cannot finish before the watch begins.
 */
export const coverShown = new Promise<number>((resolve) => {
  const seen = new MutationObserver(() => {
    if (!document.querySelector(".under .cover")) return;
    seen.disconnect();
    void nextFrame().then(() => resolve(performance.now()));
  });
  seen.observe(document, { childList: true, subtree: true });
});
