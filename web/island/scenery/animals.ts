// The garden's little animals: fireflies on dry nights and butterflies on sunny days.
import { fillOval } from "../../shared/painter/draw";
import { glowingDiscs, wrap, type Ctx } from "./common";

/** Seven fireflies drifting and pulsing above the lawn. */
export function drawFireflies(ctx: Ctx, t: number, w: number, G: number, s: number): void {
  const flies = Array.from({ length: 7 }, (_, k) => {
    const f = 1.37 * k;
    const pulse = 0.5 + 0.5 * Math.sin(3 * t + 5 * f);
    return {
      x: w * (0.15 + 0.7 * wrap(3.1 * f)) + 18 * s * Math.sin(0.5 * t + f),
      y: G - (6 + 18 * wrap(1.9 * f)) * s + 6 * s * Math.cos(0.7 * t + 2 * f),
      d: 2.4 * s,
      alpha: 0.4 + 0.6 * pulse,
      glow: pulse,
    };
  });
  glowingDiscs(ctx, flies, "#F6F3A8", "#F2F09A", 6 * s);
}

const wings = ["#F2C14E", "#F07A93"] as const;

/** Two butterflies fluttering about over the lawn. */
export function drawButterflies(ctx: Ctx, t: number, w: number, G: number, s: number): void {
  wings.forEach((colour, k) => {
    const u = 2.3 * k;
    const x = w * (0.35 + 0.25 * k) + 40 * s * Math.sin(0.6 * t + u);
    const y = G - (20 + 8 * Math.sin(1.1 * t + u)) * s;
    const c = Math.abs(Math.sin(12 * t + u));
    const [width, out] = [(3.2 * c + 0.6) * s, (0.5 + 2.6 * c) * s];
    for (const side of [-1, 1]) fillOval(ctx, x + side * out - 1.6 * c * s, y - 2 * s, width, 4 * s, colour);
    fillOval(ctx, x - 0.4 * s, y - 1.8 * s, 0.8 * s, 3.6 * s, "#2C2622");
  });
}
