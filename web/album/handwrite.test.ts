import { describe, expect, it } from "vitest";
import { handLetters, handRandom, letters, textHash, type Letter } from "./handwrite";

describe("handwrite", () => {
  it("gives the same text the same letter boxes", () => {
    const note = "He watched every drop slide down the glass.";
    expect(handLetters(note, 18)).toEqual(handLetters(note, 18));
    expect(handLetters(note, 18)).not.toEqual(handLetters(`${note}!`, 18).slice(0, -1));
  });

  it("keeps an emoji and an accented letter as one box each", () => {
    const boxes = handLetters("a🐾b e\u0301 👩‍👩‍👧", 18).map((l) => l.text);
    expect(boxes).toEqual(["a", "🐾", "b", " ", "e\u0301", " ", "👩‍👩‍👧"]);
  });

  it("hashes the text's units as before, so plain letters look as they always did", () => {
    expect(textHash("")).toBe(5381);
    expect(textHash("ab")).toBe(((5381 * 33 + 97) * 33 + 98) >>> 0);
    // 32-bit wrap on a long text.
    expect(textHash("x".repeat(40))).toBeLessThan(2 ** 32);
    expect(letters("abc")).toEqual(["a", "b", "c"]);
  });

  it("lifts and shades letters by the rule", () => {
    const text = "hi you";
    const size = 19;
    const random = handRandom(textHash(text));
    const phase = 6 * random();
    const draws: number[] = [];
    for (let i = 0; i < 12; i++) draws.push(random());
    // Draw order: shade at index 0, then a lift draw per letter; a space draws its shade first.
    const [shade0, lift0, lift1, shade2, lift2, lift3] = draws as [
      number,
      number,
      number,
      number,
      number,
      number,
    ];
    const wave = (i: number) => Math.sin(0.21 * i + phase) * 0.9 + Math.sin(0.57 * i + 2 * phase) * 0.35;
    const boxes = handLetters(text, size) as [Letter, Letter, Letter, Letter];
    expect(boxes[0].lift).toBeCloseTo(wave(0) + 0.5 * lift0, 10);
    expect(boxes[1].lift).toBeCloseTo(wave(1) + 0.5 * lift1, 10);
    expect(boxes[2].lift).toBeCloseTo(wave(2) + 0.5 * lift2, 10);
    expect(boxes[3].lift).toBeCloseTo(wave(3) + 0.5 * lift3, 10);
    expect(boxes[0].opacity).toBeCloseTo(0.9 + 0.14 * shade0, 10);
    expect(boxes[3].opacity).toBeCloseTo(0.9 + 0.14 * shade2, 10);
    // The lift scales with the size.
    expect(handLetters(text, 38)[1]?.lift).toBeCloseTo(2 * boxes[1].lift, 10);
  });

  it("keeps the opacity between 0.6 and 1", () => {
    for (const l of handLetters("some words to shade here and there", 18, 0.99)) {
      expect(l.opacity).toBeLessThanOrEqual(1);
      expect(l.opacity).toBeGreaterThanOrEqual(0.6);
    }
    expect(handLetters("word", 18, 0.2).every((l) => l.opacity === 0.6)).toBe(true);
  });
});
