import { describe, expect, it } from "vitest";
import { FakeTime, houseCat } from "../../shared/life/testing";
import { Prefs } from "../../shared/prefs";
import { storeWith } from "../../shared/wallet/testing";
import { Wallet } from "../../shared/wallet/wallet";
import { trayState } from "../page/tray";
import { breakOnPlea, FocusTimer, INTRO_SEEN_KEY } from "./timer";

const START = 1_700_000_000;

/** A timer over a real store, preferences and wallet, on a hand-driven clock. */
async function timerWorld(entries: Record<string, unknown> = {}) {
  const store = await storeWith({ pomodoroAndCoins: true, ...entries });
  const time = new FakeTime(START);
  const wallet = new Wallet({ store, clock: time.now });
  wallet.load();
  const prefs = new Prefs(store);
  const host: { idle: () => Promise<unknown> } = { idle: async () => null };
  const focus = new FocusTimer({
    prefs,
    wallet,
    store,
    idleSeconds: () => host.idle(),
    clock: time.now,
    timers: time,
  });
  const log: string[] = [];
  const life = { isDead: false };
  focus.life = {
    get isDead() {
      return life.isDead;
    },
    beginFocusNap: () => void log.push("nap"),
    endFocusNap: () => void log.push("wake"),
  };
  focus.roam = {
    callHome: () => void log.push("home"),
    askForBreak: () => void log.push("ask break"),
    callBackToWork: () => void log.push("back to work"),
  };
  focus.onRing = () => void log.push("ring");
  focus.onOpenRoom = (room) => void log.push(`open ${room}`);
  let changes = 0;
  focus.onChange(() => changes++);
  /** Lets the Host's idle answer arrive. */
  const answers = () => new Promise((resolve) => setTimeout(resolve, 0));
  /** Length in seconds of the phase now timed. */
  const span = () => (focus.endsAt ?? 0) - (focus.startedAt ?? 0);
  const rings = () => log.filter((l) => l === "ring").length;
  return {
    store,
    time,
    wallet,
    prefs,
    host,
    focus,
    log,
    life,
    answers,
    span,
    rings,
    changes: () => changes,
  };
}

type World = Awaited<ReturnType<typeof timerWorld>>;

/** One focus phase run to its ring; returns the coins it paid. */
function ringRound(w: World): number {
  const before = w.wallet.coins;
  w.focus.acknowledge();
  expect(w.focus.phase).toBe("focus");
  w.time.advance(w.span() + 1);
  expect(w.focus.phase).toBe("focusDone");
  return w.wallet.coins - before;
}

/** The break after a ring, taken and run out; returns its length. */
function takeBreak(w: World): number {
  w.focus.acknowledge();
  expect(w.focus.phase).toBe("rest");
  const length = w.span();
  w.time.advance(length + 1);
  expect(w.focus.phase).toBe("restDone");
  return length;
}

describe("the focus timer's texts", () => {
  it("while idle it offers the focus length and shows no label", async () => {
    const w = await timerWorld();
    expect([w.focus.label, w.focus.help, w.focus.progress]).toEqual(["", "Pomodoro: 25 minutes of focus", 0]);
    w.prefs.focusLength = 50 * 60;
    expect(w.focus.help).toBe("Pomodoro: 50 minutes of focus");
  });

  it.each<[string, number, number, string, string, number]>([
    // what, seconds of ticks into the 1500 s focus, then wall-clock seconds without a tick,
    // label, help, minutes left
    ["a new focus phase", 0, 0, "25:00", "Focus: 25 min left", 25],
    ["4 min 7 s left", 1500 - 247, 0, "4:07", "Focus: 5 min left", 5],
    ["0.2 s left", 1499, 0.8, "0:01", "Focus: 1 min left", 1],
    ["the end, before the tick", 1499, 1, "0:00", "Focus: 1 min left", 0],
  ])("%s", async (_, ticked, wall, label, help, left) => {
    const w = await timerWorld();
    w.focus.startFocus();
    w.time.advance(ticked);
    w.time.seconds += wall;
    expect(w.focus.label).toBe(label);
    expect(w.focus.help).toBe(help);
    expect(
      trayState({ wallet: w.wallet, focus: w.focus, outings: { isOut: false }, prefs: w.prefs }).minutesLeft,
    ).toBe(left);
  });

  it("waiting phases read as calls to act and report no minutes left", async () => {
    const w = await timerWorld();
    const seen = () => [
      w.focus.label,
      w.focus.help,
      trayState({ wallet: w.wallet, focus: w.focus, outings: { isOut: false }, prefs: w.prefs }).minutesLeft,
    ];
    expect(seen()).toEqual(["", "Pomodoro: 25 minutes of focus", 0]);
    ringRound(w);
    expect(seen()).toEqual(["break!", "Take your break", 0]);
    expect(w.focus.progress).toBe(1);
    w.focus.acknowledge();
    w.time.advance(60);
    expect(seen()).toEqual(["4:00", "Break: 4 min left", 4]);
    expect(w.focus.progress).toBeCloseTo(0.2);
    w.time.advance(241);
    expect(seen()).toEqual(["ready?", "Start the next round", 0]);
  });
});

