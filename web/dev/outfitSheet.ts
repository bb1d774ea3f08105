// The outfits sheet of the development gallery: every piece worn alone on two breeds, whole and head
// only, lying and from behind, and the weather gear as the island dresses the cat.
import { breeds, type BreedId } from "../shared/breeds";
import { dressForConditions, outfitIds, outfitTitles, wearingOnly, type Outfit } from "../shared/outfits";
import { drawCat, drawCatBack, drawCatHead, poses, restingBackPose, type PoseName } from "../shared/painter";
import { canvas, grid } from "./sheet";

interface Row {
  label: string;
  outfit: Outfit;
}

const rows: Row[] = [
  ...outfitIds.map((id) => ({ label: `${outfitTitles[id]} (${id})`, outfit: wearingOnly(id) })),
  {
    label: "Music, over a beanie and scarf",
    outfit: dressForConditions(
      { head: "beanie", neck: "scarf" },
      { rain: false, asleep: false, music: true },
    ),
  },
  {
    label: "Rain, asleep, with music",
    outfit: dressForConditions(
      { head: "topHat", face: "glasses", feet: "socks" },
      { rain: true, asleep: true, music: true },
    ),
  },
];

interface Column {
  breed: BreedId;
  view: PoseName | "head" | "large head" | "back" | "swaying";
}

const columns: Record<string, Column> = {
  "orange, standing": { breed: "orange", view: "stand" },
  "orange, head": { breed: "orange", view: "head" },
  "british, sitting": { breed: "british", view: "sit" },
  "british, head": { breed: "british", view: "head" },
  "siamese, lying": { breed: "siamese", view: "lie" },
  "tuxedo, from behind": { breed: "tuxedo", view: "back" },
  "calico, swaying": { breed: "calico", view: "swaying" },
  "maine coon, large": { breed: "maineCoon", view: "large head" },
};

function paint(row: Row, name: string): HTMLCanvasElement {
  const column = columns[name];
  if (!column) return canvas(1, 1)[0];
  const coat = breeds[column.breed].coat;
  const { outfit } = row;
  if (column.view === "large head") {
    const [c, ctx] = canvas(150, 160);
    drawCatHead(ctx, coat, { expression: "happy" }, 75, 92, 120, { x: 0, y: 0 }, 0, 0, outfit);
    return c;
  }
  if (column.view === "head" || column.view === "swaying") {
    const [c, ctx] = canvas(80, 84);
    // Moving right tilts hats back and swings the bell.
    const sway = column.view === "swaying" ? -0.4 : 0;
    drawCatHead(ctx, coat, { expression: "content", sway }, 40, 48, 60, { x: 0, y: 0 }, 0, 0, outfit);
    return c;
  }
  const [c, ctx] = canvas(140, 112);
  if (column.view === "back") {
    ctx.translate(66, 72);
    ctx.scale(2, 2);
    drawCatBack(ctx, coat, restingBackPose, outfit);
    return c;
  }
  drawCat(ctx, {
    coat,
    pose: poses[column.view],
    face: { expression: column.view === "lie" ? "asleep" : "content" },
    look: { x: 0.4, y: 0 },
    outfit,
    x: column.view === "lie" ? 62 : 66,
    y: 74,
    scale: 2,
  });
  return c;
}

export function outfitSheet(): HTMLElement {
  return grid("Outfits", Object.keys(columns), rows, (row) => row.label, paint);
}
