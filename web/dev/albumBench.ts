// Opening the real album page on a stored album (`?pages=400`) and turning its pages: the time to
// the first cover on screen and the frames of each turn. Published for bench/album.mjs.
import { albumBootAt, coverShown } from "./albumHost";
import { publish } from "./publish";

async function ready(): Promise<void> {
  while (document.getElementById("app")?.dataset.ready !== "true") await new Promise((r) => setTimeout(r, 1));
}

interface Turn {
  /** The synchronous work of starting the turn (the key's handler). */
  buildMs: number;
  /** The frame that holds the key: from the last frame before it to the first one after. */
  startFrameMs: number;
  frames: number;
  worstFrameMs: number;
  framesOver33: number;
  totalMs: number;
}

/**
 * Every animation frame's moment, taken when its callbacks run (the same clock as the key's, so
 * which frames came before the key is exact).
 */
function watchFrames(): number[] {
  const stamps: number[] = [];
  const tick = () => {
    stamps.push(performance.now());
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  return stamps;
}

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function turnOnce(stamps: number[]): Promise<Turn> {
  const start = performance.now();
  window.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight" }));
  const buildMs = performance.now() - start;
  while (document.querySelector(".leaf") && performance.now() - start < 3000) await pause(4);
  // One more frame: the one that draws the page without its leaf.
  const end = stamps.length;
  while (stamps.length === end && performance.now() - start < 3200) await pause(4);
  const after = stamps.filter((t) => t >= start);
  // A user sees the key's work as a frame: the gap from the last frame before the key counts.
  const seen = [stamps.filter((t) => t < start).at(-1) ?? start, ...after];
  const gaps = seen.slice(1).map((t, i) => t - (seen[i] ?? t));
  return {
    buildMs,
    startFrameMs: gaps[0] ?? 0,
    frames: after.length,
    worstFrameMs: Math.max(0, ...gaps),
    framesOver33: gaps.filter((g) => g > 33.4).length,
    totalMs: performance.now() - start,
  };
}

async function run() {
  const shown = await coverShown;
  await ready();
  const coverMs = shown - (albumBootAt ?? 0);
  const fromNavigationMs = shown;
  const pages = document.querySelectorAll(".page").length;
  const stamps = watchFrames();
  const turns: Turn[] = [];
  for (let i = 0; i < 10; i++) {
    await pause(100);
    turns.push(await turnOnce(stamps));
  }
  return { userAgent: navigator.userAgent, coverMs, fromNavigationMs, pagesBuilt: pages, turns };
}

publish(run);
