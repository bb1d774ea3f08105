// Building blocks of the development gallery's sheets.

/** Device pixels per CSS pixel, whole, so that one-pixel lines stay sharp. */
export const ratio = Math.max(1, Math.round(window.devicePixelRatio || 1));

/** A canvas of w × h CSS pixels, sharp on the screen's pixels, drawn in CSS pixels. */
export function canvas(w: number, h: number): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const c = document.createElement("canvas");
  c.width = w * ratio;
  c.height = h * ratio;
  c.style.width = `${w}px`;
  c.style.height = `${h}px`;
  const ctx = c.getContext("2d");
  if (!ctx) throw new Error("no 2D canvas");
  ctx.scale(ratio, ratio);
  return [c, ctx];
}

export function text(className: string, value: string): HTMLElement {
  const el = document.createElement("div");
  el.className = className;
  el.textContent = value;
  return el;
}

/** A titled grid with a label column, one row per entry of `rows` and one column per column. */
export function grid<R>(
  title: string,
  columns: readonly string[],
  rows: readonly R[],
  rowLabel: (row: R) => string,
  paint: (row: R, column: string) => HTMLCanvasElement,
): HTMLElement {
  const wrap = document.createElement("div");
  const heading = document.createElement("h2");
  heading.textContent = title;
  const section = document.createElement("section");
  section.style.gridTemplateColumns = `130px repeat(${columns.length}, auto)`;
  section.append(text("label", ""));
  for (const column of columns) section.append(text("label", column));
  for (const row of rows) {
    section.append(text("row-label", rowLabel(row)));
    for (const column of columns) section.append(paint(row, column));
  }
  wrap.append(heading, section);
  return wrap;
}
