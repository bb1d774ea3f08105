// How long each sample generator takes the first time a page needs it, in Chromium.
// Generators run on the page's only thread, so the worst of them is a frame the user may miss.
//
//   PAGES_PORT=47900 npx playwright test -c bench/playwright.config.ts
//
// Prints one line per generator and writes bench/results/synthesis-chromium.json.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "@playwright/test";
import { devOrigin } from "../playwright.config";

export interface Timing {
  name: string;
  /** The first call on the page, with the engine compiling the code as it goes. */
  ms: number;
  /** A second call, compiled. */
  warmMs: number;
  seconds: number;
}

/**
 * Runs in the page: calls every generator once, as the player and the music do, and times
 * each. Self-contained, so any engine's runner can evaluate its source text.
 */
export async function measure(synthUrl: string): Promise<Timing[]> {
  const synth = (await import(synthUrl)) as Record<string, (...args: number[]) => Float32Array>;
  // [label, generator, arguments]
  const calls: [string, string, number[]][] = [
    ["meow", "meow", [1]],
    ["meow (kitten)", "meow", [1.3]],
    ["mew", "mew", [1]],
    ["trill", "trill", [1]],
    ["yawn", "yawn", [1]],
    ["growl", "growl", [1]],
    ["purr", "purr", []],
    ["nom", "nom", [1]],
    ["lap", "lap", []],
    ["step", "step", []],
    ["pop", "pop", []],
    ["page", "page", []],
    ["chime", "chime", []],
    ["dig", "dig", []],
    ["scratch", "scratch", []],
    ["bounce", "bounce", []],
    ["thud", "thud", []],
    ["sneeze", "sneeze", []],
    ["thunder", "thunder", []],
    ["rainLoop", "rainLoop", []],
    ["birdsLoop", "birdsLoop", []],
    ["fireLoop", "fireLoop", []],
    ["tvLoop", "tvLoop", []],
    ["bell (C6)", "bell", [1046.5]],
    ["piano (C4)", "piano", [261.63]],
    ["pad (A3, 4 s)", "pad", [220, 4]],
  ];
  const timings: Timing[] = [];
  for (const [name, generator, args] of calls) {
    const make = synth[generator];
    if (!make) throw new Error(`no generator ${generator}`);
    const start = performance.now();
    const samples = make(...args);
    const ms = performance.now() - start;
    const again = performance.now();
    make(...args);
    timings.push({ name, ms, warmMs: performance.now() - again, seconds: samples.length / 44100 });
    // Let the page breathe between generators, as it would between sounds.
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return timings;
}

test("synthesis time of each generator in Chromium", async ({ page, browser }) => {
  test.setTimeout(120_000);
  await page.goto(`${devOrigin}/dev/canvas.html`);
  const timings = await page.evaluate(
    async ([source, url]) => {
      const run = new Function(`return (${source});`)() as (url: string) => Promise<Timing[]>;
      return run(url);
    },
    [measure.toString(), `${devOrigin}/shared/synth/index.ts`] as const,
  );
  const worst = timings.reduce((a, b) => (b.ms > a.ms ? b : a));
  const worstWarm = timings.reduce((a, b) => (b.warmMs > a.warmMs ? b : a));
  const ms = (value: number) => `${value.toFixed(1).padStart(7)} ms`;
  const lines = timings.map(
    ({ name, ms: first, warmMs, seconds }) =>
      `${name.padEnd(16)} ${ms(first)} first, ${ms(warmMs)} warm, for ${seconds.toFixed(2).padStart(5)} s of sound`,
  );
  console.log(
    [
      `Chromium ${browser.version()}`,
      ...lines,
      `worst first call: ${worst.name}, ${worst.ms.toFixed(1)} ms`,
      `worst warm call: ${worstWarm.name}, ${worstWarm.warmMs.toFixed(1)} ms`,
    ].join("\n"),
  );
  const results = join(import.meta.dirname, "results");
  mkdirSync(results, { recursive: true });
  writeFileSync(
    join(results, "synthesis-chromium.json"),
    JSON.stringify({ browser: browser.version(), timings, worst, worstWarm }, null, 2),
  );
});
