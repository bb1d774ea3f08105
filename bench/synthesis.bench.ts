// How long each sample generator takes the first time a page needs it, in Chromium, through the
// Playwright runner (`node bench/synthesis.mjs` measures the same page in Chromium and WebKitGTK
// and writes the report).
//
//   PAGES_PORT=47900 npx playwright test -c bench/playwright.config.ts synthesis
//
// Prints one line per generator and writes bench/results/synthesis-chromium.json.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "@playwright/test";
import { devOrigin } from "../playwright.config";
import type { Timing } from "../web/dev/synthesisBench";

interface Result {
  timings: Timing[];
  soundsOnceMs: number;
  loopsOnceMs: number;
  worst: { name: string; ms: number };
}

test("synthesis time of each generator in Chromium", async ({ page, browser }) => {
  test.setTimeout(120_000);
  await page.goto(`${devOrigin}/dev/synthesisBench.html`);
  const result = (await page.evaluate(() => window.__purrloftResult)) as Result;
  const worstWarm = result.timings.reduce((a, b) => (b.warmMs > a.warmMs ? b : a));
  const ms = (value: number) => `${value.toFixed(1).padStart(7)} ms`;
  const lines = result.timings.map(
    ({ name, ms: first, warmMs, seconds }) =>
      `${name.padEnd(16)} ${ms(first)} first, ${ms(warmMs)} warm, for ${seconds.toFixed(2).padStart(5)} s of sound`,
  );
  console.log(
    [
      `Chromium ${browser.version()}`,
      ...lines,
      `every sound id once: ${result.soundsOnceMs.toFixed(1)} ms; every loop once: ${result.loopsOnceMs.toFixed(1)} ms`,
      `worst first call: ${result.worst.name}, ${result.worst.ms.toFixed(1)} ms`,
      `worst warm call: ${worstWarm.name}, ${worstWarm.warmMs.toFixed(1)} ms`,
    ].join("\n"),
  );
  const results = join(import.meta.dirname, "results");
  mkdirSync(results, { recursive: true });
  writeFileSync(
    join(results, "synthesis-chromium.json"),
    JSON.stringify({ browser: browser.version(), ...result, worstWarm }, null, 2),
  );
});
