// The head in its square box. Everything is drawn in head units: the context is scaled by S so
// that (u, v) is the point (u·S, v·S); pixel widths are divided by S.
import { blur, drawFilteredPicture } from "../canvasFilter";
import { outfitWardrobe } from "../outfits/draw/wardrobe";
import { cheekReach, earShade, earTuftColour, headWidthOffset, whiskerAlphas, type Coat } from "../coat";
import { fillOval, ovalPath, pillPath, quadPath, stroke, withAlpha, type Ctx, type Point } from "./draw";
import { blushOpacity, eachFace, isMelting, weight, type Expression } from "./expressions";
import { paintBrow, paintEyes, paintMouth, paintOpenEye, type EyeBox } from "./face";
import { fullFace, type Face, type FaceRecord } from "./types";
import type { HeadWear, Wardrobe } from "./wear";

type Side = -1 | 1;
const sides: readonly Side[] = [-1, 1];

interface EarShape {
  o: number;
  inner: Point;
  tip: Point;
  outer: Point;
}

const earShapes: Record<"pointed" | "tall" | "small", EarShape> = {
  pointed: { o: 0.27, inner: [-0.17, 0.42], tip: [0.02, 0.04], outer: [0.17, 0.36] },
  tall: { o: 0.29, inner: [-0.19, 0.44], tip: [0.05, -0.02], outer: [0.18, 0.37] },
  small: { o: 0.31, inner: [-0.15, 0.42], tip: [0.04, 0.15], outer: [0.13, 0.37] },
};

/** A soft oval (left, top, width, height) of a pattern; the same picture for every head of a size. */
function blurredOval(ctx: Ctx, sigma: number, oval: readonly number[], colour: string, alpha: number): void {
  const [x = 0, y = 0, w = 0, h = 0] = oval;
  drawFilteredPicture(ctx, blur(sigma), { x, y, w, h }, `oval ${oval.join(" ")} ${colour} ${alpha}`, (c) =>
    withAlpha(c, alpha, () => fillOval(c, x, y, w, h, colour)),
  );
}

/** A short-lived painter of one head, built per draw. */
export class CatHead {
  readonly face: Face;
  /** Head width offset: wider for chonky coats, narrower for slim ones. */
  readonly W: number;
  readonly wear: HeadWear;
  private fur: CanvasGradient | null = null;

  constructor(
    readonly ctx: Ctx,
    readonly S: number,
    readonly coat: Coat,
    face: FaceRecord,
    wardrobe: Wardrobe = outfitWardrobe,
  ) {
    this.face = fullFace(face);
    this.W = headWidthOffset(coat);
    this.wear = wardrobe.head(this.face.outfit, this.W, this.face.sway);
  }

  get melting(): boolean {
    return isMelting(this.face);
  }

  weight(name: Expression): number {
    return weight(this.face, name);
  }

  /** Draws the eyes and mouth of each face on show, the fading one under the arriving one. */
  eachFace(draw: (expression: Expression) => void): void {
    for (const [expression, alpha] of eachFace(this.face)) withAlpha(this.ctx, alpha, () => draw(expression));
  }

  get tabbyColor(): string | null {
    return this.coat.pattern.kind === "tabby" ? this.coat.pattern.color : null;
  }

  private px(pixels: number): number {
    return pixels / this.S;
  }

  private headOval(): void {
    const W = this.W;
    ovalPath(this.ctx, 0.05 - W, 0.2 + 0.6 * W, 0.9 + 2 * W, 0.76 - 0.6 * W);
  }

  private clipToHead(draw: () => void): void {
    this.ctx.save();
    this.headOval();
    this.ctx.clip();
    draw();
    this.ctx.restore();
  }

  private furGradient(): CanvasGradient {
    if (!this.fur) {
      this.fur = this.ctx.createLinearGradient(0, 0.1, 0, 0.98);
      this.fur.addColorStop(0, this.coat.furTop);
      this.fur.addColorStop(1, this.coat.furBottom);
    }
    return this.fur;
  }

  /** Runs `draw` with the context back in head-box pixels, as the worn pieces expect. */
  private inPixels(draw: (ctx: Ctx, S: number) => void): void {
    this.ctx.save();
    this.ctx.scale(1 / this.S, 1 / this.S);
    draw(this.ctx, this.S);
    this.ctx.restore();
  }

