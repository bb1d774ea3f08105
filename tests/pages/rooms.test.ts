import { expect, test, type Page, type TestInfo } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import endpoints from "../../web/shared/sky/endpoints.json" with { type: "json" };
import { holdClock, pageErrors, readStore } from "./kit";

// The open island's house as a browser runs it outside the Host, under Playwright's clock.

const TOP_CENTRE = { x: 640, y: 12 };
const DAY = new Date("2025-07-15T14:00:00");
const NIGHT = new Date("2025-07-15T23:30:00");
const C = 2 * Math.PI * 8.9;

async function openHouse(page: Page, stored: Record<string, unknown>, start = DAY): Promise<string[]> {
  const errors = pageErrors(page);
  await holdClock(page, start);
  await page.addInitScript((entries) => {
    if (!sessionStorage.getItem("seeded")) {
      localStorage.setItem("zibbo.store.v1", JSON.stringify(entries));
      sessionStorage.setItem("seeded", "1");
    }
  }, stored);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  // The greeting plays and folds away; a hover then brings the peek pill, and a click opens it.
  await page.mouse.move(640, 600);
  await page.clock.runFor(6000);
  await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
  await page.clock.runFor(2000);
  await page.mouse.down();
  await page.mouse.up();
  await page.clock.runFor(2000);
  await expect(page.locator(".room-ui")).toHaveClass(/shown/);
  return errors;
}

const settled = { onboardedV1: true, greetedOnce: true, peekIdleSeconds: 1, openIdleSeconds: 600 };

function pet(now: Date, fields: Record<string, unknown>) {
  const seconds = now.getTime() / 1000 + 1;
  return { hunger: 40, birth: seconds - 86400, savedAt: seconds, ...fields };
}

/** The colour of the scene canvas at a point of the island, as #RRGGBB. */
function sceneColour(page: Page, x: number, y: number): Promise<string> {
  return page.evaluate(
    ([px, py]) => {
      // The canvas covers the island alone, from its own left edge.
      const canvas = document.getElementById("scene") as HTMLCanvasElement;
      const island = document.getElementById("island")?.getBoundingClientRect();
      const box = canvas.getBoundingClientRect();
      const ratio = canvas.width / box.width;
      const d = canvas
        .getContext("2d")
        ?.getImageData(
          Math.round(((island?.x ?? 0) + px - box.left) * ratio),
          Math.round(py * ratio),
          1,
          1,
        ).data;
      const hex = (v: number | undefined) => (v ?? 0).toString(16).padStart(2, "0");
      return `#${hex(d?.[0])}${hex(d?.[1])}${hex(d?.[2])}`.toUpperCase();
    },
    [x, y] as const,
  );
}

function colourDistance(a: string, b: string): number {
  const channels = (hex: string) => [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16));
  const [x, y] = [channels(a), channels(b)];
  return Math.max(...x.map((v, i) => Math.abs(v - (y[i] ?? 0))));
}

/** Two colours: a pixel lies between them when each channel does, give or take a little. */
type Span = readonly [string, string];

interface Pixels {
  count: number;
  /** Their bounds in the scene's device pixels. */
  box: { x0: number; y0: number; x1: number; y1: number } | null;
}

