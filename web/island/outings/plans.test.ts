import { describe, expect, it } from "vitest";
import { livingCat, seeded } from "../../shared/life/testing";
import { pickOption, planOptions } from "./choice";
import type { KeptCoolDowns } from "./plans";
import { BREAK_SPOT } from "./terrain";
import { deskWorld, PACES, FakeMindLife, FLOOR, H, noDock, W, win, withDock } from "./testing";

/** Over 20,000 seeded draws, each option is chosen in its share of the weights, and no other. */
function expectShares(w: ReturnType<typeof deskWorld>, shares: Partial<Record<string, number>>): void {
  const counts: Record<string, number> = {};
  const draws = 20000;
  for (let i = 0; i < draws; i++) {
    const name = pickOption(planOptions(w.mind, w.now()), w.cat.random)?.name ?? "none";
    counts[name] = (counts[name] ?? 0) + 1;
  }
  const total = Object.values(shares).reduce((a: number, b) => a + (b ?? 0), 0);
  expect(Object.keys(counts).sort()).toEqual(Object.keys(shares).sort());
  for (const [name, weight] of Object.entries(shares)) {
    expect((counts[name] ?? 0) / draws).toBeCloseTo((weight ?? 0) / total, 1.6);
  }
}

class FakeLife extends FakeMindLife {}
// Every behaviour at each pace the page really gives frames.
describe.each(PACES)("frames %s", (pace) => {
  const world = (options: Parameters<typeof deskWorld>[0] = {}) => deskWorld({ pace, ...options });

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
      expectShares(w, shares);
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
      w.run(18);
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

  describe("a request that replaces a need request", () => {
    it.each([
      ["a break", (w: ReturnType<typeof world>) => w.cat.perform("breakTime")],
      ["a pick-up", (w: ReturnType<typeof world>) => (w.cat.grab(w.now()), w.run(0.2), w.cat.drop())],
    ])("%s ends the asking, and a later need is asked for", (_name, replace) => {
      const w = world();
      const life = w.life as FakeLife;
      life.need = "sick";
      w.cat.ask("sick");
      w.run(10, () => w.cat.step?.k === "ask" && !w.cat.flight);
      replace(w);
      w.run(5);
      expect(w.cat.isAsking).toBe(false);
      expect(w.cat.asking).toBeNull();
      w.cat.plan = [];
      life.need = "hungry";
      w.cat.ask("hungry");
      w.run(200, () => w.cat.step?.k === "ask");
      expect(w.cat.asking).toBe("hungry");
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

    it("a nap after a loaf puts Life to sleep, however late the step's first frame comes", () => {
      const w = world();
      const life = w.life as FakeLife;
      life.energy = 40;
      w.cat.plan = [{ k: "loaf", d: 3 }, { k: "sleep" }];
      w.run(3.5, () => w.cat.step?.k === "sleep");
      w.run(1);
      expect(life.naps).toBe(1);
      expect(life.isSleeping).toBe(true);
      expect(w.cat.pose).toBe("sleep");
      expect(w.hearts()).toBe(0);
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
      expectShares(w, shares);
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

  it("the meow option says a meow and plays it", () => {
    const w = world();
    w.mind.lastMeow = -Infinity;
    const meow = planOptions(w.mind, w.now()).find((o) => o.name === "meow");
    w.cat.plan = meow?.build() ?? [];
    w.run(1.5);
    expect(w.texts()).toHaveLength(1);
    expect(["meow", "mrrp?", "mew!", "meow!", "mrrow"]).toContain(w.texts()[0]);
    expect(w.sounds).toContain("meow");
  });

  describe("cool-downs longer than an outing", () => {
    it.each([
      ["200 s after the first began", 200, null, []],
      ["600 s after the first began", 600, null, ["peek"]],
      ["1000 s after the first began", 1000, null, ["peek", "gift", "mug"]],
      ["1000 s after the first began, a mug knocked 500 s before", 1000, 500, ["peek", "gift"]],
    ] as const)("an outing %s offers %j", (_name, later, knockedAgo, offered) => {
      const kept: KeptCoolDowns = {};
      world({ kept, start: 100 });
      if (knockedAgo !== null) kept.lastKnock = 100 + later - knockedAgo;
      const w = world({ kept, start: 100 + later, windows: [win(1, 700, 300, 600, 300)] });
      w.stand(1, 1000, 300);
      w.cat.mouseMovedAt = w.now() - 10;
      const names = planOptions(w.mind, w.now()).map((o) => o.name);
      expect(["peek", "gift", "mug"].filter((name) => names.includes(name))).toEqual(offered);
    });
  });
});
