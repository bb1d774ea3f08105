import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { breeds } from "../../shared/breeds";
import type { Room } from "../../shared/life/state";
import { lifeWorld } from "../../shared/life/testing";
import { FaceMotion } from "../faceMotion";
import { lightningFlash, lightningKey } from "../../shared/sky";
import type { HitRegion } from "./layout";
import type { RoomDecor } from "./roomFrame";
import { RoomScene } from "./scene";
import { fakeContext, stubCanvasDocument } from "./testing";

const START = new Date(2025, 6, 15, 14, 0, 0).getTime() / 1000;
const FLOOR = 126;

async function house(
  options: { walletOn?: boolean; owned?: string[]; closetOpen?: boolean; decor?: RoomDecor } = {},
) {
  const world = await lifeWorld({}, START);
  const life = world.make();
  const asked: string[] = [];
  Object.assign(life, {
    request: (errand: string) => void asked.push(`request ${errand}`),
    cleanLitter: () => void asked.push("cleanLitter"),
    playWith: (toy: string) => asked.push(`playWith ${toy}`) > 0,
    lookAt: (room: Room) => {
      asked.push(`lookAt ${room}`);
      life.state.viewRoom = room;
    },
  });
  const owned = new Set(options.owned ?? []);
  const wallet = {
    enabled: options.walletOn ?? false,
    owns: (id: string) => owned.has(id),
    isPlaced: (id: string) => owned.has(id),
  };
  const closet = {
    isOpen: options.closetOpen ?? false,
    newGifts: 1,
    sawGifts: () => void asked.push("sawGifts"),
  };
  const scene = new RoomScene({
    life,
    wallet,
    closet,
    focus: { help: "Focus: 12 min left", acknowledge: () => void asked.push("acknowledge") },
    coat: () => breeds.orange.coat,
    outfit: () => ({}),
    look: () => world.world.look,
    media: () => "nothing",
    decor: options.decor ?? {},
    clock: () => world.time.seconds,
    pageClock: () => world.time.seconds,
    motion: new FaceMotion({
      now: () => world.time.seconds,
      random: () => 0.5,
      subscribe: () => () => undefined,
    }),
  });
  scene.onWardrobe = () => asked.push("onWardrobe");
  scene.onPet = (result) => asked.push(`onPet ${result}`);
  const ctx = fakeContext();
  /** Puts the cat (and the view) in a room at a place; "away" keeps him out of the room on view. */
  const setRoom = (room: Room, catRoom: Room = room, place = 0.42) => {
    life.state.viewRoom = room;
    life.state.room = catRoom;
    life.state.place = place;
    scene.kind = room;
  };
  const frame = (n = 1) => {
    for (let i = 0; i < n; i++) {
      world.time.seconds += 1 / 60;
      scene.draw(ctx, 640, 160, 160);
    }
  };
  return { world, life, scene, asked, setRoom, frame, wallet };
}

beforeEach(() => stubCanvasDocument());
afterEach(() => vi.unstubAllGlobals());

