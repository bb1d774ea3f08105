// The pages of a chapter: its cover, a leaf per entry and the end page; and their backs.
import type { Outfit } from "../shared/outfits";
import { uiIcon } from "../shared/uiIcons";
import { coverDates, pageCount, type Chapter } from "./chapters";
import { handwrite } from "./handwrite";
import { leafPage } from "./leaf";
import type { PhotoCache } from "./photos";
import { drawAlbumCat } from "./pictures";
import { el } from "./polaroid";

export interface PageSource {
  chapter: Chapter;
  photos: PhotoCache;
  /** The cat's current outfit, for a sticker whose entry has none. */
  outfit: Outfit;
}

function mark(chapter: Chapter, className: string): HTMLElement {
  const box = el("div", className);
  box.append(uiIcon(chapter.died === null ? "paw" : "sparkles"));
  return box;
}

export function coverPage(chapter: Chapter): HTMLElement {
  const page = el("div", "page cover");
  page.append(el("div", "spine"), el("div", "inner-border"));
  const portrait = el("div", "portrait");
  const dead = chapter.died !== null;
  const cat = drawAlbumCat(124, 124, 1.9, 10, chapter.breed, dead ? "content" : "happy", {});
  if (dead) cat.style.filter = "saturate(0.15)";
  portrait.append(cat);
  const name = el("div", "cover-name");
  name.textContent = chapter.name;
  const dates = el("div", "cover-dates");
  dates.textContent = coverDates(chapter);
  const column = el("div", "cover-column");
  column.append(portrait, name, dates, mark(chapter, "cover-mark"));
  page.append(column);
  return page;
}

export function endPage(chapter: Chapter): HTMLElement {
  const page = el("div", "page paper end");
  const column = el("div", "end-column");
  const ended = chapter.died !== null;
  const [title, line] = ended
    ? ["The end.", `Thank you for every day, ${chapter.name}.`]
    : [
        "To be continued…",
        "The rest isn't written yet. A new page turns up when something happens: his firsts, our milestones, and every few days a moment the camera caught.",
      ];
  column.append(mark(chapter, "end-mark"), handwrite(title, 28), handwrite(line, 18, 0.78));
  page.append(el("div", "spine"), column);
  return page;
}

/** Page `index` of the chapter: 0 the cover, then the leaves, then the end page. */
export function buildPage(source: PageSource, index: number): HTMLElement {
  const { chapter } = source;
  if (index <= 0) return coverPage(chapter);
  if (index >= pageCount(chapter) - 1) return endPage(chapter);
  const entry = chapter.entries[index - 1];
  if (!entry) return endPage(chapter);
  return leafPage({ entry, page: index, photos: source.photos, breed: chapter.breed, outfit: source.outfit });
}

/** What shows on the back of page `index` as it turns: the cover's lining or plain paper. */
export function backOf(index: number): HTMLElement {
  return el("div", index === 0 ? "page back lining" : "page back paper-back");
}
