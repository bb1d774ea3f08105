import { readdirSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { pageErrors, useModule } from "./kit";

const onDisk = readdirSync(join(import.meta.dirname, "..", "..", "web", "sounds"))
  .filter((name) => name.endsWith(".wav"))
  .map((name) => name.replace(/\.wav$/, ""))
  .sort();

interface Player {
  preload(): Promise<void>;
  resume(): void;
  play(id: string): void;
  pitch: number;
  hasTake(name: string): boolean;
  readonly context: AudioContext | null;
}

test("the page's player preloads and decodes every recording served", async ({ page }) => {
  const errors = pageErrors(page);
  await page.goto(`${devOrigin}/dev/canvas.html`);
  // Browsers start audio only after a gesture; the island resumes on every pointer press.
  await page.mouse.click(5, 5);
  const loaded = await useModule(page, "/shared/sounds/index.ts", async (m) => {
    const sounds = m.sounds as Player;
    const takes = (m.recordings as { name: string; lengths: number[] }[]).flatMap((r) =>
      r.lengths.map((_, i) => (r.lengths.length > 1 ? `${r.name}-${i + 1}` : r.name)),
    );
    await sounds.preload();
    sounds.resume();
    return {
      decoded: takes.filter((name) => sounds.hasTake(name)).sort(),
      rate: sounds.context?.sampleRate,
    };
  });
  expect(loaded.decoded).toEqual(onDisk);
  expect(loaded.rate).toBe(44100);
  await expect
    .poll(() => useModule(page, "/shared/sounds/index.ts", (m) => (m.sounds as Player).context?.state))
    .toBe("running");
  expect(errors).toEqual([]);
});

test("every sound id sounds, and the cat's voices at every stage's pitch", async ({ page }) => {
  // Some forty players each synthesize and render on the page's one thread.
  test.slow();
  const errors = pageErrors(page);
  await page.goto(`${devOrigin}/dev/canvas.html`);
  const peaks = await useModule(page, "/shared/sounds/player.ts", async (m) => {
    const { soundIds, soundEntries } = (await import("/shared/sounds/catalog.ts" as string)) as {
      soundIds: string[];
      soundEntries: Record<string, { pitched: boolean }>;
    };
    const Player = m.SoundPlayer as new (deps: object) => Player;
    const result: Record<string, number> = {};
    // Each player decodes the recordings afresh, but the files are fetched once.
    const files = new Map<string, Promise<ArrayBuffer | null>>();
    const fetchFile = async (url: string) => {
      if (!files.has(url))
        files.set(
          url,
          fetch(url).then((r) => (r.ok ? r.arrayBuffer() : null)),
        );
      return (await files.get(url))?.slice(0) ?? null;
    };
    for (const id of soundIds) {
      for (const pitch of soundEntries[id]?.pitched ? [1, 1.12, 1.3] : [1]) {
        // An offline context renders what was played, so the test can hear it.
        const ctx = new OfflineAudioContext(1, 44100, 44100);
        const sounds = new Player({
          settings: { soundOn: true, appSoundOn: true, soundVolume: 1 },
          createContext: () => ctx,
          fetchFile,
        });
        await sounds.preload();
        sounds.pitch = pitch;
        sounds.play(id);
        const rendered = (await ctx.startRendering()).getChannelData(0);
        result[`${id} at ${pitch}`] = rendered.reduce((peak, x) => Math.max(peak, Math.abs(x)), 0);
      }
    }
    return result;
  });
  expect(Object.keys(peaks)).toHaveLength(24 + 2 * 10);
  expect(Object.entries(peaks).filter(([, peak]) => !(peak > 0.01))).toEqual([]);
  expect(errors).toEqual([]);
});

test("a page without an audio facility stays silent without errors", async ({ page }) => {
  const errors = pageErrors(page);
  await page.addInitScript(() => {
    const scope = globalThis as Record<string, unknown>;
    delete scope.AudioContext;
    delete scope.webkitAudioContext;
  });
  await page.goto(`${devOrigin}/dev/canvas.html`);
  const context = await useModule(page, "/shared/sounds/index.ts", async (m) => {
    const sounds = m.sounds as Player;
    const ids = m.soundIds as string[];
    for (const id of ids) sounds.play(id);
    await sounds.preload();
    sounds.resume();
    for (const id of ids) sounds.play(id);
    return sounds.context;
  });
  expect(context).toBeNull();
  expect(errors).toEqual([]);
});