describe("the focus timer outlives no cat", () => {
  // [while, how far into it the cat dies]
  it.each<[string, (w: World) => void]>([
    ["focusing", (w) => w.focus.startFocus()],
    ["resting", (w) => (ringRound(w), w.focus.acknowledge())],
    ["waiting for the next round", (w) => (ringRound(w), takeBreak(w))],
  ])(
    "a cat who dies while %s stops the clock at the next tick, with no ring and no pay",
    async (_, until) => {
      const w = await timerWorld();
      until(w);
      const coins = w.wallet.coins;
      const rings = w.rings();
      w.time.advance(10);
      w.life.isDead = true;
      w.time.advance(1);
      expect([w.focus.phase, w.focus.isRunning, w.focus.label, w.focus.rounds]).toEqual([
        "idle",
        false,
        "",
        0,
      ]);
      w.time.advance(3600);
      expect([w.wallet.coins, w.rings()]).toEqual([coins, rings]);
    },
  );

  it("a death or a new cat stops it at once; an idle timer is left as it is", async () => {
    const w = await timerWorld();
    w.focus.startFocus();
    w.time.advance(1499.5);
    w.focus.endWithCat();
    expect(w.focus.phase).toBe("idle");
    w.time.advance(5);
    expect([w.wallet.coins, w.rings()]).toEqual([0, 0]);
    const changes = w.changes();
    w.focus.endWithCat();
    expect(w.changes()).toBe(changes);
  });
});

