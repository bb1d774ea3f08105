// Engine parity checks of the worn pieces: a few of their colours read where they are flat, and
// every one of the 42 pieces visibly drawn on the cat.
import { breeds } from "../shared/breeds";
import { outfitIds, wearingOnly, type Outfit } from "../shared/outfits";
import { drawCat, drawCatBack, drawCatHead, poses, restingBackPose } from "../shared/painter";
import type { Check } from "./checks";
import { distance, hashPixels, headAt, makeCanvas, pixelAt, rgbOf, type Rgba } from "./probes";

// The orange cat's head has no width offset, so these points hold for it as given.
const coat = breeds.orange.coat;

/** Head units and the colour expected there. */
type Probe = [u: number, v: number, colour: string, what: string];

function probeHead(outfit: Outfit, probes: Probe[]): string | null {
  const head = headAt(coat, { expression: "content" }, 400, outfit);
  const problems = probes
    .map(([u, v, colour, what]) => expectPixel(what, head.at(u, v), colour))
    .filter((problem) => problem !== null);
  return problems.length ? problems.join("; ") : null;
}

/** The colour of `top` at `alpha` over the opaque `under`. */
function over(top: string, alpha: number, under: string): string {
  const [a, b] = [rgbOf(top), rgbOf(under)];
  const mixed = a.map((v, i) => Math.round(alpha * v + (1 - alpha) * (b[i] ?? 0)));
  return `#${mixed.map((v) => v.toString(16).padStart(2, "0")).join("")}`;
}

/** A body-unit point of a whole cat painted at scale 10. */
function probeBody(paint: (ctx: CanvasRenderingContext2D) => void, x: number, y: number): Rgba {
  const ctx = makeCanvas(600, 500);
  ctx.translate(300, 300);
  ctx.scale(10, 10);
  paint(ctx);
  return pixelAt(ctx, 300 + 10 * x, 300 + 10 * y);
}

function expectPixel(what: string, pixel: Rgba, colour: string): string | null {
  return distance(pixel, colour) <= 3 ? null : `${what}: rgba(${pixel.join(",")}), expected ${colour}`;
}

/** Every piece worn alone changes the picture of the cat, whole and from behind or head only. */
function everyPieceIsDrawn(): string | null {
  const picture = (outfit: Outfit) => {
    const ctx = makeCanvas(260, 110);
    drawCat(ctx, {
      coat,
      pose: poses.stand,
      face: { expression: "content" },
      outfit,
      x: 60,
      y: 70,
      scale: 2,
    });
    drawCatHead(ctx, coat, { expression: "content" }, 160, 55, 60, { x: 0, y: 0 }, 0, 0, outfit);
    ctx.translate(225, 70);
    ctx.scale(1.4, 1.4);
    drawCatBack(ctx, coat, restingBackPose, outfit);
    return hashPixels(ctx);
  };
  const bare = picture({});
  const unseen = outfitIds.filter((id) => picture(wearingOnly(id)) === bare);
  return unseen.length ? `not drawn: ${unseen.join(", ")}` : null;
}

export const outfitChecks: Check[] = [
  ["outfits: all 42 pieces are drawn on the cat", everyPieceIsDrawn],
  [
    "outfits: the bell collar's band and bell, in red and in blue",
    () =>
      probeHead({ neck: "bellCollar" }, [
        [0.38, 0.925, "#E04F5F", "band"],
        [0.52, 0.93, "#F2C14E", "bell"],
      ]) ?? probeHead({ neck: "bellCollarBlue" }, [[0.38, 0.925, "#4F8FCB", "blue band"]]),
  ],
  [
    "outfits: the top hat's crown and band",
    () =>
      probeHead({ head: "topHat" }, [
        [0.5, 0.08, "#2C2622", "crown"],
        [0.5, 0.175, "#C94F6B", "band"],
      ]),
  ],
  [
    "outfits: the bandana's white dots stay white on the blue one",
    () =>
      probeHead({ neck: "bandana" }, [
        [0.5, 0.965, "#D9454F", "cloth"],
        [0.5, 0.94, over("#FFFFFF", 0.9, "#D9454F"), "dot"],
      ]) ??
      probeHead({ neck: "bandanaBlue" }, [
        [0.5, 0.965, "#4F6FD9", "blue cloth"],
        [0.5, 0.94, over("#FFFFFF", 0.9, "#4F6FD9"), "dot on blue"],
      ]),
  ],
  [
    "outfits: the pool shades' white frame, the headphones' pads and the pink party hat's blue pompom",
    () =>
      probeHead({ face: "sunglassesBlue" }, [[0.67, 0.43, "#F7F4F0", "frame"]]) ??
      probeHead({ extras: ["headphones"] }, [[0.89, 0.535, "#3B3F4A", "pad"]]) ??
      probeHead({ head: "partyHatPink" }, [[0.55, 0.01, "#8FC5F0", "pompom"]]),
  ],
  [
    "outfits: the raincoat's button and the wellies seen from behind",
    () =>
      expectPixel(
        "button",
        probeBody(
          (ctx) =>
            drawCat(ctx, {
              coat,
              pose: poses.stand,
              face: { expression: "content" },
              outfit: { body: "raincoat" },
              x: 0,
              y: 0,
              scale: 1,
            }),
          10.88,
          7.025,
        ),
        "#C9573E",
      ) ??
      expectPixel(
        "foot",
        probeBody((ctx) => drawCatBack(ctx, coat, restingBackPose, { feet: "bootsYellow" }), -10, 14),
        "#F5C63C",
      ),
  ],
];
