import { expect, test, type Page } from "@playwright/test";
import { emit, holdClock, installHost, pageErrors, sent } from "./kit";

// The cat's outings through the real island page: outside the Host on the made-up desktop (a
// 48 px taskbar and two windows drawn on the "desk" canvas, the cat on his own small one), and inside a stand-in Host whose
// desktop queries answer that same desktop.

const VIEW = { width: 1280, height: 720 };
/** The made-up desktop of a 1280 × 720 page: the front window's top edge and span. */
const FRONT = { y: 0.42 * 720, x0: 0.12 * 1280, x1: 0.12 * 1280 + 512 };

interface Box {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** The page's random source always answers `value`: he comes out facing left and sits. */
async function fixRandom(page: Page, value: number): Promise<void> {
  await page.addInitScript((v) => {
    Math.random = () => v;
  }, value);
}

/** The box of the cat canvas's coloured pixels, in page pixels: the orange cat. */
function catBox(page: Page): Promise<Box | null> {
  return page.evaluate(() => {
    const canvas = document.getElementById("desk-cat") as HTMLCanvasElement | null;
    const ctx = canvas?.getContext("2d");
    if (!canvas || canvas.hidden || !ctx) return null;
    const at = canvas.getBoundingClientRect();
    const ratio = canvas.width / at.width;
    const { data, width, height } = ctx.getImageData(0, 0, canvas.width, canvas.height);
    let box: { x0: number; y0: number; x1: number; y1: number } | null = null;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = 4 * (y * width + x);
        if ((data[i + 3] ?? 0) < 200) continue;
        // Coloured pixels only: his coat.
        const [r, g, b] = [data[i] ?? 0, data[i + 1] ?? 0, data[i + 2] ?? 0];
        if (Math.max(r, g, b) - Math.min(r, g, b) < 30) continue;
        if (!box) box = { x0: x, y0: y, x1: x, y1: y };
        box.x0 = Math.min(box.x0, x);
        box.x1 = Math.max(box.x1, x);
        box.y0 = Math.min(box.y0, y);
        box.y1 = Math.max(box.y1, y);
      }
    }
    return (
      box && {
        x0: at.x + box.x0 / ratio,
        y0: at.y + box.y0 / ratio,
        x1: at.x + box.x1 / ratio,
        y1: at.y + box.y1 / ratio,
      }
    );
  });
}

/** The cat's box; he must be on the canvas. */
async function theCat(page: Page): Promise<Box> {
  const box = await catBox(page);
  if (!box) throw new Error("no cat on the desk canvas");
  return box;
}

/**
 * The island page in a stand-in Host whose desktop is one window over a 48 px taskbar, listening
 * to the tray; his random source answers 0.9, so he comes out facing left and sits.
 */
async function inStandInHost(page: Page): Promise<string[]> {
  const geometry = { width: 1280, height: 720, scale: 1, work: { x: 0, y: 0, w: 1280, h: 672 } };
  const scan = {
    windows: [{ id: 101, pid: 1, x: 153.6, y: 302.4, w: 512, h: 288 }],
    foreground: 101,
  };
  await fixRandom(page, 0.9);
  const errors = await installHost(
    page,
    { onboardedV1: true, greetedOnce: true },
    { answers: { desktop_info: geometry, desktop_scan: scan, idle_seconds: 0 } },
  );
  await page.setViewportSize(VIEW);
  await page.goto("/index.html");
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions))
    .toContain("tray");
  await page.clock.runFor(6_000);
  return errors;
}

/** Whether the desk's canvases (the made-up desktop and the cat's) show any painted pixel. */
function deskPainted(page: Page): Promise<boolean> {
  return page.evaluate(() => {
    for (const id of ["desk", "desk-cat"]) {
      const canvas = document.getElementById(id) as HTMLCanvasElement;
      if (canvas.hidden || canvas.width === 0 || canvas.height === 0) continue;
      const data = canvas.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
      for (let i = 3; i < data.length; i += 4) if (data[i]) return true;
    }
    return false;
  });
}