describe("the focus timer's rounds", () => {
  it("pays 10, 10, 10, 25, 10 and gives the long break after the fourth ring only", async () => {
    const w = await timerWorld();
    const paid: number[] = [];
    const breaks: number[] = [];
    for (let round = 1; round <= 5; round++) {
      paid.push(ringRound(w));
      expect(w.focus.longBreakNext).toBe(round === 4);
      breaks.push(takeBreak(w));
    }
    expect(paid).toEqual([10, 10, 10, 25, 10]);
    expect(breaks).toEqual([300, 300, 300, 900, 300]);
    expect(w.focus.rounds).toBe(5);
    expect(w.rings()).toBe(10);
  });

  it("a ring chimes, ends the nap and asks for the break; the break's end calls back to work", async () => {
    const w = await timerWorld();
    w.focus.startFocus();
    expect(w.log).toEqual(["home", "nap"]);
    w.log.length = 0;
    w.time.advance(1500);
    expect(w.log).toEqual(["ring", "wake", "ask break"]);
    w.log.length = 0;
    w.focus.startBreak();
    w.time.advance(300);
    expect(w.log).toEqual(["wake", "ring", "back to work"]);
  });

  it("a break taken before the ring counts no round and pays nothing", async () => {
    const w = await timerWorld();
    w.focus.startFocus();
    w.time.advance(600);
    w.focus.startBreak();
    expect([w.focus.phase, w.focus.rounds, w.wallet.coins, w.span(), w.rings()]).toEqual([
      "rest",
      0,
      0,
      300,
      0,
    ]);
    expect(w.log.at(-1)).toBe("wake");
  });

  it("after the long break, an early break before the next ring is a short one", async () => {
    const w = await timerWorld();
    for (let round = 1; round <= 4; round++) {
      ringRound(w);
      takeBreak(w);
    }
    w.focus.acknowledge();
    w.time.advance(600);
    expect(w.focus.longBreakNext).toBe(false);
    w.focus.startBreak();
    expect(w.span()).toBe(300);
    // The eighth ring earns the next long break.
    w.time.advance(301);
    const breaks: number[] = [];
    for (let round = 5; round <= 8; round++) {
      ringRound(w);
      breaks.push(takeBreak(w));
    }
    expect(breaks).toEqual([300, 300, 300, 900]);
  });

  it("a long break skipped by starting the next focus is still due at an early break", async () => {
    const w = await timerWorld();
    for (let round = 1; round <= 4; round++) {
      ringRound(w);
      if (round < 4) takeBreak(w);
    }
    w.focus.startFocus();
    w.time.advance(60);
    w.focus.startBreak();
    expect(w.span()).toBe(900);
  });

  it("stop resets the rounds, so the next long break again needs four rings", async () => {
    const w = await timerWorld();
    for (let round = 1; round <= 3; round++) {
      ringRound(w);
      takeBreak(w);
    }
    w.focus.acknowledge();
    w.focus.stop();
    expect([w.focus.phase, w.focus.rounds, w.focus.minutesLeft, w.focus.startedAt, w.focus.endsAt]).toEqual([
      "idle",
      0,
      0,
      null,
      null,
    ]);
    expect(w.log.at(-1)).toBe("wake");
    const changes = w.changes();
    w.time.advance(3600);
    expect(w.changes()).toBe(changes);
    expect(ringRound(w)).toBe(10);
    expect(takeBreak(w)).toBe(300);
  });

  it("phase lengths are read when a phase begins", async () => {
    const w = await timerWorld({ pomodoroFocusSeconds: 120, pomodoroBreakSeconds: "soon" });
    w.focus.startFocus();
    expect([w.span(), w.focus.label]).toEqual([120, "2:00"]);
    w.prefs.focusLength = 600;
    w.time.advance(121);
    expect(w.focus.phase).toBe("focusDone");
    w.focus.startBreak();
    expect(w.span()).toBe(300);
    w.time.advance(301);
    w.focus.acknowledge();
    expect(w.span()).toBe(600);
  });

  it.each<[string, (w: World) => void]>([
    ["the feature is off", (w) => (w.wallet.enabled = false)],
    ["the cat is dead", (w) => (w.life.isDead = true)],
  ])("nothing starts while %s", async (_, setup) => {
    const w = await timerWorld();
    setup(w);
    w.focus.startFocus();
    w.focus.acknowledge();
    expect([w.focus.phase, w.log, w.changes()]).toEqual(["idle", [], 0]);
  });

  it("break and acknowledge do nothing where the table has no move", async () => {
    const w = await timerWorld();
    w.focus.startBreak();
    expect(w.focus.phase).toBe("idle");
    w.focus.startFocus();
    w.focus.acknowledge();
    expect(w.focus.phase).toBe("focus");
    w.focus.startBreak();
    w.focus.acknowledge();
    w.focus.startBreak();
    expect([w.focus.phase, w.span()]).toEqual(["rest", 300]);
  });

  it("listeners hear each minute, not each second", async () => {
    const w = await timerWorld();
    w.focus.startFocus();
    const begun = w.changes();
    w.time.advance(125);
    expect(w.changes() - begun).toBe(2);
  });
});

describe("the focus timer across a suspended page", () => {
  it("a phase that ended while the page slept rings once on waking", async () => {
    const w = await timerWorld();
    w.focus.startFocus();
    w.time.advance(10);
    // Two hours pass on the wall clock while no timer runs.
    w.time.seconds += 7200;
    expect(w.focus.remaining).toBe(0);
    w.time.advance(1);
    expect([w.focus.phase, w.focus.rounds, w.rings(), w.wallet.coins]).toEqual(["focusDone", 1, 1, 10]);
    w.time.advance(30);
    expect(w.rings()).toBe(1);
    w.focus.startBreak();
    w.time.seconds += 3600;
    w.time.advance(5);
    expect([w.focus.phase, w.rings(), w.focus.remaining, w.focus.label]).toEqual([
      "restDone",
      2,
      0,
      "ready?",
    ]);
  });
});

