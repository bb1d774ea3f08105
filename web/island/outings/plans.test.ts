import { describe, expect, it } from "vitest";
import type { Need } from "../../shared/life/state";
import { livingCat, seeded } from "../../shared/life/testing";
import { DeskCat } from "./body";
import { pickOption, planOptions } from "./choice";
import { DeskPlans, type MindLife } from "./plans";
import { giftPlan, mugPlan, type Cup, type Gift } from "./mischief";
import { FakeMindLife } from "./testing";
import { watchPlan } from "./watching";
import { BREAK_SPOT, Terrain, WATCHED, type Geometry, type ScannedWindow } from "./terrain";

const W = 1920;
const H = 1080;
const FLOOR = H - 48;
const withDock: Geometry = { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H - 48 } };
const noDock: Geometry = { width: W, height: H, scale: 1, work: { x: 0, y: 0, w: W, h: H } };

class FakeLife extends FakeMindLife {}

const win = (id: number, x: number, y: number, w: number, h: number): ScannedWindow => ({
  id,
  pid: id,
  x,
  y,
  w,
  h,
});

interface WorldOptions {
  windows?: ScannedWindow[];
  geometry?: Geometry;
  random?: () => number;
  life?: MindLife & { build: { body: number; head: number } };
}

/** A cat standing still on a ledge under an exact clock: `run` ticks it at 60 frames a second. */
function world(options: WorldOptions = {}) {
  const life = options.life ?? new FakeLife();
  const terrain = new Terrain(options.geometry ?? withDock, {
    windows: options.windows ?? [],
    foreground: 0,
  });
  let t = 100;
  let wall = 1_700_000_000;
  const sounds: string[] = [];
  let mind: DeskPlans | null = null;
  const stored = new Map<string, unknown>();
  const store = {
    get: <T>(key: string, fallback: T) => (stored.has(key) ? stored.get(key) : fallback) as T,
    set: (key: string, value: unknown) => void stored.set(key, value),
  };
  const notes: string[] = [];
  const cat = new DeskCat({
    life,
    terrain,
    random: options.random ?? seeded(7),
    play: (s) => sounds.push(s),
    now: t,
    mind: (c) => (mind = new DeskPlans(c, { life, wallNow: () => wall, store, petName: () => "Mochi" })),
  });
  cat.onKeyboard = (name, text) => notes.push(`${name}:${text}`);
  let home = 0;
  cat.onHome = () => home++;
  const rooms: Need[] = [];
  cat.onOpenRoom = (need) => rooms.push(need);
  const stand = (window: number, x: number, y: number) => {
    cat.falling = false;
    cat.flight = null;
    cat.window = window;
    cat.feet = { x, y };
    cat.plan = [];
  };
  stand(terrain.floor.window, 900, terrain.floor.y);
  const run = (seconds: number, until?: () => boolean) => {
    for (let i = 0; i < seconds * 60; i++) {
      t += 1 / 60;
      wall += 1 / 60;
      cat.tick(t);
      if (until?.()) return;
    }
  };
  // Pops fade after 1.8 s: everything said is kept here, hearts as "♥".
  const said: string[] = [];
  const say = cat.say.bind(cat);
  cat.say = (text, at, heart = false, drift = 0) => {
    said.push(heart ? "♥" : (text ?? ""));
    say(text, at, heart, drift);
  };
  const texts = () => said.filter((x) => x !== "♥");
  const hearts = () => said.filter((x) => x === "♥").length;
  return {
    cat,
    life,
    mind: mind as unknown as DeskPlans,
    stored,
    notes,
    wall: () => wall,
    run,
    sounds,
    rooms,
    stand,
    texts,
    hearts,
    now: () => t,
    homes: () => home,
  };
}