/** The opaque pixels of the scene canvas, within `box` when given, whose colour lies in the span. */
function pixelsBetween(page: Page, span: Span, box: Pixels["box"] = null): Promise<Pixels> {
  return page.evaluate(
    ([[from, to], within]) => {
      const canvas = document.getElementById("scene") as HTMLCanvasElement;
      const area = within ?? { x0: 0, y0: 0, x1: canvas.width - 1, y1: canvas.height - 1 };
      const w = area.x1 - area.x0 + 1;
      const data =
        canvas.getContext("2d")?.getImageData(area.x0, area.y0, w, area.y1 - area.y0 + 1).data ??
        new Uint8ClampedArray();
      const channels = (hex: string) => [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16));
      const [a, b] = [channels(from), channels(to)];
      const slack = 8;
      const low = a.map((v, c) => Math.min(v, b[c] ?? v) - slack);
      const high = a.map((v, c) => Math.max(v, b[c] ?? v) + slack);
      let count = 0;
      let found: Pixels["box"] = null;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 3] !== 255) continue;
        if ([0, 1, 2].some((c) => (data[i + c] ?? 0) < (low[c] ?? 0) || (data[i + c] ?? 0) > (high[c] ?? 0)))
          continue;
        count++;
        const x = area.x0 + ((i / 4) % w);
        const y = area.y0 + Math.floor(i / 4 / w);
        found = found
          ? {
              x0: Math.min(found.x0, x),
              y0: Math.min(found.y0, y),
              x1: Math.max(found.x1, x),
              y1: Math.max(found.y1, y),
            }
          : { x0: x, y0: y, x1: x, y1: y };
      }
      return { count, box: found };
    },
    [span, box] as const,
  );
}

async function islandShot(page: Page, testInfo: TestInfo, name: string): Promise<void> {
  const box = await page.locator("#island").boundingBox();
  if (!box) throw new Error("no island");
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path, clip: box });
  await testInfo.attach(name, { path, contentType: "image/png" });
}

