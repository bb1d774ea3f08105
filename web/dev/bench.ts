// Times the painter: the whole cat once and the head once per frame.
import { breeds, type BreedId } from "../shared/breeds";
import type { Outfit } from "../shared/outfits";
import { drawCat, drawCatHead, poses } from "../shared/painter";
import { publishBenchmark, type BenchCase } from "./benchKit";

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

const whole = (id: BreedId, outfit: Outfit = {}): BenchCase => ({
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

const head = (id: BreedId, size: number, outfit: Outfit = {}): BenchCase => ({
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

publishBenchmark(cases);
