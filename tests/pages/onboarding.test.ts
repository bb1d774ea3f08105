import { expect, test, type Page, type Route } from "@playwright/test";
import { builtOrigin, devOrigin } from "../../playwright.config";
import endpoints from "../../web/shared/sky/endpoints.json" with { type: "json" };
import { emit, hostStore, openInHost } from "./kit";

// The welcome through the real island page, inside a stand-in Host, on a fresh store: the intro
// film, the six pages, and what finishing stores.

const wait = (page: Page, ms: number) => page.clock.runFor(ms);
const flow = (page: Page) => page.locator("#onboarding");
const title = (page: Page) => page.locator(".ob-title");
const pill = (page: Page, name: string) => flow(page).getByRole("button", { name, exact: true });

async function press(page: Page, name: string): Promise<void> {
  await pill(page, name).click();
  await wait(page, 400);
}

/** The scene canvas's colour at a point in CSS pixels, as "#rrggbb". */
function sceneColour(page: Page, x: number, y: number): Promise<string> {
  return page.evaluate(
    ([px, py]) => {
      // The canvas covers the island alone, from its own left edge.
      const canvas = document.getElementById("scene") as HTMLCanvasElement;
      const at = canvas.getBoundingClientRect();
      const ratio = canvas.width / at.width;
      const [cx, cy] = [Math.round((px - at.left) * ratio), Math.round((py - at.top) * ratio)];
      const d = canvas.getContext("2d")?.getImageData(cx, cy, 1, 1).data;
      return d ? `#${[d[0], d[1], d[2]].map((v) => (v ?? 0).toString(16).padStart(2, "0")).join("")}` : "";
    },
    [x, y] as const,
  );
}

function brightness(hex: string): number {
  const n = parseInt(hex.slice(1), 16);
  return ((n >> 16) & 255) + ((n >> 8) & 255) + (n & 255);
}

const focusedClass = (page: Page) => page.evaluate(() => document.activeElement?.className ?? "");

