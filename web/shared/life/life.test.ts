import { describe, expect, it } from "vitest";
import type { Life } from "./life";
import { lifeWorld, petKey } from "./testing";

const T = 1_700_000_000;

/** Records what Life asks of its owner, in order. */
function listen(life: Life) {
  const heard: string[] = [];
  life.onAlert = () => heard.push("alert");
  life.onSound = (id) => heard.push(`sound:${id}`);
  life.onEmote = (name) => heard.push(`emote:${name}`);
  return heard;
}

async function running(entries: Record<string, unknown> = {}) {
  const world = await lifeWorld(entries, T);
  const life = world.make();
  const heard = listen(life);
  life.start();
  return {
    ...world,
    life,
    heard,
    saved: () => world.store.get(petKey, null) as Record<string, unknown> | null,
  };
}

describe("the stat tick", () => {
  it("drains once a second at the rate of the stat drain read afresh", async () => {
    const { life, time, prefs } = await running();
    time.advance(10);
    expect(life.hunger).toBeCloseTo(40 + (100 / 1800) * 10, 9);
    prefs.statDrain = 100;
    time.advance(1);
    expect(life.hunger).toBeCloseTo(41 + (100 / 1800) * 10, 9);
  });

  it("a page suspended for a minute drains only 3 s", async () => {
    const { life, time } = await running();
    time.advance(1);
    const before = life.hunger;
    time.seconds += 60; // the timers did not run
    life.statTick();
    expect(life.hunger - before).toBeCloseTo((100 / 1800) * 3, 9);
  });

  it("saves when more than 15 s have passed, and at once after the clock was turned back", async () => {
    const { time, saved } = await running();
    time.advance(15);
    expect(saved()).toBeNull();
    time.advance(1);
    expect(saved()?.savedAt).toBe(T + 16);
    time.advance(15);
    expect(saved()?.savedAt).toBe(T + 16);
    time.seconds -= 3600;
    time.advance(1);
    expect(saved()?.savedAt).toBe(T + 31 - 3600 + 1);
  });

  it("a clock turned back drains nothing rather than giving back", async () => {
    const { life, time } = await running();
    time.advance(1);
    const before = { hunger: life.hunger, energy: life.energy };
    time.seconds -= 100;
    life.statTick();
    expect({ hunger: life.hunger, energy: life.energy }).toEqual(before);
  });

  it("a stored drain too small to divide by keeps his needs numbers, and the same cat comes back", async () => {
    const { life, time, saved, make } = await running({ statDrainSeconds: 5e-324 });
    life.statTick(); // no time has passed since the start
    time.advance(20);
    const needs = [life.hunger, life.happiness, life.energy, life.health];
    expect(needs.every(Number.isFinite)).toBe(true);
    expect(saved()).toMatchObject({ hunger: life.hunger, birth: T });
    time.advance(100);
    expect(make().birth).toBe(T);
  });

  it("resting heals him while awake", async () => {
    const { life, time } = await running();
    life.state.health = 50;
    life.state.errand = "rest";
    life.state.actingUntil = T + 60;
    life.state.pose = "resting";
    time.advance(10);
    expect(life.health).toBeCloseTo(50 + 0.8 * (100 / 1800) * 10, 9);
  });

  it("start twice runs one pair of ticks; stop ends them", async () => {
    const { life, time } = await running();
    life.start();
    time.advance(5);
    expect(life.hunger).toBeCloseTo(40 + (100 / 1800) * 5, 9);
    life.stop();
    time.advance(5);
    expect(life.hunger).toBeCloseTo(40 + (100 / 1800) * 5, 9);
  });
});