  draw(): void {
    const { ctx, coat, face } = this;
    ctx.save();
    ctx.scale(this.S, this.S);
    if (coat.ears !== "folded") for (const side of sides) this.uprightEar(side);
    this.headOval();
    ctx.fillStyle = this.furGradient();
    ctx.fill();
    for (const side of sides) this.cheekFluff(side);
    if (face.back) {
      this.backOfHead();
      ctx.restore();
      return;
    }
    this.clipToHead(() => this.markings());
    if (coat.ears === "folded") for (const side of sides) this.foldedEar(side);
    this.tints();
    this.blush();
    this.muzzlePads(this.ctx);
    this.mask();
    this.eachFace((expression) => {
      this.eyes(expression);
      this.mouth(expression);
    });
    this.nose();
    this.whiskers();
    this.inPixels((c, S) => {
      this.wear.drawNeck(c, S);
      this.wear.drawFace(c, S);
      this.wear.drawHead(c, S);
      this.wear.drawExtras(c, S);
    });
    this.halo();
    ctx.restore();
  }

  /** The outer ear's fill: the pattern's ear colour, or the head's fur. */
  earShade(side: Side): string | CanvasGradient {
    return earShade(this.coat, side) ?? this.furGradient();
  }

  uprightEar(side: Side): void {
    const { ctx, coat } = this;
    const shape = earShapes[coat.ears === "folded" ? "pointed" : coat.ears] ?? earShapes.pointed;
    const c = 0.5 + (shape.o + this.W) * side;
    const at = (a: number, v: number): Point => [c + a * side, v];
    const { inner, tip, outer } = shape;
    quadPath(
      ctx,
      at(...inner),
      [at(inner[0] + 0.01, tip[1] + 0.08), at(...tip)],
      [at(outer[0] - 0.05, tip[1] + 0.08), at(...outer)],
    );
    ctx.closePath();
    ctx.fillStyle = this.earShade(side);
    ctx.fill();

    const i: Point = [0.53 * inner[0], inner[1] - 0.06];
    const t: Point = [0.75 * tip[0], tip[1] + 0.08];
    const o: Point = [0.6 * outer[0], outer[1] - 0.03];
    quadPath(ctx, at(...i), [at(i[0], t[1] + 0.06), at(...t)], [at(o[0] - 0.03, t[1] + 0.06), at(...o)]);
    ctx.closePath();
    ctx.fillStyle = coat.earInner;
    ctx.fill();

    if (!coat.earTufts) return;
    const [ta, tv] = tip;
    quadPath(
      ctx,
      at(ta - 0.025, tv + 0.05),
      [at(ta - 0.02, tv - 0.01), at(ta + 0.01, tv - 0.07)],
      [at(ta + 0.02, tv), at(ta + 0.03, tv + 0.05)],
    );
    ctx.closePath();
    ctx.fillStyle = earTuftColour(coat);
    ctx.fill();
  }

  foldedEar(side: Side): void {
    const { ctx, coat } = this;
    const c = 0.5 + (0.25 + this.W) * side;
    const at = (a: number, v: number): Point => [c + a * side, v];
    quadPath(
      ctx,
      at(-0.15, 0.36),
      [at(-0.14, 0.18), at(0.02, 0.17)],
      [at(0.14, 0.17), at(0.16, 0.3)],
      [at(0.02, 0.37), at(-0.15, 0.36)],
    );
    ctx.closePath();
    ctx.fillStyle = this.earShade(side);
    ctx.fill();
    quadPath(ctx, at(-0.08, 0.27), [at(0.03, 0.22), at(0.12, 0.29)]);
    stroke(ctx, {
      colour: coat.furBottom,
      width: this.px(Math.max(0.6, 0.02 * this.S)),
      cap: "round",
      alpha: 0.9,
    });
  }

  cheekFluff(side: Side): void {
    const { ctx, coat } = this;
    const c = 0.5 + (0.43 + this.W) * side;
    const k = cheekReach(coat);
    const points: Point[] = [
      [c - 0.02 * side, 0.6],
      [c + 0.06 * k * side, 0.68],
      [c - 0.01 * side, 0.73],
      [c + 0.05 * k * side, 0.8],
      ...((coat.fluffy
        ? [
            [c - 0.04 * side, 0.83],
            [c + 0.01 * k * side, 0.91],
            [c - 0.12 * side, 0.88],
          ]
        : [[c - 0.06 * side, 0.82]]) as Point[]),
    ];
    ctx.beginPath();
    for (const [u, v] of points) ctx.lineTo(u, v);
    ctx.closePath();
    ctx.fillStyle = coat.furBottom;
    ctx.fill();
  }