describe("clicks in the rooms", () => {
  // Each point lies on one piece of furniture; the cat is in another room, so that only the
  // furniture answers.
  const table: [Room, string, number, number, string][] = [
    ["bedroom", "window", 0.78 * 640, 66, "request window"],
    ["bedroom", "bed", 0.2 * 640, FLOOR - 20, "request sleep"],
    ["bedroom", "scratching post", 0.64 * 640, FLOOR - 30, "request scratch"],
    ["living", "TV", 0.82 * 640, FLOOR - 30, "request watchTV"],
    ["living", "fireside mat", 0.27 * 640, FLOOR + 2, "request lounge"],
    ["living", "ball", 0.58 * 640, FLOOR - 8, "request play"],
    ["kitchen", "food bowl", 0.54 * 640, FLOOR, "request eat"],
    ["kitchen", "water bowl", 0.47 * 640, FLOOR, "request drink"],
    ["care", "medicine cabinet", 0.66 * 640, FLOOR - 30, "request medicine"],
    ["care", "litter box", 0.765 * 640, FLOOR - 15, "cleanLitter"],
    ["garden", "house", 0.8 * 640, FLOOR - 30, "request shelter"],
  ];

  it.each(table)("%s: the %s asks for what it is for", async (room, _what, x, y, expected) => {
    const h = await house();
    h.setRoom(room, room === "bedroom" ? "kitchen" : "bedroom");
    h.frame();
    expect(h.scene.click(x, y)).toBe(true);
    expect(h.asked).toEqual([expected]);
  });

  // Each region's size in furniture units (stage pixels are 1.3 times as many) and where it sits:
  // centred on a point, or standing on the floor line raised by a lift. The tomato clock's region
  // has its own scale.
  const U = 1.3;
  type Where = { centre: number } | { bottom: number };
  const regions: [Room, string, number | null, Where, number, number][] = [
    ["bedroom", "errand window", 0.78 * 640, { centre: 66 }, 72 * U, 48 * U],
    ["bedroom", "wardrobe", 0.47 * 640, { centre: 60 }, 48 * U, 54 * U],
    ["bedroom", "errand sleep", 0.2 * 640, { bottom: FLOOR }, 136 * U, 40 * U],
    ["bedroom", "tomato", 0.37 * 640 + 10.4, { centre: FLOOR - 31.85 }, 22 * 1.128, 20 * 1.128],
    ["bedroom", "toy yarn", 0.3 * 640, { centre: FLOOR - 1.3 }, 28 * U, 14 * U],
    ["bedroom", "toy feather", 0.415 * 640, { centre: FLOOR - 15.6 }, 30 * U, 24 * U],
    ["bedroom", "toy box", 0.72 * 640, { centre: FLOOR - 1.3 }, 30 * U, 24 * U],
    ["bedroom", "toy laser", 0.86 * 640, { centre: FLOOR - 1.3 }, 30 * U, 24 * U],
    ["bedroom", "errand scratch", 0.64 * 640, { bottom: FLOOR }, 40 * U, 52 * U],
    ["living", "errand watchTV", 0.82 * 640, { bottom: FLOOR }, 56 * U, 49 * U],
    ["living", "errand lounge", 0.27 * 640, { bottom: FLOOR + 5 }, 60 * U, 14 * U],
    // The ball rolls: only its size and footing are fixed.
    ["living", "errand play", null, { bottom: FLOOR + 3 }, 16 * U, 16 * U],
    ["kitchen", "errand eat", 0.54 * 640, { bottom: FLOOR + 3 }, 30 * U, 16 * U],
    ["kitchen", "errand drink", 0.47 * 640, { bottom: FLOOR + 3 }, 26 * U, 14 * U],
    ["care", "errand medicine", 0.66 * 640, { bottom: FLOOR }, 36 * U, 48 * U],
    ["care", "litter", 0.765 * 640, { bottom: FLOOR }, 40 * U, 28 * U],
    // The house sits 2 px into the floor band, and its region with it.
    ["garden", "errand shelter", 0.8 * 640, { bottom: FLOOR + 2 }, 56 * U, 50 * U],
  ];

  it.each(regions)("%s: the %s region has its size and place", async (room, name, x, where, w, h) => {
    const hs = await house({ walletOn: true, owned: ["yarn", "feather", "box", "laser"], closetOpen: true });
    // In the room, away from everything, so that the toys take clicks.
    hs.setRoom(room, room, 0.1);
    hs.frame();
    const label = (a: HitRegion["action"]) =>
      a.kind === "errand" ? `errand ${a.errand}` : a.kind === "toy" ? `toy ${a.toy}` : a.kind;
    const found = hs.scene.hits.regions.filter((r) => label(r.action) === name);
    expect(found).toHaveLength(1);
    const r = found[0] as HitRegion;
    const at = (v: number) => Math.round(v * 100) / 100;
    const centreY = "centre" in where ? where.centre : where.bottom - h / 2;
    expect([at(r.w), at(r.h), at(r.y + r.h / 2)]).toEqual([at(w), at(h), at(centreY)]);
    if (x !== null) expect(at(r.x + r.w / 2)).toBe(at(x));
  });

  it("a click on nothing acts on nothing", async () => {
    const h = await house();
    h.setRoom("bedroom", "kitchen");
    h.frame();
    expect(h.scene.click(600, 20)).toBe(false);
    expect(h.scene.hitAt(600, 20)).toBeNull();
    expect(h.asked).toEqual([]);
  });

  it("the cat answers a click with a pet, over the furniture behind him", async () => {
    const h = await house();
    h.setRoom("bedroom", "bedroom", 0.2);
    h.frame(30);
    const cat = h.scene.hits.regions.at(-1);
    expect(cat?.action).toEqual({ kind: "pet" });
    if (!cat) return;
    expect(h.scene.click(cat.x + cat.w / 2, cat.y + cat.h / 2)).toBe(true);
    expect(h.asked).toEqual(["onPet love"]);
  });

  it("the wardrobe marks the new pieces seen and opens the wardrobe", async () => {
    const h = await house({ closetOpen: true });
    h.setRoom("bedroom", "kitchen");
    h.frame();
    expect(h.scene.hitAt(0.47 * 640, 60)?.help).toBe("Wardrobe");
    h.scene.click(0.47 * 640, 60);
    expect(h.asked).toEqual(["sawGifts", "onWardrobe"]);
  });

  it("the tomato clock is there only with the wallet on, and acknowledges the timer", async () => {
    const point = [0.37 * 640 + 10.4, FLOOR - 31.85] as const;
    const off = await house();
    off.setRoom("bedroom", "kitchen");
    off.frame();
    expect(off.scene.hitAt(...point)).toBeNull();
    const on = await house({ walletOn: true });
    on.setRoom("bedroom", "kitchen");
    on.frame();
    expect(on.scene.hitAt(...point)?.help).toBe("Focus: 12 min left");
    on.scene.click(...point);
    expect(on.asked).toEqual(["acknowledge"]);
  });

  it("owned toys rest on the floor while he is in the room, with their tooltips", async () => {
    const toys = ["yarn", "feather", "box", "laser"];
    const places: [string, number, number, string][] = [
      ["yarn", 0.3, FLOOR - 1.3, "Play with the yarn ball"],
      ["feather", 0.415, FLOOR - 15.6, "Play with the feather wand"],
      ["box", 0.72, FLOOR - 1.3, "Play with the cardboard box"],
      ["laser", 0.86, FLOOR - 1.3, "Play with the laser pointer"],
    ];
    const h = await house({ walletOn: true, owned: toys });
    h.setRoom("bedroom", "bedroom", 0.55);
    h.frame();
    for (const [toy, x, y, help] of places) {
      expect(h.scene.hitAt(x * 640, y)?.help).toBe(help);
      h.scene.click(x * 640, y);
      expect(h.asked.at(-1)).toBe(`playWith ${toy}`);
    }
    // Away from the room, they lie there but take no clicks; with the wallet off, they are gone.
    const toyRegions = () => h.scene.hits.regions.filter((r) => r.action.kind === "toy");
    h.setRoom("bedroom", "kitchen");
    h.frame();
    expect(toyRegions()).toEqual([]);
    h.setRoom("bedroom", "bedroom", 0.55);
    h.wallet.enabled = false;
    h.frame();
    expect(toyRegions()).toEqual([]);
  });

  it("the bed shows no tooltip", async () => {
    const h = await house();
    h.setRoom("bedroom", "kitchen");
    h.frame();
    const bed = h.scene.hitAt(0.2 * 640, FLOOR - 20);
    expect(bed?.action).toEqual({ kind: "errand", errand: "sleep" });
    expect(bed?.help).toBeUndefined();
  });

  it("a dead cat leaves only the wardrobe clickable", async () => {
    const h = await house({ walletOn: true, owned: ["yarn"], closetOpen: true });
    h.setRoom("bedroom", "bedroom", 0.55);
    h.life.die();
    h.frame();
    expect(h.scene.hits.regions.map((r) => r.action.kind)).toEqual(["wardrobe"]);
  });
});

