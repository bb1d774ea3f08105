// Handwriting: every letter in its own box, lifted and shaded by a generator seeded from the text,
// so the same text always looks the same.
import { clamp } from "../shared/easing";

export const HAND_FONT = '"Ink Free", "Segoe Print", "Bradley Hand", "Comic Sans MS", cursive';
export const INK = "#1e1c1f";

/** The text's 32-bit hash over its UTF-16 units (unsigned). */
export function textHash(text: string): number {
  let h = 5381;
  for (let i = 0; i < text.length; i++) h = (Math.imul(h, 33) + text.charCodeAt(i)) | 0;
  return h >>> 0;
}

/** A generator of numbers in [−0.5, 0.5), repeating for the same seed. */
export function handRandom(seed: number): () => number {
  let h = seed >>> 0;
  return () => {
    h = (Math.imul(h, 1664525) + 1013904223) >>> 0;
    return h / 4294967296 - 0.5;
  };
}

export interface Letter {
  text: string;
  /** Pixels the letter is raised by. */
  lift: number;
  opacity: number;
}

type Segmenter = { segment(text: string): Iterable<{ segment: string }> };

/**
 * What the eye reads as one letter: an emoji, a letter with its accents. Splitting by UTF-16 unit
 * would cut a character outside the basic plane into two broken halves.
 */
export function letters(text: string): string[] {
  const Seg = (Intl as unknown as { Segmenter?: new (l?: string, o?: object) => Segmenter }).Segmenter;
  if (Seg) return Array.from(new Seg(undefined, { granularity: "grapheme" }).segment(text), (s) => s.segment);
  return Array.from(text);
}

/** The boxes of a handwritten text at `size` px. */
export function handLetters(text: string, size: number, base = 0.9): Letter[] {
  const random = handRandom(textHash(text));
  const phase = 6 * random();
  let shade = 0;
  return letters(text).map((letter, i) => {
    if (i === 0 || letter === " ") shade = 0.14 * random();
    const wave = Math.sin(0.21 * i + phase) * 0.9 + Math.sin(0.57 * i + 2 * phase) * 0.35;
    const lift = ((wave + 0.5 * random()) * size) / 19;
    return { text: letter, lift, opacity: clamp(base + shade, 0.6, 1) };
  });
}

/**
 * A handwritten block: words kept whole, each letter its own box, set as text (never markup). To a
 * screen reader the block is one picture of writing named by its whole text; the letter boxes are
 * hidden from it, or it would spell the note out letter by letter.
 */
export function handwrite(text: string, size: number, base = 0.9, doc: Document = document): HTMLElement {
  const block = doc.createElement("div");
  block.className = "hand";
  block.style.fontSize = `${size}px`;
  block.setAttribute("role", "img");
  block.setAttribute("aria-label", text);
  const drawn = doc.createElement("span");
  drawn.setAttribute("aria-hidden", "true");
  block.append(drawn);
  let word: HTMLElement | null = null;
  for (const letter of handLetters(text, size, base)) {
    if (letter.text === " " || letter.text === "\n") {
      word = null;
      drawn.append(doc.createTextNode(letter.text === "\n" ? "\n" : " "));
      continue;
    }
    if (!word) {
      word = doc.createElement("span");
      word.className = "hand-word";
      drawn.append(word);
    }
    const box = doc.createElement("span");
    box.textContent = letter.text;
    box.style.transform = `translateY(${(-letter.lift).toFixed(2)}px)`;
    box.style.opacity = letter.opacity.toFixed(3);
    word.append(box);
  }
  return block;
}
