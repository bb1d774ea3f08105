// The island on the desktops people use, checked from outside as a user would see it: X11 without
// a compositor (openbox), X11 with one (xfwm4), KWin and GNOME Shell on Wayland (through XWayland).
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Desktop, Fakes, Host, probe, program, root, sleep, waitFor } from "./desktop.mjs";
import { counts, expect, expectEqual, test } from "./harness.mjs";
import { catBoxJs, xmessage } from "./outings.mjs";
import { sessionAvailable } from "./sessions.mjs";

const shots = join(root, "test-results/e2e");
export const SESSIONS = ["openbox", "xfwm4", "kwin", "gnome"];

/** Pixels that differ from `expected` (or from what `before` showed) outside the allowed boxes. */
function strayPixels(picture, box, expected, allowed = []) {
  const stray = [];
  for (let y = box.y0; y < box.y1; y++) {
    for (let x = box.x0; x < box.x1; x++) {
      if (allowed.some((a) => x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1)) continue;
      const seen = picture.at(x, y);
      const want = typeof expected === "function" ? expected(x, y) : expected;
      if (seen.some((v, i) => Math.abs(v - want[i]) > 12)) stray.push([x, y, seen]);
    }
  }
  return stray;
}

const describe = (stray) => `${stray.length} pixels, first ${JSON.stringify(stray.slice(0, 4))}`;

