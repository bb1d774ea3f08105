import { describe, expect, it } from "vitest";
import { layoutOf, stampDays } from "./layouts";

const one = ["a.jpg"];
const two = ["a.jpg", "b.jpg"];

describe("layouts", () => {
  it.each([
    ["arrived", 1, one, "hero"],
    ["farewell", 2, [], "letter"],
    ["wardrobe-full", 7, one, "hero"],
    ["junior", 3, two, "pair"],
    ["junior", 3, one, "side"],
    ["adult", 3, [], "letter"],
    ["rain", 4, one, "side"],
    ["snow", 4, [], "letter"],
    ["days-7", 5, [], "stamp"],
    ["days-100", 6, one, "stamp"],
    ["candid-3", 9, one, "sticker"],
    ["candid-3", 9, [], "sticker"],
    ["life-4", 9, one, "heroBelow"],
    ["life-4", 9, [], "letter"],
    ["place-tv", 10, one, "side"],
    ["place-tv", 11, one, "heroBelow"],
    ["place-tv", 12, two, "pair"],
    ["place-tv", 12, one, "side"],
    ["place-tv", 13, one, "hero"],
    ["months-1", 13, [], "letter"],
  ])("%s on page %i with %j photos is %s", (key, page, photos, want) => {
    expect(layoutOf({ key, photos }, page)).toBe(want);
  });

  it("reads the stamp's days from the key", () => {
    expect(stampDays("days-100")).toBe(100);
    expect(stampDays("days-x")).toBe(0);
  });
});
