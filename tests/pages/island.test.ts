import { expect, test, type Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { emit, holdClock, openInHost, pageErrors, readStore, sent } from "./kit";

// The island page as a browser runs it outside the Host: its own pointer events, the store in
// local storage, and the page's clock, timers and animation frames under Playwright's clock.

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

const TOP_CENTRE = { x: 640, y: 12 };
const AWAY = { x: 640, y: 600 };

async function openPage(page: Page, stored: Record<string, unknown>): Promise<string[]> {
  const errors = pageErrors(page);
  // Page time stands still but for the test's own steps.
  const start = new Date("2025-03-07T10:00:00");
  await holdClock(page, start);
  await page.addInitScript((entries) => {
    if (!sessionStorage.getItem("seeded")) {
      localStorage.setItem("zibbo.store.v1", JSON.stringify(entries));
      sessionStorage.setItem("seeded", "1");
    }
    // Counts the animation frames the page asks for.
    const request = window.requestAnimationFrame.bind(window);
    const counter = { frames: 0 };
    Object.assign(window, { frameRequests: counter });
    window.requestAnimationFrame = (callback) => {
      counter.frames++;
      return request(callback);
    };
  }, stored);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  return errors;
}

async function islandBox(page: Page): Promise<Box> {
  const box = await page.locator("#island").boundingBox();
  if (!box) throw new Error("no island box");
  return box;
}

/** Lets page time pass, frame by frame. */
async function wait(page: Page, ms: number): Promise<void> {
  await page.clock.runFor(ms);
}

/** The alpha of the scene canvas at a point in CSS pixels. */
function sceneAlpha(page: Page, x: number, y: number): Promise<number> {
  return page.evaluate(
    ([px, py]) => {
      // The canvas covers the island alone, from its own left edge.
      const canvas = document.getElementById("scene") as HTMLCanvasElement;
      const box = canvas.getBoundingClientRect();
      const ratio = canvas.width / box.width;
      const ctx = canvas.getContext("2d");
      const [cx, cy] = [Math.round((px - box.left) * ratio), Math.round((py - box.top) * ratio)];
      return ctx?.getImageData(cx, cy, 1, 1).data[3] ?? -1;
    },
    [x, y] as const,
  );
}

const frameRequests = (page: Page) =>
  page.evaluate(() => (window as unknown as { frameRequests: { frames: number } }).frameRequests.frames);

test.describe("the island page in a browser", () => {
  test("boots, greets an onboarded user and settles to the peek pill", async ({ page }) => {
    const errors = await openPage(page, { onboardedV1: true, greetedOnce: true, peekIdleSeconds: 2 });
    await expect(page).toHaveTitle("Purrloft");
    await expect(page.locator("body")).toHaveClass(/browser/);
    await wait(page, 1500);
    expect(await islandBox(page)).toEqual({ x: 320, y: 0, width: 640, height: 150 });
    expect(await sceneAlpha(page, 640, 75)).toBe(255);
    expect(await sceneAlpha(page, 640, 200)).toBe(0);
    // The film completes at 3 s, the greeting folds 0.6 s later.
    await wait(page, 3000);
    expect(await islandBox(page)).toEqual({ x: 468, y: 0, width: 344, height: 32 });
    expect(errors).toEqual([]);
  });

  test("hovering the tab peeks, a click opens the island, and it closes after openIdle", async ({ page }) => {
    const errors = await openPage(page, {
      onboardedV1: true,
      greetedOnce: true,
      peekIdleSeconds: 1,
      openIdleSeconds: 2,
    });
    await page.mouse.move(AWAY.x, AWAY.y);
    await wait(page, 6000);
    expect(await islandBox(page)).toEqual({ x: 548, y: 0, width: 184, height: 24 });

    await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
    await wait(page, 2000);
    expect(await islandBox(page)).toEqual({ x: 468, y: 0, width: 344, height: 32 });
    await expect(page.locator("#island")).toHaveCSS("cursor", "pointer");

    await page.mouse.down();
    await page.mouse.up();
    await wait(page, 2000);
    expect(await islandBox(page)).toEqual({ x: 320, y: 0, width: 640, height: 160 });
    await expect(page.locator(".room-ui")).toHaveClass(/shown/);

    await page.mouse.move(AWAY.x, AWAY.y);
    await wait(page, 1500);
    // The countdown bar shows during the last 1.2 s of the 2 s.
    const bar = await page
      .locator("#countdown")
      .evaluate((el) => Number.parseFloat(getComputedStyle(el).width));
    expect(bar).toBeGreaterThan(0);
    expect(bar).toBeLessThan(160);
    await wait(page, 1500);
    expect((await islandBox(page)).height).toBe(32);
    await wait(page, 1500);
    expect(await islandBox(page)).toEqual({ x: 548, y: 0, width: 184, height: 24 });
    expect(errors).toEqual([]);
  });

  test("a hidden, settled island asks for no animation frames", async ({ page }) => {
    await openPage(page, { onboardedV1: true, greetedOnce: true, peekIdleSeconds: 1 });
    await page.mouse.move(AWAY.x, AWAY.y);
    await wait(page, 6000);
    const before = await frameRequests(page);
    await wait(page, 5000);
    expect(await frameRequests(page)).toBe(before);
    // A hover brings the loop back.
    await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
    await wait(page, 100);
    expect(await frameRequests(page)).toBeGreaterThan(before);
  });

  test("a first start shows the welcome, and finishing it opens the island on a room", async ({ page }) => {
    const errors = await openPage(page, {});
    await wait(page, 1500);
    expect(await islandBox(page)).toEqual({ x: 320, y: 0, width: 640, height: 180 });
    await expect(page.locator("#onboarding")).toHaveClass(/shown/);
    // Past the intro film, the welcome's own "Skip" finishes it.
    await page.locator(".ob-skip-story").click();
    await wait(page, 100);
    await page.locator(".ob-skip").click();
    await wait(page, 2000);
    expect((await islandBox(page)).height).toBe(160);
    const stored = await readStore(page);
    expect(stored).toMatchObject({ onboardedV1: true, petName: "Zibbo" });
    // The welcome is no greeting: his named one is still to come.
    expect(stored.greetedOnce).not.toBe(true);
    expect(errors).toEqual([]);
  });

  test("the pet's name from the store is shown as text, never as markup", async ({ page }) => {
    const name = "<img src=x onerror=alert(1)>";
    await openPage(page, { onboardedV1: true, greetedOnce: true, petName: name });
    await page.mouse.move(AWAY.x, AWAY.y);
    await wait(page, 4000);
    await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
    await page.mouse.down();
    await page.mouse.up();
    await wait(page, 1000);
    await expect(page.locator(".stat-name")).toContainText(name);
    await expect(page.locator("#root img")).toHaveCount(0);
  });

  test("the island is saved when the page goes away", async ({ page }) => {
    await openPage(page, { onboardedV1: true, greetedOnce: true });
    await wait(page, 1000);
    await page.reload();
    const stored = await readStore(page);
    expect(stored["petLife.v1"]).toBeTruthy();
  });
});

test.describe("the island page inside a stand-in Host", () => {
  test("a start at sign-in stays hidden, shrinks the window after 420 ms and wakes on the Host's cursor", async ({
    page,
  }) => {
    const errors = await openInHost(page, { onboardedV1: true, greetedOnce: true }, true);
    await wait(page, 400);
    expect(await sent(page, "set_window_mode")).toEqual([]);
    expect(await sent(page, "set_hit_rects")).toEqual([{ rects: [{ x: 548, y: 0, w: 184, h: 24 }] }]);
    await wait(page, 100);
    expect(await sent(page, "set_window_mode")).toEqual([{ mode: "strip" }]);

    await emit(page, "cursor", { x: 640, y: 10, drag: false });
    expect(await sent(page, "set_window_mode")).toEqual([{ mode: "strip" }, { mode: "panel" }]);
    await wait(page, 2000);
    expect(await islandBox(page)).toEqual({ x: 468, y: 0, width: 344, height: 32 });
    // Sent as they were when their rounded values last changed.
    const last = (await sent(page, "set_hit_rects")).at(-1)?.rects as {
      x: number;
      y: number;
      w: number;
      h: number;
    }[];
    expect(last.map((r) => [r.x, r.y, r.w, r.h].map(Math.round))).toEqual([[468, 0, 344, 32]]);
    expect(errors).toEqual([]);
  });

  test("boots in order, sends the tray state, answers the tray, the screen and island calls", async ({
    page,
  }) => {
    const errors = await openInHost(page, { onboardedV1: true, greetedOnce: true }, false);
    const subscriptions = await page.evaluate(
      () => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions,
    );
    const order = ["cursor", "tray", "screen-changed", "island-call"].map((e) => subscriptions.indexOf(e));
    expect(order).toEqual([...order].sort((a, b) => a - b));
    expect(order[0]).toBeGreaterThan(-1);
    expect((await sent(page, "set_tray_state"))[0]).toEqual({
      state: { pomodoro: false, phase: "idle", minutesLeft: 0, focusMinutes: 25, out: false, musicOn: true },
    });

    await emit(page, "screen-changed", null);
    expect(await sent(page, "reposition")).toEqual([{}]);

    await emit(page, "island-call", { method: "status", args: null });
    await emit(page, "island-call", { method: "noSuchMethod", args: null });
    const [status] = await sent(page, "publish_status");
    expect(status?.status).toMatchObject({ version: "0.1.1", stage: "kitten", out: false, holiday: null });

    await emit(page, "tray", "music");
    expect((await sent(page, "set_tray_state")).at(-1)).toMatchObject({ state: { musicOn: false } });

    await wait(page, 4000);
    expect((await islandBox(page)).height).toBe(32);
    await emit(page, "tray", "open");
    await wait(page, 2000);
    expect(await islandBox(page)).toEqual({ x: 320, y: 0, width: 640, height: 160 });

    await emit(page, "island-call", { method: "replayOnboarding", args: null });
    await wait(page, 2000);
    await expect(page.locator("#onboarding")).toHaveClass(/shown/);
    expect(errors).toEqual([]);
  });

  test("the Host's cursor drives the island, not the page's own pointer", async ({ page }) => {
    await openInHost(page, { onboardedV1: true, greetedOnce: true, openIdleSeconds: 3 }, false);
    await emit(page, "tray", "open");
    await wait(page, 1000);
    await emit(page, "cursor", { x: 640, y: 80, drag: false });
    await page.mouse.move(640, 600);
    await wait(page, 5000);
    expect((await islandBox(page)).height).toBe(160);
    await emit(page, "cursor", { x: 640, y: 600, drag: false });
    await wait(page, 3500);
    expect((await islandBox(page)).height).toBe(32);
  });

  test("going away saves him and sends the store at once, without waiting for the write-back", async ({
    page,
  }) => {
    await openInHost(page, { onboardedV1: true, greetedOnce: true }, false);
    await wait(page, 1000);
    const before = (await sent(page, "store_patch")).length;
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pagehide")));
    const patches = await sent(page, "store_patch");
    expect(patches.length).toBe(before + 1);
    expect(Object.keys((patches.at(-1)?.entries ?? {}) as object)).toContain("petLife.v1");
  });

  test("publishes the status record every second", async ({ page }) => {
    await openInHost(page, { onboardedV1: true, greetedOnce: true }, false);
    await wait(page, 3000);
    expect((await sent(page, "publish_status")).length).toBe(3);
  });
});

test("the island's engine parity checks pass in Chromium", async ({ page }) => {
  await page.goto(`${devOrigin}/dev/island.html`);
  const report = (await page.evaluate(
    () => (window as { __purrloftResult?: Promise<unknown> }).__purrloftResult,
  )) as { passed: number; results: { name: string; ok: boolean; detail?: string }[] };
  expect(report.results.filter((r) => !r.ok)).toEqual([]);
  expect(report.passed).toBeGreaterThan(10);
});