describe("the room's own motion", () => {
  it("the scale's needle swings up only while he stands within 0.04 of its place", async () => {
    for (const [place, up] of [
      [0.24, true],
      [0.275, true],
      [0.285, false],
    ] as const) {
      const h = await house();
      h.setRoom("care", "care", place);
      h.frame(180);
      expect(h.scene.needle).toBeCloseTo(up ? 40 : -50, 0);
    }
  });

  it("the lights go out only for his night's sleep in the bedroom", async () => {
    const h = await house();
    h.setRoom("bedroom", "bedroom", 0.135);
    const s = h.life.state;
    s.isSleeping = true;
    s.pose = "sleeping";
    expect(h.scene.lightsOut).toBe(false);
    s.nightSleepUntil = START + 3600;
    expect(h.scene.lightsOut).toBe(true);
    h.frame(180);
    expect(h.scene.lightsOutLevel).toBeGreaterThan(0.95);
    h.scene.show("living");
    expect(h.scene.lightsOut).toBe(false);
  });

  it("today's holiday is asked once a day: again past midnight, or for another birthday", async () => {
    const asked: string[] = [];
    const dressed: (string | null)[] = [];
    const h = await house({
      decor: {
        holiday: (date, birth) => {
          asked.push(`${date.getDate()} ${birth.getTime()}`);
          return date.getDate() === 24 ? "christmas" : null;
        },
        holidayDecorations: (_ctx, holiday) => void dressed.push(holiday),
      },
    });
    h.setRoom("living", "kitchen");
    // A second before midnight, local time, on the 24th.
    h.world.time.seconds = new Date(2025, 11, 24, 23, 59, 59).getTime() / 1000;
    h.frame(120);
    const birth = h.life.birth * 1000;
    expect(asked).toEqual([`24 ${birth}`, `25 ${birth}`]);
    // Dressed for the second before midnight only (the 1/60 s steps add up to 59 or 60 frames).
    expect(dressed.length).toBeGreaterThanOrEqual(59);
    expect(dressed.length).toBeLessThanOrEqual(60);
    expect(new Set(dressed)).toEqual(new Set(["christmas"]));
    h.life.state.birth -= 86400;
    h.frame();
    expect(asked).toEqual([`24 ${birth}`, `25 ${birth}`, `25 ${birth - 86400000}`]);
    // A clock set back asks again too.
    h.world.time.seconds -= 86400;
    h.frame();
    expect(asked.at(-1)).toBe(`24 ${birth - 86400000}`);
    expect(dressed.at(-1)).toBe("christmas");
  });

  it("a storm startles him once for each lightning", async () => {
    const h = await house();
    h.setRoom("bedroom");
    h.world.world.weather = "storm";
    const keys: number[] = [];
    h.life.startle = (key: number) => void keys.push(key);
    // Three storm windows, frame by frame.
    h.frame(27 * 60);
    const flashes = new Set<number>();
    for (let t = START; t < h.world.time.seconds; t += 1 / 60)
      if (lightningFlash(t) > 0.5) flashes.add(lightningKey(t));
    expect(keys).toEqual([...new Set(keys)]);
    expect(keys.length).toBeGreaterThanOrEqual(2);
    expect(keys.every((k) => flashes.has(k))).toBe(true);
  });

  it("the room on view is told to Life only when it changes, and the pointer becomes his cursor", async () => {
    const h = await house();
    h.scene.show("bedroom");
    h.scene.show("kitchen");
    h.scene.show("kitchen");
    expect(h.asked).toEqual(["lookAt kitchen"]);
    h.scene.setPointer({ x: 320, y: 80 }, 640, 160);
    expect(h.life.cursor).toBe(0.5);
    h.scene.setPointer({ x: 320, y: 200 }, 640, 160);
    expect(h.life.cursor).toBeNull();
    h.scene.setPointer(null, 640, 160);
    expect(h.life.cursor).toBeNull();
  });
});
