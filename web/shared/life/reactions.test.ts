import { describe, expect, it } from "vitest";
import { addReactions, dropExpiredReactions } from "./reactions";
import { createState, type ReactionKind } from "./state";

const T = 1000;
const half = () => 0.5;

describe("reactions", () => {
  it.each([
    ["meow", 1.9],
    ["note", 2.6],
    ["heart", 1.4],
    ["grumble", 1.4],
  ] as [ReactionKind, number][])("a %s lives %d s from when it shows", (kind, life) => {
    const s = createState(T);
    addReactions(s, half, kind, 2, T);
    dropExpiredReactions(s, T + life - 0.001);
    expect(s.reactions).toHaveLength(2);
    // The second of the group shows 0.14 s later and lives as much longer.
    dropExpiredReactions(s, T + life + 0.001);
    expect(s.reactions.map((r) => r.born)).toEqual([T + 0.14]);
    dropExpiredReactions(s, T + life + 0.141);
    expect(s.reactions).toEqual([]);
  });

  it("a group fans out around him and shows one by one, from where he stands and faces", () => {
    const s = Object.assign(createState(T), { place: 0.6, facingRight: false });
    const draws = [0, 0.5, 1];
    addReactions(s, () => draws.shift() ?? 0.5, "heart", 3, T + 1);
    expect(s.reactions.map(({ born, dx, place, facing }) => [born - T, dx, place, facing])).toEqual([
      [1, -9, 0.6, -1],
      [expect.closeTo(1.14, 9), 0, 0.6, -1],
      [expect.closeTo(1.28, 9), 9, 0.6, -1],
    ]);
  });

  it("the thirteenth pushes out the oldest; ids keep counting and never repeat", () => {
    const s = createState(T);
    for (let i = 0; i < 13; i++) addReactions(s, half, "heart", 1, T);
    expect(s.reactions.map((r) => r.id)).toEqual([2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]);
    dropExpiredReactions(s, T + 10);
    addReactions(s, half, "note", 1, T + 10, "hi");
    expect(s.reactions.map((r) => [r.id, r.text])).toEqual([[14, "hi"]]);
  });
});
