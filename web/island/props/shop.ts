// The laser's dot on the floor; the shop's pictures, the toys and the coin are drawn by the shared
// shop pictures, which the settings page draws too.
import { disc, glow, type Ctx } from "./kit";

export * from "../../shared/shopPictures";

/** The laser's red dot at (x, y) with size factor k; it shimmers with t. */
export function drawLaserDot(ctx: Ctx, t: number, x: number, y: number, k: number): void {
  const d = 4 * k * (1 + 0.15 * Math.sin(20 * t));
  const reach = d / 2 + 2 * 6 * k;
  ctx.fillStyle = glow(ctx, x, y, d / 2, reach, "#FF3B30", 0.9);
  ctx.fillRect(x - reach, y - reach, 2 * reach, 2 * reach);
  disc(ctx, x, y, d, "#FF3B30");
}
