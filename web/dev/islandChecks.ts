// The island's frame and its pointer box in a real engine: the same checks run in Chromium (page
// tests) and WebKitGTK (the WebKit suite). Frames are driven by hand, since a hidden web view may
// deliver none.
import type { IslandState } from "../island/stateMachine";
import { createIsland } from "../island/page/island";
import { FocusTimer } from "../island/focus/timer";
import { Life } from "../shared/life/life";
import { prefs } from "../shared/prefs";
import { sounds } from "../shared/sounds";
import { store } from "../shared/store";
import { closet, wallet } from "../shared/wallet";
import type { CheckReport, CheckResult } from "./checks";
import { distance, pixelAt, type Rgba } from "./probes";
import { publish } from "./publish";

interface Expected {
  state: IslandState;
  box: [number, number];
  radius: number;
  /** A pixel of the stage, in island coordinates, and its colour. */
  stage?: [number, number, string];
}

const cases: Expected[] = [
  { state: "petit", box: [344, 32], radius: 14 },
  { state: "coucou", box: [640, 150], radius: 22, stage: [20, 20, "#000000"] },
  { state: "home", box: [640, 160], radius: 22, stage: [20, 150, "#7A5E4A"] },
  { state: "onboarding", box: [640, 180], radius: 22, stage: [20, 4, "#1E1A2E"] },
  { state: "hidden", box: [184, 24], radius: 10, stage: [92, 12, "#000000"] },
];

async function run(): Promise<CheckReport> {
  await store.hydrate();
  const root = document.getElementById("root");
  if (!root) throw new Error("no root");
  const life = new Life();
  const { island, dom } = createIsland(root, {
    life,
    focus: new FocusTimer({ prefs, wallet, store, idleSeconds: async () => null }),
    closet,
    wallet,
    album: { unseen: 0 },
    store,
    sounds,
  });
  const ctx = dom.scene.getContext("2d");
  if (!ctx) throw new Error("no 2D canvas");
  let t = performance.now();
  const settle = () => {
    // Never behind the page clock, which starts the shrinking curves: on a slow machine 150
    // frames take longer than the 2.5 s they stand for.
    t = Math.max(t, performance.now());
    for (let i = 0; i < 150; i++) island.tick((t += 1000 / 60));
  };
  // The canvas covers the island alone, from its own left edge.
  const at = (x: number, y: number): Rgba => {
    const box = dom.scene.getBoundingClientRect();
    const ratio = dom.scene.width / box.width;
    return pixelAt(ctx, (x - box.left) * ratio, (y - box.top) * ratio);
  };
  const results: CheckResult[] = [];
  const check = (name: string, problem: string | null) =>
    results.push(problem === null ? { name, ok: true } : { name, ok: false, detail: problem });

  settle();
  check(
    "a fresh island is not drawn, yet its box is the tab",
    (() => {
      const box = dom.island.getBoundingClientRect();
      if (box.width !== 184 || box.height !== 24) return `box ${box.width} × ${box.height}`;
      const alpha = at(window.innerWidth / 2, 10)[3];
      return alpha === 0 ? null : `alpha ${alpha} at the tab`;
    })(),
  );

  for (const expected of cases) {
    // A known cat's welcome shows its pages at once, not the intro film.
    if (expected.state === "onboarding") prefs.onboarded = true;
    island.fsm.transition(expected.state);
    settle();
    const box = dom.island.getBoundingClientRect();
    const [w, h] = expected.box;
    const left = (window.innerWidth - w) / 2;
    check(
      `${expected.state}: the pointer box is ${w} × ${h}`,
      (() =>
        box.width === w && box.height === h && box.left === left
          ? null
          : `${box.left}, ${box.width} × ${box.height}`)(),
    );
    check(
      `${expected.state}: square upper corners, round lower ones`,
      (() => {
        const top = at(left + 1, 1)[3];
        const bottom = at(left + 1, h - 1)[3];
        const below = at(left + w / 2, h + 2)[3];
        const css = getComputedStyle(dom.island).borderBottomLeftRadius;
        return top === 255 && bottom === 0 && below === 0 && css === `${expected.radius}px`
          ? null
          : `top-left ${top}, bottom-left ${bottom}, below ${below}, radius ${css}`;
      })(),
    );
    if (expected.stage) {
      const [x, y, colour] = expected.stage;
      const pixel = at(left + x, y);
      check(
        `${expected.state}: the view is drawn inside`,
        distance(pixel, colour) <= 3 ? null : `${pixel.join(",")}, expected ${colour}`,
      );
    }
  }
  island.fsm.transition("home");
  settle();
  const failed = results.filter((r) => !r.ok).length;
  const report = {
    passed: results.length - failed,
    failed,
    skipped: 0,
    engine: navigator.userAgent,
    results,
  };
  const text = document.getElementById("report");
  if (text) text.textContent = `${report.passed} passed, ${failed} failed`;
  return report;
}

publish(() => run());
