/* global fetch, window */
// Runs a drawing benchmark page (web/dev/) in headless Chromium and in WebKitGTK, prints the
// figures and writes them as a report. Used by the benchmark scripts beside this file.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "@playwright/test";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..");
export const port = Number(process.env.PAGES_PORT ?? 47311) + 3;
// The WebKit page runner of this checkout's build, or another build's (WEBKIT_RUNNER=path).
const runner = process.env.WEBKIT_RUNNER ?? join(root, "build/tests/webkit/purrloft-webkit-runner");

/** Starts the dev server on the benchmarks' port; answers a function that stops it. */
export function startServer() {
  const server = spawn(
    "npx",
    ["vite", "--host", "127.0.0.1", "--port", String(port), "--strictPort", "--bypass-lock"],
    {
      cwd: root,
      stdio: "ignore",
      detached: true,
    },
  );
  return () => {
    try {
      process.kill(-server.pid);
    } catch {
      // already gone
    }
  };
}

export async function waitForServer(url) {
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    try {
      await fetch(url);
      return;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
  throw new Error("the dev server did not start");
}

/** The result a page publishes, in headless Chromium. */
export async function inChromium(url) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu"],
  });
  try {
    const page = await browser.newPage();
    await page.goto(url);
    return await page.evaluate(() => window.__purrloftResult);
  } finally {
    await browser.close();
  }
}

/** The result a page publishes, in WebKitGTK through the page runner; null without it. */
export function inWebKit(url) {
  if (!existsSync(runner)) return null;
  const run = spawnSync("xvfb-run", ["-a", runner, "--timeout", "300", url], {
    encoding: "utf8",
    env: { ...process.env, NO_AT_BRIDGE: "1" },
  });
  if (run.status !== 0) {
    console.error(run.stderr);
    return null;
  }
  return JSON.parse(run.stdout.trim().split("\n").at(-1));
}

/**
 * Benchmarks `page` and writes `bench/NAME.md` and `bench/results/NAME.json`; `title` heads the
 * report and `what` says what one frame is. `only` keeps the cases whose name holds it.
 */
export async function runPageBenchmark({ page, name, title, what, p95 = false, only = null }) {
  // A look into some cases prints them and keeps the report as it is.
  if (only) page = `${page}?only=${encodeURIComponent(only)}`;
  const url = `http://127.0.0.1:${port}${page}`;
  const stopServer = startServer();
  try {
    await waitForServer(url);
    // One warm-up load, so that the first engine does not pay for the dev server's transforms.
    await fetch(url);
    const chrome = await inChromium(url);
    const webkit = inWebKit(url);
    const ms = (value) => (typeof value === "number" ? value.toFixed(3) : "n/a");
    const rows = chrome.results.map((r, i) => {
      const w = webkit?.results[i];
      if (p95)
        return `| ${r.name} | ${ms(r.medianMs)} | ${ms(r.p95Ms)} | ${ms(w?.medianMs)} | ${ms(w?.p95Ms)} |`;
      return `| ${r.name} | ${r.medianMs.toFixed(3)} | ${w ? w.medianMs.toFixed(3) : "n/a"} | ${w ? (w.medianMs / r.medianMs).toFixed(2) : "n/a"} |`;
    });
    const head = p95
      ? [
          "| Case | Chromium median (ms) | Chromium p95 (ms) | WebKitGTK median (ms) | WebKitGTK p95 (ms) |",
          "|---|---|---|---|---|",
        ]
      : [
          "| Case | Chromium median (ms) | WebKitGTK median (ms) | WebKitGTK / Chromium |",
          "|---|---|---|---|",
        ];
    const version = (re) => (chrome.userAgent.match(re) ?? [])[1] ?? "?";
    const report = [
      `# ${title}`,
      "",
      `${what} (clear, paint, read one pixel back so that the engine rasterises), median${p95 ? " and 95th percentile" : ""}`,
      `of 60 samples, each of at least 20 frames and 40 ms, software rendering, ${cpus().length} cores,`,
      `load average ${loadavg()[0].toFixed(1)} when it ran (the machine is shared: figures swing with it).`,
      `Chromium ${version(/Chrome\/([\d.]+)/)} headless; WebKitGTK through tests/webkit (${webkit ? (webkit.userAgent.match(/AppleWebKit\/([\d.]+)/)?.[1] ?? "") : "not run"}).`,
      `Regenerate with \`node bench/${name}.mjs\`.`,
      "",
      ...head,
      ...rows,
      "",
    ].join("\n");
    console.log(report);
    mkdirSync(join(root, "bench/results"), { recursive: true });
    const results = join(root, `bench/results/${name}${only ? "-only" : ""}.json`);
    writeFileSync(results, JSON.stringify({ chrome, webkit }, null, 2));
    if (!only) writeFileSync(join(root, `bench/${name}.md`), report);
    return report;
  } finally {
    stopServer();
  }
}
