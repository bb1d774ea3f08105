import { expect, test } from "@playwright/test";
import { STEP_KINDS } from "../../web/island/outings/stepKinds";
import { madeUpDesktop } from "../../web/island/outings/terrain";
import { emit, installHost, pageErrors } from "./kit";

// An hour of the cat's outings through the real island page, on a stand-in Host whose desktop is
// the made-up one (two windows over a taskbar): a seeded random, the page clock run fast, and a
// user scripted in the page by that clock. Only the Host brings drags, media and new applications.
// Page work that ends in real time rather than page time shifts the draws a little from
// run to run, so the user makes every kind of step likely more than once in the hour; the failure
// message tells how often each began.

/** Low enough that both windows are within a hop of the taskbar: he can get back up onto them. */
const VIEW = { width: 1280, height: 540 };
const SEED = 2024;
const HOUR = 3600;

interface Run {
  /** How many times each kind of step began. */
  steps: Record<string, number>;
  /** Wall-clock seconds of each keyboard note. */
  notes: number[];
  out: boolean;
}

test("an hour of outings passes without error, meets every kind of step and ends in the island", async ({
  page,
}) => {
  test.setTimeout(300_000);
  const errors = pageErrors(page);
  const { geometry, scan } = madeUpDesktop(VIEW.width, VIEW.height);
  await installHost(
    page,
    {
      onboardedV1: true,
      greetedOnce: true,
      desktopRoam: true,
      desktopMischief: true,
      musicOn: false,
      // A cat that gets hungry early in the hour and is fed once he has asked, and that is tired
      // enough for a nap now and then.
      statDrainSeconds: 4 * HOUR,
      pomodoroAndCoins: true,
      "wallet.v1": { coins: 500 },
      "petLife.v1": {
        hunger: 69,
        happiness: 80,
        energy: 84,
        health: 100,
        isSleeping: false,
        isDead: false,
        poops: 0,
        birth: Date.parse("2025-01-01T10:00:00") / 1000,
        savedAt: Date.parse("2025-03-07T10:00:00") / 1000,
      },
    },
    { answers: { desktop_info: geometry } },
  );
  await page.addInitScript(
    ([seed, windows]) => {
      // Without an audio interface the page stays silent, and no voice is made in idle moments at
      // real-time speed from the random source.
      Reflect.deleteProperty(window, "AudioContext");
      Reflect.deleteProperty(window, "webkitAudioContext");
      // A small seeded generator (mulberry32) for every random draw of the page.
      let a = seed >>> 0;
      Math.random = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
      };
      type Cat = { feet: { x: number; y: number }; step: { k: string } | null };
      type Controller = { isOut: boolean; cat: Cat | null; tick(t: number): void };
      const w = window as unknown as {
        hostCalls: unknown[];
        hostEmit(event: string, payload: unknown): void;
        __purrloftHost: { invoke(command: string, args: unknown): Promise<unknown> };
        __purrloftOutingsProbe?: (outings: Controller) => void;
        outingsRun: { steps: Record<string, number>; notes: number[]; isOut: () => boolean };
      };
      const user = { foreground: 102 };
      const notes: number[] = [];
      // Every frame sends hit rectangles: those and the polls are answered but not kept.
      const unkept = new Set(["set_hit_rects", "publish_status", "idle_seconds", "desktop_scan"]);
      const host = w.__purrloftHost;
      const invoke = host.invoke.bind(host);
      host.invoke = (command, args) => {
        if (command === "desktop_scan") return Promise.resolve({ windows, foreground: user.foreground });
        if (command === "idle_seconds") return Promise.resolve(0);
        if (command === "keyboard_note") notes.push(Date.now() / 1000);
        const answer = invoke(command, args);
        if (unkept.has(command)) w.hostCalls.pop();
        return answer;
      };

      // The page hands over its outing controller: each frame counts the step the cat begins.
      w.__purrloftOutingsProbe = (outings) => {
        const steps: Record<string, number> = {};
        w.outingsRun = { steps, notes, isOut: () => outings.isOut };
        const tick = outings.tick.bind(outings);
        let last: unknown = null;
        outings.tick = (t) => {
          const step = outings.cat?.step;
          if (step && step !== last) steps[step.k] = (steps[step.k] ?? 0) + 1;
          last = step;
          tick(t);
        };

        // The user, second by second: pointer bursts and darts by the cat, drags, a video then
        // music, a new front application now and then; letting him out when he is in; food
        // once he has asked for it.
        const start = Date.now();
        let pointer = { x: 640, y: 400 };
        let playing = "nothing";
        let fedAfterAsks = 0;
        let asks = 0;
        let asking = false;
        setInterval(() => {
          const at = (Date.now() - start) / 1000;
          const minute = Math.floor(at / 60);
          const second = Math.floor(at) % 60;
          const cat = outings.cat;
          if (cat && second < 6) {
            const dart = minute % 3 === 0 && second < 1;
            const r = dart ? 60 : 200;
            pointer = {
              x: cat.feet.x + r * Math.cos(at * (dart ? 40 : 2)),
              y: cat.feet.y - 60 + 40 * Math.sin(at * (dart ? 40 : 2)),
            };
          }
          const drag = [7, 27, 47].includes(minute) && second < 4;
          w.hostEmit("cursor", { ...pointer, drag });
          const media =
            minute >= 10 && minute < 16 ? "video" : minute >= 16 && minute < 22 ? "music" : "nothing";
          if (media !== playing) {
            playing = media;
            w.hostEmit("media", { playing: media, track: media === "music" ? "Paper Moons" : null });
          }
          if (minute % 5 === 2 && second === 0) user.foreground = minute % 2 ? 101 : 102;
          const nowAsking = cat?.step?.k === "ask";
          if (asking && !nowAsking) asks++;
          asking = nowAsking;
          if (!outings.isOut && fedAfterAsks < asks) {
            fedAfterAsks = asks;
            w.hostEmit("island-call", { method: "buy", args: "tuna" });
          }
          if (!outings.isOut && second % 20 === 0) w.hostEmit("island-call", { method: "letOut" });
        }, 1000);
      };
    },
    [SEED, scan.windows] as const,
  );
  await page.setViewportSize(VIEW);
  await page.goto("/index.html");
  await expect.poll(() => page.evaluate(() => "outingsRun" in window)).toBe(true);

  const run = () =>
    page.evaluate(() => {
      const r = (window as unknown as { outingsRun: Omit<Run, "out"> & { isOut(): boolean } }).outingsRun;
      return { steps: r.steps, notes: r.notes, out: r.isOut() } satisfies Run;
    });
  const missing = async () => {
    const { steps } = await run();
    return STEP_KINDS.filter((k) => !(k in steps));
  };
  // The rarest kinds (his mug, a plea) begin once or twice an hour, so a run whose draws shifted
  // may go on for up to a second hour to meet them.
  for (let minute = 1; minute <= 60 || (minute <= 2 * 60 && (await missing()).length > 0); minute++) {
    await page.clock.runFor(60_000);
    expect(errors, `errors by minute ${minute}`).toEqual([]);
  }
  // Called home at the end, he comes back into the island.
  await emit(page, "island-call", { method: "callHome" });
  await page.clock.runFor(15_000);
  const end = await run();
  expect(await missing(), `steps begun: ${JSON.stringify(end.steps)}`).toEqual([]);
  // He walked on the keyboard, but never twice within 2700 s.
  expect(end.notes.length).toBeGreaterThan(0);
  end.notes.slice(1).forEach((at, i) => expect(at - (end.notes[i] ?? 0)).toBeGreaterThan(2700));
  expect(end.out).toBe(false);
  expect(errors).toEqual([]);
});
