// Opening the real album page on a stored album (`?pages=400`) and turning its pages: the time to
// the first cover on screen and the frames of each turn. Published for bench/album.mjs.
import { albumBootAt, coverShown, nextFrame } from "./albumHost";
import { publish } from "./publish";

async function ready(): Promise<void> {
  while (document.getElementById("app")?.dataset.ready !== "true") await new Promise((r) => setTimeout(r, 1));
}

interface Turn {
  buildMs: number;
  frames: number;
  worstFrameMs: number;
  framesOver33: number;
  totalMs: number;
}

async function turnOnce(): Promise<Turn> {
  const start = performance.now();
  window.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight" }));
  const buildMs = performance.now() - start;
  const stamps: number[] = [];
  while (document.querySelector(".leaf") && performance.now() - start < 3000) {
    const t = await nextFrame();
    if (t !== null) stamps.push(t);
  }
  const gaps = stamps.slice(1).map((t, i) => t - (stamps[i] ?? t));
  return {
    buildMs,
    frames: stamps.length,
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
  const turns: Turn[] = [];
  for (let i = 0; i < 10; i++) {
    await new Promise((r) => setTimeout(r, 100));
    turns.push(await turnOnce());
  }
  return { userAgent: navigator.userAgent, coverMs, fromNavigationMs, pagesBuilt: pages, turns };
}

publish(run);
