import { expect, test, type Page } from "@playwright/test";
import endpoints from "../../web/shared/sky/endpoints.json" with { type: "json" };
import { emit, hostStore, sent } from "./kit";
import { everything, islandCalls, openSettings, openTab, rowOf, run, status } from "./settingsKit";

// The real settings page inside a stand-in Host: its tabs, the island-calls and store writes its
// controls make, and the rules of its duration fields, city search and coalesced rendering.

/** Whether any pixel of the canvas is painted. */
const painted = (page: Page, selector: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((canvas: HTMLCanvasElement) => {
      const data = canvas.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
      for (let i = 3; i < data.length; i += 4) if ((data[i] ?? 0) > 0) return true;
      return false;
    });

test("every tab renders, with its pictures painted and no page error", async ({ page }) => {
  const errors = await openSettings(page);
  await emit(page, "island-status", status());
  await run(page);
  await expect(page.locator(".pill")).toHaveText("Kitten · 3d old");
  const titles = ["Cat", "Desktop", "Closet", "Shop", "Sound", "Island", "About"];
  await expect(page.locator(".tab")).toHaveText(titles);
  for (const title of titles) {
    await openTab(page, title);
    await expect(page.locator(".scroll .section").first()).toBeVisible();
  }
  await openTab(page, "Closet");
  await expect(page.locator(".piece")).toHaveCount(29);
  expect(await painted(page, ".piece canvas")).toBe(true);
  await openTab(page, "Shop");
  await expect(page.locator(".tile")).toHaveCount(11);
  expect(await painted(page, ".tile canvas")).toBe(true);
  expect(await painted(page, ".hero-cat")).toBe(true);
  expect(errors).toEqual([]);
});

test("a switch writes its preference into the store", async ({ page }) => {
  await openSettings(page);
  await openTab(page, "Desktop");
  await rowOf(page, "Let him roam the desktop").locator(".switch").click();
  await run(page, 300);
  expect((await sent(page, "store_patch")).map((p) => p.entries)).toContainEqual({ desktopRoam: true });
  await openTab(page, "Sound");
  await rowOf(page, "Music").first().locator(".switch").click();
  await run(page, 300);
  expect((await hostStore(page)).musicOn).toBe(false);
  // With the music off, "Always play" and its volume take no input.
  await expect(rowOf(page, "Always play")).toHaveClass(/disabled/);
});

const callCases: {
  name: string;
  tab: string;
  island?: Record<string, unknown>;
  stored?: Record<string, unknown>;
  click: (page: Page) => Promise<void>;
  method: string;
  args: unknown;
}[] = [
  {
    name: "let him out",
    tab: "Desktop",
    click: (p) => p.getByRole("button", { name: "Let him out now" }).click(),
    method: "letOut",
    args: null,
  },
  {
    name: "call him home",
    tab: "Desktop",
    island: { out: true },
    click: (p) => p.getByRole("button", { name: "Call him home" }).click(),
    method: "callHome",
    args: null,
  },
  {
    name: "switch the wallet off",
    tab: "Desktop",
    click: (p) => rowOf(p, "Pomodoro & coins").locator(".switch").click(),
    method: "walletEnabled",
    args: false,
  },
  {
    name: "stop the timer",
    tab: "Desktop",
    island: { pomodoro: { phase: "focus", minutesLeft: 12 } },
    click: (p) => p.getByRole("button", { name: "Stop" }).click(),
    method: "pomodoro",
    args: "stop",
  },
  {
    name: "start the break",
    tab: "Desktop",
    island: { pomodoro: { phase: "focusDone", minutesLeft: 0 } },
    click: (p) => p.getByRole("button", { name: "Start break" }).click(),
    method: "pomodoroAcknowledge",
    args: null,
  },
  {
    name: "wear a piece",
    tab: "Closet",
    click: (p) => p.locator('.piece[data-piece="beanie"]').click(),
    method: "wear",
    args: "beanie",
  },
  {
    name: "buy a treat",
    tab: "Shop",
    click: (p) => p.locator('.tile[data-item="tuna"]').click(),
    method: "buy",
    args: "tuna",
  },
  {
    name: "switch the weather on",
    tab: "Sound",
    click: (p) => rowOf(p, "Real weather and time of day").locator(".switch").click(),
    method: "skyEnabled",
    args: true,
  },
  {
    name: "replay the welcome",
    tab: "Island",
    click: (p) => p.getByRole("button", { name: "Show again" }).click(),
    method: "replayOnboarding",
    args: null,
  },
];

for (const c of callCases) {
  test(`the island-call to ${c.name}`, async ({ page }) => {
    await openSettings(page, { ...everything, ...c.stored });
    await emit(page, "island-status", status(c.island));
    await run(page);
    await openTab(page, c.tab);
    await c.click(page);
    expect(await islandCalls(page)).toEqual([{ method: c.method, args: c.args }]);
  });
}

test("the timer row shows the focus timer's state", async ({ page }) => {
  await openSettings(page);
  await openTab(page, "Desktop");
  await emit(page, "island-status", status({ pomodoro: { phase: "rest", minutesLeft: 4 } }));
  await run(page);
  await expect(rowOf(page, "On a break · 4 min left")).toBeVisible();
  await expect(page.getByRole("button", { name: /Start/ })).toHaveCount(0);
});

test('"window-shown" selects the shop, or the cat tab while the wallet is off', async ({ page }) => {
  await openSettings(page);
  // The album's showing is not this window's: it changes nothing here.
  await emit(page, "window-shown", { window: "album", tab: "shop" });
  await run(page);
  await expect(page.locator(".tab.on")).toHaveText("Cat");
  expect((await sent(page, "list_screens")).length).toBe(1);
  await emit(page, "window-shown", { window: "settings", tab: "shop" });
  await run(page);
  await expect(page.locator(".tab.on")).toHaveText("Shop");
  expect((await sent(page, "list_screens")).length).toBe(2);

  // The wallet is switched off in another window while the shop is on show.
  await emit(page, "store-patch", { entries: { pomodoroAndCoins: false }, wiped: false });
  await run(page);
  await expect(page.locator(".tab.on")).toHaveText("Cat");
  await expect(page.locator(".tab", { hasText: "Shop" })).toHaveCount(0);
  await emit(page, "window-shown", { window: "settings", tab: "shop" });
  await run(page);
  await expect(page.locator(".tab.on")).toHaveText("Cat");

  // The wallet comes back: the shop is there again, but it was not asked for.
  await emit(page, "store-patch", { entries: { pomodoroAndCoins: true }, wiped: false });
  await run(page);
  await expect(page.locator(".tab", { hasText: "Shop" })).toHaveCount(1);
  await expect(page.locator(".tab.on")).toHaveText("Cat");
});

test('the "tab" query parameter selects a tab at start', async ({ page }) => {
  await openSettings(page, everything, "?tab=notch");
  await run(page);
  await expect(page.locator(".tab.on")).toHaveText("Island");
  // Two screens: the island may live on either.
  await expect(rowOf(page, "Lives on").locator("option")).toHaveText([
    "Main display",
    "eDP-1 · 1920×1080 (main)",
    "HDMI-1 · 2560×1440",
  ]);
  await rowOf(page, "Lives on").locator("select").selectOption("HDMI-1");
  expect(await sent(page, "set_screen")).toEqual([{ name: "HDMI-1" }]);
});

test("Escape hides the window", async ({ page }) => {
  await openSettings(page);
  await page.keyboard.press("Escape");
  expect(await sent(page, "hide_window")).toHaveLength(1);
});

test("while the window is hidden its cat stops and the page sets no timer; shown again, he moves", async ({
  page,
}) => {
  await openSettings(page);
  const hero = () => page.locator(".hero-cat").evaluate((canvas: HTMLCanvasElement) => canvas.toDataURL());
  const setHidden = (hidden: boolean) =>
    page.evaluate((on) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => on });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await page.evaluate(() => {
    const w = window as unknown as { timersSet: number };
    w.timersSet = 0;
    const set = window.setTimeout.bind(window);
    window.setTimeout = ((callback: () => void, ms?: number) => {
      w.timersSet++;
      return set(callback, ms);
    }) as typeof window.setTimeout;
  });
  await setHidden(true);
  await run(page, 100);
  const hidden = await hero();
  await page.evaluate(() => ((window as unknown as { timersSet: number }).timersSet = 0));
  await run(page, 5000);
  expect(await page.evaluate(() => (window as unknown as { timersSet: number }).timersSet)).toBe(0);
  expect(await hero()).toBe(hidden);

  await setHidden(false);
  await run(page, 500);
  const shown = await hero();
  expect(shown).not.toBe(hidden);
  await run(page, 500);
  expect(await hero()).not.toBe(shown);
});

