// What shows around the cat: his toys in play, tears and sweat, the words he makes, the sleep
// letters, and the reactions that float over his head.
import { reactionLifetimes } from "../../shared/life/reactions";
import type { Reaction, ReactionKind } from "../../shared/life/state";
import { drawFeatherWand, drawLaserDot, drawYarn } from "../props";
import { disc, drop, faded, FONT, heart, oval, pill, text, wrap, type Ctx } from "../props/kit";
import type { CatPlacement } from "./cat";

const WORD = "#F7F4F0";

/** A word rising from his mouth over a 0.9 s cycle, with a coloured glow. */
function rising(
  ctx: Ctx,
  word: string,
  x: number,
  y: number,
  phase: number,
  glowColour: string,
  size = 8,
): void {
  const a = Math.sin(Math.PI * phase);
  faded(ctx, a, () => glowingText(ctx, word, x + 4 * phase, y - 14 * phase, size, glowColour));
}

/**
 * White text with a soft halo of its colour. The halo is a few widening outlines rather than a
 * canvas shadow, which costs WebKitGTK's software renderer many milliseconds a frame.
 */
function glowingText(ctx: Ctx, word: string, x: number, y: number, size: number, glowColour: string): void {
  ctx.save();
  ctx.font = `900 ${size}px ${FONT}`;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.lineJoin = "round";
  ctx.strokeStyle = glowColour;
  const alpha = ctx.globalAlpha;
  for (const [width, a] of [
    [5, 0.18],
    [3, 0.35],
  ] as const) {
    ctx.globalAlpha = alpha * a;
    ctx.lineWidth = width;
    ctx.strokeText(word, x, y);
  }
  ctx.globalAlpha = alpha;
  ctx.fillStyle = WORD;
  ctx.fillText(word, x, y);
  ctx.restore();
}

function chorus(ctx: Ctx, words: readonly string[], p: CatPlacement, t: number, glowColour: string): void {
  words.forEach((word, i) =>
    rising(
      ctx,
      word,
      p.mouth.x + p.facing * 6 * i,
      p.mouth.y - 6,
      wrap(t / 0.9 + i / words.length),
      glowColour,
    ),
  );
}

export interface ChatterInputs {
  pose: string;
  meal: string | null;
  errand: string | null;
}

/** Words and bits by what he is doing. */
export function drawChatter(ctx: Ctx, p: CatPlacement, d: ChatterInputs, t: number): void {
  switch (d.pose) {
    case "eating":
      if (d.meal) chorus(ctx, ["yum!", "nom"], p, t, "#5C4636");
      else chorus(ctx, ["nom", "nom!"], p, t, "#5C4636");
      for (let k = 0; k < 3; k++) {
        const i = wrap(1.6 * t + k / 3);
        faded(ctx, 1 - i, () =>
          disc(ctx, p.mouth.x + p.facing * (2 + 3 * k), p.mouth.y + 10 * i, 1.6, "#C98A4B"),
        );
      }
      return;
    case "drinking":
      return chorus(ctx, ["lap", "lap"], p, t, "#3E6E96");
    case "sniffing":
      return chorus(ctx, ["sniff", "sniff?"], p, t, "#5C4636");
    case "kneading":
      return chorus(ctx, ["prrr"], p, t, "#8A6A8E");
    case "watching": {
      const u = wrap(t, 6.5);
      const word = u < 0.9 ? "?" : u < 1.8 ? "??" : null;
      if (word) rising(ctx, word, p.x, p.y - 30 * p.g, wrap(u, 0.9) / 0.9, "#5C6E96");
      return;
    }
    case "digging":
      for (let k = 0; k < 4; k++) {
        const i = wrap(2 * t + k / 4);
        faded(ctx, 1 - i, () =>
          disc(
            ctx,
            p.x - p.facing * (10 + 22 * i) * p.g,
            p.feet - 4 - 12 * Math.sin(Math.PI * i),
            2,
            "#D8CBB4",
          ),
        );
      }
      return;
    default:
      break;
  }
  if (p.musicBob) chorus(ctx, ["♪", "♫"], p, t, "#8A6A8E");
}

/** Three "z" of growing size drifting up and aside on a 2.4 s cycle. */
export function drawSleepLetters(ctx: Ctx, p: CatPlacement, t: number): void {
  const x = p.x + p.facing * 14 * p.g;
  const y = p.y - 16 * p.g;
  for (let k = 0; k < 3; k++) {
    const i = wrap(t / 2.4 + k / 3);
    // One font size, scaled: a font of a new size every frame is slow to make in WebKitGTK.
    faded(ctx, Math.sin(Math.PI * i), () => {
      ctx.save();
      ctx.translate(x + p.facing * 10 * i, y - 24 * i);
      ctx.scale((7 + 6 * i) / 10, (7 + 6 * i) / 10);
      glowingText(ctx, "z", 0, 0, 10, "#5C6B80");
      ctx.restore();
    });
  }
}

export interface ToyInputs {
  toy: string | null;
  errand: string | null;
  isZooming: boolean;
  pointerOver: boolean;
}

