// The book on screen: which chapter and page show, and the 3D turn from one page to another.
import { systemTimers, type Timers } from "../shared/clock";
import { pageCount, type Chapter } from "./chapters";
import { backOf, buildPage, type PageSource } from "./pages";
import { el } from "./polaroid";

export const TURN_SECONDS = 0.62;
/** A turn whose transition never reports its end is finished after this long. */
export const TURN_FALLBACK_MS = 900;
const CURVE = "cubic-bezier(.45,.05,.3,1)";

export interface BookDeps {
  /** Builds the page shown; the book keeps only the current page and the turning one. */
  source: (chapter: Chapter) => PageSource;
  timers?: Timers;
  onSound?: (id: "page") => void;
  /** Called after every change of chapter, page or chapters. */
  onChange?: () => void;
}

export class AlbumBook {
  readonly element: HTMLElement;
  chapters: Chapter[] = [];
  chapterIndex = 0;
  pageIndex = 0;
  turning = false;
  private readonly under: HTMLElement;
  private readonly timers: Timers;
  private pendingChapters: Chapter[] | null = null;

  constructor(private readonly deps: BookDeps) {
    this.timers = deps.timers ?? systemTimers;
    this.element = el("div", "book");
    for (const k of [3, 2, 1]) this.element.append(el("div", `edge edge-${k}`));
    this.under = el("div", "under");
    this.element.append(this.under);
  }

  get chapter(): Chapter | undefined {
    return this.chapters[this.chapterIndex];
  }

  get lastPage(): number {
    const chapter = this.chapter;
    return chapter ? pageCount(chapter) - 1 : 0;
  }

  /**
   * New chapters: stays on the same chapter (by birth) and page where they still exist, or with
   * `cover` shows the last chapter's cover. During a turn the change waits for the turn to end.
   */
  setChapters(chapters: Chapter[], { cover = false } = {}): void {
    if (this.turning) {
      this.pendingChapters = chapters;
      return;
    }
    const birth = this.chapter?.birth;
    this.chapters = chapters;
    const same = cover ? -1 : chapters.findIndex((c) => c.birth === birth);
    this.chapterIndex = same >= 0 ? same : Math.max(0, chapters.length - 1);
    this.pageIndex = cover ? 0 : Math.min(this.pageIndex, this.lastPage);
    this.show();
  }

  /** The cover of chapter `index`; the last chapter when out of range. */
  showCover(index = this.chapters.length - 1): void {
    if (this.turning) return;
    this.chapterIndex = Math.max(0, Math.min(index, this.chapters.length - 1));
    this.pageIndex = 0;
    this.show();
  }

  next(): void {
    this.turnTo(this.pageIndex + 1);
  }

  previous(): void {
    this.turnTo(this.pageIndex - 1);
  }

  turnTo(target: number): void {
    const chapter = this.chapter;
    if (!chapter || this.turning || target < 0 || target > this.lastPage || target === this.pageIndex) return;
    this.turning = true;
    this.deps.onSound?.("page");
    const source = this.deps.source(chapter);
    const forward = target > this.pageIndex;
    // The page on view moves onto the leaf (forward) or stays underneath (backward): only the
    // target is built.
    const current = this.under.firstElementChild ?? buildPage(source, this.pageIndex);
    const next = buildPage(source, target);
    const shown = forward ? this.pageIndex : target;
    if (forward) this.under.replaceChildren(next);

    const leaf = el("div", "leaf");
    const front = el("div", "face front");
    front.append(forward ? current : next, el("div", "shade"));
    const back = el("div", "face back");
    back.append(backOf(shown), el("div", "shade"));
    leaf.append(front, back);
    leaf.style.transform = `rotateY(${forward ? 0 : -180}deg)`;
    this.element.append(leaf);

    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      this.timers.clearTimeout(fallback);
      this.turning = false;
      this.pageIndex = target;
      leaf.remove();
      if (!forward) this.under.replaceChildren(next);
      const waiting = this.pendingChapters;
      this.pendingChapters = null;
      if (waiting) this.setChapters(waiting);
      else this.deps.onChange?.();
    };
    const fallback = this.timers.setTimeout(finish, TURN_FALLBACK_MS);
    leaf.addEventListener("transitionend", (event) => {
      if (event.target === leaf && event.propertyName === "transform") finish();
    });
    // Lay the start out before the transition, so that the engine animates from it.
    void leaf.getBoundingClientRect();
    leaf.style.transition = `transform ${TURN_SECONDS}s ${CURVE}`;
    leaf.style.transform = `rotateY(${forward ? -180 : 0}deg)`;
    leaf.classList.add("turning");
    this.deps.onChange?.();
  }

  /** Draws the current page alone, without a leaf. */
  private show(): void {
    for (const leaf of this.element.querySelectorAll(".leaf")) leaf.remove();
    const chapter = this.chapter;
    this.under.replaceChildren(
      chapter ? buildPage(this.deps.source(chapter), this.pageIndex) : el("div", "page"),
    );
    this.deps.onChange?.();
  }
}
