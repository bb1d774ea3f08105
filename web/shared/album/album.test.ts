import { describe, expect, it } from "vitest";
import { HostLink } from "../bridge";
import { FakeBridge, MemoryStorage } from "../testing/fakeHost";
import { albumEntries, capEntries, readEntry, type AlbumEntry } from "./entries";
import { AlbumPhotos, photoName } from "./photos";

/** The Host's rule for photo names. */
const hostNameRule = /^[A-Za-z0-9-]{1,80}\.jpg$/;
const canvas = {} as HTMLCanvasElement;

function inHost(answer: unknown) {
  const bridge = new FakeBridge();
  bridge.answers.set("album_save_photo", () => answer);
  bridge.answers.set("album_photo", (args) => (args.name === "1-abc.jpg" ? "/9j/4AAQ" : null));
  const photos = new AlbumPhotos({
    link: new HostLink(bridge, { error: () => {} }),
    nowMs: () => 1741338000123,
    random: () => 0.999,
    encode: async () => "/9j/4AAQSkZJRg==",
  });
  return { bridge, photos };
}

describe("album photos", () => {
  it("are named by the time in milliseconds and six base-36 characters, as the Host accepts", () => {
    expect(photoName(1741338000123, () => 0.999)).toBe("1741338000123-zzzzzz.jpg");
    expect(photoName(1741338000123, Math.random)).toMatch(hostNameRule);
  });

  it.each([
    [true, "1741338000123-zzzzzz.jpg"],
    [false, null],
    [null, null],
    ["true", null],
  ])("inside the Host, an answer of %j keeps the photo as %j", async (answer, kept) => {
    const { bridge, photos } = inHost(answer);
    expect(await photos.save(canvas)).toBe(kept);
    expect(bridge.sent("album_save_photo").map((c) => c.args)).toEqual([
      { name: "1741338000123-zzzzzz.jpg", data: "/9j/4AAQSkZJRg==" },
    ]);
  });

  it("without a canvas or a picture nothing is sent", async () => {
    const { bridge, photos } = inHost(true);
    expect(await photos.save(null)).toBeNull();
    const blank = new AlbumPhotos({ link: new HostLink(bridge), encode: async () => null });
    expect(await blank.save(canvas)).toBeNull();
    expect(bridge.sent("album_save_photo")).toEqual([]);
  });

  it("read back from the Host as a JPEG data URL, or null", async () => {
    const { photos } = inHost(true);
    expect(await photos.load("1-abc.jpg")).toBe("data:image/jpeg;base64,/9j/4AAQ");
    expect(await photos.load("2-abc.jpg")).toBeNull();
  });

  it("outside the Host live in local storage, and a full one gives no photo instead of an error", async () => {
    const storage = new MemoryStorage();
    const link = new HostLink(null);
    const photos = new AlbumPhotos({
      link,
      storage,
      nowMs: () => 5,
      random: () => 0,
      encode: async () => "AAAA",
    });
    expect(await photos.save(canvas)).toBe("5-000000.jpg");
    expect(storage.getItem("albumPhoto:5-000000.jpg")).toBe("data:image/jpeg;base64,AAAA");
    expect(await photos.load("5-000000.jpg")).toBe("data:image/jpeg;base64,AAAA");
    const full = {
      getItem: () => null,
      setItem: () => {
        throw new DOMException("full", "QuotaExceededError");
      },
    };
    const nowhere = new AlbumPhotos({ link, storage: full, encode: async () => "AAAA" });
    expect(await nowhere.save(canvas)).toBeNull();
  });
});

describe("album entries as stored", () => {
  it("anything but a list reads as no pages; a page without key or date is left out", () => {
    expect(albumEntries({ key: "arrived" })).toEqual([]);
    expect(albumEntries("[]")).toEqual([]);
    const read = albumEntries([
      null,
      { key: "x" },
      { date: 5 },
      {
        key: "rain",
        date: 10,
        catBirth: 1,
        photos: ["a.jpg", 3, "b.jpg", "c.jpg"],
        captions: ["first"],
        outfit: "hat",
      },
    ]);
    expect(read).toEqual([
      {
        id: "10-rain",
        key: "rain",
        date: 10,
        catBirth: 1,
        name: "",
        breed: "",
        age: 9,
        title: "",
        note: "",
        died: false,
        photos: ["a.jpg", "b.jpg"],
        captions: ["first", ""],
        outfit: {},
      },
    ]);
  });

  it("a page read and written again is unchanged", () => {
    const page: AlbumEntry = {
      id: "100-months-1-a1b2",
      key: "months-1",
      date: 100,
      catBirth: 40,
      name: "Mochi",
      breed: "orange",
      age: 60,
      title: "one month!",
      note: "One month with me today!!",
      died: false,
      photos: ["1-abcdef.jpg"],
      captions: ["one month!"],
      outfit: { head: "partyHat" },
    };
    expect(readEntry(JSON.parse(JSON.stringify(page)))).toEqual(page);
  });

  it("the cap keeps the newest pages and every chapter's first and last", () => {
    const at = (key: string, date: number) => readEntry({ key, date }) as AlbumEntry;
    const list = [at("life-1", 3), at("arrived", 1), at("farewell", 2), at("life-2", 4), at("rain", 5)];
    expect(capEntries(list, 3).map((e) => e.key)).toEqual(["arrived", "farewell", "rain"]);
    expect(capEntries(list, 4).map((e) => e.key)).toEqual(["arrived", "farewell", "life-2", "rain"]);
  });
});
