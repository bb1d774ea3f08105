import { expect, test, type Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";

// The cat's life runs in the page as the island will run it: over the page's own store
// and preferences in local storage, with the wall clock injected so that time away is known.

const T = 1_700_000_000;
const day = 86400;

interface Seen {
  hunger: number;
  happiness: number;
  energy: number;
  health: number;
  poops: number;
  stage: string;
  ageLabel: string;
  mood: string;
  need: string | null;
  isSleeping: boolean;
  isDead: boolean;
}

/** Builds the page's Life at the given wall-clock time and returns what it shows. */
async function bootLife(page: Page, at: number): Promise<Seen> {
  return page.evaluate(
    async ([origin, now]) => {
      const { store } = await import(`${origin}/shared/store.ts`);
      const { prefs } = await import(`${origin}/shared/prefs.ts`);
      const { Life } = await import(`${origin}/shared/life/life.ts`);
      await store.hydrate();
      const clock = { now };
      const life = new Life({ store, prefs, clock: () => clock.now });
      Object.assign(window, { testLife: life, testClock: clock });
      const { hunger, happiness, energy, health, poops, stage, ageLabel, mood, need, isSleeping, isDead } =
        life;
      return { hunger, happiness, energy, health, poops, stage, ageLabel, mood, need, isSleeping, isDead };
    },
    [devOrigin, at] as const,
  );
}

function storedPet(page: Page): Promise<Record<string, unknown> | undefined> {
  return page.evaluate(() => JSON.parse(localStorage.getItem("zibbo.store.v1") ?? "{}")["petLife.v1"]);
}

test("a stored cat is read, caught up over its time away and saved back", async ({ page }) => {
  await page.goto(`${devOrigin}/dev/canvas.html`);
  // A slow drain keeps every value clear of its bounds: seven days awake take hunger from 0 to 50.
  const entries = {
    statDrainSeconds: 14 * day,
    "petLife.v1": {
      hunger: 0,
      happiness: 70,
      energy: 100,
      health: 100,
      isSleeping: false,
      isDead: false,
      poops: 1,
      birth: T - 2.5 * day,
      poopDue: T - 3 * day,
      ballPlace: 0.6,
      savedAt: T - 10 * day,
      nightSleepUntil: null,
      sleptNight: null,
    },
  };
  await page.evaluate((value) => localStorage.setItem("zibbo.store.v1", value), JSON.stringify(entries));

  const seen = await bootLife(page, T);
  // Ten days away count as seven; the visit that fell due left a second dropping.
  expect(seen).toMatchObject({ happiness: 70, health: 100, poops: 2, stage: "junior", ageLabel: "2d" });
  expect(seen).toMatchObject({ mood: "idle", need: "dirty", isSleeping: false, isDead: false });
  expect(seen.hunger).toBeCloseTo(50, 6);
  expect(seen.energy).toBeCloseTo(65, 6);

  // Running, the stat tick saves once more than 15 s have passed since the start.
  await page.evaluate(() => {
    const w = window as unknown as { testLife: { start(): void }; testClock: { now: number } };
    w.testLife.start();
    w.testClock.now += 16;
  });
  await expect.poll(async () => (await storedPet(page))?.savedAt).toBe(T + 16);
  // The tick saves before it drains, so the record holds the caught-up cat.
  const saved = await storedPet(page);
  expect(saved).toMatchObject({
    birth: T - 2.5 * day,
    poops: 2,
    poopDue: null,
    ballPlace: 0.6,
    isDead: false,
  });
  expect(saved?.hunger).toBeCloseTo(50, 6);
  expect(saved?.energy).toBeCloseTo(65, 6);
  expect(saved).toMatchObject({ happiness: 70, health: 100, isSleeping: false, nightSleepUntil: null });

  // That tick drained 3 s at most, whatever the clock says.
  const hunger = await page.evaluate(
    () => (window as unknown as { testLife: { hunger: number } }).testLife.hunger,
  );
  expect(hunger).toBeCloseTo(50 + (3 * 100) / (14 * day), 9);

  // After a reload the page reads back the very same cat.
  await page.reload();
  const again = await bootLife(page, T + 16);
  expect(again.hunger).toBe(saved?.hunger);
  expect(again.energy).toBe(saved?.energy);
  expect(again.poops).toBe(2);
});

test("he follows the user to the kitchen, eats from the bowl there, and the meal is saved", async ({
  page,
}) => {
  await page.goto(`${devOrigin}/dev/canvas.html`);
  const entries = {
    "petLife.v1": { hunger: 75, happiness: 70, energy: 80, health: 100, birth: T - day, savedAt: T },
  };
  await page.evaluate((value) => localStorage.setItem("zibbo.store.v1", value), JSON.stringify(entries));
  const seen = await bootLife(page, T);
  expect(seen.need).toBe("hungry");

  const after = await page.evaluate(() => {
    const w = window as unknown as {
      testLife: {
        lookAt(room: string): void;
        request(errand: string): void;
        motionTick(): void;
        room: string;
        isHere: boolean;
        pose: string;
        place: number;
        currentErrand: string | null;
        hunger: number;
        need: string | null;
      };
      testClock: { now: number };
    };
    const { testLife: life, testClock: clock } = w;
    /** Motion ticks of a thirtieth of a second until the test holds. */
    const until = (done: () => boolean) => {
      for (let i = 0; i < 30 * 60 && !done(); i++) {
        clock.now += 1 / 30;
        life.motionTick();
      }
    };
    life.lookAt("kitchen");
    const away = { room: life.room, isHere: life.isHere };
    until(() => life.isHere);
    const arrived = { room: life.room, place: life.place };
    life.request("eat");
    until(() => life.pose === "eating");
    const eating = { place: life.place };
    until(() => life.currentErrand === null);
    return { away, arrived, eating, hunger: life.hunger, need: life.need, pose: life.pose };
  });
  expect(after.away).toEqual({ room: "bedroom", isHere: false });
  expect(after.arrived).toEqual({ room: "kitchen", place: -0.06 });
  expect(after.eating.place).toBeCloseTo(0.5, 9);
  expect(after).toMatchObject({ need: null, pose: "licking" });
  expect(after.hunger).toBeCloseTo(40, 6);
  await expect.poll(async () => (await storedPet(page))?.hunger).toBeCloseTo(40, 6);
});
