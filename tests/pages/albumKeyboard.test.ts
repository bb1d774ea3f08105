import { expect, test, type Page } from "@playwright/test";
import { storedEntry } from "../../web/album/testing/fixture";
import { seriousFindings } from "./axe";
import { installHost } from "./kit";

// The album window from the keyboard and through a screen reader: arrows that turn pages only
// where nothing else uses them, a focus that stays on the arrows, turns that are announced,
// handwriting read as whole words.

const pip = new Date("2024-11-02T09:00:00").getTime() / 1000;
const miso = new Date("2025-02-20T18:30:00").getTime() / 1000;

const album = [
  storedEntry(pip, "arrived", 0, { name: "Pip", breed: "black" }),
  storedEntry(pip, "farewell", 30, { name: "Pip", breed: "black", died: true, title: "sweet dreams" }),
  storedEntry(miso, "arrived", 0, {
    name: "Miso",
    title: "day one",
    note: "He walked in like he lived here.",
  }),
  storedEntry(miso, "days-7", 7, { name: "Miso", note: "One whole week together." }),
];

const stored = { petName: "Miso", catBreed: "siamese", "album.v1": album, soundOn: false, appSoundOn: false };

async function openAlbum(page: Page): Promise<void> {
  await installHost(page, stored);
  await page.setViewportSize({ width: 480, height: 720 });
  await page.goto("/album.html");
  await expect(page.locator("#app[data-ready=true]")).toBeAttached();
}

const label = (page: Page) => page.getByRole("status");

/** Ends the running turn, whether its transition reported its end or not. */
async function settle(page: Page): Promise<void> {
  await page.clock.runFor(950);
  await expect(page.locator(".leaf")).toHaveCount(0);
}

test("an arrow on the chapter picker changes the chapter and turns no page", async ({ page }) => {
  await openAlbum(page);
  const picker = page.getByRole("combobox", { name: "Chapter" });
  await picker.selectOption({ label: "Pip · Nov 2 – Dec 2" });
  await expect(label(page)).toHaveText("Pip");
  await picker.focus();
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(picker).toHaveValue("1");
  await expect(label(page)).toHaveText("Miso");
  await expect(page.locator(".under .cover-name")).toHaveText("Miso");
});

test("the arrow that turned to the last or first page hands the focus to the other arrow", async ({
  page,
}) => {
  await openAlbum(page);
  const next = page.getByRole("button", { name: "Next page" });
  const previous = page.getByRole("button", { name: "Previous page" });
  await next.focus();
  // Miso's chapter: the cover, two pages, the end page.
  for (const shown of ["page 1", "page 2", "the last page, for now"]) {
    await page.keyboard.press("Enter");
    await settle(page);
    await expect(label(page)).toHaveText(shown);
  }
  await expect(next).toBeDisabled();
  await expect(previous).toBeFocused();
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("Enter");
    await settle(page);
  }
  await expect(label(page)).toHaveText("Miso");
  await expect(previous).toBeDisabled();
  await expect(next).toBeFocused();
});

test("handwriting is read as its whole text, its letter boxes hidden", async ({ page }) => {
  await openAlbum(page);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  const note = page.locator(".under .note");
  await expect(note).toHaveAccessibleName("He walked in like he lived here.");
  const letters = note.locator(".hand-word > span");
  expect(await letters.count()).toBeGreaterThan(20);
  await expect(note.locator('[aria-hidden="true"] .hand-word > span')).toHaveCount(await letters.count());
});

test("the cover and a page pass the accessibility check without serious findings", async ({ page }) => {
  await openAlbum(page);
  const tick = () => page.clock.runFor(50);
  expect(await seriousFindings(page, { tick })).toEqual([]);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  expect(await seriousFindings(page, { tick })).toEqual([]);
});
