import { expect, test } from "@playwright/test";
import { devOrigin } from "../../playwright.config";

test.describe("the outfits sheet of the development gallery", () => {
  // Sharp enough for a person to review the pieces from the saved pictures.
  test.use({ deviceScaleFactor: 2 });

  test("shows every piece on the cat, whole, head only, lying and from behind", async ({
    page,
  }, testInfo) => {
    test.setTimeout(180_000);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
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
