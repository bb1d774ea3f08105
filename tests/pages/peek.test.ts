import { expect, test, type Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { emit, holdClock, openInHost, pageErrors } from "./kit";

// The greeting film and the peek pill through the real island page, and the desktop cat's painters
// through their check page.

interface Report {
  passed: number;
  results: { name: string; ok: boolean; detail?: string }[];
}

const wait = (page: Page, ms: number) => page.clock.runFor(ms);

async function openPage(page: Page, stored: Record<string, unknown>): Promise<string[]> {
  const errors = pageErrors(page);
  await holdClock(page, new Date("2025-03-07T10:00:00"));
  await page.addInitScript((entries) => {
    if (!sessionStorage.getItem("seeded")) {
      localStorage.setItem("zibbo.store.v1", JSON.stringify(entries));
      sessionStorage.setItem("seeded", "1");
    }
  }, stored);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  return errors;
}

/** Pixels of the scene canvas in a box of CSS pixels, counted by a colour test. */
function countPixels(
  page: Page,
  box: [number, number, number, number],
  kind: "opaque" | "alert" | "leaf",
): Promise<number> {
  return page.evaluate(
    ([[x, y, w, h], k]) => {
      // The canvas covers the island alone, from its own left edge.
      const canvas = document.getElementById("scene") as HTMLCanvasElement;
      const at = canvas.getBoundingClientRect();
      const ratio = canvas.width / at.width;
      const [cx, cy] = [(x - at.left) * ratio, (y - at.top) * ratio];
      const data = canvas.getContext("2d")?.getImageData(cx, cy, w * ratio, h * ratio).data ?? [];
      let n = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b, a] = [data[i] ?? 0, data[i + 1] ?? 0, data[i + 2] ?? 0, data[i + 3] ?? 0];
        // Over the black pill: the need icon's "#FF4D5E" (bluer than the tomato's red), and the
        // green of the tomato clock's leaves.
        if (k === "opaque" && a === 255 && r + g + b > 60) n++;
        if (k === "alert" && r > 220 && g > 55 && g < 100 && b > g && b < 115) n++;
        if (k === "leaf" && g > 100 && g > r + 30 && g > b + 20) n++;
      }
      return n;
    },
    [box, kind] as const,
  );
}

/** The height of the box holding the need icon's red pixels in the mark's place. */
function alertHeight(page: Page): Promise<number> {
  return page.evaluate(([x, y, w, h]) => {
    const canvas = document.getElementById("scene") as HTMLCanvasElement;
    const at = canvas.getBoundingClientRect();
    const ratio = canvas.width / at.width;
    const [cx, cy] = [(x - at.left) * ratio, (y - at.top) * ratio];
    const data = canvas.getContext("2d")?.getImageData(cx, cy, w * ratio, h * ratio).data ?? [];
    let [top, bottom] = [Infinity, -Infinity];
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i] ?? 0, data[i + 1] ?? 0, data[i + 2] ?? 0];
      if (!(r > 220 && g > 55 && g < 100 && b > g && b < 115)) continue;
      const row = Math.floor(i / 4 / (w * ratio));
      top = Math.min(top, row);
      bottom = Math.max(bottom, row);
    }
    return bottom < top ? 0 : (bottom - top + 1) / ratio;
  }, MARK);
}

/** A cat saved at the page's start, hungry above 70, sick below a health of 40. */
const pet = (hunger: number, health: number) => ({
  hunger,
  happiness: 80,
  energy: 80,
  health,
  isSleeping: false,
  isDead: false,
  poops: 0,
  birth: Date.parse("2025-03-06T10:00:00") / 1000,
  savedAt: Date.parse("2025-03-07T10:00:00") / 1000,
});

/** The right quarter of the 344 px pill centred in a 1280 px window: where the mark goes. */
const MARK: [number, number, number, number] = [640 + 172 - 80, 0, 80, 32];
/** Part of the greeting stage the cat walks over, above the floor's glow and prints. */
const WALK: [number, number, number, number] = [320, 50, 200, 76];