test("typing in the city field while status records arrive keeps every keystroke and the focus", async ({
  page,
}) => {
  await page.route(`${endpoints.geocoding}/**`, (route) => route.fulfill({ json: { results: [] } }));
  await openSettings(page, { ...everything, liveWeather: true });
  await openTab(page, "Sound");
  const field = page.getByPlaceholder("Your city");
  await field.click();
  const renders = () => page.evaluate(() => document.querySelectorAll(".section").length);
  expect(await renders()).toBeGreaterThan(0);
  for (const [i, key] of [..."Lisbon"].entries()) {
    await page.keyboard.type(key);
    await emit(
      page,
      "island-status",
      status({ ageLabel: `${i}d`, sky: { enabled: true, statusText: `Live ${i}` } }),
    );
    await run(page, 120);
  }
  await expect(field).toHaveValue("Lisbon");
  await expect(field).toBeFocused();
  // The header holds no control: it follows the island at once. The tab waits.
  await expect(page.locator(".pill")).toHaveText("Kitten · 5d old");
  const weather = rowOf(page, "Real weather and time of day").locator(".row-detail");
  await expect(weather).toHaveCount(0);
  // The put-off render comes once the field lets go of the keyboard.
  await field.blur();
  await run(page, 450);
  await expect(weather).toHaveText("Live 5");
});

