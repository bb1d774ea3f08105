import { describe, expect, it } from "vitest";
import { pageContent, type PageFacts } from "./pages";

const fresh: PageFacts = { newCat: true, name: "Zibbo", breed: "siamese", askedPlace: false };
const known: PageFacts = { newCat: false, name: "Mochi", breed: "siamese", askedPlace: false };

const labels = (page: number, facts: PageFacts) => pageContent(page, facts).buttons.map((b) => b.label);

describe("the welcome's pages", () => {
  it.each([
    [0, fresh, "Hi! What's my name?", "name", ["Next"]],
    [0, known, "Hi, I'm Mochi!", null, ["Next"]],
    [1, fresh, "What kind of cat am I?", "breeds", ["Next"]],
    [1, known, "I'm a siamese!", null, ["Next"]],
    [2, fresh, "Take care of me", null, ["Next"]],
    [3, fresh, "My window, your sky", null, ["Not now", "Use my city"]],
    [3, { ...known, askedPlace: true }, "My window, your sky", "city", ["Next"]],
    [4, known, "I keep a diary", null, ["Next"]],
    [5, fresh, "Come visit anytime", null, ["Let's go!"]],
    [5, known, "Come visit anytime", null, ["Let's go!"]],
  ] as const)("page %i (%o): %s", (page, facts, title, extra, buttons) => {
    const content = pageContent(page, facts);
    expect(content.title).toBe(title);
    expect(content.extra).toBe(extra);
    expect(labels(page, facts)).toEqual(buttons);
    // The last button is the primary one.
    expect(content.buttons.map((b) => b.primary)).toEqual(buttons.map((_, i) => i === buttons.length - 1));
  });

  it("tells the breed by its title and blurb, the new cat's with a promise", () => {
    expect(pageContent(1, fresh).message).toBe(
      "Siamese. Blue eyes, dark points, lots to say. This one's for life too.",
    );
    expect(pageContent(1, known).message).toBe("Blue eyes, dark points, lots to say.");
  });

  it("only the last page shows the paw and finishes", () => {
    for (let page = 0; page < 6; page++) {
      const content = pageContent(page, fresh);
      expect(content.paw).toBe(page === 5);
      expect(content.buttons.some((b) => b.action === "finish")).toBe(page === 5);
    }
  });
});
