// A leaf: one album entry on paper, its body laid out by the entry's kind.
import { isBreed, type BreedId } from "../shared/breeds";
import { sanitizeOutfit, type Outfit } from "../shared/outfits";
import { ageLine, leafDate } from "./chapters";
import { handwrite } from "./handwrite";
import { layoutOf, stampDays, type Layout } from "./layouts";
import { daysStamp, drawAlbumCat } from "./pictures";
import { doodles, el, polaroid, type LeafFacts } from "./polaroid";

export interface LeafContext extends LeafFacts {
  /** The breed and outfit of the cat as he is now, for entries that lack their own. */
  breed: BreedId;
  outfit: Outfit;
}

function spacer(min: number): HTMLElement {
  const gap = el("div", "spacer");
  gap.style.minHeight = `${min}px`;
  return gap;
}

const note = (facts: LeafFacts) => {
  const block = handwrite(facts.entry.note, 18);
  block.classList.add("note");
  return block;
};

function turned(node: HTMLElement, degrees: number): HTMLElement {
  node.style.transform = `rotate(${degrees}deg)`;
  return node;
}

function titled(text: string, size: number, degrees: number): HTMLElement {
  const title = turned(handwrite(text, size), degrees);
  title.classList.add("title");
  return title;
}

function body(layout: Layout, facts: LeafContext): HTMLElement[] {
  const t = facts.page % 2 === 0 ? 2.2 : -1.8;
  switch (layout) {
    case "hero":
      return [
        spacer(14),
        polaroid(facts, { index: 0, width: 256, aspect: 0.78, rotation: t }),
        spacer(16),
        note(facts),
        spacer(10),
      ];
    case "heroBelow":
      return [
        spacer(14),
        note(facts),
        spacer(16),
        polaroid(facts, { index: 0, width: 250, aspect: 0.72, rotation: -t }),
        spacer(14),
      ];
    case "side": {
      const row = el("div", "side-row");
      const text = note(facts);
      text.classList.add("side-note");
      const photo = polaroid(facts, { index: 0, width: 133.4, aspect: 1, rotation: 4, captionSize: 16 });
      photo.style.marginTop = "10px";
      row.append(text, photo);
      return [spacer(18), row, spacer(10), doodles(), spacer(10)];
    }
    case "pair": {
      const row = el("div", "pair-row");
      const lower = polaroid(facts, { index: 1, width: 138, aspect: 1, rotation: 2.5, captionSize: 16 });
      lower.style.marginTop = "14px";
      row.append(polaroid(facts, { index: 0, width: 138, aspect: 1, rotation: -3, captionSize: 16 }), lower);
      return [spacer(14), note(facts), spacer(18), row, spacer(12)];
    }
    case "stamp": {
      const stamp = turned(daysStamp(stampDays(facts.entry.key)), -12);
      return [spacer(10), stamp, spacer(18), note(facts), spacer(10)];
    }
    case "sticker": {
      const { entry } = facts;
      const breed = isBreed(entry.breed) ? entry.breed : facts.breed;
      const cat = drawAlbumCat(
        190,
        170,
        2.2,
        0,
        breed,
        "happy",
        entry.outfit ? sanitizeOutfit(entry.outfit) : facts.outfit,
      );
      cat.classList.add("sticker");
      turned(cat, facts.page % 2 === 0 ? 5 : -6);
      return [spacer(10), cat, titled(entry.title, 24, -3), spacer(16), note(facts), spacer(10)];
    }
    case "letter": {
      const underline = el("div", "underline");
      const art = doodles();
      art.classList.add("right");
      return [
        spacer(22),
        titled(facts.entry.title, 28, -2.5),
        underline,
        spacer(22),
        note(facts),
        spacer(18),
        art,
        spacer(10),
      ];
    }
  }
}

export function leafPage(facts: LeafContext): HTMLElement {
  const page = el("div", "page paper");
  const content = el("div", "content");
  const date = el("div", "date-line");
  date.textContent = leafDate(facts.entry.date);
  const layout = layoutOf(facts.entry, facts.page);
  const main = el("div", `body layout-${layout}`);
  main.append(...body(layout, facts));
  const foot = el("div", "foot");
  const age = el("span", "age");
  age.textContent = ageLine(facts.entry.age);
  const number = el("span", "number");
  number.textContent = String(facts.page);
  foot.append(age, number);
  content.append(date, main, foot);
  page.append(content);
  if (layout === "letter") page.append(el("div", "corner-tape"));
  page.dataset.layout = layout;
  return page;
}
