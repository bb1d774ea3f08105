// The cat's outing inside the real Host, over two real windows of another program (xmessage):
// the island covers the screen, the cat stands on a window's top edge, clicks beside him reach
// the window below, a moved window carries him, and calling him home gives the strip back.
import { spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { probe, root, sleep, waitFor } from "./desktop.mjs";
import { expect, expectEqual, test } from "./harness.mjs";

const shots = join(root, "test-results/e2e");

/** The box of the painted pixels of the cat's canvas, in page pixels, or null when it is hidden. */
export const catBoxJs = `
  const canvas = document.getElementById("desk-cat");
  const ctx = canvas?.getContext("2d");
  if (!ctx || canvas.hidden) return null;
  const at = canvas.getBoundingClientRect();
  const ratio = canvas.width / at.width;
  const { data, width, height } = ctx.getImageData(0, 0, canvas.width, canvas.height);
  let box = null;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[4 * (y * width + x) + 3] < 200) continue;
      if (!box) box = { x0: x, y0: y, x1: x, y1: y };
      box.x0 = Math.min(box.x0, x); box.x1 = Math.max(box.x1, x);
      box.y0 = Math.min(box.y0, y); box.y1 = Math.max(box.y1, y);
    }
  }
  if (!box) return null;
  // A painted pixel nearest the middle: where a hand would touch him (the window shows only him).
  const mx = (box.x0 + box.x1) / 2, my = (box.y0 + box.y1) / 2;
  let touch = null;
  for (let y = box.y0; y <= box.y1; y++) {
    for (let x = box.x0; x <= box.x1; x++) {
      if (data[4 * (y * width + x) + 3] < 250) continue;
      const d = (x - mx) ** 2 + (y - my) ** 2;
      if (!touch || d < touch.d) touch = { x, y, d };
    }
  }
  return {
    x0: at.x + box.x0 / ratio, y0: at.y + box.y0 / ratio, x1: at.x + box.x1 / ratio, y1: at.y + box.y1 / ratio,
    touch: touch && { x: at.x + touch.x / ratio, y: at.y + touch.y / ratio },
  };`;

/** An xmessage window with its title, at a size and place; resolves once it is mapped. */
export async function xmessage(desk, title, geometry) {
  const child = spawn(
    "xmessage",
    ["-title", title, "-geometry", geometry, `${title}: a window of another program`],
    {
      env: desk.env,
      stdio: "ignore",
    },
  );
  const id = await waitFor(`the window "${title}"`, () => desk.windowNamed(title), 30000);
  return { child, id };
}

export async function outingTests(desk, start) {
  const data = join(desk.home, "data-outings");
  const folder = join(data, "Zibbo");
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(join(folder, "zibbo.json"), JSON.stringify({ onboardedV1: true, greetedOnce: true }));
  const front = await xmessage(desk, "Outing Front", "1000x300+300+520");
  const back = await xmessage(desk, "Outing Back", "420x300+1400+300");
  desk.x("xdotool", "mousemove", "10", "700");
  // Started at login, the island begins hidden in its strip.
  const host = start(probe, ["--autostart"], { XDG_DATA_HOME: data });
  try {
    const island = await waitFor("the island window", () => desk.windowNamed("Purrloft", host.process.pid));
    const placedAt = (x, y, w, h) => () => {
      const g = desk.geometry(island);
      return g.x === x && g.y === y && g.w === w && g.h === h;
    };
    const catBox = () => host.ask("island", catBoxJs);
    let frame = desk.geometry(desk.topLevelOf(front.id));
    let cat = null;

    await test("let out from the tray, he stands on a real window's top edge over a full-window island", async () => {
      await host.ready("island");
      await waitFor("the strip", placedAt(868, 0, 184, 24), 20000);
      // Coming out facing left and sitting wherever he lands: over the front window.
      await host.ask("island", `Math.random = () => 0.9; return true;`);
      await waitFor("the tray heard", () =>
        host.ask("island", `__purrloftEmit("tray", "roam"); return true;`),
      );
      await waitFor("the full window", placedAt(0, 0, 1920, 1079));
      cat = await waitFor(
        "the cat on the front window's top edge",
        async () => {
          const box = await catBox();
          return box && Math.abs(box.y1 - frame.y) <= 8 && box.x0 > frame.x && box.x1 < frame.x + frame.w
            ? box
            : null;
        },
        20000,
      );
      await sleep(500);
      // For a person to look at; the desktops suite checks the pixels around him.
      desk.screenshot(join(shots, "outing.png"));
    });

    await test("moving the window carries him along", async () => {
      const before = await catBox();
      desk.x("xdotool", "windowmove", front.id, String(frame.x + 150), String(frame.y - 40));
      const moved = await waitFor("the moved window", () => {
        const g = desk.geometry(desk.topLevelOf(front.id));
        return g.x !== frame.x ? g : null;
      });
      const dx = moved.x - frame.x;
      let seen = null;
      await waitFor("the cat on the moved edge", async () => {
        seen = await catBox();
        return seen && Math.abs(seen.y1 - moved.y) <= 8 && Math.abs(seen.x0 - (before.x0 + dx)) <= 6;
      }).catch((error) => {
        throw new Error(`${error.message}: ${JSON.stringify({ before, moved, seen })}`);
      });
      frame = moved;
      cat = seen;
    });

    await test("clicks beside the cat reach the window below; on him the island takes them", async () => {
      const frontFrame = desk.topLevelOf(front.id);
      const islandFrame = desk.topLevelOf(island);
      const beside = cat.x0 > frame.x + 300 ? cat.x0 - 200 : cat.x1 + 200;
      await waitFor(
        "the window under the pointer beside him",
        () => desk.windowUnderPointer(beside, frame.y + 120) === frontFrame,
      );
      // On him: on a painted pixel (between his legs the window below shows, and takes the click).
      await waitFor("the island under the pointer on him", async () => {
        const touch = (await catBox())?.touch;
        return touch && desk.windowUnderPointer(Math.round(touch.x), Math.round(touch.y)) === islandFrame;
      });
      desk.x("xdotool", "mousemove", "10", "700");
    });

    await test("petting him and carrying him leave the keyboard focus with the user's window", async () => {
      desk.x("xdotool", "windowactivate", "--sync", back.id);
      const active = () => desk.x("xdotool", "getactivewindow").trim();
      await waitFor("the back window active", () => active() === String(back.id));
      // As a hand does: onto him where he rests, then a press once the island has the pointer.
      const onHim = async () => {
        let last = null;
        const box = await waitFor("the cat at rest", async () => {
          const now = await catBox();
          const still = now && last && Math.abs(now.x0 - last.x0) < 2 && Math.abs(now.y1 - last.y1) < 2;
          last = now;
          await sleep(300);
          return still ? now : null;
        });
        const at = [Math.round(box.touch.x), Math.round(box.touch.y)];
        desk.x("xdotool", "mousemove", String(at[0]), String(at[1]));
        await sleep(300);
        return at;
      };
      await onHim();
      desk.x("xdotool", "click", "1");
      await sleep(600);
      expectEqual(active(), String(back.id), "the active window after a pet");
      const [x, y] = await onHim();
      desk.x("xdotool", "mousedown", "1");
      desk.x("xdotool", "mousemove", String(x + 30), String(y - 30));
      await sleep(300);
      desk.x("xdotool", "mouseup", "1");
      await sleep(600);
      expectEqual(active(), String(back.id), "the active window after carrying him");
      desk.x("xdotool", "mousemove", "10", "700");
    });

    await test("called home, he flies into the island and the window is the strip again", async () => {
      await host.ask("island", `__purrloftEmit("tray", "roam"); return true;`);
      await waitFor("the strip again", placedAt(868, 0, 184, 24), 30000);
      expectEqual(await catBox(), null, "the desk canvas after he came home");
      expect(
        desk.windowUnderPointer(frame.x + 100, frame.y + 120) === desk.topLevelOf(front.id),
        "clicks reach the window",
      );
    });

    await test("opened in the middle of his watch, after a gentle call, the island calls him home at once", async () => {
      const step = () => host.ask("island", `return window.__probeOutings.cat?.step?.k ?? null;`);
      await host.ask("island", `__purrloftEmit("tray", "roam"); return true;`);
      await waitFor("the full window", placedAt(0, 0, 1920, 1079));
      await waitFor("the cat standing", async () => {
        const cat = await host.ask(
          "island",
          `const c = window.__probeOutings.cat;
          return c && !c.falling && !c.flight;`,
        );
        return cat === true;
      });
      await host.ask("island", `__purrloftEmit("media", { playing: "video", track: null }); return true;`);
      await waitFor("his watch of the video", async () => (await step()) === "watch", 20000);
      // His outing's time is up: called home gently, he goes on watching the video.
      await host.ask("island", `window.__probeOutings.outUntil = 0; return true;`);
      await waitFor("the gentle call", () =>
        host.ask("island", `return window.__probeOutings.cat?.homeBound === true;`),
      );
      await sleep(1500);
      expectEqual(await step(), "watch", "his step after the gentle call");
      await host.ask("island", `__purrloftEmit("tray", "open"); return true;`);
      // A video holds a watch 240 s; opening the island ends it now.
      await waitFor("the watch left", async () => (await step()) !== "watch", 2000);
      await waitFor("him home", () => host.ask("island", `return !window.__probeOutings.isOut;`), 20000);
      await host.ask("island", `__purrloftEmit("media", { playing: "nothing", track: null }); return true;`);
    });
  } finally {
    host.kill();
    front.child.kill();
    back.child.kill();
  }
}
