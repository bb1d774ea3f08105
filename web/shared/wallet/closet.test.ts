import { describe, expect, it, vi } from "vitest";
import { opensAfter, starterPieces } from "../outfits";
import { Closet, closetKeys } from "./closet";
import { seasonalKeys } from "./seasonal";
import { at, storeFromText, storeWith, TestClock } from "./testing";

const hour = 3600;

interface Options {
  entries?: Record<string, unknown>;
  /** Wall-clock seconds when the closet loads. */
  now?: number;
  birth?: number;
  idle?: unknown;
  hidden?: boolean;
}

async function makeCloset(options: Options = {}) {
  const store = await storeWith(options.entries ?? {});
  const clock = new TestClock(options.now ?? at(2025, 3, 7, 10));
  const intervals: { ms: number }[] = [];
  const timers = {
    setInterval: (_: () => void, ms: number) => intervals.push({ ms }),
    clearInterval: () => {},
  };
  const env = { idle: "idle" in options ? options.idle : 3, hidden: options.hidden ?? false };
  const emotes: string[] = [];
  const closet = new Closet({
    store,
    clock: clock.now,
    timers,
    idleSeconds: async () => env.idle,
    isHidden: () => env.hidden,
    emote: (emote) => void emotes.push(emote),
  });
  const birth = options.birth;
  if (birth !== undefined) closet.birth = () => new Date(birth * 1000);
  closet.load();
  let changes = 0;
  closet.onChange(() => changes++);
  /** One counting beat, `seconds` after the last. */
  const beat = async (seconds = 5) => {
    clock.advance(seconds);
    await closet.count();
  };
  return { closet, store, clock, env, emotes, intervals, beat, changes: () => changes };
}

describe("counting time together", () => {
  it.each<[string, unknown, boolean, boolean]>([
    ["the user is at the computer", 3, false, true],
    ["idle for just under two minutes", 119, false, true],
    ["idle for two minutes", 120, false, false],
    ["an idle time in a hidden page", 30, true, true],
    ["no answer, page in view", null, false, true],
    ["no answer, page hidden", null, true, false],
    ["an answer that is not a number, page hidden", "soon", true, false],
  ])("%s: counted %s", async (_, idle, hidden, counted) => {
    const c = await makeCloset({ idle, hidden });
    c.closet.start();
    await c.beat(5);
    expect(c.closet.together).toBe(counted ? 5 : 0);
    expect(c.store.get(closetKeys.together, null)).toBe(counted ? 5 : null);
  });

  it.each([
    [5, 5],
    [14.5, 14.5],
    [15, 0],
    [20, 0],
    [0, 0],
    [-30, 0],
  ])("a beat %d s after the last adds %d s", async (gap, added) => {
    const c = await makeCloset();
    c.closet.start();
    await c.beat(gap);
    expect(c.closet.together).toBe(added);
    // The next beat counts from this one, whatever the gap was.
    await c.beat(5);
    expect(c.closet.together).toBe(added + 5);
  });

  it("counts only once started, with one timer however often it is started", async () => {
    const c = await makeCloset();
    await c.beat(5);
    expect(c.closet.together).toBe(0);
    c.closet.start();
    c.closet.start();
    expect(c.intervals).toEqual([{ ms: 5000 }]);
  });

  it("tells the listeners only when the closet opens, and lowers the gifts seen to what is unlocked", async () => {
    const c = await makeCloset({
      entries: { [closetKeys.together]: opensAfter - 7, [closetKeys.giftsSeen]: 20 },
    });
    c.closet.start();
    await c.beat(5);
    expect(c.changes()).toBe(0);
    expect(c.closet.isOpen).toBe(false);
    expect(c.closet.giftsSeen).toBe(0);
    expect(c.store.get(closetKeys.giftsSeen, null)).toBe(0);
    await c.beat(5);
    expect(c.closet.isOpen).toBe(true);
    expect(c.changes()).toBe(1);
    await c.beat(5);
    expect(c.changes()).toBe(1);
    expect(c.closet.together).toBe(opensAfter + 8);
  });
});

