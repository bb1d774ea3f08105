import { expect, type Page } from "@playwright/test";
import { installHost, sent } from "./kit";

// What the settings page tests share: the page opened in a stand-in Host, its status records,
// and finding its tabs and rows.

export const twoScreens = [
  { name: "eDP-1", width: 1920, height: 1080, primary: true },
  { name: "HDMI-1", width: 2560, height: 1440, primary: false },
];

export const status = (over: Record<string, unknown> = {}) => ({
  version: "0.1.1",
  stage: "kitten",
  ageLabel: "3d",
  isDead: false,
  isHere: true,
  isNightSleeping: false,
  out: false,
  birth: 0,
  pomodoro: { phase: "idle", minutesLeft: 0 },
  sky: { enabled: false, statusText: "", live: false, forceNight: false, cyclesPreview: false },
  media: { playing: "none", track: null, pretend: null },
  holiday: null,
  doing: "",
  ...over,
});

/** The wallet on, the closet open and two screens, unless a test stores otherwise. */
export const everything = {
  pomodoroAndCoins: true,
  togetherSeconds: 6 * 3600,
  "wallet.v1": { coins: 30, owned: [] },
};

export async function openSettings(
  page: Page,
  stored: Record<string, unknown> = everything,
  query = "",
): Promise<string[]> {
  const errors = await installHost(page, stored, {
    answers: { list_screens: twoScreens, autostart_enabled: false },
  });
  await page.setViewportSize({ width: 640, height: 760 });
  await page.goto(`/settings.html${query}`);
  await expect(page.locator(".tab.on")).toBeVisible();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions))
    .toContain("window-shown");
  return errors;
}

/** Lets the page's frames and timers run. */
export const run = (page: Page, ms = 50) => page.clock.runFor(ms);

export const openTab = async (page: Page, title: string) => {
  await page.locator(".tab", { hasText: title }).click();
  await expect(page.locator(".tab.on")).toHaveText(title);
};

export const rowOf = (page: Page, title: string) =>
  page.locator(".row", { has: page.locator(".row-title", { hasText: title }) });

export const islandCalls = async (page: Page) =>
  (await sent(page, "island_call")).filter((c) => c.method !== "status");
