import { expect, test, type Page } from "@playwright/test";
import { emit, hostStore, openInHost, sent } from "./kit";

// The focus timer through the real island page, inside a stand-in Host: the tray and the settings
// window's calls drive it, the tray and the peek pill show it, and its coins are kept.

const wait = (page: Page, ms: number) => page.clock.runFor(ms);

const lastTray = async (page: Page) => (await sent(page, "set_tray_state")).at(-1)?.state;
const lastStatus = async (page: Page) =>
  ((await sent(page, "publish_status")).at(-1)?.status as { pomodoro?: unknown } | undefined)?.pomodoro;

async function islandBox(page: Page) {
  const box = await page.locator("#island").boundingBox();
  return box && [box.width, box.height];
}

/** Counts tomato-red and near-white pixels of the scene in the peek pill's right-hand quarter. */
function markPixels(page: Page): Promise<{ red: number; white: number }> {
  return page.evaluate(() => {
    // The canvas covers the island alone, from its own left edge.
    const canvas = document.getElementById("scene") as HTMLCanvasElement;
    const box = canvas.getBoundingClientRect();
    const ratio = canvas.width / box.width;
    const ctx = canvas.getContext("2d");
    const [x0, x1] = [window.innerWidth / 2 + 86 - box.left, window.innerWidth / 2 + 172 - box.left];
    const data = ctx?.getImageData(x0 * ratio, 0, (x1 - x0) * ratio, 32 * ratio).data ?? [];
    let red = 0;
    let white = 0;
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i] ?? 0, data[i + 1] ?? 0, data[i + 2] ?? 0];
      if (r > 190 && g < 120 && b < 110) red++;
      if (r > 225 && g > 225 && b > 215) white++;
    }
    return { red, white };
  });
}

const FOCUS = {
  onboardedV1: true,
  greetedOnce: true,
  pomodoroAndCoins: true,
  pomodoroFocusSeconds: 130,
  peekIdleSeconds: 2,
};