describe("wearing", () => {
  const open = { [closetKeys.together]: opensAfter };

  it("ignores a piece that is not unlocked", async () => {
    const c = await makeCloset({ entries: { [closetKeys.together]: opensAfter - 1 } });
    c.closet.wear("bow");
    c.closet.wear("santaHat");
    expect(c.closet.outfit).toEqual({});
    expect(c.store.has(closetKeys.outfit)).toBe(false);
    expect(c.changes()).toBe(0);
  });

  it("puts a piece on in its slot, with a happy face, and takes it off again", async () => {
    const c = await makeCloset({
      entries: { ...open, [closetKeys.outfit]: { head: "beanie", neck: "scarf" } },
    });
    c.closet.wear("bow");
    expect(c.closet.wears("bow")).toBe(true);
    expect(c.closet.wears("beanie")).toBe(false);
    expect(c.store.get(closetKeys.outfit, null)).toEqual({ head: "bow", neck: "scarf" });
    c.closet.wear("bow");
    expect(c.store.get(closetKeys.outfit, null)).toEqual({ neck: "scarf" });
    expect(c.emotes).toEqual(["happy"]);
    expect(c.changes()).toBe(2);
  });
});

describe("new gifts", () => {
  it("counts the unlocked pieces not yet seen, and seasonal ones once the closet is open", async () => {
    const seasonal = { [seasonalKeys.pieces]: ["santaHat", "witchHat"], [seasonalKeys.seen]: ["witchHat"] };
    const closed = await makeCloset({ entries: { ...seasonal, [closetKeys.together]: 4 * hour } });
    expect(closed.closet.seasonalUnseen).toBe(1);
    expect(closed.closet.newGifts).toBe(0);
    closed.closet.sawGifts();
    expect(closed.store.get(seasonalKeys.seen, null)).toEqual(["witchHat"]);

    const c = await makeCloset({
      entries: { ...seasonal, [closetKeys.together]: opensAfter + 2 * hour, [closetKeys.giftsSeen]: 15 },
    });
    expect(c.closet.unlocked).toHaveLength(starterPieces.length + 1);
    expect(c.closet.newGifts).toBe(2);
    c.closet.sawGifts();
    expect(c.closet.newGifts).toBe(0);
    expect(c.store.get(closetKeys.giftsSeen, null)).toBe(16);
    expect(c.store.get(seasonalKeys.seen, null)).toEqual(["santaHat", "witchHat"]);
    expect(c.changes()).toBe(1);
    c.closet.sawGifts();
    expect(c.changes()).toBe(1);
  });
});

describe("seasonal pieces", () => {
  it("gives the holiday's piece once, on any day of its season, and keeps it waiting for the closet", async () => {
    const c = await makeCloset({ now: at(2025, 12, 3), entries: { [closetKeys.together]: hour } });
    expect([...c.closet.seasonal]).toEqual(["santaHat"]);
    expect(c.store.get(seasonalKeys.pieces, null)).toEqual(["santaHat"]);
    expect(c.closet.isUnlocked("santaHat")).toBe(false);
    c.clock.seconds = at(2025, 12, 31);
    await c.beat(0);
    expect(c.store.get(seasonalKeys.pieces, null)).toEqual(["partyCrown", "santaHat"]);
    expect(c.changes()).toBe(1);
    await c.beat(5);
    expect(c.changes()).toBe(1);
  });

  it("gives nothing outside the seasons", async () => {
    const c = await makeCloset({ now: at(2025, 11, 12) });
    expect(c.closet.seasonal.size).toBe(0);
    expect(c.store.has(seasonalKeys.pieces)).toBe(false);
  });

  it("gives the party hats on his first two anniversaries the program sees, once each day", async () => {
    const born = at(2024, 1, 31, 10);
    const c = await makeCloset({ now: at(2024, 2, 29, 8), birth: born });
    expect([...c.closet.seasonal]).toEqual(["partyHat"]);
    const firstDay = new Date(2024, 1, 29).getTime();
    expect(c.store.get(seasonalKeys.anniversary, null)).toBe(firstDay);
    await c.beat(5);
    c.closet.load();
    expect([...c.closet.seasonal]).toEqual(["partyHat"]);

    c.clock.seconds = at(2024, 4, 30, 23);
    await c.beat(0);
    expect([...c.closet.seasonal].sort()).toEqual(["partyHat", "partyHatPink"]);
    // Later anniversaries have nothing left to give, and keep the day of the last gift.
    c.clock.seconds = at(2025, 1, 31);
    await c.beat(0);
    expect(c.closet.seasonal.size).toBe(2);
    expect(c.store.get(seasonalKeys.anniversary, null)).toBe(new Date(2024, 3, 30).getTime());
  });

  it("gives the first hat on a later anniversary when the first one passed unseen", async () => {
    const c = await makeCloset({ now: at(2024, 6, 30), birth: at(2024, 1, 31, 10) });
    expect([...c.closet.seasonal]).toEqual(["partyHat"]);
  });

  it("gives no holiday piece on his anniversary, and gives it on another day of the season", async () => {
    const born = at(2024, 11, 25, 9);
    const c = await makeCloset({ now: at(2024, 12, 25, 12), birth: born });
    expect([...c.closet.seasonal]).toEqual(["partyHat"]);
    c.clock.seconds = at(2024, 12, 26, 12);
    await c.beat(0);
    expect([...c.closet.seasonal].sort()).toEqual(["partyHat", "santaHat"]);
  });

  it("a window that only reads the closet collects nothing and writes nothing, in season or not", async () => {
    const store = await storeWith({ [seasonalKeys.pieces]: ["witchHat"] });
    const set = vi.spyOn(store, "set");
    const remove = vi.spyOn(store, "remove");
    const closet = new Closet({ store, clock: new TestClock(at(2025, 12, 3)).now });
    closet.birth = () => new Date(at(2024, 12, 3) * 1000);
    closet.read();
    expect([...closet.seasonal]).toEqual(["witchHat"]);
    expect([set.mock.calls, remove.mock.calls]).toEqual([[], []]);
    expect(store.get(seasonalKeys.pieces, null)).toEqual(["witchHat"]);
  });

  it("a dead birth date gives no anniversary", async () => {
    const c = await makeCloset({ now: at(2025, 3, 7), birth: Number.NaN });
    expect(c.closet.seasonal.size).toBe(0);
  });
});

