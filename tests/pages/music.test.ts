import { expect, test, type Page } from "@playwright/test";
import { pageErrors } from "./kit";

// The island's music in the real island page, on the real clock: what reaches the audio output is
// read by an analyser tapped onto every connection to it.

interface Probe {
  state: string;
  rms: number;
}

async function openIsland(page: Page): Promise<string[]> {
  const errors = pageErrors(page);
  await page.addInitScript(() => {
    localStorage.setItem(
      "zibbo.store.v1",
      JSON.stringify({
        onboardedV1: true,
        greetedOnce: true,
        peekIdleSeconds: 1,
        openIdleSeconds: 2,
        // The cat's voice and the rooms' loops stay silent: what the output carries is music.
        soundOn: false,
        appSoundOn: false,
      }),
    );
    const contexts: (AudioContext & { tap?: AnalyserNode })[] = [];
    const Base = window.AudioContext;
    window.AudioContext = class extends Base {
      constructor(options?: AudioContextOptions) {
        super(options);
        const tapped = this as AudioContext & { tap?: AnalyserNode };
        tapped.tap = this.createAnalyser();
        tapped.tap.fftSize = 2048;
        contexts.push(tapped);
      }
    };
    const connect = AudioNode.prototype.connect as (this: AudioNode, ...args: unknown[]) => unknown;
    AudioNode.prototype.connect = function (this: AudioNode, ...args: unknown[]) {
      const result = connect.apply(this, args);
      const ctx = this.context as AudioContext & { tap?: AnalyserNode };
      if (args[0] === ctx.destination && ctx.tap) connect.call(this, ctx.tap);
      return result;
    } as typeof AudioNode.prototype.connect;
    Object.assign(window, {
      musicProbe: () => {
        const ctx = contexts[0];
        if (!ctx?.tap) return null;
        const data = new Float32Array(ctx.tap.fftSize);
        ctx.tap.getFloatTimeDomainData(data);
        let sum = 0;
        for (const value of data) sum += value * value;
        return { state: ctx.state, rms: Math.sqrt(sum / data.length) };
      },
    });
  });
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  return errors;
}

const probe = (page: Page) =>
  page.evaluate(() => (window as unknown as { musicProbe(): Probe | null }).musicProbe());

/** The loudest the output was over a second. */
async function loudest(page: Page): Promise<number> {
  let most = 0;
  for (let i = 0; i < 10; i++) {
    most = Math.max(most, (await probe(page))?.rms ?? 0);
    await page.waitForTimeout(100);
  }
  return most;
}

test("opening the island plays music, closing it fades out, and the audio context then rests", async ({
  page,
}) => {
  // Real seconds: the fade, the quiet period and the audio clock cannot be hurried.
  test.setTimeout(150_000);
  const errors = await openIsland(page);
  await page.mouse.move(640, 600);
  // The greeting folds away; the pill shows on the pointer and a press opens the island.
  await page.waitForTimeout(5000);
  await page.mouse.move(640, 12);
  await page.waitForTimeout(1500);
  await page.mouse.down();
  await page.mouse.up();
  await page.mouse.move(640, 80);
  await expect.poll(() => loudest(page), { timeout: 20_000 }).toBeGreaterThan(0.002);
  expect((await probe(page))?.state).toBe("running");

  // Away from it, the island closes after two seconds and the music fades out over 1.2 s.
  await page.mouse.move(640, 600);
  await expect.poll(() => loudest(page), { timeout: 15_000 }).toBeLessThan(0.0002);
  await expect.poll(async () => (await probe(page))?.state, { timeout: 60_000 }).toBe("suspended");
  expect(errors).toEqual([]);
});
