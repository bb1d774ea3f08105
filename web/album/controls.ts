// The window around the book: the header with the chapter picker and the close button, the
// arrows and the label under the book, the keys, and the scale that fits the book to the window.
import { uiIcon } from "../shared/uiIcons";
import type { AlbumBook } from "./book";
import { pickerLabel } from "./chapters";
import { el } from "./polaroid";

export interface ControlActions {
  close: () => void;
}

/** The book's scale in a window of this size. */
export function bookScale(width: number, height: number): number {
  const e = Math.min(width - 48, (height - 166 - 22) * 0.68);
  return Math.max(0.3, e / 340);
}

function button(className: string, icon: "close" | "left" | "right", title: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.className = className;
  b.title = title;
  b.setAttribute("aria-label", title);
  b.append(uiIcon(icon));
  return b;
}

const isField = (target: EventTarget | null): boolean =>
  target instanceof HTMLSelectElement ||
  target instanceof HTMLInputElement ||
  target instanceof HTMLTextAreaElement;

/** The label under the book. */
export function pageLabel(book: Pick<AlbumBook, "chapter" | "pageIndex" | "lastPage">): string {
  if (book.pageIndex === 0) return book.chapter?.name ?? "";
  if (book.pageIndex >= book.lastPage) return "the last page, for now";
  return `page ${book.pageIndex}`;
}

export class AlbumWindow {
  readonly element: HTMLElement;
  private readonly picker: HTMLSelectElement;
  private readonly stage: HTMLElement;
  private readonly prev: HTMLButtonElement;
  private readonly next: HTMLButtonElement;
  private readonly label: HTMLElement;

  constructor(
    private readonly book: AlbumBook,
    actions: ControlActions,
  ) {
    this.element = el("div", "album");
    const header = el("header", "album-header");
    const title = el("h1", "album-title");
    title.textContent = "Album";
    this.picker = document.createElement("select");
    this.picker.className = "chapter-picker";
    this.picker.setAttribute("aria-label", "Chapter");
    this.picker.addEventListener("change", () => book.showCover(Number(this.picker.value)));
    const close = button("close", "close", "Close");
    close.addEventListener("click", actions.close);
    header.append(title, this.picker, close);

    this.stage = el("div", "stage");
    this.stage.append(book.element);
    book.element.addEventListener("click", (event) => {
      const box = book.element.getBoundingClientRect();
      if (event.clientX >= box.left + box.width / 2) book.next();
      else book.previous();
    });

    const controls = el("div", "controls");
    this.prev = button("arrow prev", "left", "Previous page");
    this.prev.addEventListener("click", () => book.previous());
    this.next = button("arrow next", "right", "Next page");
    this.next.addEventListener("click", () => book.next());
    this.label = el("div", "page-label");
    // A turn is announced: the label says where the reader is now.
    this.label.setAttribute("role", "status");
    controls.append(this.prev, this.label, this.next);
    this.element.append(header, this.stage, controls);
  }

  /** Keys of the whole window. */
  listenKeys(target: Pick<Window, "addEventListener">, close: () => void): void {
    target.addEventListener("keydown", (event) => {
      const keyboard = event as KeyboardEvent;
      const key = keyboard.key;
      // A field or the chapter picker uses the arrows itself: they do not turn pages there too.
      if (key.startsWith("Arrow") && (keyboard.defaultPrevented || isField(keyboard.target))) return;
      if (key === "ArrowRight") this.book.next();
      else if (key === "ArrowLeft") this.book.previous();
      else if (key === "Escape") close();
    });
  }

  /** Fits the book to a window of this size, its layout box in step with the scale. */
  fit(width: number, height: number): void {
    const scale = bookScale(width, height);
    const style = this.book.element.style;
    style.transform = `scale(${scale})`;
    style.margin = `${(500 * scale - 500) / 2}px ${(340 * scale - 340) / 2}px`;
  }

  /** Brings the picker, arrows and label in line with the book. */
  update(): void {
    const book = this.book;
    const chapters = book.chapters;
    this.picker.hidden = chapters.length < 2;
    const options = chapters.map((chapter, i) => {
      const option = document.createElement("option");
      option.value = String(i);
      option.textContent = pickerLabel(chapter);
      return option;
    });
    this.picker.replaceChildren(...options);
    this.picker.value = String(book.chapterIndex);
    // An arrow that turned to the first or last page is disabled under the keyboard's focus,
    // which would fall to the page's body: the other arrow takes it.
    const focused = this.element.ownerDocument.activeElement;
    this.prev.disabled = book.pageIndex <= 0;
    this.next.disabled = book.pageIndex >= book.lastPage;
    if (focused === this.prev && this.prev.disabled && !this.next.disabled) this.next.focus();
    if (focused === this.next && this.next.disabled && !this.prev.disabled) this.prev.focus();
    this.label.textContent = pageLabel(book);
  }
}
