import { expect, test, type Page } from "@playwright/test";
import { holdClock, pageErrors } from "./kit";

// The island page inside a stand-in Host whose store outlives a reload (kept in session storage):
// the settings window's island calls buy from the shop, and the closet counts time together.

async function openInHost(page: Page, stored: Record<string, unknown>): Promise<string[]> {
  const errors = pageErrors(page, { console: false });
  const start = new Date("2025-03-07T10:00:00");
  await holdClock(page, start);
  await page.addInitScript((entries) => {
    if (!sessionStorage.getItem("hostStore")) sessionStorage.setItem("hostStore", JSON.stringify(entries));
    const listeners: Record<string, ((payload: unknown) => void)[]> = {};
    const answers: Record<string, () => unknown> = {
      boot: () => ({ version: "0.1.1", cursorPoll: true, autostarted: false }),
      load_store: () => sessionStorage.getItem("hostStore"),
      idle_seconds: () => 2,
    };
    const patch = (entries: Record<string, unknown>) => {
      const file = new Map(Object.entries(JSON.parse(sessionStorage.getItem("hostStore") ?? "{}")));
      for (const [key, value] of Object.entries(entries)) {
        if (value === null) file.delete(key);
        else file.set(key, value);
      }
      sessionStorage.setItem("hostStore", JSON.stringify(Object.fromEntries(file)));
    };
    Object.assign(window, {
      hostListens: (event: string) => (listeners[event] ?? []).length > 0,
      hostEmit: (event: string, payload: unknown) => {
        for (const callback of listeners[event] ?? []) callback(payload);
      },
      __purrloftHost: {
        invoke: async (command: string, args: { entries?: Record<string, unknown> }) => {
          if (command === "store_patch" && args.entries) patch(args.entries);
          return answers[command]?.() ?? null;
        },
        listen: async (event: string, callback: (payload: unknown) => void) => {
          (listeners[event] ??= []).push(callback);
        },
      },
    });
  }, stored);
  await page.goto("/index.html");
  await booted(page);
  return errors;
}

/** The island calls are the last thing the boot subscribes to. */
const booted = (page: Page) =>
  expect
    .poll(() =>
      page.evaluate(() =>
        (window as unknown as { hostListens(e: string): boolean }).hostListens("island-call"),
      ),
    )
    .toBe(true);

const islandCall = (page: Page, method: string, args: unknown) =>
  page.evaluate(
    ([m, a]) =>
      (window as unknown as { hostEmit(e: string, p: unknown): void }).hostEmit("island-call", {
        method: m,
        args: a,
      }),
    [method, args] as const,
  );

const hostStore = (page: Page) =>
  page.evaluate(() => JSON.parse(sessionStorage.getItem("hostStore") ?? "{}") as Record<string, unknown>);

test("an island call buys from the shop, the Host's store keeps it, and the page reads it back", async ({
  page,
}) => {
  const errors = await openInHost(page, {
    onboardedV1: true,
    greetedOnce: true,
    pomodoroAndCoins: true,
    "wallet.v1": { coins: 30, owned: [], stored: [], cared: {} },
  });
  await islandCall(page, "buy", "rug");
  await islandCall(page, "buy", "portrait");
  await page.clock.runFor(300);
  expect((await hostStore(page))["wallet.v1"]).toEqual({ coins: 5, owned: ["rug"], stored: [], cared: {} });

  await page.reload();
  await booted(page);
  // Owned now: a second call puts the rug away instead of buying it again.
  await islandCall(page, "buy", "rug");
  await page.clock.runFor(300);
  expect((await hostStore(page))["wallet.v1"]).toEqual({
    coins: 5,
    owned: ["rug"],
    stored: ["rug"],
    cared: {},
  });
  expect(errors).toEqual([]);
});

test("two quick buys of food pay for the one meal he takes", async ({ page }) => {
  const errors = await openInHost(page, {
    onboardedV1: true,
    greetedOnce: true,
    pomodoroAndCoins: true,
    "wallet.v1": { coins: 30, owned: [], stored: [], cared: {} },
  });
  await islandCall(page, "buy", "salmon");
  await islandCall(page, "buy", "salmon");
  await page.clock.runFor(300);
  // One salmon, and the day's coin for feeding him.
  expect((await hostStore(page))["wallet.v1"]).toMatchObject({ coins: 30 - 10 + 2 });
  expect(errors).toEqual([]);
});

test("the closet counts time together while the user is at the computer", async ({ page }) => {
  const errors = await openInHost(page, { onboardedV1: true, greetedOnce: true, togetherSeconds: 100 });
  await page.clock.runFor(10_500);
  expect((await hostStore(page)).togetherSeconds).toBe(110);
  expect(errors).toEqual([]);
});

test("a meal paid for outlives a reload and is eaten after it; a buy turned down shakes the coins", async ({
  page,
}) => {
  const now = new Date("2025-03-07T10:00:00").getTime() / 1000 + 1;
  const errors = await openInHost(page, {
    onboardedV1: true,
    greetedOnce: true,
    pomodoroAndCoins: true,
    openIdleSeconds: 600,
    "wallet.v1": { coins: 30, owned: [], stored: [], cared: {} },
    "petLife.v1": { hunger: 90, happiness: 70, energy: 80, health: 100, birth: now - 86400, savedAt: now },
  });
  await islandCall(page, "buy", "salmon");
  await page.clock.runFor(300);
  expect((await hostStore(page))["petLife.v1"]).toMatchObject({ meal: "salmon" });

  await page.reload();
  await booted(page);
  await page.clock.runFor(20_000);
  const pet = (await hostStore(page))["petLife.v1"] as { meal: unknown; hunger: number };
  expect(pet.meal).toBeNull();
  expect(pet.hunger).toBeLessThan(30);
  expect((await hostStore(page))["wallet.v1"]).toMatchObject({ coins: 30 - 10 + 2 });

  await page.evaluate(() =>
    (window as unknown as { hostEmit(e: string, p: unknown): void }).hostEmit("tray", "open"),
  );
  await page.clock.runFor(1500);
  const coins = page.locator(".coin-btn");
  await expect(coins).toBeVisible();
  await islandCall(page, "buy", "portrait");
  await expect(coins).toHaveClass(/refused/);
  await page.clock.runFor(600);
  await expect(coins).not.toHaveClass(/refused/);
  await expect(page.locator(".coin-count")).toHaveText("22");
  expect(errors).toEqual([]);
});