describe("choosing what to do", () => {
  const upper = win(1, 700, 700, 600, 300);
  it.each([
    {
      name: "on a window ledge, rested, meow said just now",
      windows: [win(1, 700, 300, 600, 300)],
      on: [1, 1000, 300] as const,
      energy: 100,
      meowed: true,
      geometry: withDock,
      shares: { stroll: 3, hop: 2.5, groom: 3, loaf: 1.5, sit: 1.5 },
    },
    {
      name: "on the dock with a window in reach, tired, meow due",
      windows: [upper],
      on: [-2, 900, FLOOR] as const,
      energy: 60,
      meowed: false,
      geometry: withDock,
      shares: { stroll: 3, hop: 5, groom: 3, meow: 1.2, nap: 0.9, dockNap: 1.2, loaf: 1.5, sit: 1.5 },
    },
    {
      name: "on a window with the floor in reach, a little tired, no dock",
      windows: [win(1, 700, 800, 600, 200)],
      on: [1, 1000, 800] as const,
      energy: 80,
      meowed: true,
      geometry: noDock,
      shares: { stroll: 3, hop: 2.5, groom: 3, nap: 0.9, loaf: 1.5, sit: 1.5 },
    },
  ])("$name: each option drawn by its weight", ({ windows, on, energy, meowed, geometry, shares }) => {
    const w = world({ windows, geometry, random: seeded(11) });
    w.stand(on[0], on[1], on[2]);
    (w.life as FakeLife).energy = energy;
    w.cat.mischief = false;
    if (!meowed) w.mind.lastMeow = -Infinity;
    const counts: Record<string, number> = {};
    const draws = 20000;
    for (let i = 0; i < draws; i++) {
      const picked = pickOption(planOptions(w.mind, w.now()), w.cat.random);
      const name = picked?.name ?? "none";
      counts[name] = (counts[name] ?? 0) + 1;
    }
    const total = Object.values(shares).reduce((a, b) => a + b, 0);
    expect(Object.keys(counts).sort()).toEqual(Object.keys(shares).sort());
    for (const [name, weight] of Object.entries(shares)) {
      expect((counts[name] ?? 0) / draws).toBeCloseTo(weight / total, 1.6);
    }
  });

  it("a tired cat goes to the dock and sleeps there, napping through Life", () => {
    const w = world({ random: seeded(3) });
    const life = w.life as FakeLife;
    life.isSleeping = true;
    w.run(20, () => w.cat.pose === "sleep");
    expect(w.cat.pose).toBe("sleep");
    expect(w.cat.window).toBe(-2);
    expect(w.cat.feet.x).toBeGreaterThanOrEqual(0.3 * W - 1);
    expect(w.cat.feet.x).toBeLessThanOrEqual(0.7 * W + 1);
  });
});

describe("what may interrupt a step", () => {
  it.each([
    ["sitting", "sit", {}, true],
    ["walking", "walk", {}, true],
    ["meowing", "meow", {}, false],
    ["asking for a need", "ask", {}, false],
    ["asleep", "sleep", {}, false],
    ["going home", "sit", { homeBound: true }, false],
    ["dragged", "sit", { isDragged: true }, false],
    ["falling", "sit", { falling: true }, false],
  ])("%s: %s", (_name, k, flags, can) => {
    const w = world();
    w.cat.plan = [{ k, d: 10 }];
    Object.assign(w.cat, flags);
    expect(w.mind.canInterrupt).toBe(can);
  });

  it("Life asleep holds any step", () => {
    const w = world();
    w.cat.plan = [{ k: "sit", d: 10 }];
    (w.life as FakeLife).isSleeping = true;
    expect(w.mind.canInterrupt).toBe(false);
  });
});