test.describe("the focus timer in the island page", () => {
  test("the tray starts a round, the pill holds its mark, and the round's coins outlive a reload", async ({
    page,
  }) => {
    test.setTimeout(90_000);
    const errors = await openInHost(page, FOCUS, false);
    // The greeting folds to the pill, which hides 2 s later.
    await wait(page, 8000);
    expect(await islandBox(page)).toEqual([184, 24]);
    expect(await lastTray(page)).toEqual({
      pomodoro: true,
      phase: "idle",
      minutesLeft: 0,
      focusMinutes: 2,
      out: false,
      musicOn: true,
    });

    await emit(page, "tray", "focus");
    expect(await lastTray(page)).toMatchObject({ phase: "focus", minutesLeft: 3, focusMinutes: 2 });
    await wait(page, 1500);
    expect(await islandBox(page)).toEqual([344, 32]);
    const mark = await markPixels(page);
    expect(mark.red).toBeGreaterThan(20);
    expect(mark.white).toBeGreaterThan(10);
    expect(await lastStatus(page)).toEqual({ phase: "focus", minutesLeft: 3 });

    // Well past the pill's 2 s: it stays while the timer runs; a new minute reaches the tray.
    await wait(page, 10_000);
    expect(await islandBox(page)).toEqual([344, 32]);
    expect(await lastTray(page)).toMatchObject({ phase: "focus", minutesLeft: 2, focusMinutes: 2 });

    // The page sleeps through the end of the round and rings once on waking.
    await page.clock.fastForward(130_000);
    await wait(page, 1500);
    expect(await lastTray(page)).toMatchObject({ phase: "focusDone", minutesLeft: 0 });
    expect(await lastStatus(page)).toEqual({ phase: "focusDone", minutesLeft: 0 });
    expect((await hostStore(page))["wallet.v1"]).toMatchObject({ coins: 10 });

    // Opening the island on the rung clock starts the break.
    await emit(page, "tray", "open");
    await wait(page, 1000);
    expect(await lastTray(page)).toMatchObject({ phase: "rest", minutesLeft: 5 });
    await expect(page.locator(".coin-count")).toHaveText("10");

    await page.reload();
    await expect
      .poll(() =>
        page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions),
      )
      .toContain("island-call");
    expect(await lastTray(page)).toMatchObject({ pomodoro: true, phase: "idle" });
    await emit(page, "tray", "open");
    await wait(page, 1500);
    await expect(page.locator(".coin-count")).toHaveText("10");
    expect(errors).toEqual([]);
  });

  test("the settings window's calls, the introduction cards and the bedroom clock run the timer", async ({
    page,
  }) => {
    const errors = await openInHost(
      page,
      { onboardedV1: true, greetedOnce: true, openIdleSeconds: 60 },
      false,
    );
    await wait(page, 1000);
    await emit(page, "island-call", { method: "walletEnabled", args: true });
    await wait(page, 1500);
    expect(await islandBox(page)).toEqual([640, 160]);
    await expect(page.locator(".room-btn.on")).toHaveAttribute("data-room", "bedroom");
    const card = page.locator(".room-card.shown");
    await expect(card.locator(".card-title")).toHaveText("The tomato clock");
    await card.getByRole("button", { name: "Next" }).click();
    await expect(card.locator(".card-title")).toHaveText("Focus together");
    await card.getByRole("button", { name: "Next" }).click();
    await expect(card.locator(".card-title")).toHaveText("His coins");
    await card.getByRole("button", { name: "Got it" }).click();
    await expect(page.locator(".room-card")).not.toHaveClass(/shown/);
    await wait(page, 500);
    expect(await hostStore(page)).toMatchObject({ pomodoroNudgeDone: true, pomodoroIntroSeen: true });

    // The clock on the nightstand: 0.37 of the stage plus 10.4, 31.85 above the floor line.
    const clock = { x: 320 + 0.37 * 640 + 10.4, y: 160 - 34 - 31.85 };
    await page.mouse.click(clock.x, clock.y);
    expect(await lastTray(page)).toMatchObject({ pomodoro: true, phase: "focus", minutesLeft: 25 });
    await emit(page, "island-call", { method: "pomodoro", args: "stop" });
    expect(await lastTray(page)).toMatchObject({ phase: "idle", minutesLeft: 0 });
    await emit(page, "island-call", { method: "pomodoroAcknowledge", args: null });
    expect(await lastTray(page)).toMatchObject({ phase: "focus" });
    await emit(page, "tray", "break");
    expect(await lastTray(page)).toMatchObject({ phase: "rest", minutesLeft: 5 });
    await emit(page, "island-call", { method: "walletEnabled", args: false });
    expect(await lastTray(page)).toMatchObject({ pomodoro: false, phase: "idle" });
    // With the feature off the clock is gone and the tray's item starts nothing.
    await emit(page, "tray", "focus");
    expect(await lastTray(page)).toMatchObject({ phase: "idle" });
    await wait(page, 500);
    expect((await hostStore(page))["wallet.v1"]).toBeUndefined();
    expect(errors).toEqual([]);
  });

  test("a cat who dies during the break ends it: the tray and the pill drop the clock, and nothing rings or pays", async ({
    page,
  }) => {
    test.setTimeout(90_000);
    const now = new Date("2025-03-07T10:00:00").getTime() / 1000 + 1;
    // At zero health and a fast drain, he dies 20 s after he is first awake at it.
    const dying = { hunger: 40, happiness: 70, energy: 80, health: 0, birth: now - 86400, savedAt: now };
    const errors = await openInHost(page, { ...FOCUS, statDrainSeconds: 100, "petLife.v1": dying }, false);
    await emit(page, "tray", "focus");
    await wait(page, 3000);
    await emit(page, "tray", "break");
    expect(await lastTray(page)).toMatchObject({ phase: "rest" });
    await wait(page, 25_000);
    expect((await hostStore(page))["petLife.v1"]).toMatchObject({ isDead: true });
    expect(await lastTray(page)).toMatchObject({ phase: "idle", minutesLeft: 0 });
    expect(await lastStatus(page)).toEqual({ phase: "idle", minutesLeft: 0 });
    // The pill shows his farewell, not the tomato's face.
    expect((await markPixels(page)).white).toBe(0);
    await page.clock.fastForward(400_000);
    await wait(page, 1500);
    expect(await lastTray(page)).toMatchObject({ phase: "idle" });
    expect((await hostStore(page))["wallet.v1"]).toBeUndefined();
    expect(errors).toEqual([]);
  });
});