test.describe("the house in the open island", () => {
  test.use({ deviceScaleFactor: 2 });

  for (const [when, start] of [
    ["day", DAY],
    ["night", NIGHT],
  ] as const) {
    test(`the room switch shows every room by ${when}`, async ({ page }, testInfo) => {
      test.setTimeout(90_000);
      const errors = await openHouse(page, { ...settled, petLife: undefined }, start);
      const floors: Record<string, string> = {
        bedroom: "#7A5E4A",
        living: "#6A5E56",
        kitchen: "#7A6656",
        care: "#8FA89E",
      };
      for (const kind of ["bedroom", "living", "kitchen", "care", "garden"]) {
        await page.locator(`.room-btn[data-room=${kind}]`).click();
        // Time for him to walk in.
        await page.clock.runFor(4000);
        await expect(page.locator(".room-btn.on")).toHaveAttribute("data-room", kind);
        const floor = floors[kind];
        // The bedroom's night darkness fades for a moment after leaving it.
        if (floor && !(when === "night" && kind === "bedroom"))
          expect(colourDistance(await sceneColour(page, 20, 152), floor)).toBeLessThanOrEqual(3);
        await islandShot(page, testInfo, `room-${kind}-${when}`);
      }
      expect(errors).toEqual([]);
    });
  }

  test("the header gives his needs as rings, red when low", async ({ page }) => {
    const errors = await openHouse(page, {
      ...settled,
      petName: "Mo",
      "petLife.v1": pet(DAY, { hunger: 90, happiness: 60, energy: 20, health: 100 }),
    });
    const dash = (key: string) =>
      page
        .locator(`.ring-${key} .ring-fill`)
        .evaluate((el) => Number.parseFloat(el.getAttribute("stroke-dasharray") ?? ""));
    expect(await dash("food")).toBeCloseTo(0.1 * C, 0);
    expect(await dash("joy")).toBeCloseTo(0.6 * C, 0);
    expect(await dash("energy")).toBeCloseTo(0.2 * C, 0);
    expect(await dash("health")).toBeCloseTo(C, 0);
    for (const [key, low] of [
      ["food", true],
      ["joy", false],
      ["energy", true],
      ["health", false],
    ] as const) {
      const ring = page.locator(`.ring-${key}`);
      if (low) await expect(ring).toHaveClass(/low/);
      else await expect(ring).not.toHaveClass(/low/);
      await expect(ring.locator(".ring-fill")).toHaveCSS("stroke", low ? "rgb(244, 80, 94)" : /rgb/);
    }
    await expect(page.locator(".ring-food")).toHaveAttribute("title", "Food");
    await expect(page.locator(".stat-name")).toHaveText(/^Mo · kitten /);
    await expect(page.locator(".coin-btn")).toBeHidden();
    expect(errors).toEqual([]);
  });

  test("the header's empty stretch lets a click through to the furniture; its buttons keep theirs", async ({
    page,
  }) => {
    test.setTimeout(60_000);
    // The closet is open with a new piece, so the wardrobe hangs on the wall, reaching up under
    // the header between its two groups.
    const errors = await openHouse(page, { ...settled, togetherSeconds: 6 * 3600, wardrobeGiftsSeen: 0 });
    const presses = await page.evaluate(() => {
      const seen = { count: 0 };
      document.getElementById("island")?.addEventListener("mousedown", () => seen.count++);
      Object.assign(window, { islandPresses: seen });
      return seen.count;
    });
    const pressesNow = () =>
      page.evaluate(() => (window as unknown as { islandPresses: { count: number } }).islandPresses.count);
    const island = await page.locator("#island").boundingBox();
    if (!island) throw new Error("no island");
    // The wardrobe's centre across, in the header's band.
    const point = { x: island.x + 0.47 * 640, y: 30 };
    const header = await page.locator(".room-header").boundingBox();
    expect(header && point.y > header.y && point.y < header.y + header.height).toBe(true);
    await page.mouse.move(point.x, point.y);
    await page.clock.runFor(100);
    await expect(page.locator("#island")).toHaveAttribute("title", "Wardrobe");
    await page.mouse.down();
    await page.mouse.up();
    await page.clock.runFor(1000);
    expect(await pressesNow()).toBe(presses + 1);
    expect((await readStore(page)).wardrobeGiftsSeen).toBeGreaterThan(0);

    for (const selector of [".room-btn[data-room=kitchen]", ".gear-btn", ".album-btn"]) {
      await page.locator(selector).click();
      expect(await pressesNow()).toBe(presses + 1);
    }
    await expect(page.locator(".room-btn.on")).toHaveAttribute("data-room", "kitchen");
    expect(errors).toEqual([]);
  });

  test("a press on a card's text reaches the wardrobe behind it", async ({ page }) => {
    test.setTimeout(60_000);
    const errors = await openHouse(page, {
      ...settled,
      togetherSeconds: 6 * 3600,
      wardrobeGiftsSeen: 0,
      "petLife.v1": pet(DAY, { isDead: true, health: 0 }),
    });
    const island = await page.locator("#island").boundingBox();
    const title = await page.locator(".room-card .card-title").boundingBox();
    if (!island || !title) throw new Error("no island or card");
    // The wardrobe's region is 62.4 px wide around 0.47 of the stage, from y 24.9 to 95.1.
    const point = { x: island.x + 0.47 * 640 - 20, y: title.y + title.height / 2 };
    expect(point.x > title.x && point.x < title.x + title.width && point.y > 25 && point.y < 95).toBe(true);
    await page.mouse.click(point.x, point.y);
    await page.clock.runFor(1000);
    expect((await readStore(page)).wardrobeGiftsSeen).toBeGreaterThan(0);
    await expect(page.locator(".room-card")).toHaveClass(/farewell/);
    expect(errors).toEqual([]);
  });

  test("a dead cat's farewell welcomes a new cat, with his name shown as text", async ({ page }) => {
    const name = "<b>Mo</b>";
    const errors = await openHouse(page, {
      ...settled,
      petName: name,
      "petLife.v1": pet(DAY, { isDead: true, health: 0 }),
    });
    const card = page.locator(".room-card");
    await expect(card).toHaveClass(/shown/);
    await expect(card).toHaveClass(/farewell/);
    await expect(card.locator(".card-title")).toHaveText(`Sweet dreams, ${name}`);
    await expect(card.locator("b")).toHaveCount(0);
    // The farewell follows him into every room.
    await page.locator(".room-btn[data-room=kitchen]").click();
    await expect(card).toHaveClass(/farewell/);
    await card.getByRole("button", { name: "Welcome a new cat" }).click();
    await page.clock.runFor(1500);
    await expect(page.locator("#onboarding")).toHaveClass(/shown/);
    const stored = await readStore(page);
    expect(stored.onboardedV1).toBe(false);
    expect(stored.petName ?? "").toBe("");
    expect(stored["petLife.v1"]).toMatchObject({ isDead: false });
    // The new cat comes home in the intro film and is asked his name.
    await expect(page.locator(".ob-skip-story")).toBeVisible();
    await page.locator(".ob-skip-story").click();
    await page.clock.runFor(100);
    await expect(page.locator(".ob-title")).toHaveText("Hi! What's my name?");
    await expect(page.locator(".ob-name")).toHaveValue("");
    expect(errors).toEqual([]);
  });

  test("the tomato clock's nudge comes at three days old, and either answer puts it away", async ({
    page,
  }) => {
    const now = DAY.getTime() / 1000 + 1;
    // Three days old four seconds after the island opens.
    const errors = await openHouse(page, {
      ...settled,
      "petLife.v1": pet(DAY, { birth: now - 3 * 86400 + 14 }),
    });
    const card = page.locator(".room-card");
    await expect(card).not.toHaveClass(/shown/);
    await page.clock.runFor(3000);
    await expect(card).not.toHaveClass(/shown/);
    await page.clock.runFor(2000);
    await expect(card).toHaveClass(/shown/);
    await expect(card.locator(".card-title")).toHaveText("Zibbo found a tomato clock 🍅");
    // Not in the other rooms.
    await page.locator(".room-btn[data-room=care]").click();
    await expect(card).not.toHaveClass(/shown/);
    await page.locator(".room-btn[data-room=bedroom]").click();
    await expect(card).toHaveClass(/shown/);
    await card.getByRole("button", { name: "Turn it on" }).click();
    // The nudge gives way to the focus timer's introduction.
    await expect(card.locator(".card-title")).toHaveText("The tomato clock");
    await card.getByRole("button", { name: "Skip" }).click();
    await expect(card).not.toHaveClass(/shown/);
    await expect(page.locator(".coin-btn")).toBeVisible();
    const stored = await readStore(page);
    expect(stored).toMatchObject({
      pomodoroNudgeDone: true,
      pomodoroAndCoins: true,
      pomodoroIntroSeen: true,
    });
    expect(errors).toEqual([]);
  });
});

