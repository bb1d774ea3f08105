// The book on screen: which chapter and page show, and the 3D turn from one page to another.
import { systemTimers, type Timers } from "../shared/clock";
import { browserIdle, type IdleScheduler } from "../shared/sounds/preparer";
import { pageCount, type Chapter } from "./chapters";
import { backOf, buildPage, type PageSource } from "./pages";
import { el } from "./polaroid";

export const TURN_SECONDS = 0.62;
/** A turn whose transition never reports its end is finished after this long. */
export const TURN_FALLBACK_MS = 900;
const CURVE = "cubic-bezier(.45,.05,.3,1)";

export interface BookDeps {
  /**
   * What the pages are built from. The book keeps the current page, the turning one and, built
   * ahead, the pages one turn away and the one after next.
   */
  source: (chapter: Chapter) => PageSource;
  timers?: Timers;
  /** Idle moments, where the pages beside the one on view are made ready for a turn. */
  idle?: IdleScheduler;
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
  private readonly idle: IdleScheduler;
  private pendingChapters: Chapter[] | null = null;
  /** Pages made ahead, or turned away from, by their index, with what each was built from. */
  private readonly ready = new Map<number, { page: HTMLElement; from: PageSource }>();
  /** What the page on view was built from. */
  private shownFrom: PageSource | null = null;
  private preparing = false;
  private preparingOn = false;
  /** Where a page ahead is laid out once, unseen, so that its fonts and text are warm for the turn. */
  private readonly warmer: HTMLElement;

  constructor(private readonly deps: BookDeps) {
    this.timers = deps.timers ?? systemTimers;
    this.idle = deps.idle ?? browserIdle;
    this.element = el("div", "book");
    for (const k of [3, 2, 1]) this.element.append(el("div", `edge edge-${k}`));
    this.under = el("div", "under");
    this.warmer = el("div", "warmer");
    this.warmer.setAttribute("aria-hidden", "true");
    this.element.append(this.under, this.warmer);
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
    const from = this.pageIndex;
    const current = this.under.firstElementChild ?? this.page(source, from);
    const currentFrom = this.shownFrom ?? source;
    const next = this.page(source, target);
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
      this.shownFrom = source;
      // The page turned away from is kept whole: a turn back shows it again.
      if (current instanceof HTMLElement) this.ready.set(from, { page: current, from: currentFrom });
      const waiting = this.pendingChapters;
      this.pendingChapters = null;
      if (waiting) this.setChapters(waiting);
      else {
        this.prepareAround();
        this.deps.onChange?.();
      }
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
    const source = chapter ? this.deps.source(chapter) : null;
    this.under.replaceChildren(source ? this.page(source, this.pageIndex) : el("div", "page"));
    this.shownFrom = source;
    this.prepareAround();
    this.deps.onChange?.();
  }

  /**
   * From now on, pages one turn away are made ready in idle moments. Called once the first page is
   * on screen, which their work must not delay.
   */
  prepareAhead(): void {
    this.preparingOn = true;
    // The first page ahead is the costliest (the first handwriting laid out): at once, while the
    // reader looks at the cover.
    this.prepareAround(true);
  }

  /** Page `index`: the one built ahead when it was built from the same chapter and outfit, else a new one. */
  private page(source: PageSource, index: number): HTMLElement {
    const ahead = this.ready.get(index);
    this.ready.delete(index);
    return ahead && sameSource(ahead.from, source) ? ahead.page : buildPage(source, index);
  }

  /**
   * Keeps only the pages ahead that a turn from here can show, built from what the book shows now,
   * and asks for an idle moment to make the missing ones.
   */
  private prepareAround(soon = false): void {
    const chapter = this.chapter;
    const source = chapter ? this.deps.source(chapter) : null;
    const wanted = this.wanted();
    for (const [index, ahead] of this.ready) {
      if (!source || !wanted.includes(index) || !sameSource(ahead.from, source)) this.ready.delete(index);
    }
    this.schedulePreparing(soon);
  }

  /**
   * The pages one turn away, and the one after next: readers mostly go forward, and a page ready
   * two turns ahead is made while the reader reads, not in the moment before the next turn.
   */
  private wanted(): number[] {
    if (!this.chapter) return [];
    const p = this.pageIndex;
    return [p + 1, p - 1, p + 2].filter((i) => i >= 0 && i <= this.lastPage);
  }

  private schedulePreparing(soon = false): void {
    if (!this.preparingOn || this.preparing) return;
    if (this.wanted().every((i) => this.ready.has(i))) return;
    this.preparing = true;
    this.idle.request(() => {
      this.preparing = false;
      this.prepareStep();
    }, soon);
  }

  /**
   * One page ahead, built and laid out once out of sight, so that its fonts, text and pictures are
   * ready when it turns in. Never during a turn, whose frames it would hold up: the turn's end asks
   * again.
   */
  private prepareStep(): void {
    const chapter = this.chapter;
    if (this.turning || !chapter) return;
    // The outfit may have changed since: what is built now must match what a turn would build.
    const source = this.deps.source(chapter);
    const index = this.wanted().find((i) => {
      const ahead = this.ready.get(i);
      return !ahead || !sameSource(ahead.from, source);
    });
    if (index === undefined) return;
    const page = buildPage(source, index);
    this.warmer.append(page);
    void page.getBoundingClientRect();
    page.remove();
    this.ready.set(index, { page, from: source });
    this.schedulePreparing();
  }
}

/** Whether pages built from `a` look the same as pages built from `b`. */
function sameSource(a: PageSource, b: PageSource): boolean {
  return (
    a.chapter === b.chapter && a.photos === b.photos && JSON.stringify(a.outfit) === JSON.stringify(b.outfit)
  );
}