  /** Pattern marks on the face; the caller clips them to the head. */
  markings(): void {
    const { ctx, W } = this;
    const p = this.coat.pattern;
    if (p.kind === "tabby") {
      withAlpha(ctx, 0.75, () => {
        ctx.fillStyle = p.color;
        for (const [u, length] of [
          [0.425, 0.09],
          [0.5, 0.12],
          [0.575, 0.09],
        ] as const) {
          pillPath(ctx, u - 0.018, 0.25 + W, 0.036, length);
          ctx.fill();
        }
        for (const side of sides) {
          const e = 0.5 + (0.45 + W) * side;
          [0.5, 0.58].forEach((v, i) => {
            ctx.beginPath();
            ctx.moveTo(e, v);
            ctx.lineTo(e - (0.11 - 0.03 * i) * side, v + 0.02);
            stroke(ctx, { colour: p.color, width: 0.03, cap: "round" });
          });
        }
      });
    } else if (p.kind === "tuxedo") {
      quadPath(
        ctx,
        [0.5, 0.42],
        [
          [0.44, 0.6],
          [0.36, 0.76],
        ],
      );
      ctx.lineTo(0.64, 0.76);
      ctx.quadraticCurveTo(0.56, 0.6, 0.5, 0.42);
      ctx.fillStyle = p.color;
      ctx.fill();
      fillOval(ctx, 0.27, 0.7, 0.46, 0.32, p.color);
    } else if (p.kind === "calico") {
      fillOval(ctx, 0.6, 0.12, 0.46, 0.42, p.orange);
      fillOval(ctx, -0.04, 0.14, 0.42, 0.28, p.black);
      withAlpha(ctx, 0.9, () => fillOval(ctx, 0.04, 0.7, 0.2, 0.16, p.orange));
    }
  }

  private tints(): void {
    const sick = this.weight("sick");
    const dead = this.weight("dead");
    for (const [w, rgb, k] of [
      [sick, "128,217,128", 0.22],
      [dead, "255,255,255", 0.18],
    ] as const) {
      if (w <= 0) continue;
      this.headOval();
      this.ctx.fillStyle = `rgba(${rgb},${k * w})`;
      this.ctx.fill();
    }
  }

  private blush(): void {
    const { ctx } = this;
    withAlpha(ctx, blushOpacity(this.face), () => {
      for (const side of sides) fillOval(ctx, 0.5 + 0.27 * side - 0.07, 0.66, 0.14, 0.075, "#F4A7B4");
    });
  }

  private muzzlePads(ctx: Ctx): void {
    for (const side of sides) fillOval(ctx, 0.5 + 0.075 * side - 0.1, 0.66, 0.2, 0.15, this.coat.cream);
  }

  /** The darker mask of a pointed coat, and the white blaze over it. */
  private mask(): void {
    const { coat } = this;
    if (coat.pattern.kind !== "points") return;
    const colour = coat.pattern.color;
    this.clipToHead(() => {
      blurredOval(this.ctx, 0.06, [0.2, 0.44, 0.6, 0.5], colour, 0.5);
      blurredOval(this.ctx, 0.06, [0.32, 0.6, 0.36, 0.3], colour, 0.6);
      if (!coat.whiteMuzzle) return;
      const box = { x: 0.3, y: 0.4, w: 0.4, h: 0.5 };
      drawFilteredPicture(this.ctx, blur(0.004), box, `blaze ${coat.cream}`, (c) => {
        quadPath(
          c,
          [0.5, 0.43],
          [
            [0.47, 0.64],
            [0.37, 0.8],
          ],
          [
            [0.5, 0.86],
            [0.63, 0.8],
          ],
          [
            [0.53, 0.64],
            [0.5, 0.43],
          ],
        );
        c.fillStyle = coat.cream;
        c.fill();
        this.muzzlePads(c);
      });
    });
  }

  eyes(expression: Expression): void {
    paintEyes(this.ctx, this.S, this.coat, expression, this.face.blink, this.face.look);
  }

  openEye(box: EyeBox, blink: number, wide = false, sad = false): void {
    paintOpenEye(this.ctx, this.coat, box, blink, wide, sad);
  }

  brow(x: number, height: number, side: Side, mood: "sad" | "grumpy"): void {
    paintBrow(this.ctx, this.S, this.coat, x, height, side, mood);
  }

