import { describe, expect, it } from "vitest";
import { lifeWorld } from "../../shared/life/testing";
import { statusRecord } from "./status";

async function record(statusText: string, version: string | null = "0.1.1") {
  const { make } = await lifeWorld();
  const life = make();
  return statusRecord({
    version,
    life,
    focus: { phase: "rest", remaining: 61 },
    outings: { isOut: false },
    sky: { isEnabled: true, statusText },
    media: { playing: "music", track: "Song · Band" },
  });
}

describe("status record", () => {
  it.each([
    ["Live: rain in Oslo", true],
    ["Locating Oslo…", false],
    ["No live weather (Oslo)", false],
    ["", false],
  ])("sky status %j is live: %s", async (text, live) => {
    expect((await record(text)).sky.live).toBe(live);
  });

  it("has every field of the wire form", async () => {
    const status = await record("Live: clear");
    expect(status).toEqual({
      version: "0.1.1",
      stage: "kitten",
      ageLabel: expect.any(String),
      isDead: false,
      isHere: true,
      isNightSleeping: false,
      out: false,
      birth: 1_700_000_000,
      pomodoro: { phase: "rest", minutesLeft: 2 },
      sky: { enabled: true, statusText: "Live: clear", live: true, forceNight: false, cyclesPreview: false },
      media: { playing: "music", track: "Song · Band", pretend: null },
      holiday: null,
      doing: expect.any(String),
    });
  });

  it("reads dev without a boot record", async () => {
    expect((await record("", null)).version).toBe("dev");
  });
});