/** The toy in play, or the snow, the butterfly and the dust of his games. */
export function drawToyEffects(ctx: Ctx, p: CatPlacement, d: ToyInputs, t: number, floorY: number): void {
  if (d.toy === "laser") {
    drawLaserDot(ctx, t, p.x + p.facing * 40 * p.g + 3 * Math.sin(9 * t), floorY + 2, 1.2);
  }
  const paw = { x: p.x + p.facing * 20 * p.g, y: p.y - 6 * p.g };
  if (p.batting) {
    if (d.toy === "yarn") {
      ctx.save();
      ctx.translate(paw.x + p.facing * 6, p.feet - 6 - 4 * Math.abs(Math.sin(7 * t)));
      drawYarn(ctx, 200 * t * p.facing);
      ctx.restore();
    } else if (d.toy === "feather") {
      ctx.save();
      ctx.translate(paw.x, paw.y - 14);
      ctx.scale(p.facing, 1);
      drawFeatherWand(ctx, t);
      ctx.restore();
    } else if (d.errand === "snowPlay") {
      for (let k = 0; k < 4; k++) {
        const i = wrap(0.8 * t + k / 4);
        faded(ctx, 1 - i, () => disc(ctx, paw.x + 8 * Math.sin(3 * i + k), paw.y + 20 * i, 2.4, "#FFFFFF"));
      }
    } else if (d.toy === null && !d.pointerOver) {
      drawButterfly(ctx, paw.x + 6 * Math.sin(2.3 * t), paw.y - 10 + 5 * Math.sin(3.1 * t), t);
    }
  }
  if (d.isZooming) {
    for (let k = 0; k < 3; k++) {
      const i = wrap(3 * t + k / 3);
      faded(ctx, 0.5 * (1 - i), () =>
        disc(ctx, p.x - p.facing * (16 + 14 * i) * p.g, p.feet - 3 - 4 * i, 5 + 6 * i, "#E8DCC6"),
      );
    }
  }
}

function drawButterfly(ctx: Ctx, x: number, y: number, t: number): void {
  const flap = 0.3 + 0.7 * Math.abs(Math.sin(14 * t));
  ctx.save();
  ctx.translate(x, y);
  for (const side of [-1, 1]) {
    ctx.save();
    ctx.scale(side * flap, 1);
    oval(ctx, 0, -4, 5, 5, "#F2C14E");
    oval(ctx, 0, 0, 4, 4, "#F07A93");
    ctx.restore();
  }
  pill(ctx, -0.6, -4, 1.2, 7, "#3A2A20");
  ctx.restore();
}

/** Tears while he cries, a sweat drop while he is sick. */
export function drawMoodEffects(ctx: Ctx, p: CatPlacement, mood: string, t: number): void {
  const eye = { x: p.x + p.facing * 14 * p.g, y: p.y - 14 * p.g };
  if (mood === "crying") {
    for (let k = 0; k < 2; k++) {
      const i = wrap(0.8 * t + k / 2);
      faded(ctx, 1 - i, () => drop(ctx, eye.x + (k ? 6 : -2) * p.g, eye.y + 10 * i, 3.4, "#8CC8F0"));
    }
  } else if (mood === "sick") {
    drop(ctx, p.x + p.facing * 4 * p.g, p.y - 30 * p.g + Math.sin(2 * t), 4, "#9ED6F0");
  }
}

export interface ReactionLook {
  alpha: number;
  scale: number;
  rise: number;
}

/** A reaction `age` seconds old: it pops in with an overshoot, fades in, then out after 60 %. */
export function reactionLook(kind: ReactionKind, age: number): ReactionLook | null {
  const life = reactionLifetimes[kind];
  if (age < 0 || age >= life) return null;
  const u = age / life;
  const pop = Math.min(1, age / 0.18);
  const scale = pop < 1 ? Math.sin((pop * Math.PI) / 2) * (1 + 0.25 * Math.sin(pop * Math.PI)) : 1;
  const alpha = u < 0.12 ? u / 0.12 : u > 0.6 ? (1 - u) / 0.4 : 1;
  const rise = kind === "meow" || kind === "note" ? 8 * u : 34 * u;
  return { alpha, scale, rise };
}

/** Life's reactions over his head, placed from where each was born. */
export function drawReactions(
  ctx: Ctx,
  reactions: readonly Reaction[],
  p: CatPlacement,
  t: number,
  w: number,
): void {
  for (const r of reactions) {
    const look = reactionLook(r.kind, t - r.born);
    if (!look) continue;
    const bubble = r.kind === "meow" || r.kind === "note";
    const baseX = r.place * w + r.facing * (bubble ? 30 : 14) * p.g;
    const x = bubble ? baseX : baseX + r.dx + 3 * Math.sin(6 * (t - r.born) + r.id);
    const y = p.y - 34 * p.g - look.rise;
    faded(ctx, look.alpha, () => {
      ctx.save();
      ctx.translate(x, y);
      ctx.scale(look.scale, look.scale);
      if (r.kind === "heart") heart(ctx, 0, 0, 9.5, "#F07A93");
      else if (r.kind === "grumble") text(ctx, "💢", 0, 0, 10, "#E0453A");
      else {
        const label = r.kind === "meow" ? r.text || "meow" : r.text;
        ctx.font = `700 8px ${FONT}`;
        const bw = ctx.measureText(label).width + 10;
        pill(ctx, -bw / 2, -6.5, bw, 13, "#FFFFFF");
        text(ctx, label, 0, 0.5, 8, "#2C2622");
      }
      ctx.restore();
    });
  }
}