test.describe("the welcome", () => {
  test("a first start plays the film; Skip, a name, a breed and Let's go! open a room", async ({ page }) => {
    const errors = await openInHost(page, {}, false);
    await wait(page, 2500);
    await expect(flow(page)).toHaveClass(/shown/);
    await expect(page.locator(".ob-skip-story")).toBeVisible();
    await expect(title(page)).toHaveCount(0);
    // A dark street at dusk.
    expect(brightness(await sceneColour(page, 640, 40))).toBeLessThan(3 * 120);

    await pill(page, "Skip").click();
    await wait(page, 100);
    await expect(page.locator(".ob-skip-story")).toHaveCount(0);
    await expect(title(page)).toHaveText("Hi! What's my name?");
    expect(await focusedClass(page)).toBe("ob-name");
    // At most 24 characters go in; the spaces around the name are not stored.
    await page.keyboard.type("  Mochi the Magnificent Cat of Doom");
    await expect(page.locator(".ob-name")).toHaveValue("  Mochi the Magnificent ");
    await wait(page, 400);
    expect((await hostStore(page)).petName).toBe("Mochi the Magnificent");

    await press(page, "Next");
    await expect(title(page)).toHaveText("What kind of cat am I?");
    await expect(page.locator(".ob-breed")).toHaveCount(10);
    await page.locator('.ob-breed[title="Siamese"]').click();
    await wait(page, 400);
    await expect(page.locator(".ob-breed.on")).toHaveAttribute("title", "Siamese");
    await expect(page.locator(".ob-msg")).toHaveText(
      "Siamese. Blue eyes, dark points, lots to say. This one's for life too.",
    );
    expect((await hostStore(page)).catBreed).toBe("siamese");

    await press(page, "Next");
    await expect(title(page)).toHaveText("Take care of me");
    await press(page, "Next");
    await expect(title(page)).toHaveText("My window, your sky");
    await press(page, "Not now");
    await press(page, "Next");
    await expect(title(page)).toHaveText("Come visit anytime");
    await expect(flow(page).locator(".ob-skip")).toHaveCount(0);
    await expect(flow(page).locator(".ob-dots .on")).toHaveCount(1);
    await press(page, "Let's go!");
    await wait(page, 2000);

    await expect(flow(page)).not.toHaveClass(/shown/);
    expect((await page.locator("#island").boundingBox())?.height).toBe(160);
    const stored = await hostStore(page);
    expect(stored).toMatchObject({
      onboardedV1: true,
      petName: "Mochi the Magnificent",
      catBreed: "siamese",
    });
    // No city was given: the weather stays on the clock.
    expect(stored.liveWeather).not.toBe(true);
    expect(errors).toEqual([]);
  });

  test("Skip on a page finishes at once, and an unnamed cat is called Zibbo", async ({ page }) => {
    const errors = await openInHost(page, {}, false);
    await wait(page, 1000);
    await pill(page, "Skip").click();
    await wait(page, 100);
    await page.keyboard.type("   ");
    await wait(page, 400);
    await press(page, "Skip");
    await wait(page, 1500);
    expect(await hostStore(page)).toMatchObject({ onboardedV1: true, petName: "Zibbo" });
    expect((await page.locator("#island").boundingBox())?.height).toBe(160);
    expect(errors).toEqual([]);
  });

  test("a new user's next start greets the cat by name, and the start after that welcomes him back", async ({
    page,
  }) => {
    // The greeting's bubble is drawn on the scene: the page's drawn texts tell what it said.
    await page.addInitScript(() => {
      const drawn: string[] = [];
      Object.assign(window, { drawnTexts: drawn });
      const fill = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function (text, x, y, maxWidth) {
        drawn.push(String(text));
        if (maxWidth === undefined) fill.call(this, text, x, y);
        else fill.call(this, text, x, y, maxWidth);
      };
    });
    const bubbles = () =>
      page.evaluate(() =>
        (window as unknown as { drawnTexts: string[] }).drawnTexts.filter(
          (text) => text.startsWith("hi, I'm") || text === "welcome back!",
        ),
      );
    const start = async () => {
      await page.reload();
      await expect
        .poll(() =>
          page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions),
        )
        .toContain("island-call");
      await wait(page, 2500);
    };
    const errors = await openInHost(page, {}, false);
    await wait(page, 1000);
    await pill(page, "Skip").click();
    await wait(page, 100);
    await page.keyboard.type("Mochi");
    await wait(page, 400);
    await press(page, "Skip");
    await wait(page, 1500);
    // The welcome greeted nobody.
    expect(await bubbles()).toEqual([]);
    expect((await hostStore(page)).greetedOnce).not.toBe(true);

    await start();
    expect(new Set(await bubbles())).toEqual(new Set(["hi, I'm Mochi!"]));
    expect((await hostStore(page)).greetedOnce).toBe(true);

    await start();
    expect(new Set(await bubbles())).toEqual(new Set(["welcome back!"]));
    expect(errors).toEqual([]);
  });

  test("the name field takes the keys whenever the island's window gets the focus", async ({ page }) => {
    const errors = await openInHost(page, {}, false);
    await wait(page, 1000);
    await pill(page, "Skip").click();
    await wait(page, 100);
    expect(await focusedClass(page)).toBe("ob-name");
    // The Host shows the island without the focus: the page had it taken away, and it comes back
    // with the window's activation by the user's click.
    await page.evaluate(() => {
      (document.activeElement as HTMLElement | null)?.blur();
      window.dispatchEvent(new FocusEvent("focus"));
    });
    expect(await focusedClass(page)).toBe("ob-name");
    await page.keyboard.type("Mochi");
    await expect(page.locator(".ob-name")).toHaveValue("Mochi");
    // On the next page there is no field to give it to.
    await press(page, "Next");
    await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
    expect(await focusedClass(page)).not.toBe("ob-name");
    expect(errors).toEqual([]);
  });

  test("the film washes to cream and ends by itself on the first page", async ({ page }) => {
    const errors = await openInHost(page, {}, false);
    await wait(page, 23_500);
    expect(await sceneColour(page, 640, 20)).toBe("#fff1dc");
    await expect(page.locator(".ob-skip-story")).toBeVisible();
    await wait(page, 2500);
    await expect(page.locator(".ob-skip-story")).toHaveCount(0);
    await expect(title(page)).toHaveText("Hi! What's my name?");
    expect(errors).toEqual([]);
  });

  test("a replay for a known cat skips the film and introduces him", async ({ page }) => {
    const known = { onboardedV1: true, greetedOnce: true, petName: "<b>Mochi</b>", catBreed: "tuxedo" };
    const errors = await openInHost(page, known, false);
    await wait(page, 4000);
    await emit(page, "island-call", { method: "replayOnboarding", args: null });
    await wait(page, 1000);
    await expect(flow(page)).toHaveClass(/shown/);
    await expect(page.locator(".ob-skip-story")).toHaveCount(0);
    // The name goes in as text.
    await expect(title(page)).toHaveText("Hi, I'm <b>Mochi</b>!");
    await expect(page.locator(".ob-name")).toHaveCount(0);
    await press(page, "Next");
    await expect(title(page)).toHaveText("I'm a tuxedo!");
    await expect(page.locator(".ob-msg")).toHaveText("Dressed for dinner, every day.");
    await expect(page.locator(".ob-breed")).toHaveCount(0);
    await press(page, "Skip");
    await wait(page, 1500);
    expect(await hostStore(page)).toMatchObject({
      onboardedV1: true,
      petName: "<b>Mochi</b>",
      catBreed: "tuxedo",
    });
    expect(errors).toEqual([]);
  });

  test("the city field searches, keeps its text and focus while the sky changes, and sets the place", async ({
    page,
    context,
  }) => {
    const searched: string[] = [];
    await context.route(
      (url) => url.origin !== devOrigin && url.origin !== builtOrigin,
      (route: Route) => {
        const url = new URL(route.request().url());
        if (url.origin !== endpoints.geocoding) return route.abort();
        searched.push(url.searchParams.get("name") ?? "");
        const results = [
          { name: "Paris", admin1: "Île-de-France", country: "France", latitude: 48.85, longitude: 2.35 },
          { name: "<img src=x onerror=alert(1)>", country: "Nowhere", latitude: 1, longitude: 1 },
        ];
        return route.fulfill({
          headers: { "access-control-allow-origin": "*", "content-type": "application/json" },
          body: JSON.stringify({ results }),
        });
      },
    );
    const errors = await openInHost(page, { onboardedV1: true, greetedOnce: true }, false);
    await wait(page, 4000);
    await emit(page, "island-call", { method: "replayOnboarding", args: null });
    await wait(page, 1000);
    for (let i = 0; i < 3; i++) await press(page, "Next");
    await expect(title(page)).toHaveText("My window, your sky");
    await press(page, "Use my city");
    expect((await hostStore(page)).liveWeather).toBe(true);
    expect(await focusedClass(page)).toBe("ob-city");

    // One character finds nothing.
    await page.keyboard.type("P");
    await wait(page, 400);
    await expect(page.locator(".ob-result")).toHaveCount(0);
    await page.keyboard.type("ar & co");
    // The sky changes while the user types: the field is left alone.
    await emit(page, "island-call", { method: "skyEnabled", args: false });
    await emit(page, "island-call", { method: "skyEnabled", args: true });
    await wait(page, 100);
    await expect(page.locator(".ob-city")).toHaveValue("Par & co");
    expect(await focusedClass(page)).toBe("ob-city");
    await wait(page, 400);
    await expect(page.locator(".ob-result")).toHaveText([
      "Paris, Île-de-France, France",
      "<img src=x onerror=alert(1)>, Nowhere",
    ]);
    expect(searched).toEqual(["Par & co"]);

    await page.locator(".ob-result").first().click();
    await wait(page, 400);
    await expect(page.locator(".ob-city")).toHaveValue("Paris, Île-de-France, France");
    await expect(page.locator(".ob-result")).toHaveCount(0);
    expect((await hostStore(page)).weatherPlace).toMatchObject({ name: "Paris, Île-de-France, France" });
    await expect(page.locator(".ob-status")).toHaveClass(/ob-status \w+/);
    expect(errors).toEqual([]);
  });
});
