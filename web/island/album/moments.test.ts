import { describe, expect, it } from "vitest";
import { at } from "../../shared/wallet/testing";
import { anecdoteOrder, anecdotes, lifeAnecdotes, lifeHash, lifeSeed } from "./anecdotes";
import { candidInterval } from "./candid";
import { ageText, albumMoments, type MomentContext } from "./moments";
import { note, writtenView, type WrittenRecord } from "./written";

const day = 86_400;
const birth = at(2025, 3, 7, 21, 30);

function written(keys: string[] = [], more: Partial<WrittenRecord> = {}) {
  const empty: WrittenRecord = { birth, keys: [], lifeDay: 0, candids: 0, lastCandid: null, album: [] };
  return writtenView(
    note(
      { ...empty, ...more },
      keys.map((key) => ({ key, date: birth })),
    ),
  );
}

/** A cat born on 7 March 2025 at 21:30, everything but "arrived" still to come, nothing due beyond it. */
function context(now: number, over: Partial<MomentContext> = {}): MomentContext {
  return {
    name: "Mochi",
    birth,
    now,
    kittenLength: 2 * day,
    dead: false,
    ageText: ageText(now - birth),
    rain: false,
    snow: false,
    sunset: false,
    night: false,
    unlocked: [],
    giftBase: 0,
    written: written(["arrived"]),
    openFor: 0,
    content: true,
    doing: null,
    place: null,
    ...over,
  };
}

const keysOf = (c: MomentContext) => albumMoments(c).map((m) => m.key);
const fixed = (c: MomentContext) => keysOf(c).filter((k) => !k.startsWith("life-"));

