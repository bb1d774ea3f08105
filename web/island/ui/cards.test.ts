import { describe, expect, it } from "vitest";
import { cardContent, NUDGE_AGE, RING_C, ringLook, wantedCard, type CardInputs } from "./cards";

const calm: CardInputs = {
  isDead: false,
  introStep: null,
  walletOn: false,
  room: "bedroom",
  nudgeDone: false,
  onboarded: true,
  age: NUDGE_AGE,
};

describe("which card shows", () => {
  const table: [string, Partial<CardInputs>, string | null][] = [
    ["the nudge at exactly three days", {}, "nudge"],
    ["no nudge a second before", { age: NUDGE_AGE - 1 }, null],
    ["no nudge once answered", { nudgeDone: true }, null],
    ["no nudge with the wallet on", { walletOn: true }, null],
    ["no nudge before onboarding", { onboarded: false }, null],
    ["no nudge outside the bedroom", { room: "kitchen" }, null],
    [
      "the farewell for a dead cat, in any room",
      { isDead: true, room: "garden", walletOn: true, introStep: 1 },
      "farewell",
    ],
    ["the introduction's step with the wallet on", { walletOn: true, introStep: 1 }, "intro-1"],
    ["the introduction wins over the nudge", { walletOn: true, introStep: 0, nudgeDone: false }, "intro-0"],
    ["no introduction outside the bedroom", { walletOn: true, introStep: 2, room: "care" }, null],
    ["no introduction with the wallet off", { walletOn: false, introStep: 2, nudgeDone: true }, null],
    ["no card for an unknown step", { walletOn: true, introStep: 3 }, null],
  ];
  it.each(table)("%s", (_name, change, expected) => {
    expect(wantedCard({ ...calm, ...change })).toBe(expected);
  });
});

describe("the cards' texts", () => {
  it("carry the pet's name as it is, for the page to set as text", () => {
    const name = "<b>Mo</b>";
    expect(cardContent("farewell", name).title).toBe("Sweet dreams, <b>Mo</b>");
    expect(cardContent("nudge", name).title).toBe("<b>Mo</b> found a tomato clock 🍅");
    expect(cardContent("intro-1", name).message).toBe(
      "<b>Mo</b> naps beside it while you work. When it rings, softly, he asks for your break.",
    );
  });

  it("give each card its buttons", () => {
    const labels = (kind: Parameters<typeof cardContent>[0]) =>
      cardContent(kind, "Zibbo").buttons.map((b) => b.label);
    expect(labels("farewell")).toEqual(["Welcome a new cat"]);
    expect(labels("nudge")).toEqual(["Turn it on", "Not now"]);
    expect(labels("intro-0")).toEqual(["Next", "Skip"]);
    expect(labels("intro-2")).toEqual(["Got it"]);
  });
});

describe("the stat rings", () => {
  const C = RING_C.toFixed(2);
  const table: [number, string, boolean][] = [
    [100, `${C} ${C}`, false],
    [50, `${(0.5 * RING_C).toFixed(2)} ${C}`, false],
    [25, `${(0.25 * RING_C).toFixed(2)} ${C}`, false],
    [24.9, `${(0.249 * RING_C).toFixed(2)} ${C}`, true],
    [0, `${(0.02 * RING_C).toFixed(2)} ${C}`, true],
    [-5, `${(0.02 * RING_C).toFixed(2)} ${C}`, true],
    [130, `${C} ${C}`, false],
    [Number.NaN, `${(0.02 * RING_C).toFixed(2)} ${C}`, true],
  ];
  it.each(table)("a need of %s draws %s", (value, dash, low) => {
    expect(ringLook(value)).toEqual({ dash, low });
  });

  it("go round a circle of radius 8.9", () => {
    expect(C).toBe("55.92");
  });
});