  mouth(expression: Expression): void {
    paintMouth(this.ctx, this.S, this.coat, expression);
  }

  private nose(): void {
    const { ctx } = this;
    quadPath(
      ctx,
      [0.455, 0.655],
      [
        [0.5, 0.64],
        [0.545, 0.655],
      ],
      [
        [0.54, 0.69],
        [0.5, 0.71],
      ],
      [
        [0.46, 0.69],
        [0.455, 0.655],
      ],
    );
    ctx.fillStyle = this.coat.nose;
    ctx.fill();
  }

  private whiskers(): void {
    const { ctx, coat } = this;
    const alphas = whiskerAlphas(coat);
    const width = this.px(Math.max(0.5, 0.012 * this.S));
    for (const side of sides) {
      for (const d of [-0.04, 0, 0.045]) {
        quadPath(
          ctx,
          [0.5 + 0.17 * side, 0.73 + 0.4 * d],
          [
            [0.5 + 0.32 * side, 0.71 + d],
            [0.5 + 0.46 * side, 0.7 + 1.6 * d],
          ],
        );
        stroke(ctx, {
          colour: coat.whisker,
          width,
          cap: "round",
          alpha: d === 0 ? alphas.middle : alphas.outer,
        });
      }
    }
  }

  private halo(): void {
    const w = this.weight("dead");
    if (w <= 0) return;
    const { ctx } = this;
    const width = this.px(Math.max(1, 0.035 * this.S));
    withAlpha(ctx, w, () => {
      // The glow is a shadow of blur 0.08·S, whose deviation is half the blur.
      const box = { x: 0.3, y: 0.02, w: 0.4, h: 0.13 };
      drawFilteredPicture(ctx, blur(0.04), box, `halo ${width.toFixed(5)}`, (c) => {
        ovalPath(c, 0.32, 0.04, 0.36, 0.09);
        stroke(c, { colour: "rgba(255,224,138,0.9)", width });
      });
      ovalPath(ctx, 0.32, 0.04, 0.36, 0.09);
      stroke(ctx, { colour: "#F2C14E", width });
    });
  }

  /** The head seen from behind: pattern, nape shadow, whisker tips and the worn pieces. */
  backOfHead(): void {
    const { ctx, coat, W } = this;
    const p = coat.pattern;
    this.clipToHead(() => {
      if (p.kind === "tabby") {
        for (const l of [-0.14, 0, 0.14]) {
          quadPath(
            ctx,
            [0.5 + l, 0.22],
            [
              [0.5 + 0.7 * l, 0.42],
              [0.5 + 1.2 * l, 0.6],
            ],
          );
          stroke(ctx, { colour: p.color, width: 0.045, cap: "round", alpha: 0.7 });
        }
      } else if (p.kind === "calico") {
        fillOval(ctx, 0.02, 0.15, 0.5, 0.5, p.black);
        fillOval(ctx, 0.5, 0.2, 0.45, 0.45, p.orange);
      } else if (p.kind === "points") {
        blurredOval(ctx, 0.08, [0.15, 0.1, 0.7, 0.25], p.color, 0.35);
      }
      fillOval(ctx, 0.2, 0.78, 0.6, 0.3, "rgba(0,0,0,0.08)");
    });
    if (coat.ears === "folded") for (const side of sides) this.foldedEar(side);
    const width = this.px(Math.max(0.5, 0.012 * this.S));
    for (const side of sides) {
      for (const h of [-0.03, 0.03]) {
        quadPath(
          ctx,
          [0.5 + (0.42 + W) * side, 0.71 + h],
          [
            [0.5 + (0.5 + W) * side, 0.69 + h],
            [0.5 + (0.56 + W) * side, 0.68 + 1.6 * h],
          ],
        );
        stroke(ctx, { colour: coat.whisker, width, cap: "round", alpha: 0.35 });
      }
    }
    this.inPixels((c, S) => {
      this.wear.drawNeck(c, S);
      this.wear.drawHead(c, S);
      this.wear.drawExtras(c, S);
    });
  }
}

/** The head in a box of S × S whose top-left corner is the current origin. */
export function paintHead(
  ctx: Ctx,
  S: number,
  coat: Coat,
  face: FaceRecord,
  wardrobe: Wardrobe = outfitWardrobe,
): void {
  new CatHead(ctx, S, coat, face, wardrobe).draw();
}
