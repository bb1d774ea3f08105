// Times the painter: the whole cat once and the head once per frame.
import { breeds, type BreedId } from "../shared/breeds";
import { drawCat, drawCatHead, poses } from "../shared/painter";
import { publishBenchmark, type BenchCase } from "./benchKit";

const whole = (id: BreedId): BenchCase => ({
  name: `whole cat, ${id}, sitting, scale 4`,
  width: 300,
  height: 220,
  paint: (ctx) =>
    drawCat(ctx, {
      coat: breeds[id].coat,
      pose: poses.sit,
      face: { expression: "content", blink: 0 },
      x: 140,
      y: 150,
      scale: 4,
    }),
});

const head = (id: BreedId, size: number): BenchCase => ({
  name: `head, ${id}, ${size} px`,
  width: size + 8,
  height: size + 8,
  paint: (ctx) =>
    drawCatHead(ctx, breeds[id].coat, { expression: "content" }, size / 2 + 4, size / 2 + 4, size),
});

const cases = [
  whole("orange"),
  whole("snowshoe"),
  head("orange", 64),
  head("snowshoe", 64),
  head("orange", 200),
];

publishBenchmark(cases);
