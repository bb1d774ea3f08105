// The floor props of Halloween, Christmas, Easter and Festa Junina, standing on the origin.
import { oval, strokeLine } from "../props/kit";
import { glowingDiscs, glowOfShape, type GlowShape } from "../scenery/common";
import { stamp, stampSlow } from "./pictures";
import { drawPresent, drawPumpkin, glowingFill } from "./propKit";
import { clippedBand, EGG_COLOURS, ellipse, fillPath, placed, starPath, type Ctx } from "./shapes";

const pumpkinFace: GlowShape = {
  key: "pumpkin face",
  bounds: { x: -10, y: -15, w: 15.6, h: 13.5 },
  trace(ctx) {
    ctx.beginPath();
    for (const o of [-8, 1]) {
      ctx.moveTo(o, -11);
      ctx.lineTo(o + 4, -11);
      ctx.lineTo(o + 2, -15);
      ctx.closePath();
    }
    ctx.moveTo(-10, -7);
    for (let o = 0; o <= 6; o++) ctx.lineTo(-8.8 + 2.4 * o, o % 2 === 0 ? -5.5 : -7);
    ctx.lineTo(4, -7);
    ctx.quadraticCurveTo(-3, -1.5, -10, -7);
    ctx.closePath();
  },
};

function drawPumpkins(ctx: Ctx): void {
  drawPumpkin(ctx, 11, -6, 13, 11);
  drawPumpkin(ctx, -3, -10, 24, 20);
  ctx.beginPath();
  ctx.roundRect(-4.5, -24, 3, 5, 1);
  fillPath(ctx, "#6B5A2E");
  oval(ctx, -1.5, -22, 6, 2.6, "#6FBF78");
}

/** Two pumpkins, the big one a jack-o'-lantern whose face flickers, brighter with the lights out. */
export function drawHalloweenProp(ctx: Ctx, t: number, lightsOut: boolean): void {
  stamp(ctx, "pumpkins", { x: -16, y: -25, w: 34, h: 26 }, drawPumpkins);
  const n = 0.75 + 0.25 * Math.sin(9 * t) * Math.sin(5.3 * t);
  glowingFill(ctx, pumpkinFace, "#FFD27A", n, "#FFB347", (lightsOut ? 1 : 0.6) * n, lightsOut ? 6 : 3);
}

const TIERS = [
  [-7, 17, 14, "#3F7A4A"],
  [-17, 13.5, 13, "#4A8A55"],
  [-26, 10, 12, "#5E9E5E"],
] as const;
const LIGHTS = [
  [-10, -10],
  [-3, -8],
  [5, -9],
  [12, -11],
  [-7, -19],
  [1, -20],
  [8, -21],
  [-4, -29],
  [4, -30],
] as const;
const LIGHT_COLOURS = ["#FFD27A", "#F07A93", "#8FC5F0", "#FFE9A8"] as const;

const treeStar: GlowShape = {
  key: "tree star",
  bounds: { x: -4.5, y: -48.5, w: 9, h: 8.5 },
  trace: (ctx) => starPath(ctx, 0, -44, 4.5),
};

// The lights all twinkle at one pace: the tree at any time is one of this many pictures, each
// drawn once (a step of 41 ms moves a light's brightness by at most a twentieth).
const TWINKLE_STEPS = 64;
const TWINKLE_PACE = 2.4;

/** A fir with twinkling lights and a star, and two presents at its foot. */
export function drawChristmasProp(ctx: Ctx, t: number): void {
  const turn = (2 * Math.PI) / TWINKLE_PACE;
  const step = Math.floor((((t % turn) + turn) % turn) / (turn / TWINKLE_STEPS)) % TWINKLE_STEPS;
  stamp(ctx, `fir ${step}`, { x: -22, y: -58, w: 45, h: 59 }, (c) =>
    paintChristmasProp(c, (step * turn) / TWINKLE_STEPS),
  );
}