describe("a user who walked away on the ring", () => {
  it.each<[string, () => Promise<unknown>, string]>([
    ["idle 21 s: the break starts", async () => 21, "rest"],
    ["idle exactly 20 s: it keeps waiting", async () => 20, "focusDone"],
    ["no Host: it keeps waiting", async () => null, "focusDone"],
    ["an answer that is not a number", async () => "60", "focusDone"],
    ["a failed answer", () => Promise.reject(new Error("gone")), "focusDone"],
  ])("%s", async (_, idle, phase) => {
    const w = await timerWorld();
    ringRound(w);
    w.host.idle = idle;
    w.time.advance(1);
    await w.answers();
    expect(w.focus.phase).toBe(phase);
  });

  it("the break it starts is the long one after the fourth ring", async () => {
    const w = await timerWorld();
    for (let round = 1; round <= 4; round++) {
      ringRound(w);
      if (round < 4) takeBreak(w);
    }
    w.host.idle = async () => 45;
    w.time.advance(1);
    await w.answers();
    expect([w.focus.phase, w.span()]).toEqual(["rest", 900]);
  });

  it("an answer that arrives after the user acted does not start another break", async () => {
    const w = await timerWorld();
    ringRound(w);
    let answer: (idle: number) => void = () => undefined;
    w.host.idle = () => new Promise((resolve) => (answer = resolve));
    w.time.advance(1);
    w.focus.stop();
    w.focus.startFocus();
    w.time.advance(1500);
    expect(w.focus.phase).toBe("focusDone");
    answer(60);
    await w.answers();
    expect(w.focus.phase).toBe("focusDone");
  });
});

describe("the focus timer's introduction", () => {
  it("walks three cards, is remembered, and never shows again", async () => {
    const w = await timerWorld();
    w.focus.beginIntro();
    expect([w.focus.introStep, w.log]).toEqual([0, ["open bedroom"]]);
    w.focus.nextIntro();
    w.focus.nextIntro();
    expect(w.focus.introStep).toBe(2);
    expect(w.store.get(INTRO_SEEN_KEY, false)).toBe(false);
    w.focus.nextIntro();
    expect([w.focus.introStep, w.store.get(INTRO_SEEN_KEY, false)]).toEqual([null, true]);
    w.focus.beginIntro();
    expect(w.focus.introStep).toBeNull();
  });

  it("skipping ends it at once", async () => {
    const w = await timerWorld();
    w.focus.beginIntro();
    w.focus.endIntro();
    expect([w.focus.introStep, w.store.get(INTRO_SEEN_KEY, false)]).toEqual([null, true]);
  });
});

describe("petting the cat who pleads for a break", () => {
  it.each<[string, (w: World) => void, string]>([
    ["after the ring, takes the break", (w) => ringRound(w), "rest"],
    ["during focus, does nothing", (w) => w.focus.startFocus(), "focus"],
    ["while idle, does nothing", () => undefined, "idle"],
  ])("%s", async (_, setup, phase) => {
    const w = await timerWorld();
    setup(w);
    breakOnPlea(w.focus);
    expect(w.focus.phase).toBe(phase);
  });
});

describe("the cat on a focus round", () => {
  it("sleeps in his bed through the round, and the ring wakes him and pays", async () => {
    const cat = await houseCat(
      { room: "living", viewRoom: "living", energy: 95 },
      { pomodoroAndCoins: true, pomodoroFocusSeconds: 120 },
    );
    const wallet = new Wallet({ store: cat.store, clock: cat.time.now });
    wallet.load();
    const focus = new FocusTimer({
      prefs: cat.prefs,
      wallet,
      store: cat.store,
      idleSeconds: async () => null,
      clock: cat.time.now,
      timers: cat.time,
    });
    focus.life = cat.life;
    focus.startFocus();
    cat.until(() => cat.life.isSleeping);
    expect([cat.life.room, focus.phase]).toEqual(["bedroom", "focus"]);
    cat.until(() => focus.phase === "focusDone", 130);
    expect([cat.life.isSleeping, cat.life.pose, wallet.coins]).toEqual([false, "stretching", 10]);
  });
});