describe("stored values read back", () => {
  it.each<[string, string, object]>([
    ["nothing stored", "{}", { outfit: {}, together: 0, giftsSeen: 0, seasonal: [], seasonalUnseen: 0 }],
    [
      "unknown pieces and slots in the outfit",
      '{"catOutfit":{"head":"crown","face":"glasses","tail":"bow","neck":7}}',
      { outfit: { face: "glasses" }, together: 0, giftsSeen: 0, seasonal: [], seasonalUnseen: 0 },
    ],
    [
      "an outfit that is not a record",
      '{"catOutfit":["bow"]}',
      { outfit: {}, together: 0, giftsSeen: 0, seasonal: [], seasonalUnseen: 0 },
    ],
    [
      "time as text, gifts negative",
      '{"togetherSeconds":"lots","wardrobeGiftsSeen":-3}',
      { outfit: {}, together: 0, giftsSeen: 0, seasonal: [], seasonalUnseen: 0 },
    ],
    [
      "endless time, a fraction of a gift",
      '{"togetherSeconds":1e400,"wardrobeGiftsSeen":2.5}',
      { outfit: {}, together: 0, giftsSeen: 2, seasonal: [], seasonalUnseen: 0 },
    ],
    [
      "a fraction of a second together stays",
      '{"togetherSeconds":20000.5}',
      { outfit: {}, together: 20000.5, giftsSeen: 0, seasonal: [], seasonalUnseen: 0 },
    ],
    [
      "seasonal lists with strangers and regular pieces",
      '{"seasonalPieces":["witchHat","bow","nope",4,"witchHat"],"seasonalPiecesSeen":"witchHat"}',
      { outfit: {}, together: 0, giftsSeen: 0, seasonal: ["witchHat"], seasonalUnseen: 1 },
    ],
    [
      "seen pieces that were never collected",
      '{"seasonalPieces":["santaHat"],"seasonalPiecesSeen":["santaHat","bunnyEars"]}',
      { outfit: {}, together: 0, giftsSeen: 0, seasonal: ["santaHat"], seasonalUnseen: 0 },
    ],
  ])("%s", async (_, text, expected) => {
    const store = await storeFromText(text);
    const closet = new Closet({ store, clock: () => at(2025, 3, 7) });
    expect(() => closet.load()).not.toThrow();
    expect({
      outfit: closet.outfit,
      together: closet.together,
      giftsSeen: closet.giftsSeen,
      seasonal: [...closet.seasonal],
      seasonalUnseen: closet.seasonalUnseen,
    }).toEqual(expected);
  });

  it("a malformed anniversary mark does not stop the day's hat", async () => {
    const store = await storeFromText('{"seasonalAnniversary":"yesterday"}');
    const closet = new Closet({ store, clock: () => at(2024, 2, 29) });
    closet.birth = () => new Date(2024, 0, 31, 10);
    closet.load();
    expect([...closet.seasonal]).toEqual(["partyHat"]);
  });
});
