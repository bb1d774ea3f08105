import { expect, test, type Page } from "@playwright/test";
import { holdClock, pageErrors } from "./kit";

// What the island costs while it is on screen: the frames it draws in each state, against the
// animation frames the browser offers meanwhile. The island page boots as a browser runs it,
// under Playwright's clock, so a "second" is page time and every frame is delivered.

const TOP_CENTRE = { x: 640, y: 12 };
const AWAY = { x: 640, y: 600 };
const DAY = new Date("2025-07-15T14:00:00");
const NIGHT = new Date("2025-07-15T23:30:00");
const CHRISTMAS = new Date("2025-12-20T14:00:00");

interface Counts {
  drawn: number;
  offered: number;
}

async function openIsland(page: Page, stored: Record<string, unknown>, start = DAY): Promise<string[]> {
  const errors = pageErrors(page);
  await holdClock(page, start);
  await page.addInitScript((entries) => {
    if (!sessionStorage.getItem("seeded")) {
      localStorage.setItem("zibbo.store.v1", JSON.stringify(entries));
      sessionStorage.setItem("seeded", "1");
    }
    // A frame drawn is one clearing of the scene canvas; a frame offered is one the browser
    // delivers to a loop of our own that asks for every one.
    const counts = { drawn: 0, offered: 0, canvases: 0 };
    Object.assign(window, { frameCounts: counts });
    const create = document.createElement.bind(document);
    document.createElement = ((tag: string, options?: ElementCreationOptions) => {
      if (tag === "canvas") counts.canvases++;
      return create(tag, options);
    }) as typeof document.createElement;
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, ...args: unknown[]) {
      const ctx = (getContext as (...a: unknown[]) => unknown).apply(this, args);
      if (this.id === "scene" && ctx instanceof CanvasRenderingContext2D) {
        const clear = ctx.clearRect.bind(ctx);
        ctx.clearRect = (...rect: Parameters<CanvasRenderingContext2D["clearRect"]>) => {
          counts.drawn++;
          clear(...rect);
        };
      }
      return ctx;
    } as typeof getContext;
    const offer = () => {
      counts.offered++;
      requestAnimationFrame(offer);
    };
    requestAnimationFrame(offer);
  }, stored);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  return errors;
}

/** The frames drawn and offered over `ms` of page time. */
async function framesOver(page: Page, ms: number): Promise<Counts> {
  const read = () => page.evaluate(() => ({ ...(window as unknown as { frameCounts: Counts }).frameCounts }));
  const before = await read();
  await page.clock.runFor(ms);
  const after = await read();
  return { drawn: after.drawn - before.drawn, offered: after.offered - before.offered };
}

const onboarded = { onboardedV1: true, greetedOnce: true, openIdleSeconds: 600 };

/** Lets the greeting fold into the pill with the pointer away, then clicks the island open. */
async function clickOpen(page: Page): Promise<void> {
  await page.mouse.move(AWAY.x, AWAY.y);
  await page.clock.runFor(6000);
  await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
  await page.clock.runFor(1000);
  await page.mouse.down();
  await page.mouse.up();
}

test("a hidden island draws nothing, the pointer still or moving along the top of the screen", async ({
  page,
}) => {
  const errors = await openIsland(page, { ...onboarded, peekIdleSeconds: 1, peekOnHover: false });
  await page.mouse.move(AWAY.x, AWAY.y);
  await page.clock.runFor(7000);
  expect((await framesOver(page, 3000)).drawn).toBe(0);
  for (let x = 100; x < 1200; x += 50) await page.mouse.move(x, 40);
  const moving = await framesOver(page, 1000);
  expect(moving.offered).toBeGreaterThan(50);
  expect(moving.drawn).toBe(0);
  expect(errors).toEqual([]);
});

