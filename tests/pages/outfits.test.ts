import { expect, test } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { pageErrors } from "./kit";

test("the sway turns hats and swings the bell, but never moves glasses or a rigid collar", async ({
  page,
}) => {
  await page.goto(`${devOrigin}/dev/canvas.html`);
  const moved = await page.evaluate(async (origin) => {
    const load = (path: string) => import(`${origin}${path}`);
    const painter = await load("/shared/painter/index.ts");
    const breeds = await load("/shared/breeds.ts");
    const probes = await load("/dev/probes.ts");
    const hash = (outfit: object, sway: number) => {
      const ctx = probes.makeCanvas(120, 120);
      painter.drawCatHead(
        ctx,
        breeds.coatOf("orange"),
        { expression: "content", sway },
        60,
        66,
        90,
        { x: 0, y: 0 },
        0,
        0,
        outfit,
      );
      return probes.hashPixels(ctx);
    };
    const pieces: Record<string, object> = {
      topHat: { head: "topHat" },
      bellCollar: { neck: "bellCollar" },
      glasses: { face: "glasses" },
      bowtie: { neck: "bowtie" },
      headphones: { extras: ["headphones"] },
    };
    return Object.fromEntries(
      Object.entries(pieces).map(([id, outfit]) => [id, hash(outfit, 0) !== hash(outfit, 0.3)]),
    );
  }, devOrigin);
  expect(moved).toEqual({ topHat: true, bellCollar: true, glasses: false, bowtie: false, headphones: false });
});

test.describe("the outfits sheet of the development gallery", () => {
  // Sharp enough for a person to review the pieces from the saved pictures.
  test.use({ deviceScaleFactor: 2 });

  test("shows every piece on the cat, whole, head only, lying and from behind", async ({
    page,
  }, testInfo) => {
    test.setTimeout(180_000);
    const errors = pageErrors(page, { console: false });
    await page.setViewportSize({ width: 1300, height: 900 });
    await page.goto(`${devOrigin}/dev/gallery.html?only=outfits`);
    await expect(page.locator("body[data-ready=true]")).toBeVisible();
    // 42 pieces and two dressed for the weather, eight pictures each.
    await expect(page.locator("canvas")).toHaveCount(44 * 8);
    const path = testInfo.outputPath("gallery-outfits.png");
    await page.screenshot({ path, fullPage: true });
    await testInfo.attach("gallery-outfits", { path, contentType: "image/png" });
    expect(errors).toEqual([]);
  });
});
