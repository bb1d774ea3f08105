import { expect, test, type Page } from "@playwright/test";
import { bluePhoto, fullAlbum, storedEntry } from "../../web/album/testing/fixture";
import { emit, installHost, sent } from "./kit";

// The album window through its real page, inside a stand-in Host whose clock is held at
// 7 March 2025, 10:00.

const pip = new Date("2024-11-02T09:00:00").getTime() / 1000;
const miso = new Date("2025-02-20T18:30:00").getTime() / 1000;
const photo = "1740100000000-abc123.jpg";
const blue = bluePhoto;

const album = [
  storedEntry(pip, "arrived", 0, { name: "Pip", breed: "black" }),
  storedEntry(pip, "farewell", 30, { name: "Pip", breed: "black", died: true, title: "sweet dreams" }),
  storedEntry(miso, "arrived", 0, {
    name: "Miso",
    title: "day one",
    note: "A little cat followed me home 🐾 tonight.",
    photos: [photo],
    captions: ["day one"],
  }),
  storedEntry(miso, "days-7", 7, { name: "Miso", note: "One whole week <b>together</b>." }),
  storedEntry(miso, "life-8", 8, { name: "Miso", title: "<img src=x>", note: "the moth" }),
];

const stored = { petName: "Miso", catBreed: "siamese", "album.v1": album, soundOn: false, appSoundOn: false };

async function openAlbum(page: Page): Promise<string[]> {
  const errors = await installHost(page, stored, { photos: { [photo]: blue } });
  await page.setViewportSize({ width: 480, height: 720 });
  await page.goto("/album.html");
  await expect(page.locator("#app[data-ready=true]")).toBeAttached();
  return errors;
}

const label = (page: Page) => page.locator(".page-label");

/** Leaves the leaf's transition without effect, so that a turn ends only by the held clock's 900 ms. */
const holdTurns = (page: Page) => page.addStyleTag({ content: ".leaf { transition: none !important; }" });

/** Ends the running turn: the transition's end, or the 900 ms fallback. */
async function settle(page: Page): Promise<void> {
  await page.clock.runFor(950);
  await expect(page.locator(".leaf")).toHaveCount(0);
}

test("the cover shows the last chapter's name and portrait, and the picker lists both cats", async ({
  page,
}) => {
  const errors = await openAlbum(page);
  await expect(page.locator(".under .cover-name")).toHaveText("Miso");
  await expect(page.locator(".under .cover-dates")).toHaveText("since Feb 20, 2025");
  await expect(label(page)).toHaveText("Miso");
  const inked = await page.locator(".portrait canvas").evaluate((canvas: HTMLCanvasElement) => {
    const data = canvas.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
    let n = 0;
    for (let i = 3; i < data.length; i += 4) if ((data[i] ?? 0) > 0) n++;
    return n;
  });
  expect(inked).toBeGreaterThan(2000);
  await expect(page.locator(".chapter-picker option")).toHaveText(["Pip · Nov 2 – Dec 2", "Miso · now"]);
  await expect(page.locator(".arrow.prev")).toBeDisabled();
  expect(errors).toEqual([]);
});

test("Right arrow turns to page 1 in 3D, and its photo is asked of the Host once", async ({ page }) => {
  const errors = await openAlbum(page);
  await holdTurns(page);
  await page.keyboard.press("ArrowRight");
  const leaf = page.locator(".leaf");
  await expect(leaf).toHaveCount(1);
  expect(await leaf.evaluate((l) => l.style.transition)).toContain("0.62s");
  expect(await leaf.evaluate((l) => l.style.transform)).toBe("rotateY(-180deg)");
  // The page under the turning leaf is already page 1; the cover turns away on the leaf's front.
  await expect(page.locator(".under .page")).toHaveAttribute("data-layout", "hero");
  await expect(leaf.locator(".front .cover-name")).toHaveText("Miso");
  await settle(page);
  await expect(label(page)).toHaveText("page 1");
  const image = page.locator(".under .photo img");
  await expect(image).toHaveAttribute("src", `data:image/jpeg;base64,${blue}`);
  expect(await image.evaluate((i: HTMLImageElement) => i.naturalWidth)).toBe(8);

  // Back and forth again: the photo comes from the window's cache.
  await page.keyboard.press("ArrowLeft");
  await settle(page);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(image).toBeVisible();
  expect(await sent(page, "album_photo")).toEqual([{ name: photo }]);
  expect(errors).toEqual([]);
});

