/// <reference types="node" />
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { allTakes, recordings, takeName } from "./catalog";

const folder = join(import.meta.dirname, "..", "..", "sounds");
const files = readdirSync(folder).filter((name) => name.endsWith(".wav"));

interface Wave {
  format: number;
  channels: number;
  rate: number;
  byteRate: number;
  blockAlign: number;
  bits: number;
  samples: Int16Array;
}

/** Reads a RIFF WAVE file chunk by chunk, as a decoder would. */
function readWave(path: string): Wave {
  const bytes = readFileSync(path);
  expect(bytes.toString("latin1", 0, 4)).toBe("RIFF");
  expect(bytes.toString("latin1", 8, 12)).toBe("WAVE");
  expect(bytes.readUInt32LE(4)).toBe(bytes.length - 8);
  let format: Omit<Wave, "samples"> | null = null;
  let samples: Int16Array | null = null;
  for (let at = 12; at + 8 <= bytes.length;) {
    const id = bytes.toString("latin1", at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    const body = at + 8;
    expect(body + size).toBeLessThanOrEqual(bytes.length);
    if (id === "fmt ") {
      format = {
        format: bytes.readUInt16LE(body),
        channels: bytes.readUInt16LE(body + 2),
        rate: bytes.readUInt32LE(body + 4),
        byteRate: bytes.readUInt32LE(body + 8),
        blockAlign: bytes.readUInt16LE(body + 12),
        bits: bytes.readUInt16LE(body + 14),
      };
    } else if (id === "data") {
      const copy = new Uint8Array(bytes.subarray(body, body + size));
      samples = new Int16Array(copy.buffer, 0, Math.floor(size / 2));
    }
    at = body + size + (size % 2);
  }
  if (!format || !samples) throw new Error(`${path}: no format or no data`);
  return { ...format, samples };
}

const lengthOfTake = new Map(
  recordings.flatMap((recording): [string, number][] =>
    recording.lengths.map((seconds, i) => [`${takeName(recording, i + 1)}.wav`, seconds]),
  ),
);

describe("the recordings under web/sounds", () => {
  it("are named after takes the player loads", () => {
    expect(files.length).toBeGreaterThan(0);
    const known = new Set(allTakes().map((name) => `${name}.wav`));
    expect(files.filter((name) => !known.has(name))).toEqual([]);
  });

  it("with the takes their notice leaves out, are every take the catalogue names", () => {
    const notice = readFileSync(join(folder, "NOTICE.md"), "utf8").replace(/\s+/g, " ");
    const left = /synthesizes their sound at run time: ([^.]+)\./.exec(notice)?.[1] ?? "";
    const missing = left.split(/, | and /).map((name) => name.trim());
    const onDisk = files.map((name) => name.slice(0, -".wav".length));
    expect(onDisk.filter((name) => missing.includes(name))).toEqual([]);
    expect([...onDisk, ...missing].sort()).toEqual(allTakes().sort());
  });

  it("are nineteen takes in the catalogue", () => {
    expect(recordings.map((r) => [r.name, r.lengths.length])).toEqual([
      ["cat-meow", 3],
      ["cat-mew", 5],
      ["cat-purr", 2],
      ["cat-trill", 2],
      ["cat-growl", 1],
      ["ui-tap", 1],
      ["ui-open", 1],
      ["ui-close", 1],
      ["ui-wear", 1],
      ["ui-buy", 1],
      ["ui-toggle", 1],
    ]);
    expect(allTakes()).toHaveLength(19);
  });

  it("are named as they are served: the cat's takes numbered, a lone click by its name", () => {
    expect(allTakes().filter((name) => name.startsWith("cat-growl") || name.startsWith("ui-tap"))).toEqual([
      "cat-growl-1",
      "ui-tap",
    ]);
  });

  it("include every interface click", () => {
    const clicks = allTakes().filter((name) => name.startsWith("ui-"));
    expect(clicks).toHaveLength(6);
    expect(clicks.filter((name) => !files.includes(`${name}.wav`))).toEqual([]);
  });

  it.each(files)("%s is mono 16-bit PCM at 44,100 Hz, exactly its length, and not silent", (name) => {
    const wave = readWave(join(folder, name));
    expect({ ...wave, samples: undefined }).toEqual({
      format: 1,
      channels: 1,
      rate: 44100,
      byteRate: 88200,
      blockAlign: 2,
      bits: 16,
      samples: undefined,
    });
    expect(wave.samples.length).toBe(Math.round((lengthOfTake.get(name) ?? 0) * 44100));
    const peak = wave.samples.reduce((largest, x) => Math.max(largest, Math.abs(x)), 0);
    expect(peak).toBeGreaterThan(0.25 * 32768);
  });

  it("each have their source and licence recorded beside them", () => {
    const notice = readFileSync(join(folder, "NOTICE.md"), "utf8");
    expect(files.filter((name) => !notice.includes(name))).toEqual([]);
  });
});
