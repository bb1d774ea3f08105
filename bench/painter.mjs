/* global process, console, fetch, setTimeout, window */
// Painter benchmark: the whole cat once and the head once per frame, median of many frames, in
// headless Chromium and in WebKitGTK. Prints the figures and writes bench/painter.md.
// Usage: node bench/painter.mjs   (after scripts/setup and a Host build, for the WebKit runner)
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "@playwright/test";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const port = Number(process.env.PAGES_PORT ?? 47311) + 3;
const url = `http://127.0.0.1:${port}/dev/bench.html`;
const runner = join(root, "build/tests/webkit/purrloft-webkit-runner");

const server = spawn(
  "npx",
  ["vite", "--host", "127.0.0.1", "--port", String(port), "--strictPort", "--bypass-lock"],
  {
    cwd: root,
    stdio: "ignore",
    detached: true,
  },
);
const stopServer = () => {
  try {
    process.kill(-server.pid);
  } catch {
    // already gone
  }
};

async function waitForServer() {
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

async function inChromium() {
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

function inWebKit() {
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

try {
  await waitForServer();
  // One warm-up load, so that the first engine does not pay for the dev server's transforms.
  await fetch(url);
  const chrome = await inChromium();
  const webkit = inWebKit();
  const rows = chrome.results.map((r, i) => {
    const w = webkit?.results[i];
    return `| ${r.name} | ${r.medianMs.toFixed(3)} | ${w ? w.medianMs.toFixed(3) : "n/a"} | ${w ? (w.medianMs / r.medianMs).toFixed(2) : "n/a"} |`;
  });
  const version = (re) => (chrome.userAgent.match(re) ?? [])[1] ?? "?";
  const report = [
    "# Painter benchmark",
    "",
    "Time to paint one frame (clear, paint, read one pixel back so that the engine rasterises), median",
    `of ${chrome.results[0].frames} frames taken in samples of 20, software rendering, ${cpus().length} cores,`,
    `load average ${loadavg()[0].toFixed(1)} when it ran (the machine is shared: figures swing with it).`,
    `Chromium ${version(/Chrome\/([\d.]+)/)} headless; WebKitGTK through tests/webkit (${webkit ? (webkit.userAgent.match(/AppleWebKit\/([\d.]+)/)?.[1] ?? "") : "not run"}).`,
    "Regenerate with `node bench/painter.mjs`.",
    "",
    "| Case | Chromium median (ms) | WebKitGTK median (ms) | WebKitGTK / Chromium |",
    "|---|---|---|---|",
    ...rows,
    "",
  ].join("\n");
  console.log(report);
  mkdirSync(join(root, "bench/results"), { recursive: true });
  writeFileSync(join(root, "bench/results/painter.json"), JSON.stringify({ chrome, webkit }, null, 2));
  writeFileSync(join(root, "bench/painter.md"), report);
} finally {
  stopServer();
}