test.describe("outings", () => {
  test("outside the Host he comes out on his own, lands on a window, is carried, and comes home when the island opens", async ({
    page,
  }) => {
    const errors = pageErrors(page);
    await holdClock(page, new Date("2025-03-07T10:00:00"));
    await fixRandom(page, 0.9);
    await page.addInitScript(() => {
      localStorage.setItem(
        "zibbo.store.v1",
        JSON.stringify({ onboardedV1: true, greetedOnce: true, desktopRoam: true, peekIdleSeconds: 1 }),
      );
    });
    await page.setViewportSize(VIEW);
    await page.goto("/index.html");
    await expect(page.locator("#root > canvas#desk:first-child")).toBeAttached();
    expect(await deskPainted(page)).toBe(false);

    // The next outing comes at most 150 s after the start.
    await page.clock.runFor(152_000);
    await page.clock.runFor(3_000);
    const standing = await theCat(page);
    // His feet on the front window's top edge, within it.
    expect(Math.abs(standing.y1 - FRONT.y)).toBeLessThan(8);
    expect(standing.x0).toBeGreaterThan(FRONT.x0 - 40);
    expect(standing.x1).toBeLessThan(FRONT.x1 + 40);

    // Picked up and carried: he hangs under the pointer.
    const cx = (standing.x0 + standing.x1) / 2;
    const cy = (standing.y0 + standing.y1) / 2 + 4;
    await page.mouse.move(cx, cy);
    await page.mouse.down();
    for (let i = 1; i <= 10; i++) {
      await page.mouse.move(cx + 30 * i, cy - 12 * i);
      await page.clock.runFor(20);
    }
    await page.clock.runFor(50);
    const carried = await theCat(page);
    expect(Math.abs((carried.x0 + carried.x1) / 2 - (cx + 300))).toBeLessThan(40);
    // He dangles with his feet below the pointer.
    expect(carried.y1).toBeGreaterThan(cy - 120);
    expect(carried.y1).toBeLessThan(cy - 120 + 60);
    await page.mouse.up();
    await page.clock.runFor(3_000);
    const dropped = await theCat(page);
    expect(dropped.y1).toBeGreaterThan(carried.y1);

    // Opening the island calls him home: he flies in and the desk is empty again.
    await page.mouse.move(640, 8);
    await page.mouse.down();
    await page.mouse.up();
    await page.clock.runFor(12_000);
    expect(await deskPainted(page)).toBe(false);
    expect(errors).toEqual([]);
  });

  test("the tray lets him out in full window mode with his hit rectangle, and calls him home", async ({
    page,
  }) => {
    const errors = await inStandInHost(page);

    await emit(page, "tray", "roam");
    await page.clock.runFor(3_000);
    expect((await sent(page, "set_window_mode")).at(-1)).toEqual({ mode: "full" });
    expect((await sent(page, "set_tray_state")).at(-1)).toMatchObject({ state: { out: true } });
    const rects = (await sent(page, "set_hit_rects")).at(-1)?.rects as {
      x: number;
      y: number;
      w: number;
      h: number;
    }[];
    const cat = rects.find((r) => r.w < 200 && r.y > 100);
    if (!cat) throw new Error("no cat rectangle sent");
    // Standing on the window's top edge: the rectangle ends 2·scale below his feet.
    expect(Math.abs(cat.y + cat.h - 302.4)).toBeLessThan(6);
    expect(await deskPainted(page)).toBe(true);
    // Inside the Host nothing is painted under him: no window-wide picture, and his own is small.
    const sizes = await page.evaluate(() =>
      ["desk", "desk-cat"].map((id) => {
        const c = document.getElementById(id) as HTMLCanvasElement;
        return c.width * c.height;
      }),
    );
    expect(sizes[0]).toBe(0);
    expect(sizes[1]).toBeLessThan(0.1 * 1280 * 720);

    await emit(page, "tray", "roam");
    await page.clock.runFor(10_000);
    expect((await sent(page, "set_window_mode")).at(-1)?.mode).toMatch(/strip|panel/);
    expect((await sent(page, "set_tray_state")).at(-1)).toMatchObject({ state: { out: false } });
    expect(await deskPainted(page)).toBe(false);
    expect(errors).toEqual([]);
  });

  for (const lost of ["pointercancel", "blur"] as const) {
    test(`a press on the cat that ends in "${lost}" gives the whole desktop back`, async ({ page }) => {
      const errors = await inStandInHost(page);
      await emit(page, "tray", "roam");
      await page.clock.runFor(3_000);
      const catRect = async () => {
        const rects = (await sent(page, "set_hit_rects")).at(-1)?.rects as {
          x: number;
          y: number;
          w: number;
          h: number;
        }[];
        return rects.find((r) => r.y > 100 || r.w > 1000);
      };
      const cat = await catRect();
      if (!cat) throw new Error("no cat rectangle sent");
      // Pressed on him and moved: he is picked up, and his rectangle covers everything.
      await page.mouse.move(cat.x + cat.w / 2, cat.y + cat.h / 2);
      await page.mouse.down();
      await page.mouse.move(cat.x + cat.w / 2 + 30, cat.y + cat.h / 2 - 20, { steps: 3 });
      await page.clock.runFor(200);
      expect((await catRect())?.w).toBe(20000);
      // The release never comes: the pointer is cancelled, or the window loses the focus.
      await page.evaluate((kind) => {
        if (kind === "blur") window.dispatchEvent(new FocusEvent("blur"));
        else document.dispatchEvent(new PointerEvent("pointercancel", { pointerId: 1 }));
      }, lost);
      await page.clock.runFor(1_000);
      expect((await catRect())?.w).toBeLessThan(200);
      await page.mouse.up();
      expect(errors).toEqual([]);
    });
  }
});