describe("death", () => {
  it.each([
    [1800, 180],
    [100, 20],
  ])("with a stat drain of %i he dies %i s after health reached zero", async (statDrain, grace) => {
    const { life, time, heard, saved } = await running({ statDrainSeconds: statDrain });
    life.state.health = 0;
    time.advance(1); // health is seen at zero
    heard.length = 0;
    time.advance(grace - 1);
    expect(life.isDead).toBe(false);
    time.advance(1);
    expect([life.isDead, life.pose, life.mood, life.need, life.face]).toEqual([
      true,
      "dead",
      "dead",
      "dead",
      "dead",
    ]);
    // The death is announced to reveal the island, without a mew; a sick cat sneezes meanwhile.
    expect(heard.filter((h) => h !== "sound:sneeze")).toEqual(["alert"]);
    expect(saved()?.isDead).toBe(true);
  });

  it("health above zero clears the count", async () => {
    const { life, time } = await running();
    life.state.health = 0;
    time.advance(100);
    life.state.health = 1;
    time.advance(1);
    life.state.health = 0;
    time.advance(179);
    expect(life.isDead).toBe(false);
  });

  it("a sleep does not clear it: he dies at the first waking tick after the grace", async () => {
    const { life, time } = await running();
    life.state.health = 0;
    time.advance(1);
    life.state.isSleeping = true;
    life.state.energy = 0;
    time.advance(200);
    expect(life.isDead).toBe(false);
    life.state.isSleeping = false;
    time.advance(1);
    expect(life.isDead).toBe(true);
  });

  it("a dead cat only saves: his needs stand still", async () => {
    const { life, time, saved } = await running();
    life.die();
    const hunger = life.hunger;
    time.advance(40);
    expect(life.hunger).toBe(hunger);
    expect(saved()?.savedAt).toBe(T + 16 + 16);
  });
});

describe("a wall clock turned back while he lives", () => {
  // Asleep for the night until an hour from now, a litter visit due in 200 s; the clock then
  // goes back a day, as when it had run ahead and is put right.
  it.each<[string, number, boolean]>([
    ["a day", 86400, true],
    ["ten seconds", 10, false],
  ])(
    "by %s: his night's end and his litter visit come within reach of the new now",
    async (_, back, moved) => {
      const { life, time } = await running();
      const s = life.state;
      Object.assign(s, { isSleeping: true, pose: "sleeping", nightSleepUntil: T + 3600, poopDue: T + 200 });
      time.advance(1);
      time.seconds -= back;
      time.advance(1);
      const now = time.seconds;
      expect(s.nightSleepUntil).toBeLessThanOrEqual(now + 70 * 60);
      expect(s.poopDue).toBeLessThanOrEqual(now + 216);
      expect(s.birth).toBeLessThanOrEqual(now);
      // Times already within reach are left as they were.
      expect(s.poopDue === T + 200).toBe(!moved);
    },
  );
});

describe("announcing a need", () => {
  const hungry = { [petKey]: { hunger: 80, savedAt: T } };

  it("a need he had at start waits for the re-alert interval; then more than 600 s between", async () => {
    const { life, time, heard } = await running(hungry);
    life.stop();
    time.seconds = T + 600;
    life.refreshMood();
    expect(heard).toEqual([]);
    time.seconds = T + 600.5;
    life.refreshMood();
    expect(heard).toEqual(["alert", "sound:mew"]);
    time.seconds = T + 1200.5;
    life.refreshMood();
    expect(heard).toHaveLength(2);
    time.seconds = T + 1201;
    life.refreshMood();
    expect(heard).toHaveLength(4);
  });

  it("a change of need is announced at once; a cleared need is announced again when it returns", async () => {
    const { life, time, heard } = await running(hungry);
    life.stop();
    time.seconds += 1;
    life.state.hunger = 10;
    life.state.poops = 2;
    life.refreshMood();
    expect([life.need, heard]).toEqual(["dirty", ["alert", "sound:mew"]]);
    life.state.poops = 0;
    life.refreshMood();
    life.state.poops = 2;
    life.refreshMood();
    expect(heard).toHaveLength(4);
  });

  it("tells its owner of each new face", async () => {
    const { life } = await running();
    const faces: unknown[] = [];
    life.onFaceChange = (face) => faces.push(face);
    life.state.hunger = 75;
    life.refreshMood();
    life.refreshMood();
    life.state.pose = "eating";
    life.refreshMood();
    life.syncFace();
    expect(faces).toEqual(["grumpy", null, null]);
  });
});

