// The holiday's wreath: a ring on a ribbon from a nail, dressed with the holiday's items and a bow.
import { oval, strokeLine } from "../props/kit";
import { stampBuntingItem } from "./bunting";
import { stamp } from "./pictures";
import { placed, type Ctx, type Holiday } from "./shapes";

export interface WreathColours {
  ring: string;
  dashes: string;
  ribbon: string;
}

export const wreathColours: Readonly<Record<Holiday, WreathColours>> = {
  christmas: { ring: "#3F7A4A", dashes: "#5E9E5E", ribbon: "#D9454F" },
  halloween: { ring: "#5A3D78", dashes: "#7E5BA6", ribbon: "#E8873A" },
  valentines: { ring: "#F4A7B4", dashes: "#FBD3DA", ribbon: "#E04F5F" },
  easter: { ring: "#A8DCA0", dashes: "#D2EFCB", ribbon: "#F4A7B4" },
  birthday: { ring: "#F2C14E", dashes: "#FFE08A", ribbon: "#F07A93" },
  newYear: { ring: "#B9C0CC", dashes: "#E3E7EE", ribbon: "#F2C14E" },
  carnival: { ring: "#8E5BC9", dashes: "#B892E6", ribbon: "#4FB3A9" },
  festaJunina: { ring: "#C9A055", dashes: "#E8C478", ribbon: "#E04F5F" },
};

/** The ring on its ribbon from the nail, centred on (x, y) at scale k. */
function drawRing(ctx: Ctx, c: WreathColours, x: number, y: number, k: number): void {
  const r = 11 * k;
  strokeLine(
    ctx,
    [
      [x, y - r - 6 * k],
      [x, y - r],
    ],
    c.ribbon,
    1.2 * k,
    "butt",
  );
  oval(ctx, x - k, y - r - 7 * k, 2 * k, 2 * k, "#8A7A6E");
  ctx.beginPath();
  ctx.arc(x, y, r, 0, Math.PI * 2);
  ctx.strokeStyle = c.ring;
  ctx.lineWidth = 5 * k;
  ctx.stroke();
  ctx.setLineDash([2 * k, 3 * k]);
  ctx.strokeStyle = c.dashes;
  ctx.lineWidth = 3 * k;
  ctx.stroke();
  ctx.setLineDash([]);
}

/** The bow at the ring's foot (x, by), at scale k. */
function drawBow(ctx: Ctx, ribbon: string, x: number, by: number, k: number): void {
  for (const side of [-1, 1]) {
    ctx.beginPath();
    ctx.moveTo(x, by);
    ctx.quadraticCurveTo(x + side * 2 * k, by - 5 * k, x + side * 5 * k, by - 3 * k);
    ctx.quadraticCurveTo(x + side * 6 * k, by + k, x, by);
    ctx.closePath();
    ctx.fillStyle = ribbon;
    ctx.fill();
    strokeLine(
      ctx,
      [
        [x, by],
        [x + side * 3 * k, by + 7 * k],
      ],
      ribbon,
      1.6 * k,
    );
  }
  oval(ctx, x - 1.5 * k, by - 1.5 * k, 3 * k, 3 * k, ribbon);
}

/** The wreath centred on (x, y) at scale k; its ring and bow still, stamped, and its items swinging. */
export function drawWreath(ctx: Ctx, holiday: Holiday, x: number, y: number, k: number, t: number): void {
  const colours = wreathColours[holiday];
  const r = 11 * k;
  const at = `${holiday} ${x} ${y} ${k}`;
  ctx.save();
  const ring = { x: x - r - 3 * k, y: y - r - 8 * k, w: 2 * r + 6 * k, h: 2 * r + 11 * k };
  stamp(ctx, `wreath ring ${at}`, ring, (c) => drawRing(c, colours, x, y, k));
  for (let p = 0; p < 7; p++) {
    const a = ((-90 + ((p + 0.5) * 360) / 7) * Math.PI) / 180;
    placed(ctx, x + r * Math.cos(a), y + r * Math.sin(a) - 3 * k, 0.06 * Math.sin(1.4 * t + p), 0.7 * k, () =>
      stampBuntingItem(ctx, holiday, p, t),
    );
  }
  const by = y + r;
  const bow = { x: x - 7 * k, y: by - 6 * k, w: 14 * k, h: 15 * k };
  stamp(ctx, `wreath bow ${at}`, bow, (c) => drawBow(c, colours.ribbon, x, by, k));
  ctx.restore();
}
