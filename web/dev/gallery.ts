// A development page showing every breed in every pose and expression, whole, head only and from
// behind, so that a person can review the cat at a glance. Not part of the shipped pages.
import { breedIds, breeds, type BreedId } from "../shared/breeds";
import {
  drawCat,
  drawCatBack,
  drawCatHead,
  expressions,
  isExpression,
  poseNames,
  poses,
  restingBackPose,
  type Expression,
  type PoseName,
} from "../shared/painter";
import { deskSheet, needSheet } from "./deskSheet";
import { outfitSheet } from "./outfitSheet";
import { publish } from "./publish";
import { canvas, grid } from "./sheet";

/** A grid with one row per breed and one column per entry of `columns`. */
function sheet(
  title: string,
  columns: readonly string[],
  paint: (breed: BreedId, column: string) => HTMLCanvasElement,
): HTMLElement {
  return grid(title, columns, breedIds, (breed) => breeds[breed].title, paint);
}

const catColumns = [...poseNames, "facing left", "stretch", "back"] as const;

function wholeCat(breed: BreedId, column: string, expression: Expression): HTMLCanvasElement {
  const [c, ctx] = canvas(132, 100);
  const coat = breeds[breed].coat;
  if (column === "back") {
    ctx.save();
    ctx.translate(60, 62);
    ctx.scale(2, 2);
    drawCatBack(ctx, coat, restingBackPose);
    ctx.restore();
    return c;
  }
  const pose = poses[(poseNames as readonly string[]).includes(column) ? (column as PoseName) : "stand"];
  drawCat(ctx, {
    coat,
    pose,
    face: { expression },
    x: column === "facing left" ? 70 : 62,
    y: 64,
    scale: 2,
    facingRight: column !== "facing left",
    stretch: column === "stretch" ? 1 : 0,
    look: { x: 0.4, y: 0 },
  });
  return c;
}

function head(breed: BreedId, column: string): HTMLCanvasElement {
  const [c, ctx] = canvas(64, 64);
  const coat = breeds[breed].coat;
  if (column === "back") drawCatHead(ctx, coat, { expression: "content", back: true }, 32, 32, 60);
  else if (column === "blink") drawCatHead(ctx, coat, { expression: "content", blink: 0.6 }, 32, 32, 60);
  else if (column === "sad→happy") {
    drawCatHead(ctx, coat, { expression: "happy", previous: "sad", mix: 0.4 }, 32, 32, 60);
  } else if (isExpression(column)) drawCatHead(ctx, coat, { expression: column }, 32, 32, 60);
  return c;
}

function sittingExpression(breed: BreedId, expression: string, pose: PoseName): HTMLCanvasElement {
  const [c, ctx] = canvas(120, 100);
  if (isExpression(expression)) {
    drawCat(ctx, {
      coat: breeds[breed].coat,
      pose: poses[pose],
      face: { expression },
      x: 56,
      y: 64,
      scale: 1.9,
    });
  }
  return c;
}

function fill(select: HTMLSelectElement, values: readonly string[], chosen: string): void {
  for (const value of values) select.append(new Option(value, value, value === chosen, value === chosen));
}

function render(): void {
  const params = new URLSearchParams(location.search);
  const expressionParam = params.get("expression");
  const expression: Expression = isExpression(expressionParam) ? expressionParam : "content";
  const poseParam = params.get("pose");
  const pose: PoseName = (poseNames as readonly string[]).includes(poseParam ?? "")
    ? (poseParam as PoseName)
    : "sit";
  const only = params.get("only");

  const expressionSelect = document.getElementById("expression") as HTMLSelectElement;
  const poseSelect = document.getElementById("pose") as HTMLSelectElement;
  fill(expressionSelect, expressions, expression);
  fill(poseSelect, poseNames, pose);
  for (const [select, key] of [
    [expressionSelect, "expression"],
    [poseSelect, "pose"],
  ] as const) {
    select.addEventListener("change", () => {
      params.set(key, select.value);
      location.search = params.toString();
    });
  }

  const root = document.getElementById("gallery");
  if (!root) return;
  const sheets: Record<string, () => HTMLElement> = {
    heads: () => sheet("Heads", [...expressions, "blink", "sad→happy", "back"], head),
    poses: () => sheet(`Whole cat, ${expression}`, catColumns, (b, col) => wholeCat(b, col, expression)),
    expressions: () =>
      sheet(`Expressions, ${pose}`, expressions, (b, col) => sittingExpression(b, col, pose)),
    outfits: outfitSheet,
    desk: deskSheet,
    needs: needSheet,
  };
  for (const [name, make] of Object.entries(sheets)) {
    if (!only || only === name) root.append(make());
  }
  document.body.dataset.ready = "true";
  // For page runners that take a picture once the gallery is drawn.
  publish(() => ({ ok: true, canvases: document.querySelectorAll("canvas").length }));
}

render();