describe("asking for a need", () => {
  it("goes to the spot in the middle, asks every 8 s, and thanks and goes home once the need is met", () => {
    const w = world({ windows: [win(1, 200, 500, 500, 300)] });
    const life = w.life as FakeLife;
    life.need = "hungry";
    w.cat.ask("hungry");
    expect(w.cat.isAsking).toBe(true);
    w.run(10, () => w.cat.step?.k === "ask" && !w.cat.flight);
    expect(w.cat.window).toBe(BREAK_SPOT);
    expect(w.cat.feet).toEqual({ x: W / 2, y: 0.55 * H });
    w.run(17);
    const lines = w.texts();
    expect(lines).toHaveLength(3);
    for (const line of lines) expect(["food?", "I'm hungry…", "dinner?", "my bowl…"]).toContain(line);
    expect(w.cat.expression(w.now())).toBe("sad");

    life.need = null;
    const hearts = w.hearts();
    w.run(1 / 60);
    expect(w.hearts()).toBe(hearts + 1);
    expect(w.sounds.at(-1)).toBe("trill");
    expect(w.cat.expression(w.now())).toBe("love");
    expect(w.cat.homeBound).toBe(true);
    expect(w.cat.isAsking).toBe(false);
    w.run(20, () => w.homes() > 0);
    expect(w.homes()).toBe(1);
    expect(w.cat.terrain.ledges.some((l) => l.window === BREAK_SPOT)).toBe(false);
  });

  it.each(["hungry", "sick", "dirty"] as const)(
    "petted while asking for %s, opens that need's room",
    (need) => {
      const w = world();
      (w.life as FakeLife).need = need;
      w.cat.ask(need);
      w.run(10, () => w.cat.step?.k === "ask" && !w.cat.flight);
      w.cat.pet(w.now());
      expect(w.rooms).toEqual([need]);
      expect(w.cat.isAsking).toBe(false);
      expect(w.cat.expression(w.now())).toBe("love");
      expect(w.sounds.at(-1)).toBe("trill");
    },
  );

  it("gives up after 120 s and goes home", () => {
    const w = world();
    (w.life as FakeLife).need = "dirty";
    w.cat.ask("dirty");
    w.run(10, () => w.cat.step?.k === "ask" && !w.cat.flight);
    w.run(119);
    expect(w.cat.homeBound).toBe(false);
    w.run(1.5);
    expect(w.cat.homeBound).toBe(true);
  });
});

describe("petting", () => {
  it("three quick pets of a real Life make the cat hiss instead of purr", async () => {
    const { life, time } = await livingCat();
    const w = world({ life: life as unknown as FakeLife });
    w.run(1);
    w.cat.pet(w.now());
    time.advance(0.3);
    w.cat.pet(w.now());
    time.advance(0.3);
    w.cat.pet(w.now());
    expect(w.texts()).toEqual(["hss!"]);
    expect(w.sounds.filter((s) => s === "purr")).toHaveLength(2);
    expect(w.sounds.at(-1)).toBe("growl");
    expect(w.cat.expression(w.now())).toBe("grumpy");
    life.stop();
  });

  it("a loved pet sends three hearts 0.18 s apart", () => {
    const w = world();
    w.run(1);
    const before = w.hearts();
    w.cat.pet(w.now());
    w.run(0.1);
    expect(w.hearts()).toBe(before + 1);
    w.run(0.4);
    expect(w.hearts()).toBe(before + 3);
    expect(w.sounds).toContain("purr");
  });
});

describe("break requests", () => {
  it("pleads on the spot until the user is idle, then hops down and the spot goes", () => {
    const w = world();
    w.cat.perform("breakTime");
    w.run(10, () => w.cat.step?.k === "plea" && !w.cat.flight);
    expect(w.cat.window).toBe(BREAK_SPOT);
    expect(w.cat.expression(w.now())).toBe("meow");
    w.run(15);
    const pleas = w.texts();
    expect(pleas.length).toBe(3);
    for (const line of pleas) expect(["break time?", "stretch?"]).toContain(line);
    w.cat.idleSeconds = 16;
    w.run(1 / 60);
    expect(w.cat.plan.map((s) => s.k)).toEqual(["loaf", "hop"]);
    w.run(6, () => w.cat.window === -2 && !w.cat.flight && !w.cat.falling);
    expect(w.cat.window).toBe(-2);
    w.run(0.1);
    expect(w.cat.terrain.ledges.some((l) => l.window === BREAK_SPOT)).toBe(false);
  });

  it("petted while pleading, starts the break through the island", () => {
    const w = world();
    let breaks = 0;
    w.cat.onPleaPetted = () => breaks++;
    w.cat.perform("breakTime");
    w.run(10, () => w.cat.step?.k === "plea" && !w.cat.flight);
    w.cat.pet(w.now());
    expect(breaks).toBe(1);
    expect(w.cat.plan.map((s) => s.k)).toEqual(["loaf", "hop"]);
  });
});

