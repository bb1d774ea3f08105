// Polaroids, tape and doodles: the pasted-in bits of a leaf.
import { uiIcon } from "../shared/uiIcons";
import type { AlbumEntry } from "../shared/album/entries";
import { handwrite } from "./handwrite";
import type { PhotoCache } from "./photos";

export interface PolaroidPlace {
  index: number;
  width: number;
  aspect: number;
  /** Degrees. */
  rotation: number;
  captionSize?: number;
}

export interface LeafFacts {
  entry: AlbumEntry;
  /** The page number, from 1. */
  page: number;
  photos: PhotoCache;
}

export const tapeColour = (page: number): string =>
  page % 2 === 0 ? "rgba(244,167,180,0.62)" : "rgba(246,217,160,0.62)";

export function el(tag: string, className: string, doc: Document = document): HTMLElement {
  const node = doc.createElement(tag);
  node.className = className;
  return node;
}

/** The photo at `url`, decoded before it is shown, so that no frame of a turn waits for its decoding. */
async function decodedImage(url: string): Promise<HTMLImageElement> {
  const image = document.createElement("img");
  image.alt = "";
  image.src = url;
  // One that cannot be decoded is shown as it is, as it always was.
  await image.decode().catch(() => undefined);
  return image;
}

export function polaroid({ entry, page, photos }: LeafFacts, place: PolaroidPlace): HTMLElement {
  const captionSize = place.captionSize ?? 21;
  const pad = captionSize < 20 ? 7 : 10;
  const frame = el("div", "polaroid");
  frame.style.width = `${place.width}px`;
  frame.style.padding = `${pad}px ${pad}px 0`;
  frame.style.transform = `rotate(${place.rotation}deg)`;

  const inner = place.width - 2 * pad;
  const photo = el("div", "photo");
  photo.style.height = `${(inner * place.aspect).toFixed(1)}px`;
  const name = entry.photos[place.index];
  if (name !== undefined) {
    void photos.load(name).then(async (url) => {
      if (url === null) return;
      const image = await decodedImage(url);
      if (entry.key === "farewell") image.style.filter = "saturate(0.2)";
      photo.append(image);
    });
  }

  const caption = el("div", "caption");
  caption.style.height = `${(1.9 * captionSize).toFixed(1)}px`;
  const words = handwrite(entry.captions[place.index] ?? "", captionSize, 0.85);
  words.style.transform = `rotate(${page % 3 === 0 ? -2 : 1.5}deg)`;
  caption.append(words);

  const tape = el("div", "tape");
  tape.style.width = `${Math.min(74, 0.45 * place.width)}px`;
  tape.style.background = tapeColour(page);
  tape.style.transform = `translateX(-50%) rotate(${place.rotation > 0 ? -5 : 4}deg)`;

  frame.append(photo, caption, tape);
  return frame;
}

const STAR = "M12 3l2.6 5.6 6.1.7-4.5 4.2 1.2 6L12 16.6 6.6 19.5l1.2-6-4.5-4.2 6.1-.7z";

function star(doc: Document): SVGSVGElement {
  const svg = uiIcon("heart", doc);
  svg.setAttribute("class", "icon icon-star");
  svg.querySelector("path")?.setAttribute("d", STAR);
  return svg;
}

/** A heart, a paw print and a small star in faded ink. */
export function doodles(doc: Document = document): HTMLElement {
  const row = el("div", "doodles", doc);
  const pictures: [SVGSVGElement, string][] = [
    [uiIcon("heart", doc), "rotate(-14deg)"],
    [uiIcon("paw", doc), "translateY(6px) rotate(18deg)"],
    [star(doc), "rotate(-6deg)"],
  ];
  for (const [svg, turn] of pictures) {
    const box = el("span", "doodle", doc);
    box.style.transform = turn;
    box.append(svg);
    row.append(box);
  }
  return row;
}
