// Times the painter: the whole cat once and the head once per frame, median of many frames. The
// figures go to `window.__purrloftResult` for the benchmark script, which runs this page in
// Chromium and in WebKitGTK.
import { breeds, type BreedId } from "../shared/breeds";
import type { Outfit } from "../shared/outfits";
import { installWardrobe } from "../shared/outfits/draw";
import { drawCat, drawCatHead, poses } from "../shared/painter";
import { engineName } from "./checks";
import { makeCanvas } from "./probes";
import { publish } from "./publish";

interface Case {
  name: string;
  width: number;
  height: number;
  paint: (ctx: CanvasRenderingContext2D) => void;
}

// A piece in every slot and an extra, the tag swinging: the most a cat ever wears.
const dressed: Outfit = {
  head: "strawHat",
  face: "carnivalMask",
  neck: "tagCollar",
  body: "backpack",
  feet: "socks",
  extras: ["headphones"],
};

const dressedName = (outfit: Outfit) => (Object.keys(outfit).length > 0 ? ", dressed" : "");

const whole = (id: BreedId, outfit: Outfit = {}): Case => ({
  name: `whole cat, ${id}, sitting, scale 4${dressedName(outfit)}`,
  width: 300,
  height: 220,
  paint: (ctx) =>
    drawCat(ctx, {
      coat: breeds[id].coat,
      pose: poses.sit,
      face: { expression: "content", blink: 0, sway: 0.2 },
      outfit,
      x: 140,
      y: 150,
      scale: 4,
    }),
});

const head = (id: BreedId, size: number, outfit: Outfit = {}): Case => ({
  name: `head, ${id}, ${size} px${dressedName(outfit)}`,
  width: size + 8,
  height: size + 8,
  paint: (ctx) =>
    drawCatHead(
      ctx,
      breeds[id].coat,
      { expression: "content", sway: 0.2 },
      size / 2 + 4,
      size / 2 + 4,
      size,
      { x: 0, y: 0 },
      0,
      0,
      outfit,
    ),
});

const cases = [
  whole("orange"),
  whole("snowshoe"),
  head("orange", 64),
  head("snowshoe", 64),
  head("orange", 200),
  whole("orange", dressed),
  head("orange", 64, dressed),
];

installWardrobe();

// Several frames per sample: some engines round the clock to a millisecond.
const FRAMES_PER_SAMPLE = 20;
const SAMPLES = 60;
const WARM_UP = 10;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? (sorted[mid] ?? 0) : ((sorted[mid - 1] ?? 0) + (sorted[mid] ?? 0)) / 2;
}

/** One frame: clear, paint, and read a pixel back so that the engine really rasterises it. */
function frame(ctx: CanvasRenderingContext2D, c: Case): void {
  ctx.clearRect(0, 0, c.width, c.height);
  c.paint(ctx);
  ctx.getImageData(0, 0, 1, 1);
}

function measure(c: Case) {
  const ctx = makeCanvas(c.width, c.height);
  for (let i = 0; i < WARM_UP; i++) frame(ctx, c);
  const perFrame: number[] = [];
  for (let s = 0; s < SAMPLES; s++) {
    const start = performance.now();
    for (let i = 0; i < FRAMES_PER_SAMPLE; i++) frame(ctx, c);
    perFrame.push((performance.now() - start) / FRAMES_PER_SAMPLE);
  }
  const sorted = [...perFrame].sort((a, b) => a - b);
  const round = (ms: number) => Math.round(ms * 1000) / 1000;
  return {
    name: c.name,
    medianMs: round(median(perFrame)),
    p90Ms: round(sorted[Math.floor(0.9 * (sorted.length - 1))] ?? 0),
    frames: SAMPLES * FRAMES_PER_SAMPLE,
  };
}

publish(() => ({
  ok: true,
  engine: engineName(),
  userAgent: navigator.userAgent,
  results: cases.map(measure),
}));