function paintChristmasProp(ctx: Ctx, t: number): void {
  drawFir(ctx);
  for (const [c, colour] of LIGHT_COLOURS.entries()) {
    const discs = LIGHTS.flatMap(([x, y], index) => {
      if (index % LIGHT_COLOURS.length !== c) return [];
      const l = 0.5 + 0.5 * Math.sin(TWINKLE_PACE * t + 2.1 * index);
      return [{ x, y, d: 2.8, alpha: 0.55 + 0.45 * l, glow: l }];
    });
    glowingDiscs(ctx, discs, colour, colour, 2 * 2.5);
  }
  glowingFill(ctx, treeStar, "#F2C14E", 1, "#FFD27A", 0.8, 3);
  drawPresent(ctx, -20, -8, 10, 8, "#D9454F", "#F2C14E");
  drawPresent(ctx, 9, -6, 9, 6, "#5E9BD6", "#F7F4F0");
}

function drawFir(ctx: Ctx): void {
  ctx.fillStyle = "#6B4A34";
  ctx.fillRect(-2.5, -7, 5, 7);
  for (const [base, half, height, colour] of TIERS) {
    ctx.beginPath();
    ctx.moveTo(0, base - height - 4);
    ctx.quadraticCurveTo(0.4 * half, base - 0.3 * height, half, base);
    ctx.quadraticCurveTo(0, base + 3, -half, base);
    ctx.quadraticCurveTo(-0.4 * half, base - 0.3 * height, 0, base - height - 4);
    ctx.closePath();
    fillPath(ctx, colour);
  }
}

const EGGS = [
  [-8, -16],
  [-2, -18],
  [4, -17],
  [9, -15],
] as const;

/** A basket of eggs with its handle, grass and weave, and a pink egg leaning on it. */
export function drawEasterProp(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(-13, -11);
  ctx.quadraticCurveTo(0, -36, 13, -11);
  ctx.strokeStyle = "#A87A4E";
  ctx.lineWidth = 2.4;
  ctx.stroke();
  for (const [k, [x, y]] of EGGS.entries()) {
    ellipse(ctx, x, y, 3.6, 4.6, EGG_COLOURS[k] ?? "#FFFFFF");
    clippedBand(ctx, x - 4, y - 0.6, 8, 1.4, 0.75);
  }
  const grass: [number, number][] = [];
  for (let n = 0; n <= 10; n++) grass.push([-14 + 2.8 * n, n % 2 === 0 ? -14 : -11]);
  strokeLine(ctx, grass, "#8FCB8A", 1.4);

  ctx.save();
  ctx.beginPath();
  ctx.moveTo(-15, -12);
  ctx.lineTo(15, -12);
  ctx.lineTo(12, 0);
  ctx.lineTo(-12, 0);
  ctx.closePath();
  fillPath(ctx, "#C89A62");
  ctx.clip();
  for (const y of [-10, -7, -4, -1]) {
    strokeLine(
      ctx,
      [
        [-15, y],
        [15, y],
      ],
      "#A87A4E",
      0.8,
      "butt",
    );
  }
  for (let n = -14; n <= 14; n += 4) {
    strokeLine(
      ctx,
      [
        [n, -12],
        [0.85 * n, 0],
      ],
      "#B5875A",
      0.6,
      "butt",
    );
  }
  ctx.restore();
  ctx.beginPath();
  ctx.roundRect(-16, -13.5, 32, 3, 1.5);
  fillPath(ctx, "#A87A4E");
  oval(ctx, 15, -7.5, 6, 7.5, "#FFB8A0");
}

const FLAMES = [
  [14, 20, "#E8732F", 1],
  [9, 14, "#F2A93B", -1],
  [5, 8, "#FFE08A", 0.5],
] as const;

function flamePath(ctx: Ctx, w: number, h: number, tipX: number, tipY: number): void {
  ctx.beginPath();
  ctx.moveTo(-w / 2, -6);
  ctx.quadraticCurveTo(-w / 2, -6 - 0.6 * h, tipX, tipY);
  ctx.quadraticCurveTo(w / 2, -6 - 0.6 * h, w / 2, -6);
  ctx.closePath();
}