test.describe("the house dressed for the holidays", () => {
  test.use({ deviceScaleFactor: 2 });

  const christmasRing: Span = ["#3F7A4A", "#3F7A4A"];
  const halloweenRing: Span = ["#5A3D78", "#5A3D78"];
  for (const [when, start, ring, other] of [
    [
      "on 25 December, the living room's wreath is Christmas green",
      new Date("2025-12-25T14:00:00"),
      christmasRing,
      halloweenRing,
    ],
    [
      "on 31 October, the living room's wreath is Halloween purple",
      new Date("2025-10-31T14:00:00"),
      halloweenRing,
      christmasRing,
    ],
    ["on 15 July, the living room has no wreath", DAY, null, christmasRing],
  ] as const) {
    test(when, async ({ page }, testInfo) => {
      const errors = await openHouse(page, { ...settled, "petLife.v1": pet(start, {}) }, start);
      await page.locator(".room-btn[data-room=living]").click();
      await page.clock.runFor(500);
      // The wreath's box on the stage: centred at 0.66 of the width and 54 down, 18 round.
      const box = await page.evaluate(() => {
        const canvas = document.getElementById("scene") as HTMLCanvasElement;
        const box = canvas.getBoundingClientRect();
        const left = (document.getElementById("island")?.getBoundingClientRect().x ?? 0) - box.left;
        const ratio = canvas.width / box.width;
        const [x, y, r] = [left + 0.66 * 640, 54, 18];
        return {
          x0: Math.round((x - r) * ratio),
          y0: Math.round((y - r) * ratio),
          x1: Math.round((x + r) * ratio),
          y1: Math.round((y + r) * ratio),
        };
      });
      if (ring) expect((await pixelsBetween(page, ring, box)).count).toBeGreaterThanOrEqual(300);
      expect((await pixelsBetween(page, other, box)).count).toBe(0);
      await islandShot(page, testInfo, `holiday-living-${start.getMonth() + 1}-${start.getDate()}`);
      expect(errors).toEqual([]);
    });
  }
});

