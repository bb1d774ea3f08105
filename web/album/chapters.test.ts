import { describe, expect, it } from "vitest";
import { buildChapters, pickerLabel, type ChapterFacts } from "./chapters";
import { albumEntries } from "../shared/album/entries";
import { storedEntry } from "./testing/fixture";

const day = 86400;
const first = Date.UTC(2025, 2, 5, 12) / 1000;
const second = Date.UTC(2025, 5, 1, 12) / 1000;
const now = second + 10 * day;

function facts(stored: unknown[], status: ChapterFacts["status"]): ChapterFacts {
  return { entries: albumEntries(stored), status, now, petName: "Miso", breed: "tuxedo" };
}

const shape = (f: ChapterFacts) =>
  buildChapters(f).map((c) => ({ birth: c.birth, name: c.name, died: c.died, pages: c.entries.length }));

describe("chapters", () => {
  it.each([
    {
      name: "one cat",
      stored: [storedEntry(first, "arrived", 0), storedEntry(first, "days-7", 7)],
      status: { birth: first, isDead: false },
      want: [{ birth: first, name: "Miso", died: null, pages: 2 }],
    },
    {
      name: "a dead cat and a new one",
      stored: [
        storedEntry(first, "arrived", 0, { name: "Pip" }),
        storedEntry(first, "farewell", 20, { name: "Pip", died: true }),
        storedEntry(second, "arrived", 0),
      ],
      status: { birth: second, isDead: false },
      want: [
        { birth: first, name: "Pip", died: first + 20 * day, pages: 2 },
        { birth: second, name: "Miso", died: null, pages: 1 },
      ],
    },
    {
      name: "an earlier cat without a farewell is dropped",
      stored: [storedEntry(first, "arrived", 0, { name: "Pip" }), storedEntry(second, "arrived", 0)],
      status: { birth: second, isDead: false },
      want: [{ birth: second, name: "Miso", died: null, pages: 1 }],
    },
    {
      name: "a wipe: no entries, no status",
      stored: [],
      status: null,
      want: [{ birth: now, name: "Miso", died: null, pages: 0 }],
    },
    {
      name: "the current cat with no entries yet",
      stored: [
        storedEntry(first, "arrived", 0, { name: "" }),
        storedEntry(first, "farewell", 3, { died: true, name: "" }),
      ],
      status: { birth: second, isDead: false },
      want: [
        { birth: first, name: "Him", died: first + 3 * day, pages: 2 },
        { birth: second, name: "Miso", died: null, pages: 0 },
      ],
    },
    {
      name: "no status: the latest birth among the entries is the current cat",
      stored: [storedEntry(first, "arrived", 0), storedEntry(second, "arrived", 0)],
      status: null,
      want: [{ birth: second, name: "Miso", died: null, pages: 1 }],
    },
    {
      name: "the current cat died by the status record, before his farewell page",
      stored: [storedEntry(first, "arrived", 0)],
      status: { birth: first, isDead: true },
      want: [{ birth: first, name: "Miso", died: now, pages: 1 }],
    },
  ])("$name", ({ stored, status, want }) => {
    expect(shape(facts(stored, status))).toEqual(want);
  });

  it("lists an ended chapter with its dates and the current one with now", () => {
    const chapters = buildChapters(
      facts([storedEntry(first, "farewell", 20, { name: "Pip", died: true, breed: "no-such-breed" })], {
        birth: second,
        isDead: false,
      }),
    );
    expect(chapters.map(pickerLabel)).toEqual(["Pip · Mar 5 – Mar 25", "Miso · now"]);
    // A stored breed that is not a breed id reads as the current one.
    expect(chapters[0]?.breed).toBe("tuxedo");
  });

  it("reads a malformed store as no pages and drops malformed entries", () => {
    expect(albumEntries({ not: "a list" })).toEqual([]);
    const read = albumEntries([
      null,
      { key: "x" },
      storedEntry(first, "arrived", 0, { photos: ["a.jpg", 3] as never }),
    ]);
    expect(read).toHaveLength(1);
    expect(read[0]?.photos).toEqual(["a.jpg"]);
    expect(read[0]?.captions).toEqual([""]);
  });
});