describe("sleeping outside", () => {
  it.each([
    ["grumpy", ["hmph.", "rude.", "mrrr!"], "grumpy"],
    ["storming", ["hmph!"], "grumpy"],
  ] as const)("woken %s, it says so and looks it", (mood, lines, face) => {
    const w = world({ windows: [win(1, 200, 600, 500, 300)] });
    const life = w.life as FakeLife;
    w.cat.plan = [{ k: "sleep" }];
    w.run(0.5);
    expect(life.naps).toBe(1);
    expect(w.cat.expression(w.now())).toBe("asleep");
    w.run(2);
    life.isSleeping = false;
    life.lastWake = { mood, at: 1_700_000_000 + 2.5 };
    w.run(1 / 60);
    expect(lines).toContain(w.texts().at(-1));
    expect(w.cat.expression(w.now())).toBe(face);
  });

  it("an old wake record counts as a happy waking: a heart and a sit", () => {
    const w = world();
    const life = w.life as FakeLife;
    w.cat.plan = [{ k: "sleep" }];
    w.run(2);
    life.isSleeping = false;
    life.lastWake = { mood: "grumpy", at: 0 };
    w.run(1 / 60);
    expect(w.hearts()).toBe(1);
    expect(w.cat.plan[0]).toEqual({ k: "sit", d: 2 });
  });
});

describe("more choices", () => {
  it.each([
    [
      "on a window: the mug, the gift and the keyboard",
      [1, 1000, 300],
      withDock,
      3000,
      { mug: 0.6, gift: 0.5, keyboard: 0.35 },
    ],
    ["on the dock: no mug", [-2, 1000, FLOOR], withDock, 3000, { gift: 0.5, keyboard: 0.35 }],
    ["no dock: no keyboard", [1, 1000, 300], noDock, 3000, { mug: 0.6, gift: 0.5 }],
    ["the keyboard walked 2000 s ago", [1, 1000, 300], withDock, 2000, { mug: 0.6, gift: 0.5 }],
  ] as const)("mischief %s", (_name, on, geometry, keyboardAgo, mischief) => {
    const w = world({ windows: [win(1, 700, 300, 600, 300)], geometry });
    w.stand(on[0], on[1], on[2]);
    w.mind.lastKnock = -Infinity;
    w.mind.lastGift = -Infinity;
    w.cat.mouseMovedAt = w.now() - 10;
    w.stored.set("desktopLastKeyboard", w.wall() - keyboardAgo);
    const weights = Object.fromEntries(planOptions(w.mind, w.now()).map((o) => [o.name, o.weight]));
    for (const name of ["mug", "gift", "keyboard"]) {
      expect(weights[name]).toBe((mischief as Record<string, number>)[name]);
    }
    w.cat.mischief = false;
    const tame = planOptions(w.mind, w.now()).map((o) => o.name);
    expect(tame).not.toContain("mug");
    expect(tame).not.toContain("keyboard");
  });

  it.each([
    {
      name: "pointer moving nearby, music on, a wide window ledge, play and peek due",
      media: "music" as const,
      shares: {
        follow: 4,
        vibe: 5,
        playAlone: 1.8,
        peek: 0.7,
        stroll: 3,
        hop: 2.5,
        groom: 3,
        loaf: 1.5,
        sit: 1.5,
      },
    },
    {
      name: "a video on with a window to watch: no vibe even with music's cool-down over",
      media: "video" as const,
      shares: {
        follow: 4,
        watchVideo: 9,
        playAlone: 1.8,
        peek: 0.7,
        stroll: 3,
        hop: 2.5,
        groom: 3,
        loaf: 1.5,
        sit: 1.5,
      },
    },
  ])("$name", ({ media, shares }) => {
    const w = world({ windows: [win(1, 700, 300, 600, 300)], random: seeded(5) });
    w.stand(1, 1000, 300);
    (w.life as FakeLife).world.media = media;
    w.mind.lastPlay = -Infinity;
    w.mind.lastPeek = -Infinity;
    // Mischief on, but the mug's cool-down runs and the keyboard was walked on a minute ago.
    w.stored.set("desktopLastKeyboard", w.wall() - 60);
    w.cat.mouse = { x: 1100, y: 250 };
    w.cat.mouseMovedAt = w.now();
    const counts: Record<string, number> = {};
    const draws = 20000;
    for (let i = 0; i < draws; i++) {
      const name = pickOption(planOptions(w.mind, w.now()), w.cat.random)?.name ?? "none";
      counts[name] = (counts[name] ?? 0) + 1;
    }
    const total = Object.values(shares).reduce((a, b) => a + b, 0);
    expect(Object.keys(counts).sort()).toEqual(Object.keys(shares).sort());
    for (const [name, weight] of Object.entries(shares)) {
      expect((counts[name] ?? 0) / draws).toBeCloseTo(weight / total, 1.6);
    }
  });

  it("never peeks on a floor, even with the peek due", () => {
    const w = world({ windows: [win(1, 700, 800, 600, 200)] });
    w.stand(-2, 300, FLOOR);
    w.mind.lastPeek = -Infinity;
    expect(planOptions(w.mind, w.now()).map((o) => o.name)).not.toContain("peek");
    w.cat.plan = [{ k: "peek", d: 5 }];
    w.run(1 / 60);
    expect(w.cat.step).toBeNull();
    expect(w.cat.peekOffset).toBe(0);
  });
});