test("the city search encodes the query, shows names as text and chooses a place", async ({ page }) => {
  const asked: string[] = [];
  await page.route(`${endpoints.geocoding}/**`, (route) => {
    asked.push(new URL(route.request().url()).searchParams.get("name") ?? "");
    return route.fulfill({
      json: {
        results: [
          { name: "<b>Saint</b> & Co", admin1: "Île", country: "France", latitude: 48.8, longitude: 2.3 },
        ],
      },
    });
  });
  await openSettings(page, { ...everything, liveWeather: true });
  await openTab(page, "Sound");
  await page.getByPlaceholder("Your city").fill("St Denis & <b>");
  await run(page, 400);
  const place = page.locator(".place");
  await expect(place).toHaveText("<b>Saint</b> & Co, Île, France");
  expect(asked).toEqual(["St Denis & <b>"]);
  await place.click();
  await expect(page.getByPlaceholder("Your city")).not.toBeFocused();
  await expect(page.locator(".place")).toHaveCount(0);
  const chosen = { name: "<b>Saint</b> & Co, Île, France", latitude: 48.8, longitude: 2.3 };
  expect(await islandCalls(page)).toEqual([{ method: "skyPlace", args: chosen }]);
  await run(page, 300);
  expect((await hostStore(page)).weatherPlace).toEqual(chosen);
});

