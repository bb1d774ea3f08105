// The island's two costs: animation frames asked for while it is hidden (none once it has come
// to rest) and while it shows, and the time to draw one frame of each of its real views, in
// Chromium.
//
//   PAGES_PORT=47900 npx playwright test -c bench/playwright.config.ts island
//
// Prints the figures and writes bench/results/island-chromium.json.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test, type Page } from "@playwright/test";
import { devOrigin } from "../playwright.config";

const SAMPLES = 60;
const FRAMES_PER_SAMPLE = 20;

async function countFrames(page: Page, seconds: number): Promise<number> {
  const count = () => page.evaluate(() => (window as unknown as { frameRequests: number }).frameRequests);
  const before = await count();
  await page.waitForTimeout(seconds * 1000);
  return ((await count()) - before) / seconds;
}

interface DrawTiming {
  view: string;
  shown: string;
  samples: number;
  medianMs: number;
  p95Ms: number;
}

test("island: frames asked for while hidden, and the cost of one frame", async ({ page, browser }) => {
  test.setTimeout(180_000);
  await page.addInitScript(() => {
    // The island page's pill hides soon; on the drawing page each view stays while it is timed.
    const idle = location.pathname.endsWith("/index.html") ? 0.5 : 3600;
    localStorage.setItem(
      "zibbo.store.v1",
      JSON.stringify({ onboardedV1: true, greetedOnce: true, peekIdleSeconds: idle, openIdleSeconds: idle }),
    );
    const request = window.requestAnimationFrame.bind(window);
    Object.assign(window, { frameRequests: 0 });
    window.requestAnimationFrame = (callback) => {
      (window as unknown as { frameRequests: number }).frameRequests++;
      return request(callback);
    };
  });
  await page.setViewportSize({ width: 720, height: 320 });
  await page.goto(`${devOrigin}/index.html`);
  await page.mouse.move(360, 300);
  // The greeting (3.6 s), the pill's 0.5 s and the 340 ms shrink, with room to spare.
  await page.waitForTimeout(6000);
  const hidden = await countFrames(page, 5);
  await page.mouse.move(360, 10);
  const peeking = await countFrames(page, 2);

  await page.goto(`${devOrigin}/dev/canvas.html`);
  await page.setViewportSize({ width: 720, height: 320 });
  const draws = await page.evaluate(
    async ([origin, samples, perSample]) => {
      const load = (path: string) => import(`${origin}${path}`);
      const { createIsland } = await load("/island/page/island.ts");
      const { Life } = await load("/shared/life/life.ts");
      const { prefs } = await load("/shared/prefs.ts");
      const { store } = await load("/shared/store.ts");
      const { sounds } = await load("/shared/sounds/index.ts");
      const { closet, shopItems, wallet } = await load("/shared/wallet/index.ts");
      const { FocusTimer } = await load("/island/focus/timer.ts");
      await store.hydrate();
      wallet.load();
      closet.load();
      const root = document.createElement("div");
      root.id = "root";
      document.body.append(root);
      // The island's real parts, as its page's boot wires them, without the Host.
      const life = new Life({ wallet, shopItems });
      const focus = new FocusTimer({ prefs, wallet, store, idleSeconds: async () => null });
      const { island, dom } = createIsland(root, {
        life,
        focus,
        closet,
        wallet,
        album: { unseen: 0 },
        store,
        sounds,
      });
      const ctx = dom.scene.getContext("2d") as CanvasRenderingContext2D;
      const settle = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
      const results: DrawTiming[] = [];
      for (const [view, state] of [
        ["hidden tab", "hidden"],
        ["peek pill", "petit"],
        ["greeting", "coucou"],
        ["room", "home"],
        ["onboarding", "onboarding"],
      ] as const) {
        island.fsm.transition(state);
        // The greeting film lasts 3.6 s: timed from early on, before it hands over to the pill.
        await settle(state === "coucou" ? 300 : 1500);
        const shown = () => `${island.mode} ${island.view}`;
        const before = shown();
        const times: number[] = [];
        // Timed while the island stays in the view (the film hands over to the pill by itself).
        for (let s = 0; s < samples && shown() === before; s++) {
          const start = performance.now();
          for (let f = 0; f < perSample; f++) {
            island.drawFrame(performance.now());
            // Reading a pixel back makes the engine rasterise the frame.
            ctx.getImageData(0, 0, 1, 1);
          }
          times.push((performance.now() - start) / perSample);
          await new Promise((resolve) => setTimeout(resolve, 0));
        }
        times.sort((a, b) => a - b);
        results.push({
          view,
          // What the island drew, its mode and view, to see that each case reached its state.
          shown: before,
          samples: times.length,
          medianMs: times[Math.floor(times.length / 2)] ?? 0,
          p95Ms: times[Math.floor(times.length * 0.95)] ?? 0,
        });
      }
      return results;
    },
    [devOrigin, SAMPLES, FRAMES_PER_SAMPLE] as const,
  );

  const lines = [
    `Chromium ${browser.version()}`,
    `frames asked for per second, hidden and settled: ${hidden.toFixed(1)}`,
    `frames asked for per second, peeking: ${peeking.toFixed(1)}`,
    ...draws.map(
      (d: DrawTiming) =>
        `draw one frame, ${d.view.padEnd(11)} median ${d.medianMs.toFixed(3)} ms, p95 ${d.p95Ms.toFixed(3)} ms (${d.shown}, ${d.samples} samples)`,
    ),
  ];
  console.log(lines.join("\n"));
  const results = join(import.meta.dirname, "results");
  mkdirSync(results, { recursive: true });
  writeFileSync(
    join(results, "island-chromium.json"),
    JSON.stringify({ browser: browser.version(), hidden, peeking, draws }, null, 2),
  );
});