export async function desktopTests(session) {
  const name = (what) => `[${session}] ${what}`;
  if (!sessionAvailable(session)) {
    counts.skipped++;
    console.log(`  skip [${session}]: the desktop's programs are not installed`);
    return;
  }
  let desk;
  try {
    desk = await Desktop.start({ session });
  } catch (error) {
    await test(name("the desktop starts"), () => Promise.reject(error));
    return;
  }
  const fakes = new Fakes(desk);
  const folder = join(desk.env.XDG_DATA_HOME, "Zibbo");
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(join(folder, "zibbo.json"), JSON.stringify({ onboardedV1: true, greetedOnce: true }));
  const hosts = [];
  const start = (binary, args = []) => {
    const host = new Host(desk, binary, args);
    hosts.push(host);
    return host;
  };
  try {
    // A plain white window of another program where the island hangs, and the pointer elsewhere.
    const below = await fakes.window({ title: "Below", x: 400, y: 0, w: 1120, h: 620, activate: true });
    desk.x("xdotool", "mousemove", "100", "900");
    const host = start(probe);
    const island = await waitFor(
      "the island window",
      () => desk.windowNamed("Purrloft", host.process.pid),
      30000,
    );
    await host.ready("island");
    const top = desk.workArea()?.[1] ?? 0;
    const islandHeight = () => host.ask("island", `return document.getElementById("island").style.height;`);
    const placed = (x, w) => () => {
      const g = desk.geometry(island);
      return g.x === x && g.y === top && g.w === w && g.viewable;
    };
    // At the top centre, as the strip or the panel.
    const centred = () => placed(868, 184)() || placed(600, 720)();

    await test(
      name("the island hangs at the top centre of the work area, above a window raised over it"),
      async () => {
        await waitFor("the island at the top centre", centred, 20000).catch((error) => {
          throw new Error(`${error.message}: ${JSON.stringify(desk.geometry(island))}, top ${top}`);
        });
        desk.x("xdotool", "windowactivate", "--sync", below.id);
        desk.x("xdotool", "windowraise", below.id);
        await sleep(500);
        const stack = desk.stacking();
        expect(
          stack.indexOf(island) > stack.indexOf(String(below.id)),
          `the island is below the raised window: ${JSON.stringify(stack)}`,
        );
        const state = desk.x("xprop", "-id", island, "_NET_WM_STATE");
        expect(!state.includes("DEMANDS_ATTENTION"), `the island asks for attention: ${state}`);
      },
    );

    if (session === "openbox" || session === "xfwm4") {
      await test(
        name("a panel that comes along the top moves the island below it; gone, it goes back"),
        async () => {
          const at = (y) => () => {
            const g = desk.geometry(island);
            return g.y === y && g.x + g.w / 2 === 960;
          };
          const panel = await fakes.dock(27, "top");
          await waitFor("the island below the panel", at(27));
          await fakes.undock(panel.id);
          await waitFor("the island at the top again", at(0));
        },
      );
    }

    await test(
      name("the pointer on the tab peeks; around the pill the window below shows; a click opens it"),
      async () => {
        desk.x("xdotool", "mousemove", "960", String(top + 8));
        await waitFor("the peek pill", async () => (await islandHeight()) === "32px");
        await waitFor("the panel", placed(600, 720));
        await sleep(600);
        const picture = desk.pixels(join(shots, `${session}-pill.png`));
        // The white window's inside, under the panel-sized island, well below the pill (and below
        // the notice GNOME keeps over the top centre while nobody touches it).
        const stray = strayPixels(
          picture,
          { x0: 600, x1: 1320, y0: top + 130, y1: top + 320 },
          [255, 255, 255],
        );
        expect(stray.length === 0, `the island's window shows where it draws nothing: ${describe(stray)}`);
        desk.x("xdotool", "click", "1");
        await waitFor("the open island", async () => (await islandHeight()) === "160px");
      },
    );

    await test(
      name("clicks below the open island reach the window below; on it, the island takes them"),
      async () => {
        // The window under the pointer: its frame or, as some window managers tell it, itself.
        const under = (y, id) =>
          [String(id), desk.topLevelOf(id)].includes(desk.windowUnderPointer(960, top + y));
        await waitFor("the island under the pointer", () => under(100, island)).catch((error) => {
          throw new Error(
            `${error.message}: ${desk.windowUnderPointer(960, top + 100)}, not ${island} or ${desk.topLevelOf(island)}; ${desk.x("xdotool", "getmouselocation")}`,
          );
        });
        await waitFor("the window below under the pointer", () => under(260, below.id));
      },
    );

    await test(
      name("out on the desktop he stands on a window; the rest is the desktop as it was; he rides it"),
      async () => {
        const front = await xmessage(desk, "Ride", "900x300+300+560");
        try {
          const frame = () => desk.geometry(desk.topLevelOf(front.id));
          let edge = frame();
          // Let out while open, he would be called home at once: the island closes first.
          desk.x("xdotool", "mousemove", "960", String(top + 80));
          await sleep(300);
          desk.x("xdotool", "mousemove", "100", "900");
          await waitFor("the island closed", async () => (await islandHeight()) !== "160px", 20000);
          await sleep(800);
          const before = desk.pixels(join(shots, `${session}-before-outing.png`));
          await host.ask("island", `Math.random = () => 0.9; __purrloftEmit("tray", "roam"); return true;`);
          const catBox = () => host.ask("island", catBoxJs);
          const standing = async () => {
            const box = await catBox();
            return box && Math.abs(box.y1 + top - edge.y) <= 8 && box.x0 > edge.x && box.x1 < edge.x + edge.w
              ? box
              : null;
          };
          let cat = await waitFor("the cat on the window's top edge", standing, 30000);
          await sleep(1500);
          const after = desk.pixels(join(shots, `${session}-outing.png`));
          const now = (await catBox()) ?? cat;
          const around = (b) => ({
            x0: Math.floor(b.x0) - 12,
            x1: Math.ceil(b.x1) + 12,
            y0: Math.floor(b.y0 + top) - 12,
            y1: Math.ceil(b.y1 + top) + 12,
          });
          // The top bar (its clock) and the island's pill may change; nothing else but him may.
          const allowed = [{ x0: 0, x1: 1920, y0: 0, y1: top + 40 }, around(now)];
          const stray = strayPixels(
            after,
            { x0: 0, x1: 1920, y0: 0, y1: 1080 },
            (x, y) => before.at(x, y),
            allowed,
          );
          expect(stray.length === 0, `the screen changed away from him: ${describe(stray)}`);

          desk.x("xdotool", "windowmove", front.id, String(edge.x + 160), String(edge.y - 40));
          const moved = await waitFor("the moved window", () => (frame().x !== edge.x ? frame() : null));
          const dx = moved.x - edge.x;
          edge = moved;
          cat = now;
          await waitFor("the cat on the moved edge", async () => {
            const box = await standing();
            return box && Math.abs(box.x0 - (cat.x0 + dx)) <= 8 ? box : null;
          });
        } finally {
          await host.ask("island", `__purrloftEmit("tray", "roam"); return true;`).catch(() => null);
          front.child.kill();
        }
      },
    );

    await test(name("a second start opens the island"), async () => {
      await host.invoke("island", "hide_window");
      await waitFor("the island hidden", () => !desk.geometry(island).viewable);
      const second = start(program);
      expectEqual(await second.exit(15000), 0, "the second start's exit status");
      await waitFor("the island shown", () => desk.geometry(island).viewable);
      await waitFor("the open island", async () => (await islandHeight()) === "160px");
    });

    for (const [command, title] of [
      ["show_settings", "Purrloft Settings"],
      ["show_album", "Album"],
    ]) {
      await test(name(`${command}: its window comes centred, 330 pixels down, with the focus`), async () => {
        await host.invoke("island", command, command === "show_settings" ? { tab: null } : {});
        const window = await waitFor(`the window "${title}"`, () => desk.windowNamed(title));
        const frame = () => desk.visibleFrame(window);
        await waitFor("the frame centred", () => {
          const f = frame();
          return Math.abs(f.x - (1920 - f.w) / 2) <= 1 && f.y === 330;
        }).catch((error) => {
          throw new Error(`${error.message}: ${JSON.stringify(frame())}`);
        });
        // GNOME gives a window a program shows by itself the focus only on a fresh user event; the
        // fake input of a test is not one, so there it says the window is ready instead.
        const focused = () => desk.x("xdotool", "getactivewindow").trim() === window;
        const ready = () => desk.x("xprop", "-id", window, "_NET_WM_STATE").includes("DEMANDS_ATTENTION");
        await waitFor(session === "gnome" ? "the focus on it, or its notice" : "the focus on it", () =>
          session === "gnome" ? focused() || ready() : focused(),
        );
        await host.ask(
          command === "show_settings" ? "settings" : "album",
          `__purrloftHost.invoke("hide_window", {}); return true;`,
        );
      });
    }

    await test(name("the desktop entry's actions, started while it runs, reach the island"), async () => {
      const entry = readFileSync(join(root, "packaging/dev.quillfern.zibbo.desktop"), "utf8");
      const actions = [...entry.matchAll(/^\[Desktop Action (\w+)\]\nName=.+\nExec=purrloft (--\w+)$/gm)];
      expectEqual(
        actions.map((m) => m[1]),
        ["open", "settings", "album", "focus"],
        "the entry's actions",
      );
      await host.ask(
        "island",
        `window.trays = []; await __purrloftHost.listen("tray", (t) => trays.push(t)); return true;`,
      );
      for (const [, , flag] of actions) {
        const again = start(program, [flag]);
        expectEqual(await again.exit(15000), 0, `${flag}: exit status`);
      }
      await waitFor(
        "the four items",
        async () =>
          JSON.stringify(await host.ask("island", "return trays;")) === '["open","settings","album","focus"]',
      );
      await waitFor(
        "the settings and album windows",
        () => desk.windowNamed("Purrloft Settings") && desk.windowNamed("Album"),
      );
      for (const label of ["settings", "album"]) {
        await host.ask(label, `__purrloftHost.invoke("hide_window", {}); return true;`);
      }
      await host.ask("island", `__purrloftEmit("tray", "stop"); return true;`);
    });

    await test(name("quitting writes a change the page made a moment before"), async () => {
      await host.ask(
        "island",
        `__purrloftHost.invoke("store_patch", { entries: { desktopCheck: 7 } }); __purrloftHost.invoke("quit_app", {}); return true;`,
      );
      expectEqual(await host.exit(15000), 0, "exit status");
      expectEqual((desk.store() ?? {}).desktopCheck, 7, "the change");
    });
  } finally {
    for (const host of hosts) host.kill();
    fakes.kill();
    desk.stop();
  }
}