test("a click during a turn does nothing; halves of the book go forward and back", async ({ page }) => {
  await openAlbum(page);
  // The clicks surely fall within the turn.
  await holdTurns(page);
  const book = page.locator(".book");
  const box = await book.boundingBox();
  if (!box) throw new Error("no book");
  const right = { x: box.x + box.width * 0.8, y: box.y + box.height / 2 };
  await page.mouse.click(right.x, right.y);
  await page.mouse.click(right.x, right.y);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(label(page)).toHaveText("page 1");
  await page.mouse.click(box.x + box.width * 0.2, right.y);
  await settle(page);
  await expect(label(page)).toHaveText("Miso");
});

test("letters are boxes of whole characters, and stored text stays text", async ({ page }) => {
  await openAlbum(page);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  const boxes = await page.locator(".under .note .hand-word > span").allTextContents();
  expect(boxes).toContain("🐾");
  expect(boxes.every((b) => Array.from(b).length === 1)).toBe(true);
  for (let i = 0; i < 2; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  await expect(label(page)).toHaveText("page 3");
  // The title "<img src=x>" is written out, not made into an image.
  await expect(page.locator(".under .title")).toHaveText("<img src=x>");
  await expect(page.locator(".under img")).toHaveCount(0);
});

test("the days page shows its stamp, and the end page closes the chapter", async ({ page }) => {
  await openAlbum(page);
  for (let i = 0; i < 2; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  await expect(page.locator(".under .page")).toHaveAttribute("data-layout", "stamp");
  await expect(page.locator(".under .note")).toHaveText("One whole week <b>together</b>.");
  for (let i = 0; i < 2; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  await expect(label(page)).toHaveText("the last page, for now");
  await expect(page.locator(".under .end")).toContainText("To be continued…");
  await expect(page.locator(".arrow.next")).toBeDisabled();
});

test("a turn whose transition never ends is finished after 900 ms", async ({ page }) => {
  await openAlbum(page);
  await holdTurns(page);
  await page.keyboard.press("ArrowRight");
  await page.clock.runFor(850);
  await expect(page.locator(".leaf")).toHaveCount(1);
  await page.clock.runFor(100);
  await expect(page.locator(".leaf")).toHaveCount(0);
  await expect(label(page)).toHaveText("page 1");
});

/**
 * Lets the test hide and show the page as the Host hides and shows the album window (a hidden
 * window's page reports "hidden"); the page starts hidden, as the album window does.
 */
const emulateShowing = (page: Page) =>
  page.addInitScript(() => {
    let state: DocumentVisibilityState = "hidden";
    Object.defineProperty(document, "visibilityState", { get: () => state });
    Object.defineProperty(document, "hidden", { get: () => state === "hidden" });
    Object.assign(window, {
      setShown(shown: boolean) {
        state = shown ? "visible" : "hidden";
        document.dispatchEvent(new Event("visibilitychange"));
      },
    });
  });

type Step = { shown: unknown } | "visible" | "focus" | `wait ${number}`;

async function play(page: Page, steps: Step[]): Promise<void> {
  for (const step of steps) {
    if (typeof step === "object") await emit(page, "window-shown", step.shown);
    else if (step === "visible")
      await page.evaluate(() => (window as unknown as { setShown(s: boolean): void }).setShown(true));
    else if (step === "focus") await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
    else await page.clock.runFor(Number(step.slice(5)));
  }
}

const albumShown = { shown: { window: "album", tab: null } };
const settingsShown = { shown: { window: "settings", tab: null } };

// The Host tells every window when the settings or the album window is shown, and names it: only
// the album's own showing marks it as seen and turns to the last cover, whatever the page's
// visibility and focus do around the event.
const showings: { name: string; before?: Step[]; steps: Step[]; opened: boolean }[] = [
  {
    name: "the album window shown: its page turns visible",
    steps: [albumShown, "wait 20", "visible"],
    opened: true,
  },
  {
    name: "the album on screen shown again",
    before: ["visible"],
    steps: [albumShown],
    opened: true,
  },
  {
    name: "the settings window shown while the album is hidden",
    steps: [settingsShown, "wait 2000"],
    opened: false,
  },
  {
    name: "the settings window shown while the album is on screen",
    before: ["visible", "focus"],
    steps: [settingsShown, "wait 2000"],
    opened: false,
  },
  {
    name: "the settings window shown just as the album takes the focus",
    before: ["visible"],
    steps: [settingsShown, "wait 30", "focus"],
    opened: false,
  },
  {
    name: "the settings window shown on a tab, as the album turns visible",
    steps: ["visible", { shown: { window: "settings", tab: "shop" } }],
    opened: false,
  },
  {
    name: "an event that names no window",
    steps: [{ shown: null }, "wait 20", "visible", "focus"],
    opened: false,
  },
];

for (const { name, before = [], steps, opened } of showings) {
  test(`window-shown: ${name}`, async ({ page }) => {
    await emulateShowing(page);
    const errors = await openAlbum(page);
    await play(page, before);
    await page.clock.runFor(5000);
    // A reader in the first chapter, on its first page.
    await page.locator(".chapter-picker").selectOption({ index: 0 });
    await page.keyboard.press("ArrowRight");
    await settle(page);
    await expect(label(page)).toHaveText("page 1");
    await play(page, steps);
    const calls = (await sent(page, "island_call")).filter((c) => c.method === "albumOpened");
    if (opened) {
      await expect(page.locator(".under .cover-name")).toHaveText("Miso");
      expect(calls).toEqual([{ method: "albumOpened", args: null }]);
    } else {
      await expect(label(page)).toHaveText("page 1");
      await expect(page.locator(".chapter-picker")).toHaveValue("0");
      expect(calls).toEqual([]);
    }
    expect(errors).toEqual([]);
  });
}

test("a new entry arriving while open appears without losing the page", async ({ page }) => {
  await openAlbum(page);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(label(page)).toHaveText("page 1");
  const more = [
    ...album,
    storedEntry(miso, "candid-0", 14, { name: "Miso", title: "loaf", note: "A perfect loaf." }),
  ];
  await emit(page, "store-patch", { wiped: false, entries: { "album.v1": more } });
  await expect(label(page)).toHaveText("page 1");
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  await expect(label(page)).toHaveText("page 4");
  await expect(page.locator(".under .page")).toHaveAttribute("data-layout", "sticker");
  // A wipe leaves the current cat's cover and end page.
  await emit(page, "store-patch", { wiped: true, entries: {} });
  await expect(page.locator(".chapter-picker")).toBeHidden();
  await expect(label(page)).toHaveText("the last page, for now");
});

test("Escape hides the window", async ({ page }) => {
  await openAlbum(page);
  await page.keyboard.press("Escape");
  expect(await sent(page, "hide_window")).toHaveLength(1);
});

test("a turn plays the page sound", async ({ page }) => {
  await page.addInitScript(() => {
    const started: number[] = [];
    Object.assign(window, { soundsStarted: started });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args: Parameters<typeof start>) {
      started.push(this.buffer?.duration ?? 0);
      return start.apply(this, args);
    };
  });
  const errors = await installHost(page, { ...stored, appSoundOn: true, soundVolume: 0.5 });
  await page.goto("/album.html");
  await expect(page.locator("#app[data-ready=true]")).toBeAttached();
  const started = () =>
    page.evaluate(() => (window as unknown as { soundsStarted: number[] }).soundsStarted.length);
  // The recordings load before the first sound can play.
  await page.clock.runFor(2000);
  expect(await started()).toBe(0);
  await page.keyboard.press("ArrowRight");
  // The voice is synthesized in idle slices of the held clock.
  await expect
    .poll(async () => {
      await page.clock.runFor(100);
      return started();
    })
    .toBe(1);
  expect(errors).toEqual([]);
});

test("a status record of a new or a dead cat rebuilds the chapters", async ({ page }) => {
  await openAlbum(page);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await emit(page, "island-status", { birth: miso, isDead: true, stage: "adult" });
  await expect(label(page)).toHaveText("page 1");
  await expect(page.locator(".chapter-picker option").nth(1)).toHaveText("Miso · Feb 20 – Mar 7");
  await page.keyboard.press("ArrowLeft");
  await settle(page);
  await expect(page.locator(".under .cover-dates")).toHaveText("Feb 20, 2025 – Mar 7, 2025");
  await expect(page.locator(".under .cover-mark .icon-sparkles")).toHaveCount(1);
  // A new cat: Miso's story has no farewell page, so only Pip's chapter and the newcomer's remain.
  const newborn = new Date("2025-03-07T09:00:00").getTime() / 1000;
  await emit(page, "island-status", { birth: newborn, isDead: false });
  await expect(page.locator(".chapter-picker option")).toHaveText(["Pip · Nov 2 – Dec 2", "Miso · now"]);
  await expect(page.locator(".under .cover-dates")).toHaveText("since Mar 7, 2025");
});

test("a 400-page album builds only the page on view, the turning one and those a turn or two away, asking only their photos", async ({
  page,
}) => {
  const big = fullAlbum(miso, 400);
  const photos = Object.fromEntries(big.flatMap((e) => e.photos).map((name) => [name, blue]));
  const errors = await installHost(page, { ...stored, "album.v1": big }, { photos });
  await page.goto("/album.html");
  await expect(page.locator("#app[data-ready=true]")).toBeAttached();
  await expect(page.locator(".page")).toHaveCount(1);
  await holdTurns(page);
  await page.keyboard.press("ArrowRight");
  // The page underneath, and the leaf's front and back; the pages made ready ahead are not in the
  // document.
  await expect(page.locator(".page")).toHaveCount(3);
  await settle(page);
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  await expect(page.locator(".page")).toHaveCount(1);
  await expect(label(page)).toHaveText("page 4");
  // While he reads page 4, pages 3, 5 and 6 are made ready.
  await page.clock.runFor(2000);
  await expect(page.locator(".page")).toHaveCount(1);
  // Pages 1 to 4: a hero (its first photo), a stamp (none), a hero, a heroBelow; then pages 5 and 6,
  // both side (their first photo); each asked once.
  const asked = (await sent(page, "album_photo")).map((a) => a.name);
  expect(asked.sort()).toEqual(["1000-a.jpg", "1002-a.jpg", "1003-a.jpg", "1004-a.jpg", "1005-a.jpg"]);
  expect(errors).toEqual([]);
});

test("a page made ready ahead is not shown once the album or the outfit has changed", async ({ page }) => {
  await openAlbum(page);
  // The pages beside the cover are made ready while the reader looks at it.
  await page.clock.runFor(2000);
  const changed = album.map((e) =>
    e.key === "arrived" && e.catBirth === miso ? { ...e, note: "Rewritten." } : e,
  );
  await emit(page, "store-patch", { wiped: false, entries: { "album.v1": changed } });
  await page.clock.runFor(2000);
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(page.locator(".under .note")).toHaveText("Rewritten.");

  // A sticker wears his current outfit: one made ready before he changed clothes is made again.
  const candid = storedEntry(miso, "candid-0", 14, { name: "Miso", title: "loaf", note: "A perfect loaf." });
  await emit(page, "store-patch", { wiped: false, entries: { "album.v1": [...changed, candid] } });
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("ArrowRight");
    await settle(page);
  }
  const sticker = () =>
    page.locator(".under canvas.sticker").evaluate((c: HTMLCanvasElement) => c.toDataURL());
  const bare = await sticker();
  await page.keyboard.press("ArrowLeft");
  await settle(page);
  await page.clock.runFor(2000);
  await emit(page, "store-patch", { wiped: false, entries: { catOutfit: { head: "beanie" } } });
  await page.keyboard.press("ArrowRight");
  await settle(page);
  await expect(label(page)).toHaveText("page 4");
  const unchanged = (await sticker()) === bare;
  expect(unchanged, "the sticker drawn again in his beanie").toBe(false);
});
