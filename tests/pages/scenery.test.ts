import { expect, test } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { pageErrors } from "./kit";

interface Report {
  passed: number;
  failed: number;
  results: { name: string; ok: boolean; detail?: string }[];
}

test("the scenery checks pass in Chromium", async ({ page }) => {
  // Dozens of full scenes are painted and read back pixel by pixel.
  test.setTimeout(120_000);
  await page.goto(`${devOrigin}/dev/sceneryChecks.html`);
  const report = (await page.evaluate(
    () => (window as { __purrloftResult?: Promise<unknown> }).__purrloftResult,
  )) as Report;
  expect(report.results.filter((r) => !r.ok)).toEqual([]);
  expect(report.passed).toBeGreaterThanOrEqual(14);
});

test.describe("the scenery gallery", () => {
  // Sharp enough for a person to review the drawing from the saved pictures.
  test.use({ deviceScaleFactor: 2 });

  test("shows the sky, the windows and the garden in every look", async ({ page }, testInfo) => {
    test.setTimeout(180_000);
    const errors = pageErrors(page, { console: false });
    await page.setViewportSize({ width: 1400, height: 900 });
    for (const sheet of ["sky", "windows", "fireworks", "garden", "seasons", "house"]) {
      await page.goto(`${devOrigin}/dev/scenery.html?only=${sheet}`);
      await expect(page.locator("body[data-ready=true]")).toBeVisible();
      const path = testInfo.outputPath(`scenery-${sheet}.png`);
      await page.screenshot({ path, fullPage: true });
      await testInfo.attach(`scenery-${sheet}`, { path, contentType: "image/png" });
    }
    await page.goto(`${devOrigin}/dev/scenery.html`);
    await expect(page.locator("body[data-ready=true]")).toBeVisible();
    // 25 looks each for the sky, both windows and the garden; the bedroom window opening; New
    // Year's Eve; the seasons; the house.
    await expect(page.locator("canvas")).toHaveCount(4 * 25 + 3 + 7 + 6 + 4);
    expect(errors).toEqual([]);
  });
});