test("a resting peek pill draws far fewer frames than the browser offers", async ({ page }) => {
  // His blinks come at random times, some double: a fixed random source gives the same few.
  await page.addInitScript(() => {
    Math.random = () => 0.5;
  });
  const errors = await openIsland(page, { ...onboarded, peekIdleSeconds: 600 });
  await page.mouse.move(AWAY.x, AWAY.y);
  // The greeting folds into the pill at 3.6 s; the pill then rests with the pointer away.
  await page.clock.runFor(6000);
  await expect(page.locator("#island")).toHaveCSS("height", "32px");
  const resting = await framesOver(page, 5000);
  expect(resting.offered).toBeGreaterThan(250);
  // Only his blinks: the looks at his face in between draw nothing when it has not changed.
  expect(resting.drawn).toBeLessThan(resting.offered / 25);
  expect(resting.drawn).toBeGreaterThan(0);
  // The pointer over the pill: his eyes follow it on every frame it moves.
  await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
  const following = { drawn: 0, offered: 0 };
  for (let x = 560; x < 720; x += 4) {
    await page.mouse.move(x, 16);
    const step = await framesOver(page, 17);
    following.drawn += step.drawn;
    following.offered += step.offered;
  }
  expect(following.drawn).toBeGreaterThanOrEqual(following.offered * 0.9);
  expect(errors).toEqual([]);
});

test("the open room draws a walking cat on every frame", async ({ page }) => {
  const errors = await openIsland(page, { ...onboarded, peekIdleSeconds: 600 });
  await clickOpen(page);
  await page.clock.runFor(2000);
  await expect(page.locator(".room-ui")).toHaveClass(/shown/);

  // He follows to the kitchen: away for 3 s, then he walks in through the door.
  await page.locator(".room-btn[data-room=kitchen]").click();
  await page.clock.runFor(3100);
  const walking = await framesOver(page, 700);
  expect(walking.offered).toBeGreaterThan(35);
  expect(walking.drawn).toBeGreaterThanOrEqual(walking.offered * 0.9);
  expect(errors).toEqual([]);
});

// In the second half of December it always snows: past the windows the flakes keep the calm rate.
for (const [when, night] of [
  ["at night", NIGHT],
  ["on a snowy December night", new Date("2025-12-20T23:30:00")],
] as const) {
  test(`${when} the open bedroom draws his sleep at a calm rate`, async ({ page }) => {
    const errors = await openIsland(page, { ...onboarded, peekIdleSeconds: 600 }, night);
    await clickOpen(page);
    await page.mouse.move(AWAY.x, AWAY.y);
    // The island opens and the lights fade out; then he sleeps, breathing slowly.
    await page.clock.runFor(5000);
    const sleeping = await framesOver(page, 4000);
    expect(sleeping.offered).toBeGreaterThan(200);
    expect(sleeping.drawn).toBeLessThan(sleeping.offered * 0.35);
    expect(sleeping.drawn).toBeGreaterThan(sleeping.offered * 0.1);
    expect(errors).toEqual([]);
  });
}

test("opening and closing a room dressed for Christmas again and again makes no new pictures", async ({
  page,
}) => {
  const errors = await openIsland(
    page,
    { ...onboarded, openIdleSeconds: 1, peekIdleSeconds: 600 },
    CHRISTMAS,
  );
  await page.mouse.move(AWAY.x, AWAY.y);
  await page.clock.runFor(6000);
  const openAndClose = async () => {
    await page.mouse.move(TOP_CENTRE.x, TOP_CENTRE.y);
    await page.clock.runFor(500);
    await page.mouse.down();
    await page.mouse.up();
    // The island grows over a few hundred frames of changing size and scale.
    for (let i = 0; i < 40; i++) await page.clock.runFor(17);
    await page.clock.runFor(1500);
    await expect(page.locator(".room-ui")).toHaveClass(/shown/);
    await page.mouse.move(AWAY.x, AWAY.y);
    for (let i = 0; i < 40; i++) await page.clock.runFor(17);
    await page.clock.runFor(2500);
  };
  await openAndClose();
  const made = () =>
    page.evaluate(() => (window as unknown as { frameCounts: { canvases: number } }).frameCounts.canvases);
  const before = await made();
  for (let round = 0; round < 2; round++) await openAndClose();
  // The room's decorations keep one picture each, drawn again at every size of an opening (before,
  // each size was a new canvas: some seventy an opening); at most a size step or two of the
  // smallest pieces is still new, which varies with the frames a run is given (8 to 20 in
  // eighteen runs).
  expect((await made()) - before).toBeLessThan(30);
  expect(errors).toEqual([]);
});
