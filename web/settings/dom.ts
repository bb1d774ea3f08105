// Small builders for the settings page's elements. Text always goes in as text, never as markup.
import { uiIcon, type UiIconName } from "../shared/uiIcons";

export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className = "",
  text?: string,
): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

export function icon(name: UiIconName, className = "glyph"): HTMLElement {
  const box = el("span", className);
  box.append(uiIcon(name));
  return box;
}

/** A canvas of w × h CSS pixels backed at the screen's pixel ratio; the context is scaled to CSS pixels. */
export function hiDpiCanvas(
  w: number,
  h: number,
  ratio = globalThis.devicePixelRatio || 1,
): { canvas: HTMLCanvasElement; ctx: CanvasRenderingContext2D | null } {
  const canvas = el("canvas");
  canvas.width = Math.round(w * ratio);
  canvas.height = Math.round(h * ratio);
  canvas.style.width = `${w}px`;
  canvas.style.height = `${h}px`;
  const ctx = canvas.getContext("2d");
  ctx?.scale(ratio, ratio);
  return { canvas, ctx };
}

/** A fresh canvas showing a copy of a drawn one: a drawing can then appear in several places. */
export function copyOf(source: HTMLCanvasElement, className = ""): HTMLCanvasElement {
  const canvas = el("canvas", className);
  canvas.width = source.width;
  canvas.height = source.height;
  canvas.style.width = source.style.width;
  canvas.style.height = source.style.height;
  canvas.getContext("2d")?.drawImage(source, 0, 0);
  return canvas;
}
