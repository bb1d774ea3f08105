import { expect, test, type Page } from "@playwright/test";
import { emit, hostStore, openInHost } from "./kit";

// The welcome through the real island page, inside a stand-in Host, on a fresh store: the intro
// film, the six pages, and what finishing stores.

const wait = (page: Page, ms: number) => page.clock.runFor(ms);
const flow = (page: Page) => page.locator("#onboarding");

async function shot(page: Page, name: string): Promise<void> {
  await page.screenshot({ path: `/tmp/i32/${name}.png`, clip: { x: 320, y: 0, width: 640, height: 180 } });
}

test("explore", async ({ page }) => {
  await openInHost(page, {}, false);
  let at = 0;
  for (const t of [1, 3, 5.5, 7, 8, 10, 12, 14.5, 16, 17, 18, 19, 20.6, 21.5, 22, 23.5, 26, 28]) {
    await wait(page, (t - at) * 1000);
    at = t;
    await shot(page, `film-${t}`);
  }
  for (let i = 0; i < 5; i++) {
    await page.locator(".ob-pill.primary").click();
    await wait(page, 2500);
    await shot(page, `page-${i + 1}`);
  }
});
