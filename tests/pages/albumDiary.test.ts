import { expect, test, type Page } from "@playwright/test";
import { emit, holdClock, hostStore, openInHost, pageErrors, readStore, sent } from "./kit";

// The album writer as the real island page runs it: in a browser after the first start, and inside a
// stand-in Host with the island open on a room.

interface AlbumPage {
  key: string;
  date: number;
  catBirth: number;
  photos: string[];
  captions: string[];
}

const albumOf = (stored: Record<string, unknown>) => (stored["album.v1"] ?? []) as AlbumPage[];

async function wait(page: Page, ms: number): Promise<void> {
  await page.clock.runFor(ms);
}

test("after the first start's welcome, the first page is written, dated at his birth", async ({ page }) => {
  const errors = pageErrors(page);
  await holdClock(page, new Date("2025-03-07T10:00:00"));
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  // The writer's first look, at 3 s, finds no page to write before the welcome is finished.
  await wait(page, 4000);
  expect(albumOf(await readStore(page))).toEqual([]);
  // Past the intro film, the welcome's own "Skip" finishes it.
  await page.locator(".ob-skip-story").click();
  await wait(page, 100);
  await page.locator(".ob-skip").click();
  // It looks again every 10 s; the intro still is encoded as a JPEG off the page clock.
  await wait(page, 10_000);
  await expect
    .poll(async () => {
      await wait(page, 500);
      return albumOf(await readStore(page)).map((p) => p.key);
    })
    .toEqual(["arrived"]);
  const stored = await readStore(page);
  const pages = albumOf(stored);
  // He was born when the page first ran, and the page is dated then.
  const born = new Date("2025-03-07T10:00:00").getTime() / 1000;
  expect(pages[0]?.date).toBe(pages[0]?.catBirth);
  expect(pages[0]?.date).toBeGreaterThanOrEqual(born);
  expect(pages[0]?.date).toBeLessThan(born + 2);
  expect(stored.albumGiftBase).toBe(0);
  // The first page is never counted as new.
  await expect(page.locator(".album-btn .dot")).toBeHidden();
  expect(errors).toEqual([]);
});

test("with the island open on the garden, his first afternoon there is a page with a JPEG the Host keeps", async ({
  page,
}) => {
  const errors = await openInHost(
    page,
    { onboardedV1: true, greetedOnce: true, openIdleSeconds: 3600 },
    false,
  );
  await emit(page, "tray", "open");
  await wait(page, 1500);
  await emit(page, "cursor", { x: 640, y: 80, drag: false });
  await page.getByRole("button", { name: "Garden" }).click();
  // He walks out to the garden; the writer's next looks find him there.
  await wait(page, 25_000);

  const pages = albumOf(await hostStore(page));
  const garden = pages.find((p) => p.key === "place-garden");
  expect(garden?.photos).toHaveLength(1);
  expect(garden?.captions).toEqual(["out in the garden"]);
  const saves = await sent(page, "album_save_photo");
  const save = saves.find((s) => s.name === garden?.photos[0]);
  expect(save?.name).toMatch(/^\d{13}-[0-9a-z]{6}\.jpg$/);
  const data = String(save?.data);
  expect(data).toMatch(/^[A-Za-z0-9+/]+={0,2}$/);
  const bytes = Buffer.from(data, "base64");
  expect(bytes.toString("base64")).toBe(data);
  // A JPEG begins with its start-of-image marker and ends with its end-of-image marker.
  expect([...bytes.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
  expect([...bytes.subarray(-2)]).toEqual([0xff, 0xd9]);

  // The page is new: the album button shows its dot until the album is opened.
  await expect(page.locator(".album-btn .dot")).toBeVisible();
  await emit(page, "island-call", { method: "albumOpened", args: null });
  await wait(page, 1000);
  await expect(page.locator(".album-btn .dot")).toBeHidden();
  expect((await hostStore(page)).albumOpenedAt).toBeGreaterThan(garden?.date ?? Infinity);

  // The tray's album item lets the writer look first, then shows the album window.
  await emit(page, "tray", "album");
  await expect.poll(() => sent(page, "show_album")).toEqual([{}]);
  expect(errors).toEqual([]);
});