test.describe("the greeting and the peek pill in the island page", () => {
  test("at launch the cat walks into the greeting, which completes into the peek pill", async ({ page }) => {
    const errors = await openPage(page, { onboardedV1: true, greetedOnce: true, peekIdleSeconds: 5 });
    await wait(page, 100);
    const before = await countPixels(page, WALK, "opaque");
    await wait(page, 500);
    const walking = await countPixels(page, WALK, "opaque");
    await wait(page, 1500);
    // Sitting at 290 of the stage, with the bubble beside his head.
    const sitting = await countPixels(page, [320 + 250, 40, 160, 110], "opaque");
    expect(before).toBe(0);
    expect(walking).toBeGreaterThan(300);
    expect(sitting).toBeGreaterThan(1000);
    await wait(page, 2500);
    const box = await page.locator("#island").boundingBox();
    expect(box).toEqual({ x: 468, y: 0, width: 344, height: 32 });
    // His head on the left of the pill.
    expect(await countPixels(page, [468 + 26, 2, 28, 28], "opaque")).toBeGreaterThan(150);
    expect(errors).toEqual([]);
  });

  test("a greeting left after 1 s fades out over the shrinking island within 0.2 s", async ({ page }) => {
    const errors = await openPage(page, { onboardedV1: true, greetedOnce: true, peekIdleSeconds: 5 });
    await wait(page, 1000);
    // The pointer comes onto the open island, then leaves it.
    await page.mouse.move(640, 80);
    // Where the walking cat is at 1.1 s: about 274 px into the stage.
    const cat: [number, number, number, number] = [320 + 230, 50, 90, 76];
    expect(await countPixels(page, cat, "opaque")).toBeGreaterThan(300);
    await page.mouse.move(640, 600);
    // Without the fade the film would be gone from the first frame of the new view.
    await wait(page, 60);
    expect(await countPixels(page, cat, "opaque")).toBeGreaterThan(100);
    await wait(page, 300);
    expect(await countPixels(page, cat, "opaque")).toBe(0);
    expect(errors).toEqual([]);
  });

  test("the pill shows a hungry cat's need icon, the timer's mark in a focus phase, and the sick icon over it", async ({
    page,
  }) => {
    test.setTimeout(90_000);
    const hungry = {
      onboardedV1: true,
      greetedOnce: true,
      pomodoroAndCoins: true,
      peekIdleSeconds: 600,
      "petLife.v1": pet(90, 90),
    };
    const errors = await openInHost(page, hungry, false);
    await wait(page, 5000);
    expect(await countPixels(page, MARK, "alert")).toBeGreaterThan(15);
    // The fork and knife stand 13 px tall, where a mere dot would be 9.
    expect(await alertHeight(page)).toBeGreaterThanOrEqual(11);
    expect(await countPixels(page, MARK, "leaf")).toBe(0);

    await emit(page, "tray", "focus");
    await wait(page, 500);
    expect(await countPixels(page, MARK, "leaf")).toBeGreaterThan(8);
    expect(await countPixels(page, MARK, "alert")).toBe(0);
    expect(errors).toEqual([]);
  });
});

test("a sick cat's pill shows the medicine icon even in a focus phase", async ({ page }) => {
  const errors = await openInHost(
    page,
    {
      onboardedV1: true,
      greetedOnce: true,
      pomodoroAndCoins: true,
      peekIdleSeconds: 600,
      "petLife.v1": pet(10, 20),
    },
    false,
  );
  await wait(page, 5000);
  await emit(page, "tray", "focus");
  await wait(page, 500);
  // The bottle is filled in the alert red with a black cross; no tomato clock.
  expect(await countPixels(page, MARK, "alert")).toBeGreaterThan(30);
  expect(await countPixels(page, MARK, "leaf")).toBe(0);
  expect(errors).toEqual([]);
});

test("the desktop cat's checks pass in Chromium", async ({ page }) => {
  await page.goto(`${devOrigin}/dev/deskChecks.html`);
  const report = (await page.evaluate(
    () => (window as { __purrloftResult?: Promise<unknown> }).__purrloftResult,
  )) as Report;
  expect(report.results.filter((r) => !r.ok)).toEqual([]);
  expect(report.passed).toBeGreaterThanOrEqual(12);
});