describe("reacting to the user", () => {
  it("chases the pointer while the user drags and pounces when the drag ends", () => {
    const w = world({ windows: [win(1, 200, 600, 1400, 300)] });
    w.stand(1, 400, 600);
    w.cat.plan = [{ k: "sit", d: 100 }];
    w.cat.mouse = { x: 1200, y: 560 };
    w.cat.userDragging = true;
    w.run(1 / 60);
    expect(w.cat.step?.k).toBe("chase");
    w.run(4);
    expect(w.cat.expression(w.now())).toBe("happy");
    expect(Math.abs(w.cat.feet.x - 1200)).toBeLessThan(2);
    w.cat.userDragging = false;
    w.run(1 / 60);
    expect(w.cat.plan.map((s) => s.k)).toEqual(["pounce", "sit"]);
    w.run(0.5);
    expect(w.cat.flight).not.toBeNull();
    expect(w.sounds.at(-1)).toBe("mew");
  });

  it("a drag that starts while the cat asks for food is not chased", () => {
    const w = world();
    (w.life as FakeLife).need = "hungry";
    w.cat.ask("hungry");
    w.run(10, () => w.cat.step?.k === "ask" && !w.cat.flight);
    w.cat.userDragging = true;
    w.run(1);
    expect(w.cat.step?.k).toBe("ask");
  });
});

describe("watching a window", () => {
  const big = win(1, 300, 200, 1000, 600);
  const watching = (media: "video" | "nothing", d: number) => {
    const w = world({ windows: [big] });
    (w.life as FakeLife).world.media = media;
    w.mind.lastMedia = media;
    w.stand(-2, 800, FLOOR);
    w.cat.plan = watchPlan(w.mind, d);
    w.run(5, () => w.cat.step?.k === "watch" && !w.cat.flight);
    return w;
  };

  it("sits inside the window with its back turned, on a ledge 6 px over the window's bottom", () => {
    const w = watching("nothing", 30);
    w.run(1);
    expect(w.cat.pose).toBe("back");
    expect(w.cat.window).toBe(WATCHED);
    expect(w.cat.feet.y).toBe(794);
  });

  it.each([
    ["a video playing holds it to 240 s", "video", 60, 239, 241],
    ["without a video it ends at its planned length", "nothing", 60, 59, 61],
  ] as const)("%s", (_name, media, d, before, after) => {
    const w = watching(media, d);
    w.run(before - 0.5);
    expect(w.cat.step?.k).toBe("watch");
    w.run(after - before);
    expect(w.cat.step?.k).not.toBe("watch");
    expect(w.cat.backTilt).toBe(0);
  });

  it("a video that stops before the planned length ends the watch at that length", () => {
    const w = watching("video", 90);
    w.run(50);
    (w.life as FakeLife).world.media = "nothing";
    w.run(39);
    expect(w.cat.step?.k).toBe("watch");
    w.run(2);
    expect(w.cat.step?.k).not.toBe("watch");
  });

  it("ends at once when the watched window closes", () => {
    const w = watching("video", 90);
    w.cat.rescan(new Terrain(withDock, { windows: [], foreground: 0 }));
    w.run(3, () => w.cat.step?.k !== "watch");
    expect(w.cat.step?.k).not.toBe("watch");
    expect(w.cat.window).toBe(-2);
  });
});

