// The gallery's desktop sheets: the desk cat in every pose and state for a few breeds, and the need
// icons as the thought bubble, the peek pill and a large drawing show them.
import type { BreedId } from "../shared/breeds";
import { drawDeskScene, drawNeedIcon, drawThoughtBubble, needs } from "../island/desk";
import { drawPillNeed } from "../island/views/compact";
import { aliveLife, deadLife, deskCat, dressOf, type FixtureOptions } from "./deskFixture";
import { canvas, grid } from "./sheet";

const W = 150;
const H = 130;
const FEET = { x: 70, y: 112 };
/** A moment at which the swings are away from their rest. */
const T = 0.37;

const variants: Record<string, FixtureOptions & { dead?: boolean; music?: boolean }> = {
  stand: { pose: "stand" },
  walk: { pose: "walk" },
  run: { pose: "run" },
  stomp: { pose: "stomp" },
  crouch: { pose: "crouch", wiggle: true },
  air: { pose: "air" },
  dangle: { pose: "dangle" },
  sit: { pose: "sit" },
  stare: { pose: "stare", look: { x: 0.8, y: -0.3 } },
  groom: { pose: "groom", expression: "happy" },
  swat: { pose: "swat" },
  lie: { pose: "lie" },
  sleep: { pose: "sleep", expression: "asleep" },
  "belly-up": { pose: "sleep", bellyUp: true, expression: "asleep" },
  back: { pose: "back", backTilt: 10, backTurn: 0.5 },
  "facing left": { pose: "walk", facingRight: false },
  turning: { pose: "stand", turn: 0.3 },
  squashed: { pose: "stand", squash: 0.72 },
  appearing: { pose: "stand", appear: 0.3 },
  peeking: { pose: "sit", peekLine: FEET.y - 8, peekOffset: 20 },
  vibing: { pose: "sit", vibing: true, music: true },
  dead: { pose: "lie", dead: true, expression: "dead" },
  "with gift": {
    pose: "walk",
    gift: { p: { x: FEET.x + 28, y: FEET.y - 26 }, carried: true },
  },
  mug: {
    pose: "swat",
    facingRight: true,
    feet: { x: FEET.x - 20, y: FEET.y },
    cup: { p: { x: FEET.x + 40, y: FEET.y }, angle: 0.4 },
  },
  asking: { pose: "sit", asking: "hungry", expression: "sad", feet: { x: FEET.x - 25, y: FEET.y } },
  pops: {
    pose: "sit",
    pops: [
      { born: 0, p: { x: FEET.x, y: FEET.y - 40 }, drift: 10, heart: true },
      { born: 0.2, p: { x: FEET.x - 20, y: FEET.y - 30 }, drift: -6, text: "for you!" },
    ],
  },
  playing: { pose: "crouch", toy: { x: FEET.x + 40, y: FEET.y } },
};

const breedsShown: BreedId[] = ["orange", "tuxedo", "calico", "fold", "siamese"];

function deskPicture(breed: BreedId, column: string): HTMLCanvasElement {
  const [c, ctx] = canvas(W, H);
  const { dead = false, music = false, ...options } = variants[column] ?? {};
  const cat = deskCat(FEET.x, FEET.y, options);
  if (cat.peekLine !== null) {
    ctx.fillStyle = "#8a8a8a";
    ctx.fillRect(10, cat.peekLine, W - 20, 3);
  }
  drawDeskScene(ctx, cat, dead ? deadLife : aliveLife, T, dressOf(breed, music));
  return c;
}

function iconPicture(row: string, need: string): HTMLCanvasElement {
  const [c, ctx] = canvas(96, 72);
  const n = needs.find((x) => x === need);
  if (!n) return c;
  if (row === "large") drawNeedIcon(ctx, n, 48, 36, 56, "#2C2622");
  else if (row === "thought bubble") drawThoughtBubble(ctx, n, 0, 1, 56, 32);
  else {
    ctx.fillStyle = "#000";
    ctx.beginPath();
    ctx.roundRect(8, 20, 80, 32, 14);
    ctx.fill();
    drawPillNeed(ctx, n, 48, 36, T);
  }
  return c;
}

export function deskSheet(): HTMLElement {
  return grid("Desktop cat", Object.keys(variants), breedsShown, (b) => b, deskPicture);
}

export function needSheet(): HTMLElement {
  return grid("Need icons", needs, ["large", "thought bubble", "peek pill"], (r) => r, iconPicture);
}
