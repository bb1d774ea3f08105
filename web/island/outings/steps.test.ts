import { describe, expect, it } from "vitest";
import { seeded } from "../../shared/life/testing";
import { planOptions } from "./choice";
import { giftPlan, mugPlan, type Cup, type Gift } from "./mischief";
import { Terrain, WATCHED } from "./terrain";
import { deskWorld, PACES, FakeMindLife, FLOOR, win, withDock } from "./testing";
import { watchPlan } from "./watching";

class FakeLife extends FakeMindLife {}
// Every behaviour at each pace the page really gives frames.
describe.each(PACES)("frames %s", (pace) => {
  const world = (options: Parameters<typeof deskWorld>[0] = {}) => deskWorld({ pace, ...options });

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

    it("a drag that ends while he crouches for a hop mid-chase still ends the chase", () => {
      const w = world({ windows: [win(1, 200, 600, 600, 300), win(2, 1000, 500, 800, 300)] });
      w.stand(1, 500, 600);
      w.cat.plan = [{ k: "sit", d: 100 }];
      w.run(1);
      w.cat.mouse = { x: 1400, y: 480 };
      w.cat.userDragging = true;
      w.run(5, () => w.cat.step?.k === "hop");
      expect(w.cat.plan.map((s) => s.k)).toEqual(["hop", "chase"]);
      w.cat.userDragging = false;
      w.run(6);
      expect(w.cat.plan.some((s) => s.k === "chase")).toBe(false);
      expect(w.sounds).toContain("mew");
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

    it("once the watch is over he leaves the window, and its inside ledge goes for good", () => {
      const w = watching("nothing", 3);
      w.run(3 + 1.5 + 3);
      expect(w.cat.window).not.toBe(WATCHED);
      expect(w.cat.terrain.ledges.some((l) => l.window === WATCHED)).toBe(false);
      w.cat.rescan(new Terrain(withDock, { windows: [big], foreground: 1 }));
      w.run(0.5);
      expect(w.cat.terrain.ledges.some((l) => l.window === WATCHED)).toBe(false);
    });

    it("rides the watched window from inside when it moves", () => {
      const w = watching("nothing", 30);
      w.run(1);
      const x = w.cat.feet.x;
      w.cat.rescan(new Terrain(withDock, { windows: [{ ...big, x: 400, y: 150 }], foreground: 1 }));
      w.run(0.2);
      expect(w.cat.feet).toEqual({ x: x + 100, y: 744 });
      expect(w.cat.step?.k).toBe("watch");
    });

    it("a window made too small to watch ends the watch, and he drops out of it", () => {
      const w = watching("nothing", 30);
      w.run(1);
      w.cat.rescan(new Terrain(withDock, { windows: [{ ...big, w: 240, h: 150 }], foreground: 1 }));
      w.run(3, () => w.cat.window === -2 && !w.cat.falling);
      w.run(0.5);
      expect(w.cat.step?.k).not.toBe("watch");
      expect(w.cat.window).toBe(-2);
    });

    it("a call home at once after a gentle one cuts even a video's long watch short", () => {
      const w = watching("video", 90);
      w.cat.goHome(false);
      w.run(5);
      expect(w.cat.step?.k).toBe("watch");
      w.cat.goHome(true);
      w.run(0.5);
      expect(w.cat.step?.k).not.toBe("watch");
      w.run(20, () => w.homes() > 0);
      expect(w.homes()).toBe(1);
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

    it.each([
      ["an ordinary move", 700, false],
      ["a dart", 1600, true],
    ])("%s past a sitting cat (%i px/s): pounces %s", (_name, speed, pounces) => {
      const w = world();
      w.cat.plan = [{ k: "sit", d: 100 }];
      w.run(2);
      const head = w.cat.headPoint;
      const start = w.now();
      const y = FLOOR - 60;
      w.cat.mouse = { x: head.x - 300, y };
      w.run(0.6, () => {
        w.cat.mouse = { x: head.x - 300 + speed * (w.now() - start), y };
        return w.cat.step?.k === "pounce";
      });
      expect(w.cat.step?.k === "pounce").toBe(pounces);
    });

    it("no drawing flag outlives its step: the wiggle in a pounce's flight, the bob in his hand", () => {
      const w = world();
      w.cat.mouse = { x: 1100, y: FLOOR - 200 };
      w.cat.plan = [{ k: "pounce" }];
      w.run(1, () => w.cat.flight !== null);
      expect(w.cat.flight).not.toBeNull();
      expect(w.cat.wiggle).toBe(false);
      w.run(3, () => !w.cat.flight && !w.cat.falling);
      (w.life as FakeLife).world.media = "music";
      w.mind.lastMedia = "music";
      w.cat.plan = [{ k: "vibe", d: 60 }];
      w.run(1);
      expect(w.cat.vibing).toBe(true);
      w.cat.grab(w.now());
      w.run(0.1);
      expect(w.cat.vibing).toBe(false);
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
      // Fading in its last second, however the frames fall.
      expect(w.cat.giftOpacity(w.now())).toBeGreaterThan(0.2);
      expect(w.cat.giftOpacity(w.now())).toBeLessThan(0.8);
      w.run(1);
      expect(w.mind.gift).toBeNull();
    });
  });

  describe("vibing", () => {
    it("bobs to the music with notes and now and then the track's title, and stops with the music", () => {
      const w = world({ trackTitle: () => "Purr Song" });
      const life = w.life as FakeLife;
      life.world.media = "music";
      w.mind.lastMedia = "music";
      w.cat.plan = [{ k: "vibe", d: 600 }];
      w.run(300);
      expect(w.cat.vibing).toBe(true);
      const lines = w.texts();
      expect(lines.length).toBeGreaterThan(100);
      for (const line of lines) expect(["♪", "♫", "♪♪", "♪ Purr Song"]).toContain(line);
      const titled = lines.filter((l) => l === "♪ Purr Song").length / lines.length;
      expect(titled).toBeGreaterThan(0.05);
      expect(titled).toBeLessThan(0.3);
      life.world.media = "nothing";
      w.run(2 / 60);
      expect(w.cat.step?.k).not.toBe("vibe");
      expect(w.cat.vibing).toBe(false);
    });
  });

  describe("following and new applications", () => {
    it("follows a moving pointer along the ledge, and stops once it has rested 3 s", () => {
      const w = world({ windows: [win(1, 200, 600, 1400, 300)] });
      w.stand(1, 400, 600);
      w.cat.plan = [{ k: "follow", d: 20 }];
      for (let i = 0; i < 240; i++) {
        w.cat.mouse = { x: 700 + i * 2, y: 560 };
        w.run(1 / 60);
      }
      expect(w.cat.step?.k).toBe("follow");
      expect(w.cat.feet.x).toBeGreaterThan(600);
      w.run(2.9);
      expect(w.cat.step?.k).toBe("follow");
      w.run(0.3);
      expect(w.cat.step?.k).not.toBe("follow");
    });

    it("hops onto a newly activated application's window", () => {
      const w = world({ windows: [win(1, 200, 600, 1400, 300)], random: () => 0.1 });
      w.stand(-2, 900, FLOOR);
      w.cat.plan = [{ k: "sit", d: 100 }];
      w.cat.appActivated(1, w.now());
      w.run(0.3);
      expect(w.cat.step?.k).toBe("sit");
      w.run(0.1);
      expect(w.cat.plan.map((s) => s.k)).toEqual(["hop", "sit", "groom"]);
      w.run(3, () => w.cat.window === 1 && !w.cat.flight);
      expect(w.cat.window).toBe(1);
    });
  });
});