test.describe("duration fields", () => {
  const shown: [number, string, string][] = [
    [1800, "30", "min"],
    [172800, "2", "days"],
    [90, "1.5", "min"],
    [100, "100", "sec"],
  ];
  for (const [seconds, value, unit] of shown) {
    test(`a stored ${seconds} s shows as ${value} ${unit}`, async ({ page }) => {
      await openSettings(page, { ...everything, statDrainSeconds: seconds });
      const food = rowOf(page, "A full food bar empties in");
      await expect(food.locator("input")).toHaveValue(value);
      await expect(food.locator("select")).toHaveValue(unit);
    });
  }

  const drains = async (page: Page) =>
    (await sent(page, "store_patch")).flatMap((p) => {
      const entries = p.entries as Record<string, unknown>;
      return "statDrainSeconds" in entries ? [entries.statDrainSeconds] : [];
    });

  test("a value is written when it is committed, never keystroke by keystroke", async ({ page }) => {
    await openSettings(page);
    const food = rowOf(page, "A full food bar empties in");
    // A new unit takes the number as it stands: 30 "min" becomes 30 "sec".
    await food.locator("select").selectOption("sec");
    await run(page, 300);
    expect(await drains(page)).toEqual([30]);
    const field = food.locator("input");
    await field.fill("");
    await field.pressSequentially("3600");
    await run(page, 300);
    expect(await drains(page)).toEqual([30]);
    await field.press("Enter");
    await run(page, 300);
    expect(await drains(page)).toEqual([30, 3600]);
  });

  // A refused entry shows the stored length again; an accepted one shows what was stored.
  const entries: [string, unknown, string][] = [
    ["0", undefined, "100"],
    ["-5", undefined, "100"],
    ["", undefined, "100"],
    ["5", 10, "10"],
  ];
  for (const [typed, stored, shows] of entries) {
    test(`${typed} in "sec" for the food bar ${stored === undefined ? "changes nothing" : `stores ${String(stored)}`}`, async ({
      page,
    }) => {
      await openSettings(page, { ...everything, statDrainSeconds: 100 });
      // Renders already asked for are done: what the field shows next is the entry's own doing.
      await run(page, 300);
      const field = rowOf(page, "A full food bar empties in").locator("input");
      await field.fill(typed);
      await field.blur();
      await run(page, 300);
      expect(await drains(page)).toEqual(stored === undefined ? [] : [stored]);
      expect((await hostStore(page)).statDrainSeconds).toBe(stored ?? 100);
      await expect(field).toHaveValue(shows);
      await expect(rowOf(page, "A full food bar empties in").locator("select")).toHaveValue("sec");
    });
  }
});

test("start at login asks the Host again after setting it", async ({ page }) => {
  await openSettings(page, everything, "?tab=notch");
  await rowOf(page, "Start at login").locator(".switch").click();
  await expect.poll(() => sent(page, "set_autostart")).toEqual([{ on: true }]);
  await run(page, 300);
  expect((await hostStore(page)).launchAtLogin).toBe(true);
  // The Host still says no (its answer wins), so the switch goes back off at the next render.
  await expect(rowOf(page, "Start at login").locator(".switch")).not.toHaveClass(/on/);
});

test("a slider writes on every movement and is not rebuilt under the user's hand", async ({ page }) => {
  await openSettings(page, everything, "?tab=world");
  const volume = rowOf(page, "Sound volume").locator("input");
  await volume.focus();
  await volume.evaluate((input: HTMLInputElement) => (input.dataset.mark = "same"));
  const stored: unknown[] = [];
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("ArrowRight");
    await run(page, 300);
    stored.push((await hostStore(page)).soundVolume);
  }
  expect(stored).toEqual([0.51, 0.52, 0.53]);
  await expect(rowOf(page, "Sound volume").locator("input")).toHaveAttribute("data-mark", "same");
});

test("restore defaults gives back the timings and the sound settings", async ({ page }) => {
  await openSettings(
    page,
    {
      ...everything,
      statDrainSeconds: 100,
      openIdleSeconds: 9,
      soundOn: false,
      musicAlways: true,
      musicVolume: 0.2,
    },
    "?tab=notch",
  );
  await page.getByRole("button", { name: "Restore defaults" }).click();
  await run(page, 300);
  const store = await hostStore(page);
  expect([store.statDrainSeconds, store.openIdleSeconds]).toEqual([undefined, undefined]);
  expect([store.soundOn, store.appSoundOn, store.musicOn, store.musicAlways]).toEqual([
    true,
    true,
    true,
    false,
  ]);
  expect([store.musicVolume, store.soundVolume]).toEqual([0.5, 0.5]);
});
