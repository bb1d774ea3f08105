import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { systemTimers } from "./clock";
import { CONFIRM_MS, MediaAwareness, type MediaKind } from "./media";
import { fakeLink } from "./testing/fakeHost";

function setup() {
  const { bridge, link } = fakeLink();
  const media = new MediaAwareness(link, systemTimers);
  const changes: MediaKind[] = [];
  media.onChange(() => changes.push(media.playing));
  return { bridge, media, changes };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("media readings", () => {
  // Readings given in quick succession, and what is playing right after the last one.
  it.each<[MediaKind[], MediaKind]>([
    [[], "nothing"],
    [["music"], "nothing"],
    [["music", "music"], "music"],
    [["music", "nothing", "music"], "nothing"],
    [["music", "music", "nothing"], "nothing"],
    [["video", "video"], "video"],
    [["video", "music"], "nothing"],
    [["video", "video", "music"], "video"],
    [["video", "video", "music", "music"], "music"],
  ])("%o leaves %s", (readings, playing) => {
    const { media } = setup();
    for (const kind of readings) media.update(kind, null);
    expect(media.playing).toBe(playing);
    expect(media.now).toBe(playing);
  });

  it("takes a steady reading after it stands unchanged, since the Host repeats none", async () => {
    const { media, changes } = setup();
    media.update("video", null);
    await vi.advanceTimersByTimeAsync(CONFIRM_MS - 1);
    expect(media.playing).toBe("nothing");
    await vi.advanceTimersByTimeAsync(1);
    expect(media.playing).toBe("video");
    expect(changes).toEqual(["video"]);
  });

  it("a blip ended before it stands never counts", async () => {
    const { media, changes } = setup();
    media.update("music", "a");
    await vi.advanceTimersByTimeAsync(CONFIRM_MS - 1);
    media.update("nothing", null);
    media.update("video", null);
    await vi.advanceTimersByTimeAsync(CONFIRM_MS - 1);
    media.update("nothing", null);
    await vi.advanceTimersByTimeAsync(10 * CONFIRM_MS);
    expect(changes).toEqual([]);
  });

  it("keeps the track of music at once, and only of music", () => {
    const { media, changes } = setup();
    media.update("music", "Song · Band");
    expect(media.track).toBe("Song · Band");
    media.update("music", "Next · Band");
    expect([media.playing, media.track]).toEqual(["music", "Next · Band"]);
    media.update("video", "ignored");
    expect(media.track).toBeNull();
    expect(changes).toEqual(["music"]);
  });
});

describe("the Host's media event", () => {
  it("subscribes once and follows the reports, ignoring malformed parts", async () => {
    const { bridge, media } = setup();
    await media.start();
    await media.start();
    expect(bridge.subscriptions("media")).toBe(1);
    bridge.emit("media", { playing: "music", track: "Song · Band" });
    bridge.emit("media", { playing: "music", track: 42 });
    expect([media.playing, media.track]).toEqual(["music", null]);
    bridge.emit("media", { playing: "podcast" });
    expect(media.playing).toBe("nothing");
    bridge.emit("media", null);
    expect(media.playing).toBe("nothing");
  });

  it("stop() ignores later reports and cancels a pending one", async () => {
    const { bridge, media, changes } = setup();
    await media.start();
    bridge.emit("media", { playing: "video", track: null });
    media.stop();
    bridge.emit("media", { playing: "video", track: null });
    await vi.advanceTimersByTimeAsync(2 * CONFIRM_MS);
    expect(changes).toEqual([]);
    await media.start();
    bridge.emit("media", { playing: "video", track: null });
    bridge.emit("media", { playing: "video", track: null });
    expect(changes).toEqual(["video"]);
  });
});
