// The island page's elements: the canvas everything is drawn on and the box over the island
// that takes the pointer.
import type { IslandRect } from "../../shared/bridge";
import type { IslandSurface } from "../controller";
import type { SceneBox } from "./frame";

export interface IslandDom {
  scene: HTMLCanvasElement;
  island: HTMLDivElement;
  countdown: HTMLDivElement;
  surface: IslandSurface;
}

/** Writes a style only when its text changes, since the box is placed every frame. */
class DomSurface implements IslandSurface {
  private readonly written = new Map<string, string>();

  constructor(
    private readonly island: HTMLElement,
    private readonly countdown: HTMLElement,
  ) {}

  placeBox(rect: IslandRect, radius: number): void {
    this.write(this.island, "width", `${rect.w}px`);
    this.write(this.island, "height", `${rect.h}px`);
    this.write(this.island, "left", `${rect.x}px`);
    this.write(this.island, "borderRadius", `0 0 ${radius}px ${radius}px`);
  }

  setCursor(cursor: "" | "pointer"): void {
    this.write(this.island, "cursor", cursor);
  }

  setTitle(text: string): void {
    if (this.island.title !== text) this.island.title = text;
  }

  setCountdownWidth(css: string): void {
    this.write(this.countdown, "width", css);
  }

  private write(
    element: HTMLElement,
    property: "width" | "height" | "left" | "borderRadius" | "cursor",
    value: string,
  ) {
    const key = `${element.id}.${property}`;
    if (this.written.get(key) === value) return;
    this.written.set(key, value);
    element.style[property] = value;
  }
}

/** The "scene" canvas and the "island" box; the countdown bar is added last by `finishIslandDom`. */
export function buildIslandDom(root: HTMLElement): IslandDom {
  const scene = document.createElement("canvas");
  scene.id = "scene";
  const island = document.createElement("div");
  island.id = "island";
  const countdown = document.createElement("div");
  countdown.id = "countdown";
  root.append(scene, island);
  return { scene, island, countdown, surface: new DomSurface(island, countdown) };
}

/** Puts the overlays of the views inside the island, and the countdown bar after them. */
export function finishIslandDom(dom: IslandDom, overlays: HTMLElement[]): void {
  dom.island.append(...overlays, dom.countdown);
}

/** The canvas covers the scene's box at the device's pixel ratio; an unchanged box keeps its backing store. */
export function placeScene(scene: HTMLCanvasElement, box: SceneBox, ratio: number): void {
  const width = Math.round(box.w * ratio);
  const height = Math.round(box.h * ratio);
  if (scene.width !== width) scene.width = width;
  if (scene.height !== height) scene.height = height;
  const style = scene.style;
  const css = { left: `${box.x}px`, width: `${box.w}px`, height: `${box.h}px` };
  if (style.left !== css.left) style.left = css.left;
  if (style.width !== css.width) style.width = css.width;
  if (style.height !== css.height) style.height = css.height;
}