/** The three flames at full height, upright: their glow, stretched each frame to the flicker. */
const fireShape: GlowShape = {
  key: "bonfire",
  bounds: { x: -7, y: -26, w: 14, h: 20 },
  trace(ctx) {
    ctx.beginPath();
    for (const [w, h] of FLAMES) {
      ctx.moveTo(-w / 2, -6);
      ctx.quadraticCurveTo(-w / 2, -6 - 0.6 * h, 0, -6 - h);
      ctx.quadraticCurveTo(w / 2, -6 - 0.6 * h, w / 2, -6);
      ctx.closePath();
    }
  },
};

// The fire is drawn again twenty times a second and stamped in between: its flicker is too
// irregular to stamp from pictures, and a flame's tip moves at most 1.6 units a step, as the
// frames of a drawn fire do.
const FIRE_RATE = 20;
// The fire's glow (blur 8, three deviations each side) round its flames, the wood and the corn.
const FIRE_BOX = { x: -32, y: -51, w: 64, h: 71 } as const;

/** A bonfire on a ring of stones, its flames flickering and glowing, and a corn cob beside it. */
export function drawFestaJuninaProp(ctx: Ctx, t: number, lightsOut: boolean): void {
  stampSlow(
    ctx,
    "bonfire",
    `bonfire ${lightsOut}`,
    FIRE_BOX,
    t,
    FIRE_RATE,
    (c, at) => paintBonfire(c, at, lightsOut),
    true,
  );
}

function paintBonfire(ctx: Ctx, t: number, lightsOut: boolean): void {
  const n = 0.8 + 0.2 * Math.sin(8 * t) * Math.sin(4.7 * t);
  // The stones, the logs and the corn stand still: stamped.
  stamp(ctx, "bonfire wood", { x: -19, y: -18, w: 38, h: 19 }, drawWood);
  const glowAlpha = (lightsOut ? 1 : 0.7) * n;
  const b = lightsOut ? 8 : 4;
  // One glow for the fire: the flames' small leans are lost in its blur.
  ctx.save();
  ctx.translate(0, -6);
  ctx.scale(1, n);
  ctx.translate(0, 6);
  glowOfShape(ctx, fireShape, "#FFB347", 2 * b, glowAlpha);
  ctx.restore();
  for (const [w, h, colour, sway] of FLAMES) {
    flamePath(ctx, w, h, 1.2 * Math.sin(5 * t * sway), -6 - h * n);
    fillPath(ctx, colour);
  }
  stamp(ctx, "corn cob", { x: 9, y: -15, w: 16, h: 16 }, drawCorn);
}

function drawWood(ctx: Ctx): void {
  for (let a = 0; a < 7; a++) oval(ctx, -17.6 + 5 * a, -3.6, 5.2, 3.6, a % 2 === 0 ? "#9A8F86" : "#857A70");
  for (const [turn, colour] of [
    [-0.45, "#7A5235"],
    [0.45, "#6B4A34"],
    [0, "#8A5E3E"],
  ] as const) {
    ctx.save();
    ctx.translate(0, -4);
    ctx.rotate(turn);
    ctx.translate(0, 4);
    ctx.beginPath();
    ctx.roundRect(-2, -16, 4, 17, 1.6);
    fillPath(ctx, colour);
    ctx.restore();
  }
}

function drawCorn(ctx: Ctx): void {
  placed(ctx, 17, -7, (20 * Math.PI) / 180, 1, () => {
    oval(ctx, -2.4, -6, 4.8, 12, "#F2C14E");
    ctx.fillStyle = "#D9A23A";
    for (const y of [-4, -2, 0, 2, 4]) ctx.fillRect(-2, y, 4, 0.5);
    ctx.beginPath();
    ctx.moveTo(-2.4, 4);
    ctx.quadraticCurveTo(-5, 0, 0, -3);
    ctx.quadraticCurveTo(5, 0, 2.4, 4);
    ctx.closePath();
    fillPath(ctx, "#8FCB8A");
  });
}
