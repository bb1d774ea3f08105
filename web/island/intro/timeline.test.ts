import { describe, expect, it } from "vitest";
import { fmix64, sceneHash } from "./hash";
import {
  PACE,
  TYPING_RATE,
  cameraAt,
  captionAt,
  catAt,
  catEntry,
  doorX,
  firstStop,
  lastStop,
  layouts,
  streetX,
} from "./timeline";

describe("the scene hash", () => {
  it("mixes as unsigned 64-bit values, always in [0, 1)", () => {
    // A value with the top bit set: a signed shift would smear the sign and go negative.
    expect(fmix64(1n << 63n)).toBeGreaterThanOrEqual(0n);
    for (const [a, b] of [
      [0, 0],
      [-5, 3],
      [123456, -987654],
      [2 ** 40, 2 ** 41],
    ]) {
      const v = sceneHash(a ?? 0, b ?? 0);
      expect(v).toBeGreaterThanOrEqual(0);
      expect(v).toBeLessThan(1);
    }
  });

  it("matches the finaliser's known value and repeats", () => {
    // MurmurHash3's fmix64(1).
    expect(fmix64(1n)).toBe(0xb456bcfc34c2cb2cn);
    expect(sceneHash(7, 11)).toBe(sceneHash(7, 11));
    expect(sceneHash(7, 11)).not.toBe(sceneHash(11, 7));
  });
});

describe("the film's timeline", () => {
  it("the person walks at the pace, stops twice and the door lies 64 units on", () => {
    expect(streetX(2)).toBeCloseTo(2 * PACE, 0);
    expect(streetX(8)).toBeCloseTo(firstStop, 6);
    expect(streetX(20)).toBeCloseTo(lastStop, 6);
    // 9.6 to 13 s at 1.2 × the pace.
    expect(streetX(12) - streetX(11)).toBeCloseTo(1.2 * PACE, 0);
    expect(doorX - lastStop).toBe(64);
  });

  it("the camera keeps the person 0.35 s behind, then frames the door wide and close", () => {
    const island = layouts.island;
    expect(cameraAt(3, island)).toEqual({ focus: streetX(2.65), zoom: 0.55 });
    expect(cameraAt(18, island).focus).toBeCloseTo(doorX - 70, 6);
    expect(cameraAt(18, island).zoom).toBeCloseTo(0.17, 6);
    expect(cameraAt(20, island).focus).toBeCloseTo(doorX - 120, 6);
    expect(cameraAt(20, island).zoom).toBeCloseTo(0.44, 6);
  });

  it.each([
    ["island", 640, layouts.island],
    ["album still", 420, layouts.still],
  ] as const)("the cat comes in from the left in the %s layout", (_name, width, layout) => {
    expect(catAt(5.3, width, layout).visible).toBe(false);
    const entry = catEntry(width, layout);
    const camera = cameraAt(5.4, layout);
    const leftEdge = camera.focus - (width * layout.share) / camera.zoom;
    // From beyond the left edge; from too far it starts nearer instead and fades in.
    if (entry.fades) {
      expect(entry.to - entry.from).toBeCloseTo(260 * 1.9, 6);
      expect(catAt(5.4, width, layout).alpha).toBe(0);
      expect(catAt(5.8, width, layout).alpha).toBe(1);
    } else {
      expect(entry.from).toBeLessThan(leftEdge);
    }
    expect(entry.to).toBe(firstStop - 172);
    expect(entry.length).toBeLessThanOrEqual(1.9);
    expect(catAt(5.4 + entry.length + 0.01, width, layout).x).toBeCloseTo(firstStop - 172, 0);
    // At the door on its step, sitting.
    expect(catAt(22, width, layout)).toMatchObject({ x: doorX, lift: 24 });
  });

  it("types the captions at 30 characters a second and fades them over their last 0.4 s", () => {
    expect(captionAt(0.5)).toBeNull();
    expect(captionAt(0.9 + 10 / TYPING_RATE + 0.001)?.typed).toBe("You were w");
    expect(captionAt(4.0)?.alpha).toBe(1);
    expect(captionAt(4.3)?.alpha).toBeGreaterThan(0);
    expect(captionAt(4.3)?.alpha).toBeLessThan(1);
    expect(captionAt(19.5)?.caption.text).toBe("…he walked right in, like he'd always lived here.");
  });
});
