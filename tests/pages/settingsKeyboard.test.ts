import { expect, test, type Page } from "@playwright/test";
import endpoints from "../../web/shared/sky/endpoints.json" with { type: "json" };
import { seriousFindings, type Finding } from "./axe";
import { emit, hostStore, installHost, sent } from "./kit";
import { everything, islandCalls, openSettings, openTab, rowOf, run, status } from "./settingsKit";

// The real settings page used from the keyboard while the island goes on living: renders keep the
// focus where the user put it, switches that ask the island show what the island reports, and the
// city search says what it is doing.

const focusing = (minutesLeft: number, over: Record<string, unknown> = {}) =>
  status({ pomodoro: { phase: "focus", minutesLeft }, ...over });

/** What has the keyboard focus: its accessible label, or its text. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const node = document.activeElement;
    return node?.getAttribute("aria-label") ?? node?.textContent ?? "";
  });

test("a switch reached with Tab keeps the focus while status records arrive, and Space toggles it", async ({
  page,
}) => {
  await openSettings(page);
  await emit(page, "island-status", focusing(25));
  await openTab(page, "Desktop");
  await page.keyboard.press("Tab");
  const roam = rowOf(page, "Let him roam the desktop").locator(".switch");
  await expect(roam).toBeFocused();

  // Each record changes what the tab shows (the minutes left, whether he is out), so each renders.
  for (const [i, minutes] of [24, 23, 22, 21].entries()) {
    await emit(page, "island-status", focusing(minutes, { out: i % 2 === 1 }));
    await run(page, 1000);
    await expect(rowOf(page, `Focusing · ${minutes} min left`)).toBeVisible();
    expect(await focused(page)).toBe("Let him roam the desktop");
  }
  await page.keyboard.press("Space");
  await run(page, 300);
  expect((await hostStore(page)).desktopRoam).toBe(true);
  await expect(roam).toHaveAttribute("aria-checked", "true");
  await expect(roam).toBeFocused();
  await page.keyboard.press("Space");
  await run(page, 300);
  expect((await hostStore(page)).desktopRoam).toBe(false);
  await expect(roam).toBeFocused();
});

test("a status record that changes nothing on show renders nothing; the header follows it", async ({
  page,
}) => {
  await openSettings(page);
  await emit(page, "island-status", focusing(25));
  await openTab(page, "Desktop");
  const roam = rowOf(page, "Let him roam the desktop").locator(".switch");
  await roam.evaluate((node: HTMLElement) => (node.dataset.mark = "same"));
  // His age, the room he is in and the sky are not on the desktop tab.
  await emit(
    page,
    "island-status",
    focusing(25, { ageLabel: "1h", isHere: false, sky: { enabled: true, statusText: "Rain", live: true } }),
  );
  await run(page, 1000);
  await expect(page.locator(".pill")).toHaveText("Kitten · 1h old");
  await expect(roam).toHaveAttribute("data-mark", "same");
});

test("after a click on a tab, a closet piece or a button the island takes away, the focus stays near", async ({
  page,
}) => {
  await openSettings(page);
  await emit(page, "island-status", status());
  await run(page);

  // The tab bar is one stop; the arrow keys choose the next tab and keep the focus on it.
  await page.locator(".tab", { hasText: "Desktop" }).click();
  await expect(page.locator(".tab.on")).toBeFocused();
  await page.keyboard.press("ArrowRight");
  await expect(page.locator(".tab.on")).toHaveText("Closet");
  await expect(page.locator(".tab.on")).toBeFocused();

  const beanie = page.getByRole("button", { name: "Beanie", exact: true });
  await beanie.focus();
  await page.keyboard.press("Enter");
  expect(await islandCalls(page)).toEqual([{ method: "wear", args: "beanie" }]);
  // The island dresses him; the closet's store change rebuilds the tab.
  await emit(page, "store-patch", { entries: { catOutfit: { head: "beanie" } }, wiped: false });
  await run(page);
  await expect(beanie).toHaveAttribute("aria-pressed", "true");
  await expect(beanie).toBeFocused();

  await openTab(page, "Desktop");
  await emit(page, "island-status", focusing(3));
  await run(page);
  await page.getByRole("button", { name: "Stop" }).focus();
  await page.keyboard.press("Enter");
  // The timer stops: "Stop" goes, "Start focus" takes its place in the row and the focus.
  await emit(page, "island-status", status());
  await run(page);
  await expect(page.getByRole("button", { name: "Start focus" })).toBeFocused();
});

test("switches that ask the island show the state the island reports", async ({ page }) => {
  await openSettings(page, everything, "?tab=desktop");
  await emit(page, "island-status", status());
  await run(page);
  const wallet = rowOf(page, "Pomodoro & coins").first().locator(".switch");
  await wallet.click();
  await run(page, 1000);
  expect(await islandCalls(page)).toEqual([{ method: "walletEnabled", args: false }]);
  // The island has not acted: still on.
  await expect(wallet).toHaveAttribute("aria-checked", "true");
  await emit(page, "store-patch", { entries: { pomodoroAndCoins: false }, wiped: false });
  await run(page);
  await expect(wallet).toHaveAttribute("aria-checked", "false");
  await expect(wallet).toBeFocused();

  await openTab(page, "Sound");
  const weather = rowOf(page, "Real weather and time of day").locator(".switch");
  await weather.click();
  await run(page, 1000);
  await expect(weather).toHaveAttribute("aria-checked", "false");
  await emit(page, "island-status", status({ sky: { enabled: true, statusText: "Clear", live: false } }));
  await run(page);
  await expect(weather).toHaveAttribute("aria-checked", "true");
});

test("the settings window never writes the closet, even on a day that brings a seasonal piece", async ({
  page,
}) => {
  await installHost(page, everything, { answers: { list_screens: [], autostart_enabled: false } });
  await page.clock.setSystemTime(new Date("2025-12-03T12:00:00"));
  await page.goto("/settings.html?tab=wardrobe");
  await expect(page.locator(".tab.on")).toHaveText("Closet");
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions))
    .toContain("window-shown");
  await emit(page, "window-shown", { window: "settings", tab: null });
  await emit(page, "store-patch", { entries: { musicOn: false }, wiped: false });
  await run(page, 1000);
  const written = (await sent(page, "store_patch")).flatMap((p) => Object.keys(p.entries as object));
  expect(written).toEqual([]);
  // What the island collected shows.
  await emit(page, "store-patch", { entries: { seasonalPieces: ["santaHat"] }, wiped: false });
  await run(page);
  await expect(page.getByRole("button", { name: "Santa hat" })).toBeVisible();
});

test("the city search says it is searching, says when it failed, and keeps the typed city", async ({
  page,
}) => {
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await page.route(`${endpoints.geocoding}/**`, async (route) => {
    await held;
    await route.abort("internetdisconnected");
  });
  await openSettings(page, {
    ...everything,
    liveWeather: true,
    weatherPlace: { name: "Porto", latitude: 41.1, longitude: -8.6 },
  });
  await openTab(page, "Sound");
  const field = page.getByRole("textbox", { name: "Your city" });
  await expect(field).toHaveValue("Porto");
  await field.fill("Lisbon");
  await run(page, 400);
  const note = page.getByRole("status");
  await expect(note).toHaveText("Searching…");
  release();
  await expect(note).toHaveText("Couldn't reach the place search. Your city was not changed.");
  await field.blur();
  // A render (the island's sky changed) leaves what was typed in the field.
  await emit(page, "island-status", status({ sky: { enabled: true, statusText: "Offline", live: false } }));
  await run(page, 500);
  await expect(rowOf(page, "Real weather and time of day").locator(".row-detail")).toHaveText("Offline");
  await expect(field).toHaveValue("Lisbon");
  expect((await hostStore(page)).weatherPlace).toEqual({ name: "Porto", latitude: 41.1, longitude: -8.6 });
  expect(await islandCalls(page)).toEqual([]);

  // Emptied, the field has nothing to keep: the next render shows the chosen place again.
  await field.fill("");
  await field.blur();
  await emit(page, "island-status", status({ sky: { enabled: true, statusText: "Clear", live: false } }));
  await run(page, 500);
  await expect(field).toHaveValue("Porto");
});

test("controls are named, and the tab bar is a tab list with the chosen tab marked", async ({ page }) => {
  await openSettings(page, everything, "?tab=notch");
  await run(page);
  await expect(page.getByRole("tablist")).toBeVisible();
  await expect(page.getByRole("tab", { selected: true })).toHaveText("Island");
  await expect(page.getByRole("tabpanel", { name: "Island" })).toBeVisible();
  await expect(page.getByRole("combobox", { name: "Lives on" })).toBeVisible();
  await expect(page.getByRole("spinbutton", { name: "Open island closes after" })).toHaveValue(/\d/);
  await expect(page.getByRole("combobox", { name: "Open island closes after, unit" })).toBeVisible();
  await openTab(page, "Closet");
  // A piece still locked says what it is, and that it is not there yet.
  await expect(page.getByRole("button", { name: "Top hat: not yet" })).toBeDisabled();
});

test("every tab passes the accessibility check without serious findings", async ({ page }) => {
  await openSettings(page, { ...everything, liveWeather: true });
  await emit(page, "island-status", status({ sky: { enabled: true, statusText: "Clear", live: true } }));
  await run(page);
  const findings: Record<string, Finding[]> = {};
  for (const title of ["Cat", "Desktop", "Closet", "Shop", "Sound", "Island", "About"]) {
    await openTab(page, title);
    await run(page);
    const found = await seriousFindings(page, { tick: () => run(page, 50) });
    if (found.length > 0) findings[title] = found;
  }
  expect(findings).toEqual({});
});
