import { describe, expect, it } from "vitest";
import { albumEntries, type AlbumEntry } from "../../shared/album/entries";
import { FakeTime } from "../../shared/life/testing";
import type { Errand, Need, Room } from "../../shared/life/state";
import { Prefs } from "../../shared/prefs";
import type { Look } from "../../shared/sky";
import type { StoreClient } from "../../shared/store";
import { Wallet } from "../../shared/wallet";
import { at, storeWith } from "../../shared/wallet/testing";
import { AlbumWriter } from "./writer";
import { writtenKey } from "./written";

const day = 86_400;
const birth = at(2025, 3, 7, 21, 30);

interface Cat {
  birth: number;
  isDead: boolean;
  isHere: boolean;
  need: Need | null;
  isSleeping: boolean;
  currentErrand: Errand | null;
  inHouse: boolean;
  room: Room;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

/** A canvas stand-in that says what it shows. */
const picture = (what: string) => ({ what }) as unknown as HTMLCanvasElement;

async function setup(stored: Record<string, unknown> = {}, now = birth + 60) {
  const store = await storeWith({
    onboardedV1: true,
    petName: "Mochi",
    kittenLengthSeconds: 2 * day,
    pomodoroAndCoins: true,
    ...stored,
  });
  const time = new FakeTime(now);
  const cat: Cat = {
    birth,
    isDead: false,
    isHere: true,
    need: null,
    isSleeping: false,
    currentErrand: null,
    inHouse: false,
    room: "bedroom",
  };
  const wallet = new Wallet({ store, clock: time.now });
  wallet.load();
  const sky: { look: Look } = { look: { time: "day", weather: "clear" } };
  const closet = { unlocked: [] as string[] };
  let shots = 0;
  const photos = {
    saved: [] as string[],
    /** When set, the next saves fail as a full local storage does. */
    failing: false,
    async save(canvas: HTMLCanvasElement | null) {
      if (!canvas || photos.failing) return null;
      const name = `${(canvas as unknown as { what: string }).what}-${shots++}`;
      photos.saved.push(name);
      return name;
    },
  };
  const errors: unknown[] = [];
  const writer = new AlbumWriter({
    life: cat,
    prefs: new Prefs(store),
    store,
    sky,
    closet,
    wallet,
    photos,
    clock: time.now,
    timers: time,
    random: () => 0.5,
    log: { error: (...args: unknown[]) => errors.push(args) },
  });
  writer.roomSnapshot = () => picture("room");
  writer.storyStill = () => picture("still");
  return { store, time, cat, wallet, sky, closet, photos, writer, errors };
}

const pages = (store: StoreClient): AlbumEntry[] => albumEntries(store.get("album.v1", null));
const keys = (store: StoreClient) => pages(store).map((e) => e.key);
const page = (store: StoreClient, key: string) => pages(store).find((e) => e.key === key);

describe("the album writer's schedule", () => {
  it("writes nothing before onboarding, then notices 3 s after start and every 10 s", async () => {
    const { store, time, writer } = await setup({ onboardedV1: false });
    writer.start();
    writer.start();
    time.advance(3);
    await settle();
    expect(keys(store)).toEqual([]);
    store.set("onboardedV1", true);
    time.advance(9.9);
    await settle();
    expect(keys(store)).toEqual([]);
    time.advance(0.1);
    await settle();
    expect(keys(store)).toEqual(["arrived"]);
  });

  it("never runs twice at once, and a failed write frees it for the next", async () => {
    const { store, writer, closet, errors, photos } = await setup();
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    const save = photos.save.bind(photos);
    photos.save = async (canvas) => {
      await held;
      return save(canvas);
    };
    const first = writer.notice();
    await writer.notice();
    release();
    await first;
    expect(photos.saved).toEqual(["still-0"]);
    expect(keys(store)).toEqual(["arrived"]);

    Object.defineProperty(closet, "unlocked", {
      get: () => {
        throw new Error("closet gone");
      },
    });
    store.remove("albumGiftBase");
    await writer.notice(birth + 3 * day);
    expect(errors).toHaveLength(1);
    expect(writer.busy).toBe(false);
    Object.defineProperty(closet, "unlocked", { value: [] });
    await writer.notice(birth + 3 * day);
    expect(keys(store)).toContain("junior");
  });
});

describe("the album writer's pages", () => {
  it('the first write stores "arrived" at birth with the intro still, and the gift base once', async () => {
    const { store, writer, closet } = await setup();
    closet.unlocked = ["bow"];
    await writer.notice(birth + 60);
    expect(page(store, "arrived")).toMatchObject({
      date: birth,
      catBirth: birth,
      name: "Mochi",
      breed: "orange",
      age: 0,
      died: false,
      photos: ["still-0"],
      captions: ["day one"],
    });
    expect(page(store, "arrived")?.id).toMatch(new RegExp(`^${Math.round(birth)}-arrived-[0-9a-z]{4}$`));
    expect(store.get("albumGiftBase", null)).toBe(1);
    closet.unlocked = ["bow", "beanie"];
    await writer.notice(birth + 120);
    expect(store.get("albumGiftBase", null)).toBe(1);
  });

  it('growing up: "then" and "now" beside the first photo when he is here, no photo when he is not', async () => {
    const { store, writer, cat } = await setup();
    await writer.notice(birth + 60);
    await writer.notice(birth + 2 * day + 5);
    expect(page(store, "junior")).toMatchObject({
      date: birth + 2 * day,
      photos: ["still-0", "room-1"],
      captions: ["then", "now"],
    });
    cat.isHere = false;
    await writer.notice(birth + 6 * day + 5);
    expect(page(store, "adult")).toMatchObject({ date: birth + 6 * day, photos: [], captions: [] });
  });

  it("one week never has a photo; other pages get the room when he is here", async () => {
    const { store, writer, sky } = await setup();
    sky.look = { time: "day", weather: "storm" };
    await writer.notice(birth + 7 * day + 60);
    expect(page(store, "days-7")?.photos).toEqual([]);
    expect(page(store, "rain")).toMatchObject({
      photos: [expect.stringMatching(/^room-/)],
      captions: ["first rain"],
    });
  });

  it("an anniversary while he is out on the desktop: the page without a photo, 20 coins when the wallet is on", async () => {
    const { store, writer, cat, wallet } = await setup();
    await writer.notice(birth + 60);
    cat.isHere = false;
    const had = ["junior", "adult", "days-7"].map((key) => ({ key, date: birth + day, catBirth: birth }));
    store.set("album.v1", [...(store.get("album.v1", []) as object[]), ...had] as never);
    const anniversary = at(2025, 4, 7, 22);
    await writer.notice(anniversary);
    expect(page(store, "months-1")).toMatchObject({ photos: [], outfit: { head: "partyHat" } });
    expect(wallet.coins).toBe(20);

    const off = await setup({ pomodoroAndCoins: false });
    await off.writer.notice(anniversary);
    expect(page(off.store, "months-1")).toBeTruthy();
    expect(off.wallet.coins).toBe(0);
  });

  it("a photo that cannot be kept leaves the page without it; the page is not written or paid again", async () => {
    const { store, writer, photos, wallet } = await setup();
    photos.failing = true;
    const christmas = at(2025, 12, 25, 10);
    await writer.notice(christmas);
    await writer.notice(christmas + 10);
    const pagesOfChristmas = pages(store).filter((e) => e.key === "holiday-christmas-2025");
    expect(pagesOfChristmas).toHaveLength(1);
    expect(pagesOfChristmas[0]?.photos).toEqual([]);
    expect(pagesOfChristmas[0]?.outfit).toEqual({ head: "santaHat" });
    // Christmas and the first month, third and fifth.
    expect(wallet.coins).toBe(80);
  });

  it("a farewell closes the chapter; a new cat starts his own", async () => {
    const { store, writer, cat } = await setup();
    await writer.notice(birth + 3600);
    cat.isDead = true;
    await writer.notice(birth + 3 * 3600);
    expect(page(store, "farewell")).toMatchObject({ died: true, age: 3 * 3600 });
    expect(page(store, "farewell")?.note).toContain("We had 3 hours together");
    cat.isDead = false;
    cat.birth = birth + 5 * 3600;
    await writer.notice(birth + 5 * 3600 + 60);
    expect(pages(store).map((e) => [e.key, e.catBirth])).toEqual([
      ["arrived", birth],
      ["farewell", birth],
      ["arrived", birth + 5 * 3600],
    ]);
  });

  it("a cat replaced before any write saw him dead still gets his farewell, once, dated when the new cat came", async () => {
    const { store, writer, cat } = await setup();
    await writer.notice(birth + 3600);
    store.set("petName", "Biscuit");
    const next = birth + 3 * day;
    cat.birth = next;
    await writer.notice(next + 60);
    await writer.notice(next + 120);
    expect(pages(store).map((e) => [e.key, e.catBirth])).toEqual([
      ["arrived", birth],
      ["farewell", birth],
      ["arrived", next],
    ]);
    expect(page(store, "farewell")).toMatchObject({ date: next, died: true, name: "Mochi", age: 3 * day });
    expect(page(store, "farewell")?.note).toMatch(/^Mochi curled up .* We had 3 days together/);
  });

  it("a wipe of the store while the photos are saved stores nothing and pays nothing", async () => {
    const { store, writer, photos, wallet } = await setup();
    const save = photos.save.bind(photos);
    photos.save = async (canvas) => {
      store.applyRemote({ entries: {}, wiped: true });
      store.set("pomodoroAndCoins", true);
      store.set("onboardedV1", true);
      return save(canvas);
    };
    await writer.notice(at(2025, 12, 25, 10));
    expect(keys(store)).toEqual([]);
    expect(wallet.coins).toBe(0);
  });
});

describe("the cap on pages", () => {
  it("401 pages after a write drop the oldest, never a chapter's first or last page", async () => {
    const { store, writer } = await setup({}, birth + 60);
    const old = birth - 400 * day;
    const earlier: Partial<AlbumEntry>[] = [
      { key: "arrived", date: old, catBirth: old },
      { key: "farewell", date: old + day, catBirth: old },
    ];
    for (let i = 0; i < 398; i++)
      earlier.push({ key: `life-${i + 2}`, date: old + (i + 2) * 100, catBirth: old });
    store.set("album.v1", earlier as never);
    await writer.notice(birth + 60);
    const kept = pages(store);
    expect(kept).toHaveLength(400);
    expect(kept.map((e) => e.key).slice(0, 2)).toEqual(["arrived", "life-3"]);
    expect(
      kept.filter((e) => e.catBirth === old && (e.key === "farewell" || e.key === "arrived")),
    ).toHaveLength(2);
    expect(kept.at(-1)?.key).toBe("arrived");
  });

  it("over a year of daily pages, nothing the cap dropped is written or paid again, and nothing grows", async () => {
    const { store, writer, wallet, photos, sky, cat } = await setup();
    const small = new AlbumWriter({ ...writer["d"], cap: 30 });
    small.roomSnapshot = writer.roomSnapshot;
    small.storyStill = writer.storyStill;
    small.islandOpen = true;
    cat.currentErrand = "play";
    const everKept = new Map<string, number>();
    const hours = 6;
    for (let t = birth + 60; t < birth + 370 * day; t += hours * 3600) {
      sky.look = { time: "day", weather: Math.floor(t / day) % 50 === 7 ? "rain" : "clear" };
      small.openSince = t - 60;
      await small.notice(t);
      for (const entry of pages(store)) everKept.set(entry.id, (everKept.get(entry.id) ?? 0) + 1);
    }
    const ids = [...everKept.keys()];
    const keysWritten = ids.map((id) => id.split("-").slice(1, -1).join("-"));
    // Every moment once: no key written under two ids.
    expect(new Set(keysWritten).size).toBe(keysWritten.length);
    expect(keysWritten.filter((k) => k.startsWith("candid-")).length).toBeGreaterThan(50);
    expect(keysWritten.filter((k) => k.startsWith("life-")).length).toBeGreaterThan(100);
    const milestones = keysWritten.filter((k) => /^(months|years|holiday)-/.test(k));
    expect(milestones).toContain("years-1");
    expect(wallet.coins).toBe(20 * milestones.length);
    // A photo for each page with one, none for the pages the cap dropped and wrote again.
    expect(photos.saved.length).toBeLessThanOrEqual(keysWritten.length);
    expect(pages(store).length).toBeLessThanOrEqual(31);
    expect(JSON.stringify(store.get(writtenKey, null)).length).toBeLessThan(1500);
  });
});

describe("unseen pages", () => {
  it("counts pages dated after the album was last opened, not the first page", async () => {
    const { store, writer, time } = await setup();
    await writer.notice(birth + 2 * day + 60);
    expect(keys(store)).toEqual(["arrived", "life-1", "junior"]);
    expect(writer.unseen).toBe(2);
    time.seconds = birth + 2 * day + 120;
    writer.openedAlbum();
    expect(store.get("albumOpenedAt", null)).toBe(birth + 2 * day + 120);
    expect(writer.unseen).toBe(0);
    await writer.notice(birth + 7 * day + 60);
    const later = pages(store).filter((e) => e.date > birth + 2 * day + 120);
    expect(later.map((e) => e.key)).toContain("days-7");
    expect(writer.unseen).toBe(later.length);
  });
});