describe("the moments of a cat's life", () => {
  it('"arrived" comes first, dated at birth, with the name in the note', () => {
    const moments = albumMoments(context(birth + 60, { written: written() }));
    expect(moments).toHaveLength(1);
    expect(moments[0]).toMatchObject({ key: "arrived", date: birth, title: "day one" });
    expect(moments[0]?.note).toMatch(/I'm calling him Mochi\.$/);
  });

  it.each([
    ["a day after birth", birth + day, [], []],
    [
      "junior at birth + kitten length, even written later",
      birth + 5 * day,
      [],
      [["junior", birth + 2 * day]],
    ],
    ["adult at three times the kitten length", birth + 6.5 * day, ["junior"], [["adult", birth + 6 * day]]],
    [
      "one week and a hundred days on their own days",
      birth + 101 * day,
      ["junior", "adult", "months-1", "months-3"],
      [
        ["days-7", birth + 7 * day],
        ["days-100", birth + 100 * day],
      ],
    ],
  ] as const)("%s", (_, now, had, expected) => {
    const moments = albumMoments(context(now, { written: written(["arrived", ...had]) })).filter(
      (m) => !m.key.startsWith("life-"),
    );
    expect(moments.map((m) => [m.key, m.date])).toEqual(expected);
  });

  it("anniversaries: dated on the day, party hat, the first month skipped after an old days-30 page", () => {
    const now = at(2026, 3, 10);
    const had = ["junior", "adult", "days-7", "days-100"];
    const moments = albumMoments(context(now, { written: written(["arrived", ...had]) }));
    const big = moments.filter((m) => /^(months|years)-/.test(m.key));
    expect(big.map((m) => [m.key, m.date, m.title])).toEqual([
      ["months-1", at(2025, 4, 7, 21, 30), "one month!"],
      ["months-3", at(2025, 6, 7, 21, 30), "three months!"],
      ["months-5", at(2025, 8, 7, 21, 30), "five months!"],
      ["years-1", at(2026, 3, 7, 21, 30), "one year!!!"],
    ]);
    expect(big.every((m) => m.outfit?.head === "partyHat")).toBe(true);
    expect(fixed(context(now, { written: written(["arrived", ...had, "days-30", "days-365"]) }))).toEqual([
      "months-3",
      "months-5",
    ]);
  });

  it("later years are counted in words, then in figures", () => {
    const years = albumMoments(context(at(2036, 3, 8), { written: written(["arrived"]) })).filter((m) =>
      m.key.startsWith("years-"),
    );
    expect(years.map((m) => m.title)).toEqual([
      "one year!!!",
      "two years!",
      "three years!",
      "four years!",
      "five years!",
      "six years!",
      "seven years!",
      "eight years!",
      "nine years!",
      "ten years!",
      "11 years!",
    ]);
    expect(years[1]?.note).toBe(
      "Two years together today. He's still the best thing that ever followed me home. Happy anniversary, Mochi.",
    );
  });

  it("New Year's Eve is keyed with the coming year, so New Year's Day does not repeat it", () => {
    const had = ["arrived", "junior", "adult", "days-7", "days-100", "months-1", "months-3", "months-5"];
    const eve = albumMoments(context(at(2025, 12, 31, 22), { written: written(had) })).find((m) =>
      m.key.startsWith("holiday-"),
    );
    expect(eve).toMatchObject({ key: "holiday-newYear-2026", title: "New Year with Mochi!" });
    expect(eve?.outfit).toEqual({ head: "partyCrown" });
    const next = keysOf(context(at(2026, 1, 1, 10), { written: written([...had, "holiday-newYear-2026"]) }));
    expect(next.filter((k) => k.startsWith("holiday-"))).toEqual([]);
  });

  it('a holiday seen before in an earlier year gets the "again" words', () => {
    const had = [
      "arrived",
      "junior",
      "adult",
      "days-7",
      "days-100",
      "months-1",
      "months-3",
      "months-5",
      "years-1",
    ];
    const halloween = (keys: string[]) =>
      albumMoments(context(at(2026, 10, 31, 18), { written: written(keys) })).find((m) =>
        m.key.startsWith("holiday-"),
      );
    expect(halloween(had)).toMatchObject({ key: "holiday-halloween-2026", title: "Halloween with Mochi!" });
    expect(halloween([...had, "holiday-halloween-2025"])).toMatchObject({ title: "Halloween again!" });
  });

  it("a dead cat gets his farewell, with his age in the singular for one, and nothing else", () => {
    const now = birth + day + 3600;
    const moments = albumMoments(context(now, { dead: true, written: written(), rain: true }));
    expect(moments.map((m) => m.key)).toEqual(["arrived", "farewell"]);
    expect(moments[1]).toMatchObject({ date: now, died: true, title: "sweet dreams" });
    expect(moments[1]?.note).toContain("We had 1 day together");
  });

  it.each([
    [59, "1 minute"],
    [150, "2 minutes"],
    [3600, "1 hour"],
    [7300, "2 hours"],
    [86_400, "1 day"],
    [3 * 86_400 + 5, "3 days"],
  ])("the age of %i seconds reads %s", (seconds, text) => {
    expect(ageText(seconds)).toBe(text);
  });

  it.each([
    ["garden", {}, "place-garden"],
    ["house", { snow: true }, "place-house-snow"],
    ["house", { rain: true }, "place-house-rain"],
    ["house", {}, null],
    ["hearth", {}, "place-hearth"],
    ["tv", {}, "place-tv"],
  ] as const)("place %s %j gives %s", (place, weather, key) => {
    const keys = fixed(context(birth + 3600, { place, ...weather })).filter((k) => k.startsWith("place-"));
    expect(keys).toEqual(key ? [key] : []);
  });

  it("the hearth page tells the evening apart", () => {
    const evening = albumMoments(context(birth + 3600, { place: "hearth", night: true }))[0];
    expect(evening?.note).toBe(
      "Mochi fell asleep by the fireplace tonight, paws tucked in, glowing orange on one side. I didn't have the heart to move him.",
    );
  });

  it("new clothes once per album when the closet opened after the album began; a full wardrobe once", () => {
    const unlocked = ["bow", "beanie"];
    const first = albumMoments(context(birth + 3600, { unlocked }));
    expect(first.map((m) => [m.key, m.outfit])).toEqual([["wardrobe", { head: "bow" }]]);
    expect(first[0]?.note).toContain("A bow to start.");
    expect(keysOf(context(birth + 3600, { unlocked, giftBase: 15 }))).toEqual([]);
    expect(
      keysOf(context(birth + 3600, { unlocked, written: written(["arrived"], { album: ["wardrobe"] }) })),
    ).toEqual([]);
    const all = Array.from({ length: 29 }, (_, i) => `piece${i}`);
    expect(keysOf(context(birth + 3600, { unlocked: all, giftBase: 20 }))).toEqual(["wardrobe-full"]);
    expect(keysOf(context(birth + 3600, { unlocked: all, giftBase: 29 }))).toEqual([]);
  });

  it("rain and snow are each a first only once", () => {
    expect(fixed(context(birth + 3600, { rain: true, snow: true }))).toEqual(["rain", "snow"]);
    expect(fixed(context(birth + 3600, { rain: true, written: written(["arrived", "rain"]) }))).toEqual([]);
  });
});

describe("the daily stories", () => {
  it("lifeHash is SplitMix64's output function", () => {
    // The first output of SplitMix64 seeded with 0.
    expect(lifeHash(0n, 1, 0)).toBe(0xe220a8397b1dcdafn);
    expect(lifeHash(lifeSeed(birth), 3, 2)).toBe(lifeHash(BigInt(Math.floor(birth)), 3, 2));
  });

  it("the same birth always gives the same stories in the same order, at the same times", () => {
    const month = { name: "Mochi", birth, now: birth + 40 * day, has: () => false };
    const once = lifeAnecdotes(month);
    expect(lifeAnecdotes({ ...month })).toEqual(once);
    expect(anecdoteOrder(lifeSeed(birth))).toEqual(anecdoteOrder(lifeSeed(birth)));
    expect(anecdotes).toHaveLength(39);
    expect([...anecdoteOrder(lifeSeed(birth))].sort((a, b) => a - b)).toEqual([...anecdotes.keys()]);
    expect(anecdoteOrder(lifeSeed(birth + 1))).not.toEqual(anecdoteOrder(lifeSeed(birth)));
  });

  it("after a month away, only the last four days' stories are written, each at its own hour", () => {
    const now = birth + 30 * day + 0.99 * day;
    const stories = lifeAnecdotes({ name: "Mochi", birth, now, has: () => false });
    expect(stories.length).toBeGreaterThan(0);
    for (const story of stories) {
      const d = Number(story.key.slice("life-".length));
      expect(d).toBeGreaterThanOrEqual(27);
      expect(story.date).toBeGreaterThan(birth + d * day);
      expect(story.date).toBeLessThanOrEqual(Math.min(now, birth + (d + 1) * day));
      const anecdote = anecdotes.find((a) => a.title === story.title);
      expect(new Date(story.date * 1000).getHours()).toBe(anecdote?.hour);
    }
    // A day already written is passed over, and still takes its story: the next ones do not change.
    const first = stories[0];
    if (!first) throw new Error("no story");
    const rest = lifeAnecdotes({ name: "Mochi", birth, now, has: (k) => k === first.key });
    expect(rest).toEqual(stories.slice(1));
  });

  it("a story dated after now waits for a later write", () => {
    const all = lifeAnecdotes({ name: "Mochi", birth, now: birth + 10 * day, has: () => false });
    const last = all.at(-1);
    if (!last) throw new Error("no story");
    const before = lifeAnecdotes({ name: "Mochi", birth, now: last.date - 1, has: () => false });
    expect(before.map((s) => s.key)).not.toContain(last.key);
  });
});

describe("the candid pages", () => {
  it("come 4, 2.5, 3.5, 4.5 and 3 days apart, repeating", () => {
    expect([0, 1, 2, 3, 4, 5].map(candidInterval)).toEqual([4, 2.5, 3.5, 4.5, 3, 4]);
  });

  const watched = { openFor: 40, doing: "playing" as const, content: true };
  it.each([
    ["due after the interval since birth", { ...watched }, birth + 4 * day + 1, "candid-0", "the ball"],
    ["not before it", { ...watched }, birth + 4 * day, null, null],
    ["not when the island opened under 40 s ago", { ...watched, openFor: 39 }, birth + 5 * day, null, null],
    ["not for a cat with a need", { ...watched, content: false }, birth + 5 * day, null, null],
    ["not while eating", { ...watched, doing: "eating" as const }, birth + 5 * day, null, null],
    [
      "the second variant for the second page, 2.5 days on",
      { ...watched, written: written(["arrived"], { candids: 1, lastCandid: birth + 4 * day }) },
      birth + 6.6 * day,
      "candid-1",
      "zoomies",
    ],
    [
      "variants rotate: the third page is the first variant again",
      { ...watched, written: written(["arrived"], { candids: 2, lastCandid: birth + 6 * day }) },
      birth + 9.6 * day,
      "candid-2",
      "the ball",
    ],
    [
      "watching in the rain",
      { ...watched, doing: "watching" as const, rain: true },
      birth + 4.1 * day,
      "candid-0",
      "rainy day",
    ],
  ] as const)("%s", (_, over, now, key, title) => {
    const candid = albumMoments(context(now, { ...over })).find((m) => m.key.startsWith("candid-"));
    expect(candid?.key ?? null).toBe(key);
    expect(candid?.title ?? null).toBe(title);
  });
});
