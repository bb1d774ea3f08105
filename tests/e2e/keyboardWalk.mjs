// The cat's walk on the keyboard inside the real Host: with mischief on and a dock at the bottom
// of the screen, his first choice out on the desktop is the keyboard (the page's random source
// held low picks the first option that holds, and right after coming out that is the keyboard),
// the note reaches the Host's private folder through `keyboard_note`, and the desktop's text
// editor (a recording stand-in) is asked to open it.
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { probe, waitFor } from "./desktop.mjs";
import { expect, expectEqual, test } from "./harness.mjs";

/**
 * @param desk the running desktop
 * @param start starts a Host and keeps it for the clean-up
 * @param fakes the other programs (for the dock)
 * @param recorded the recording stand-ins' arguments, by name ("editor")
 */
export async function keyboardWalkTests(desk, start, fakes, recorded) {
  const data = join(desk.home, "data-keyboard");
  const folder = join(data, "Zibbo");
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(
    join(folder, "zibbo.json"),
    JSON.stringify({ onboardedV1: true, greetedOnce: true, desktopMischief: true, petName: "Mochi" }),
  );
  // The desktop's applications, the recording editor among them, in this data folder too.
  cpSync(join(desk.env.XDG_DATA_HOME, "applications"), join(data, "applications"), { recursive: true });
  const note = join(desk.env.XDG_RUNTIME_DIR, "Zibbo", "Mochi walked on the keyboard.txt");
  // Earlier tests may have left a note and the editor's record of it.
  rmSync(note, { force: true });
  rmSync(join(desk.home, "bin", "out-editor"), { force: true });
  await fakes.dock(40);
  // Far from where he lands, so that following the pointer is no option.
  desk.x("xdotool", "mousemove", "10", "10");
  const host = start(probe, ["--autostart"], { XDG_DATA_HOME: data });
  try {
    await test("with mischief on and a dock, his walk on the keyboard leaves a note that the editor opens", async () => {
      await host.ready("island");
      await waitFor("the dock in the work area", async () => {
        const info = await host.invoke("island", "desktop_info");
        return info && info.work.y + info.work.h < info.height;
      });
      await host.ask("island", `Math.random = () => 0.001; return true;`);
      await waitFor("the tray heard", () =>
        host.ask("island", `__purrloftEmit("tray", "roam"); return true;`),
      );
      const cat = await waitFor("the cat out", () =>
        host.ask(
          "island",
          // What he types is kept as he hands it over (the Host's bridge itself is frozen).
          `const cat = __probeOutings.cat;
           if (!cat) return null;
           window.__notesAsked = [];
           const hand = cat.onKeyboard;
           cat.onKeyboard = (name, text) => {
             __notesAsked.push({ name, text });
             hand(name, text);
           };
           return { dock: cat.terrain.dock !== null, mischief: cat.mischief };`,
        ),
      );
      expectEqual(cat, { dock: true, mischief: true }, "the cat's desktop");
      const asked = await waitFor(
        "the page's note",
        () => host.ask("island", "return __notesAsked[0] ?? null;"),
        30000,
      ).catch(async (error) => {
        const seen = await host.ask(
          "island",
          `const cat = __probeOutings.cat;
           return cat && { plan: cat.plan, feet: cat.feet, window: cat.window, pose: cat.pose };`,
        );
        throw new Error(`${error.message}: ${JSON.stringify(seen)}`);
      });
      expectEqual(asked.name, "Mochi", "the note's name");
      expect(/^[a-z;\n ]+$/.test(asked.text) && asked.text.length >= 5 * 7, `the typed text: ${asked.text}`);

      expectEqual(await recorded("editor"), [note], "the editor's arguments");
      expectEqual(readFileSync(note, "utf8"), asked.text.replaceAll("\n", "\r\n"), "the note");
      // The walk is kept for its cool-down in the Host's store file.
      const walked = await waitFor("the walk in the store file", () => {
        const stored = JSON.parse(readFileSync(join(folder, "zibbo.json"), "utf8"));
        return stored.desktopLastKeyboard ?? null;
      });
      expect(Math.abs(walked - Date.now() / 1000) < 120, `desktopLastKeyboard: ${walked}`);
    });
  } finally {
    host.kill();
  }
}