describe("growing up", () => {
  it("announces a new stage in view, then again on becoming adult", async () => {
    const { life, time, heard, saved } = await running({ kittenLengthSeconds: 100 });
    time.advance(99);
    expect(life.stage).toBe("kitten");
    time.advance(1);
    expect(life.stage).toBe("junior");
    expect(heard).toEqual(["emote:proud", "sound:trill"]);
    expect(saved()?.savedAt).toBe(T + 100);
    const born = life.reactions.map((r) => [r.kind, r.text, r.born]);
    expect(born).toEqual([
      ["note", "growing up!", T + 100],
      ["heart", "", T + 100.3],
      ["heart", "", T + 100.44],
      ["heart", "", T + 100.58],
    ]);
    // Reactions live their time and go.
    time.advance(3);
    expect(life.reactions).toEqual([]);
    time.advance(197);
    expect(life.stage).toBe("adult");
    expect(heard.slice(2)).toEqual(["emote:proud", "sound:trill"]);
    expect(life.reactions[0]?.text).toBe("all grown up!");
  });

  it("grows up silently in another room", async () => {
    const { life, time, heard } = await running({ kittenLengthSeconds: 100 });
    life.state.viewRoom = "kitchen";
    time.advance(100);
    expect([life.stage, heard, life.reactions]).toEqual(["junior", [], []]);
  });

  it("reads age and build from the clock", async () => {
    const { life, time } = await running({ kittenLengthSeconds: 100 });
    time.advance(150);
    expect([life.ageLabel, life.build.body, life.currentStage(T + 300)]).toEqual(["2m", 0.8, "adult"]);
  });
});

describe("the litter box", () => {
  it("a meal sets the next visit once", async () => {
    const { life } = await running();
    life.scheduleLitterVisit(T + 10);
    life.scheduleLitterVisit(T + 50);
    expect(life.state.poopDue).toBe(T + 10 + 216);
  });

  it("his own visits add droppings up to four; a third upsets him", async () => {
    const { life } = await running();
    life.state.poops = 1;
    life.litterVisitEnded();
    expect([life.poops, life.happiness]).toEqual([2, 70]);
    life.litterVisitEnded();
    expect([life.poops, life.happiness]).toEqual([3, 62]);
    life.state.poops = 4;
    life.litterVisitEnded();
    expect(life.poops).toBe(4);
  });

  it("cleaning a used box pleases him", async () => {
    const { life, heard, saved } = await running();
    expect(life.cleanUsedLitter()).toBe(false);
    expect(heard).toEqual([]);
    life.state.poops = 3;
    expect(life.cleanUsedLitter()).toBe(true);
    expect([life.poops, life.happiness, heard, life.reactions.length]).toEqual([0, 74, ["sound:pop"], 2]);
    expect(saved()?.poops).toBe(0);
  });
});

it("restart brings a new kitten into the room on view, keeping the night and the ball", async () => {
  const { life, time, saved } = await running({
    [petKey]: { hunger: 50, ballPlace: 0.62, sleptNight: T - 5000, savedAt: T },
  });
  life.state.viewRoom = "care";
  life.die();
  time.advance(30);
  life.restart();
  const now = T + 30;
  expect([life.isDead, life.hunger, life.happiness, life.energy, life.health, life.poops]).toEqual([
    false,
    40,
    70,
    80,
    100,
    0,
  ]);
  expect([life.birth, life.stage, life.room, life.pose, life.mood, life.need]).toEqual([
    now,
    "kitten",
    "care",
    "sitting",
    "idle",
    null,
  ]);
  expect(life.state.beat).toEqual({ kind: "sit", until: now + 2 });
  expect(saved()).toMatchObject({
    isDead: false,
    birth: now,
    savedAt: now,
    ballPlace: 0.62,
    sleptNight: T - 5000,
  });
  time.advance(5);
  expect(life.hunger).toBeGreaterThan(40);
});

it("his death and a new cat are told to whoever runs something for him, each once", async () => {
  const { life, time } = await running({ [petKey]: { hunger: 95, health: 0, savedAt: T } });
  const turns: string[] = [];
  const stop = life.onLifeTurn((turn) => turns.push(turn));
  time.advance(400);
  expect(life.isDead).toBe(true);
  life.restart();
  expect(turns).toEqual(["died", "newCat"]);
  stop();
  life.die();
  expect(turns).toEqual(["died", "newCat"]);
});