test.describe("the header over a dressed room", () => {
  /**
   * The worst contrast, over every scene pixel under the element, between the text's colour and
   * what lies behind it: the scene seen through the backgrounds of the element and its pill.
   */
  function worstContrast(page: Page, textSelector: string, pillSelector: string): Promise<number> {
    return page.evaluate(
      ([textSel, pillSel]) => {
        const rgba = (css: string) => {
          const m = css.match(/rgba?\(([^)]+)\)/);
          const [r = 0, g = 0, b = 0, a = 1] = (m?.[1] ?? "0,0,0,0").split(/[ ,/]+/).map(Number);
          return { r, g, b, a: m ? a : 0 };
        };
        const over = (top: ReturnType<typeof rgba>, under: number[]) =>
          [top.r, top.g, top.b].map((c, i) => c * top.a + (under[i] ?? 0) * (1 - top.a));
        const luminance = (c: number[]) => {
          const [r = 0, g = 0, b = 0] = c.map((v) => {
            const s = v / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const text = document.querySelector(textSel) as HTMLElement;
        const pill = document.querySelector(pillSel) as HTMLElement;
        const ink = rgba(getComputedStyle(text).color);
        const pillBack = rgba(getComputedStyle(pill).backgroundColor);
        const canvas = document.getElementById("scene") as HTMLCanvasElement;
        const box = canvas.getBoundingClientRect();
        const ratio = canvas.width / box.width;
        const r = text.getBoundingClientRect();
        const [x0, y0] = [Math.round((r.left - box.left) * ratio), Math.round((r.top - box.top) * ratio)];
        const [w, h] = [Math.round(r.width * ratio), Math.round(r.height * ratio)];
        const data = canvas.getContext("2d")?.getImageData(x0, y0, w, h).data ?? [];
        let worst = Infinity;
        for (let i = 0; i < data.length; i += 4) {
          const behind = over(pillBack, [data[i] ?? 0, data[i + 1] ?? 0, data[i + 2] ?? 0]);
          const [a, b] = [luminance(over(ink, behind)), luminance(behind)];
          worst = Math.min(worst, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05));
        }
        return worst;
      },
      [textSelector, pillSelector] as const,
    );
  }

  test("on a Christmas afternoon in the bedroom, his name, his status and the room buttons stay readable", async ({
    page,
  }, testInfo) => {
    const start = new Date("2025-12-20T14:00:00");
    const errors = await openHouse(
      page,
      { ...settled, petName: "Mochi the Magnificent", "petLife.v1": pet(start, {}) },
      start,
    );
    await page.clock.runFor(500);
    // Small text wants 4.5:1 over whatever the decoration puts behind it; the buttons' icons 3:1.
    expect(await worstContrast(page, ".stat-name", ".stat-stack")).toBeGreaterThanOrEqual(4.5);
    expect(await worstContrast(page, ".stat-status", ".stat-stack")).toBeGreaterThanOrEqual(4.5);
    expect(await worstContrast(page, ".room-btn:not(.on) .ico", ".room-btn:not(.on)")).toBeGreaterThanOrEqual(
      3,
    );
    // The longest status fits its line; whatever is cut shows whole on hover.
    const fits = await page.evaluate(() => {
      const status = document.querySelector(".stat-status") as HTMLElement;
      const probe = status.cloneNode() as HTMLElement;
      probe.textContent = "hiding from the thunder";
      status.after(probe);
      const fit = probe.scrollWidth <= probe.clientWidth;
      probe.remove();
      return fit;
    });
    expect(fits).toBe(true);
    // The wider pill still leaves the room buttons their place.
    const [left, right] = await Promise.all(
      [".room-left", ".room-right"].map((sel) => page.locator(sel).boundingBox()),
    );
    expect((left?.x ?? 0) + (left?.width ?? 0)).toBeLessThan(right?.x ?? 0);
    const title = await page.locator(".stat-text").getAttribute("title");
    expect(title).toContain("Mochi the Magnificent · ");
    expect(title).toContain(await page.locator(".stat-status").textContent());
    await islandShot(page, testInfo, "header-christmas-bedroom");
    const headerShot = testInfo.outputPath("header-christmas-bedroom-header.png");
    await page.locator(".room-header").screenshot({ path: headerShot });
    await testInfo.attach("header", { path: headerShot, contentType: "image/png" });
    expect(errors).toEqual([]);
  });
});

test.describe("what he wears in the room", () => {
  test.use({ deviceScaleFactor: 2 });
  test.setTimeout(90_000);

  // One seeded sequence for every draw of the page's randomness, so he does the same each run.
  test.beforeEach(async ({ page }) => {
    await page.addInitScript(() => {
      let seed = 20250715;
      Math.random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
    });
  });

  /** The live weather of Lisbon, answered with one weather code. */
  async function weatherFrom(page: Page, weatherCode: number): Promise<Record<string, unknown>> {
    await page.route(`${endpoints.forecast}/**`, (route) =>
      route.fulfill({
        headers: { "access-control-allow-origin": "*", "content-type": "application/json" },
        body: JSON.stringify({ current: { weather_code: weatherCode } }),
      }),
    );
    return {
      liveWeather: true,
      weatherPlace: { name: "Lisbon, Portugal", latitude: 38.72, longitude: -9.14 },
    };
  }

  async function inGarden(page: Page, stored: Record<string, unknown>): Promise<string[]> {
    const errors = await openHouse(page, { ...settled, ...stored });
    await page.locator(".room-btn[data-room=garden]").click();
    // Time for him to walk in, not yet for him to take shelter in his house.
    await page.clock.runFor(4000);
    return errors;
  }

  // The beanie's own red; nothing else in the bedroom has it.
  const beanie: Span = ["#E36B5B", "#E36B5B"];
  // The rain hat's brim and the raincoat's hem share this colour; the coat itself runs between two yellows.
  const rainGearEdge: Span = ["#D9A41E", "#D9A41E"];
  const raincoat: Span = ["#EDB52C", "#FFD95A"];

  for (const [name, outfit, least] of [
    ["bare, he shows no hat", undefined, 0],
    ["the outfit chosen in the closet is on his head", { head: "beanie" }, 40],
  ] as const) {
    test(`in the bedroom, ${name}`, async ({ page }) => {
      const errors = await openHouse(page, { ...settled, catOutfit: outfit });
      const hat = await pixelsBetween(page, beanie);
      if (least === 0) expect(hat.count).toBe(0);
      else expect(hat.count).toBeGreaterThanOrEqual(least);
      expect(errors).toEqual([]);
    });
  }

  test("in the garden under a clear sky, no rain gear", async ({ page }) => {
    const errors = await inGarden(page, await weatherFrom(page, 0));
    expect((await pixelsBetween(page, rainGearEdge)).count).toBe(0);
    expect(errors).toEqual([]);
  });

  test("in the garden in rain, the rain hat and the raincoat", async ({ page }) => {
    const errors = await inGarden(page, await weatherFrom(page, 61));
    const edges = await pixelsBetween(page, rainGearEdge);
    expect(edges.count).toBeGreaterThanOrEqual(20);
    // The coat between the hat's brim and its own hem, where a bare cat shows fur.
    const coat = await pixelsBetween(page, raincoat, edges.box);
    expect(coat.count).toBeGreaterThanOrEqual(40);
    expect(errors).toEqual([]);
  });
});

test.describe("the development galleries", () => {
  test.use({ deviceScaleFactor: 2 });

  test("show the rooms, their props and the pictograms", async ({ page }, testInfo) => {
    test.setTimeout(120_000);
    const errors = pageErrors(page, { console: false });
    await page.setViewportSize({ width: 1400, height: 900 });
    for (const [url, name] of [
      ["/dev/rooms.html?only=rooms", "gallery-rooms"],
      ["/dev/rooms.html?only=states", "gallery-room-states"],
      ["/dev/rooms.html?only=holidays", "gallery-room-holidays"],
      ["/dev/props.html", "gallery-props"],
    ] as const) {
      await page.goto(`${devOrigin}${url}`);
      await expect(page.locator("body[data-ready=true]")).toBeVisible({ timeout: 60_000 });
      const path = testInfo.outputPath(`${name}.png`);
      await page.screenshot({ path, fullPage: true });
      await testInfo.attach(name, { path, contentType: "image/png" });
    }
    await expect(page.locator(".icon-cell svg")).toHaveCount(47);
    expect(errors).toEqual([]);
  });
});

test("the room checks pass in Chromium", async ({ page }) => {
  test.setTimeout(60_000);
  await page.goto(`${devOrigin}/dev/roomChecks.html`);
  const report = (await page.evaluate(
    () => (window as { __purrloftResult?: Promise<unknown> }).__purrloftResult,
  )) as { passed: number; results: { ok: boolean }[] };
  expect(report.results.filter((r) => !r.ok)).toEqual([]);
  expect(report.passed).toBeGreaterThanOrEqual(8);
});

test.describe("the room interface's header", () => {
  async function harness(page: Page) {
    await holdClock(page, DAY);
    await page.goto(`${devOrigin}/dev/roomUI.html`);
    await expect(page.locator("body[data-ready=true]")).toBeAttached();
    return () =>
      page.evaluate(() => (window as unknown as { roomUI: { log: string[] } }).roomUI.log.splice(0));
  }

  test("its buttons do what they say, with a tap, and never reach the room below", async ({ page }) => {
    const taken = await harness(page);
    const cases: [string, string[]][] = [
      [".room-btn[data-room=kitchen]", ["sound tap", "show kitchen", "roomChange"]],
      [".gear-btn", ["sound tap", "emit openSettings"]],
      [".album-btn", ["sound tap", "emit openAlbum"]],
      [".coin-btn", ["sound tap", "emit openSettings shop"]],
    ];
    for (const [selector, expected] of cases) {
      await page.locator(selector).click();
      expect(await taken()).toEqual(expected);
    }
    await expect(page.locator(".room-btn.on")).toHaveAttribute("data-room", "kitchen");
    await expect(page.locator(".room-btn[data-room=kitchen]")).toHaveAttribute("title", "Kitchen");
    await expect(page.locator(".album-btn .dot")).toBeVisible();
    await expect(page.locator(".coin-count")).toHaveText("12");
  });

  test("a fresh coin gain shows its amount and goes again after 2.2 s", async ({ page }) => {
    await harness(page);
    const gainEl = page.locator(".coin-gain");
    await expect(gainEl).not.toHaveClass(/show/);
    await page.evaluate(() => (window as unknown as { roomUI: { gain(n: number): void } }).roomUI.gain(10));
    await expect(gainEl).toHaveText("+10");
    await expect(gainEl).toHaveClass(/show/);
    await expect(page.locator(".coin-count")).toHaveText("22");
    await page.clock.runFor(2100);
    await expect(gainEl).toHaveClass(/show/);
    await page.clock.runFor(200);
    await expect(gainEl).not.toHaveClass(/show/);
  });
});
