import { describe, expect, it } from "vitest";
import { readBootRecord, readCursor } from "./hostEvents";

describe("Host payloads", () => {
  it.each([
    [
      { version: "0.1.1", cursorPoll: true, autostarted: false },
      { version: "0.1.1", cursorPoll: true, autostarted: false },
    ],
    [
      { version: "0.1.1", cursorPoll: false, autostarted: true },
      { version: "0.1.1", cursorPoll: false, autostarted: true },
    ],
    [{ autostarted: "yes" }, { version: "dev", cursorPoll: true, autostarted: false }],
    [null, null],
    ["0.1.1", null],
  ])("boot answer %j reads %j", (payload, expected) => {
    expect(readBootRecord(payload)).toEqual(expected);
  });

  it.each([
    [
      { x: 10, y: 4.5, drag: true, button: true },
      { x: 10, y: 4.5, drag: true, button: true },
    ],
    [
      { x: -3, y: 0 },
      { x: -3, y: 0, drag: false, button: null },
    ],
    [
      { x: 1, y: 2, drag: "yes", button: 1 },
      { x: 1, y: 2, drag: false, button: null },
    ],
    [{ x: "10", y: 4 }, null],
    [{ x: Number.NaN, y: 4 }, null],
    [{ x: 1 }, null],
    [[1, 2], null],
    [null, null],
  ])("cursor %j reads %j", (payload, expected) => {
    expect(readCursor(payload)).toEqual(expected);
  });
});