describe("noticing media and a darting pointer", () => {
  it.each([
    ["a video starting sends it to watch the front window", "video", "hop", "watch"],
    ["music starting makes it vibe", "music", "vibe", "sit"],
  ] as const)("%s", (_name, media, first, second) => {
    const w = world({ windows: [win(1, 300, 200, 1000, 600)] });
    w.stand(-2, 800, FLOOR);
    w.cat.plan = [{ k: "sit", d: 100 }];
    (w.life as FakeLife).world.media = media;
    w.run(1 / 60);
    expect(w.cat.plan.slice(0, 2).map((s) => s.k)).toEqual([first, second]);
  });

  it("a pointer darting past the head makes it pounce, then not again for 6 s", () => {
    const w = world();
    w.cat.plan = [{ k: "sit", d: 100 }];
    const dart = () => {
      for (let i = 0; i < 10; i++) {
        w.cat.mouse = { x: 800 + (i % 2) * 40, y: FLOOR - 80 };
        w.run(1 / 60);
      }
    };
    dart();
    expect(w.cat.plan.map((s) => s.k)).toEqual(["pounce", "sit"]);
    w.run(3, () => w.cat.step?.k === "sit" && !w.cat.flight && !w.cat.falling);
    w.cat.plan = [{ k: "sit", d: 100 }];
    dart();
    expect(w.cat.step?.k).toBe("sit");
  });
});

describe("mischief", () => {
  it("knocks the mug off the window's end in three nudges; it bounces once at most and rests on its side", () => {
    // A high window over the dock: the mug falls far and hits hard.
    const w = world({ windows: [win(1, 700, 200, 600, 300)] });
    w.stand(1, 900, 200);
    w.cat.plan = mugPlan(w.mind, w.now());
    expect(w.mind.cup?.p.x).toBe(1286);
    const cup = w.mind.cup as Cup;
    let ups = 0;
    let lastVy = 0;
    w.run(30, () => {
      if (lastVy > 0 && cup.vy < 0) ups++;
      lastVy = cup.vy;
      return cup.landedAt !== null;
    });
    expect(w.sounds.filter((s) => s === "pop").length).toBe(2 + 2);
    expect(ups).toBe(1);
    expect(cup.p.y).toBe(FLOOR);
    expect(Math.abs(cup.angle)).toBeCloseTo(Math.PI / 2);
    expect(w.cat.cupOpacity(w.now())).toBe(1);
    w.run(6.5);
    expect(w.cat.cupOpacity(w.now())).toBeLessThan(1);
    w.run(1);
    expect(w.mind.cup).toBeNull();
  });

  it("walks on the keyboard: a note through the Host with the pet's name, then not again for 2700 s", () => {
    const w = world({ random: seeded(9) });
    w.cat.plan = [{ k: "stomp" }];
    w.run(2);
    expect(w.notes).toHaveLength(1);
    expect(w.notes[0]).toMatch(/^Mochi:[a-z;\s]+$/);
    expect(w.texts()).toContain("!?");
    expect(w.cat.expression(w.now())).toBe("surprised");
    expect(w.stored.get("desktopLastKeyboard")).toBeCloseTo(w.wall(), 0);
    const keyboard = () => planOptions(w.mind, w.now()).some((o) => o.name === "keyboard");
    expect(keyboard()).toBe(false);
    w.stored.set("desktopLastKeyboard", w.wall() - 2699);
    expect(keyboard()).toBe(false);
    w.stored.set("desktopLastKeyboard", w.wall() - 2701);
    expect(keyboard()).toBe(true);
  });

  it("a bad stored keyboard time counts as never", () => {
    const w = world();
    w.stored.set("desktopLastKeyboard", "soon");
    expect(planOptions(w.mind, w.now()).some((o) => o.name === "keyboard")).toBe(true);
  });

  it("brings a gift to the pointer, puts it down with 'for you!' and lets it fade after 25 s", () => {
    const w = world({ windows: [win(1, 200, 500, 1400, 300)] });
    w.stand(1, 800, 500);
    w.cat.mouse = { x: 1300, y: 450 };
    w.cat.mouseMovedAt = w.now();
    w.cat.plan = giftPlan(w.mind, w.now());
    w.run(20, () => w.mind.gift?.placedAt != null);
    const gift = w.mind.gift as Gift;
    expect(gift.carried).toBe(false);
    expect(w.texts()).toContain("for you!");
    expect(Math.abs(gift.p.x - 1300)).toBeLessThan(40);
    expect(gift.p.y).toBe(500);
    w.run(24.5);
    expect(w.cat.giftOpacity(w.now())).toBeCloseTo(0.5, 1);
    w.run(1);
    expect(w.mind.gift).toBeNull();
  });
});
