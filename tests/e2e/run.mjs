// End-to-end tests of the Host as a real process: Xvfb with openbox, then each desktop of the
// desktops suite; a private session bus and a throw-away home; windows inspected with the X
// tools, the store file read from disk, screenshots left in test-results/e2e/ for a person.
//
//   node tests/e2e/run.mjs [report.json]
//
// Writes {"passed", "failed", "skipped"} to the report (a crash leaves one failure there).
import { Buffer } from "node:buffer";
import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import {
  Desktop,
  Fakes,
  Host,
  fakes as fakesBinary,
  probe,
  program,
  root,
  sleep,
  waitFor,
} from "./desktop.mjs";
import {
  counts,
  expect,
  expectEqual,
  installRecordingApps,
  sorted,
  startForeignServer,
  test,
} from "./harness.mjs";
import { mprisPlugin, startMpv, writeTone } from "./peers.mjs";
import { albumTests } from "./album.mjs";
import { SESSIONS, desktopTests } from "./desktops.mjs";
import { keyboardWalkTests } from "./keyboardWalk.mjs";
import { outingTests } from "./outings.mjs";
import { trayHostTests } from "./trayhost.mjs";
import { commandLineTests, packageTests } from "./package.mjs";

const report = process.argv[2] ?? join(root, "build/reports/suite-e2e.json");
// An 8 × 8 blue JPEG, the album's stored photo.
const e2ePhoto =
  "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAARCAAIAAgDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAb/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFQEBAQAAAAAAAAAAAAAAAAAABgf/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCSAUkZf//Z";
const shots = join(root, "test-results/e2e");

function writeReport(counts) {
  mkdirSync(dirname(report), { recursive: true });
  writeFileSync(report, `${JSON.stringify(counts)}\n`);
}

// The tests run inside their own session bus, as a desktop session would give the Host one.
if (!process.env.PURRLOFT_E2E_SESSION) {
  writeReport({ passed: 0, failed: 1, skipped: 0 });
  for (const binary of [program, probe, fakesBinary]) {
    if (!existsSync(binary)) {
      console.error(`e2e: ${binary} is missing (build the Host first)`);
      process.exit(1);
    }
  }
  const inner = spawnSync("dbus-run-session", ["--", process.execPath, import.meta.filename, report], {
    env: { ...process.env, PURRLOFT_E2E_SESSION: "1" },
    stdio: ["ignore", "inherit", "pipe"],
    encoding: "utf8",
  });
  // The session bus and the accessibility registry it starts talk a lot; keep the rest.
  const noise = /^(dbus-daemon\[\d+\]|SpiRegistry daemon)/;
  const kept = (inner.stderr ?? "").split("\n").filter((line) => line && !noise.test(line));
  if (kept.length > 0) console.error(kept.join("\n"));
  process.exit(inner.status ?? 1);
}

const foreign = await startForeignServer();
const elsewhere = foreign.origin;

const desk = await Desktop.start();
const fakes = new Fakes(desk);
const recorded = installRecordingApps(desk);

const hosts = [];
let pagesVersion = null; // as the boot command tells the pages
const start = (...args) => {
  const host = new Host(desk, ...args);
  hosts.push(host);
  return host;
};

try {
  console.log("e2e: the program as a user starts it");
  await commandLineTests(desk);
  await test("without a display it stops with its error text, logged, and status 1", async () => {
    const env = { ...desk.env };
    delete env.DISPLAY;
    const run = spawnSync(program, [], { env, encoding: "utf8", timeout: 10000 });
    expectEqual(run.status, 1, "exit status");
    expect(run.stderr.includes("Purrloft couldn't start"), `stderr: ${run.stderr}`);
    expect(run.stderr.includes(`The details are in ${desk.logFile}`), `stderr: ${run.stderr}`);
    expect(/^\[\d+\] fatal: No X display/m.test(readFileSync(desk.logFile, "utf8")), "the log's fatal line");
  });

  // This start's private folder for the tray icon is taken by a file, so the icon cannot be made.
  const brokenRun = join(desk.home, "run-broken");
  mkdirSync(brokenRun, { mode: 0o700 });
  writeFileSync(join(brokenRun, "Zibbo"), "");
  const host = start(program, [], { XDG_RUNTIME_DIR: brokenRun });
  let island;

  await test("the island opens at the top centre, panel-sized, above other windows, off the taskbar", async () => {
    island = await waitFor("the island window", () => desk.windowNamed("Purrloft", host.process.pid));
    await waitFor("the island's panel geometry", () => {
      const g = desk.geometry(island);
      return g.x === 600 && g.y === 0 && g.w === 720 && g.h === 320 && g.viewable;
    });
    const state = desk.x("xprop", "-id", island, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE");
    for (const atom of ["_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE_UTILITY"]) {
      expect(state.includes(atom), `${atom} missing: ${state}`);
    }
    expectEqual(desk.windowsNamed("Purrloft Settings"), [], "the settings window starts hidden");
    let focused = "";
    try {
      focused = desk.x("xdotool", "getactivewindow").trim();
    } catch {
      // no window has the focus
    }
    expect(focused !== island, "the island took the focus when shown");
  });

  await test("the island's page takes the mouse on its card, and lets clicks through elsewhere", async () => {
    // The first start's welcome card fills the top 180 pixels; below it the window is see-through.
    const rootWindow = desk.rootWindow();
    await waitFor("the island under the card", () => desk.windowUnderPointer(960, 100) !== rootWindow);
    await waitFor("the root window below the card", () => desk.windowUnderPointer(960, 300) === rootWindow);
    await sleep(1000); // the page finishes its first frames before the pictures
    desk.screenshot(join(shots, "desktop.png"));
    desk.screenshot(join(shots, "island.png"), island);
  });

  await test("a tray icon that cannot be made is logged, and the program runs on without it", async () => {
    const log = readFileSync(desk.logFile, "utf8");
    expect(/^\[\d+\] tray icon: no private folder /m.test(log), `log: ${log}`);
    expectEqual(host.process.exitCode, null, "the program's exit code");
  });

  await test("the pages' web process runs in WebKit's sandbox, or one log line says why not", async () => {
    const parentOf = (pid) => Number(/^PPid:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]);
    const nameOf = (pid) => readFileSync(`/proc/${pid}/comm`, "utf8").trim();
    const ancestors = (pid) => {
      const chain = [];
      for (let p = parentOf(pid); p > 1; p = parentOf(p)) chain.push(p);
      return chain;
    };
    const webProcesses = readdirSync("/proc")
      .filter((entry) => /^\d+$/.test(entry))
      .map(Number)
      .filter((pid) => {
        try {
          return (
            nameOf(pid) === "WebKitWebProces" && // the name cut to 15 characters
            ancestors(pid).includes(host.process.pid)
          );
        } catch {
          return false; // gone meanwhile
        }
      });
    expect(webProcesses.length > 0, "no web process of this Host");
    const boxed = webProcesses.every((pid) => ancestors(pid).some((p) => nameOf(p) === "bwrap"));
    const off = readFileSync(desk.logFile, "utf8").match(/^\[\d+\] web process sandbox: off \(.+\)$/gm) ?? [];
    if (off.length === 0) expect(boxed, "a web process outside bubblewrap");
    else expectEqual([off.length, boxed], [1, false], "the log's line and the web processes");
  });

  await test("a termination signal hands over to the page, which saves the cat, then exits 0", async () => {
    host.kill("SIGTERM");
    const status = await host.exit(15000).catch((error) => {
      host.kill(); // so that the next Host starts alone
      throw error;
    });
    expectEqual(status, 0, "exit status");
    const pet = desk.store()?.["petLife.v1"];
    expect(pet && typeof pet.birth === "number", `no pet record in ${JSON.stringify(desk.store())}`);
  });

  console.log("e2e: the Host at scale 2, started at login, with a test door into its pages");
  const probed = start(probe, ["--autostart"], { GDK_SCALE: "2" });

  await test("the island page runs inside the Host and --autostart reaches boot", async () => {
    await probed.ready("island");
    expectEqual(
      await probed.ask("island", `return document.body.classList.contains("browser");`),
      false,
      "the page thinks it runs in a browser",
    );
    const boot = await probed.invoke("island", "boot");
    expectEqual(sorted(boot), { autostarted: true, cursorPoll: true, version: "0.1.1" }, "boot");
    pagesVersion = boot.version;
  });

  // From here on a quiet page of the application stands in for the island page in its window, so
  // that the tests alone set the window mode and the rectangles.
  await probed.navigate("island", "purrloft://app/album.html");
  await probed.ready("island");

  await test("the island is sized per mode at the monitor's scale; screens are told in logical pixels", async () => {
    island = await waitFor("the island window", () => desk.windowNamed("Purrloft", probed.process.pid));
    const placed = (x, y, w, h) => () => {
      const g = desk.geometry(island);
      return g.x === x && g.y === y && g.w === w && g.h === h;
    };
    await waitFor("panel at scale 2", placed(240, 0, 1440, 640));
    expectEqual(
      sorted(await probed.invoke("island", "desktop_info")),
      { height: 540, scale: 2, width: 960, work: { h: 540, w: 960, x: 0, y: 0 } },
      "desktop_info",
    );
    expectEqual(
      (await probed.invoke("island", "list_screens")).map(sorted),
      [{ height: 540, name: "screen", primary: true, width: 960 }],
      "list_screens",
    );
    await probed.invoke("island", "set_window_mode", { mode: "strip" });
    await waitFor("strip at scale 2", placed(776, 0, 368, 48));
    await probed.invoke("island", "set_window_mode", { mode: "full" });
    // 1079 physical rows are 539.5 logical ones: at a whole scale of 2 the window gets 1078.
    await waitFor("full mode", placed(0, 0, 1920, 1078));
    await probed.invoke("island", "set_window_mode", { mode: "panel" });
    await waitFor("panel again", placed(240, 0, 1440, 640));
  });

  await test("cursor events and click-through follow the page's rectangles", async () => {
    const rootWindow = desk.rootWindow();
    await probed.ask(
      "island",
      `window.cursors = []; await __purrloftHost.listen("cursor", (c) => cursors.push(c)); return true;`,
    );
    // The window takes the mouse where it shows something and the page has a rectangle.
    const rects = (r) => {
      probed.invoke("island", "set_window_shape", { rects: [r] });
      return probed.invoke("island", "set_hit_rects", { rects: [r] });
    };
    await rects({ x: 0, y: 0, w: 100, h: 50 });
    const lastCursor = () => probed.ask("island", "return cursors.at(-1) ?? null;");

    await waitFor(
      "the island taking the mouse over its rectangle",
      () => desk.windowUnderPointer(340, 40) !== rootWindow,
    );
    await waitFor(
      "a cursor event in logical pixels",
      async () =>
        JSON.stringify(sorted(await lastCursor())) === '{"button":false,"drag":false,"x":50,"y":20}',
    );

    await waitFor(
      "clicks going through outside it",
      () => desk.windowUnderPointer(240 + 1200, 400) === rootWindow,
    );
    // Outside the window's shape the pointer is the desktop's at once; its event follows.
    await waitFor(
      "the cursor event outside",
      async () =>
        JSON.stringify(sorted(await lastCursor())) === '{"button":false,"drag":false,"x":600,"y":200}',
    );

    // New rectangles under a pointer that stands still take effect without a movement.
    await rects({ x: 550, y: 150, w: 100, h: 100 });
    await waitFor("the island taking the mouse under a still pointer", () => {
      return /WINDOW=(\d+)/.exec(desk.x("xdotool", "getmouselocation", "--shell"))[1] !== rootWindow;
    });
  });

  await test("only the embedded pages are served, with their types and the content security policy", async () => {
    const answer = await probed.ask(
      "island",
      `const look = async (path) => { const r = await fetch(path); return [r.status, r.headers.get("content-type")]; };
       const page = await fetch("/index.html");
       const s = document.createElement("script");
       s.textContent = "window.inlineRan = true";
       document.head.append(s);
       await new Promise((r) => setTimeout(r, 100));
       return {
         missing: [await look("/nope.js"), await look("/dist/index.html"), await look("/")],
         sound: await look("/sounds/ui-tap.wav"),
         policy: page.headers.get("content-security-policy"),
         inlineRan: window.inlineRan ?? false,
       };`,
    );
    for (const [status] of answer.missing) expectEqual(status, 404, "an unknown path");
    expectEqual(answer.sound, [200, "audio/wav"], "a sound");
    expect(
      answer.policy.includes(
        "connect-src 'self' https://api.open-meteo.com https://geocoding-api.open-meteo.com;",
      ) &&
        answer.policy.startsWith("default-src 'self'; script-src 'self';") &&
        answer.policy.endsWith("font-src 'self'"),
      `policy: ${answer.policy}`,
    );
    expectEqual(answer.inlineRan, false, "an inline script ran");
  });

  await test("navigation away from the application and new windows are refused", async () => {
    const before = foreign.requests;
    const where = await probed.ask(
      "island",
      `const opened = window.open(${JSON.stringify(`${elsewhere}/x.html`)});
       location.href = ${JSON.stringify(`${elsewhere}/x.html`)};
       await new Promise((r) => setTimeout(r, 500));
       return [location.href, opened === null];`,
    );
    expectEqual(where, ["purrloft://app/album.html", true], "the page in the island's window");
    expectEqual(foreign.requests, before, "requests that reached the other server");
    expectEqual(desk.windowsNamed("elsewhere"), [], "a new window");
  });

  await test("a page served from elsewhere cannot call commands", async () => {
    await probed.navigate("album", `${elsewhere}/foreign.html`);
    await waitFor("the foreign page", async () =>
      (await probed.ask("album", "return location.href;", 2000)).startsWith(elsewhere),
    );
    const seen = await probed.ask("album", `return [typeof window.__purrloftHost, await window.outcome];`);
    expectEqual(seen, ["undefined", "refused"], "the foreign page's bridge and call");
    await sleep(900); // longer than the store's flush period
    expect(!("foreign" in (desk.store() ?? {})), "the foreign patch reached the store");
  });

  await test("without a tray host the Host runs on; one that comes later shows its menu, which follows the page", async () => {
    await fakes.tray("watch");
    const shown = await waitFor("the icon registered", async () => {
      const tray = await fakes.tray("read");
      return tray.registered && tray;
    });
    expectEqual([shown.title, shown.tooltip], ["Purrloft", "Purrloft"], "the title and the tooltip");
    expectEqual(
      shown.menu,
      ["Open Purrloft", "Let him out on the desktop", "Album…", "Pause music", "Settings…", "---", "Quit"],
      "the menu",
    );
    await probed.invoke("island", "set_tray_state", {
      state: {
        pomodoro: true,
        phase: "focus",
        minutesLeft: 12,
        focusMinutes: 25,
        out: false,
        musicOn: false,
      },
    });
    await waitFor(
      "the focus tooltip",
      async () => (await fakes.tray("read")).tooltip === "Purrloft · focus, 12 min left",
    );
    expectEqual((await fakes.tray("read")).title, "Purrloft", "the title");
    expectEqual(
      (await fakes.tray("read")).menu,
      [
        "Open Purrloft",
        "Let him out on the desktop",
        "Pomodoro: 12 min of focus left (off)",
        "Take the break now",
        "Stop pomodoro",
        "Album…",
        "Play music",
        "Settings…",
        "---",
        "Quit",
      ],
      "the focus menu",
    );
    await probed.ask(
      "island",
      `window.trayChoices = []; await __purrloftHost.listen("tray", (t) => trayChoices.push(t)); return true;`,
    );
    await fakes.tray("click", "Take the break now");
    await waitFor(
      '"tray" "break"',
      async () => JSON.stringify(await probed.ask("island", "return trayChoices;")) === '["break"]',
    );
    await fakes.tray("activate");
    await waitFor(
      'a left click\'s "tray" "open"',
      async () => JSON.stringify(await probed.ask("island", "return trayChoices;")) === '["break","open"]',
    );
  });

  await test("desktop_scan lists another program's window in logical pixels, never the Host's own", async () => {
    const notes = await fakes.window({ title: "Notes", x: 100, y: 200, w: 400, h: 300, activate: true });
    const scan = await probed.invoke("island", "desktop_scan");
    const { x, y, w, h } = notes.frame;
    expectEqual(
      scan.windows.map(sorted),
      [sorted({ id: notes.id, pid: notes.pid, x: x / 2, y: y / 2, w: w / 2, h: h / 2 })],
      "the windows",
    );
    expectEqual(scan.foreground, notes.id, "the foreground window");
  });

  await test("desktop_info follows the work area when a dock takes the bottom of the screen", async () => {
    await fakes.dock(40);
    await waitFor(
      "the smaller work area",
      async () =>
        JSON.stringify(sorted(await probed.invoke("island", "desktop_info"))) ===
        JSON.stringify(sorted({ height: 540, scale: 2, width: 960, work: { h: 520, w: 960, x: 0, y: 0 } })),
    );
  });

  await test("idle_seconds counts from the last input anywhere on the desktop", async () => {
    await sleep(1000);
    const before = await probed.invoke("island", "idle_seconds");
    expect(typeof before === "number" && before >= 1, `idle before a key: ${before}`);
    desk.x("xdotool", "key", "shift");
    const after = await probed.invoke("island", "idle_seconds");
    expect(typeof after === "number" && after >= 0 && after < before, `idle after a key: ${after}`);
  });

  await test('a "media" event reaches the page when a player starts playing, and when it pauses', async () => {
    await probed.ask(
      "island",
      `window.medias = []; await __purrloftHost.listen("media", (m) => medias.push(m)); return true;`,
    );
    const last = async () =>
      JSON.stringify(sorted((await probed.ask("island", "return medias;")).at(-1) ?? null));
    const track = { suffix: "tunes", entry: "tunes", title: "Song", artists: ["Someone"], album: "Songs" };
    await fakes.player({ ...track, status: "Playing" });
    await waitFor("music", async () => (await last()) === '{"playing":"music","track":"Song · Someone"}');
    await fakes.player({ ...track, status: "Paused" });
    await waitFor("nothing", async () => (await last()) === '{"playing":"nothing","track":null}');
  });

  await test('a real player (mpv over MPRIS) playing a sound is "video", and "nothing" once it stops', async () => {
    expect(mprisPlugin, "mpv-mpris is not installed (scripts/setup)");
    const last = async () =>
      JSON.stringify(sorted((await probed.ask("island", "return medias;")).at(-1) ?? null));
    const tone = join(desk.home, "Purr Song.wav");
    writeTone(tone, 1);
    const mpv = startMpv(desk.env, tone);
    try {
      // The player's name holds "mpv", one of the video players: the name wins over a sound file.
      await waitFor(
        "the player's reading",
        async () => (await last()) === '{"playing":"video","track":null}',
      );
    } finally {
      mpv.kill();
    }
    await waitFor("nothing", async () => (await last()) === '{"playing":"nothing","track":null}');
  });

  await test("open_url and keyboard_note hand the address and the note to the user's programs", async () => {
    const url = "https://example.org/zibbo?a=1&b=2";
    expectEqual(await probed.invoke("island", "open_url", { url }), null, "open_url");
    expectEqual(await recorded("browser"), [url], "the browser's arguments");

    expectEqual(
      await probed.invoke("island", "keyboard_note", { name: "Mi:lo?", text: "a\nb" }),
      null,
      "keyboard_note",
    );
    const note = join(desk.env.XDG_RUNTIME_DIR, "Zibbo", "Milo walked on the keyboard.txt");
    expectEqual(await recorded("editor"), [note], "the editor's arguments");
    expectEqual(readFileSync(note, "utf8"), "a\r\nb", "the note");
  });

  await test("set_autostart writes the login entry that starts this program with --autostart", async () => {
    const entry = join(desk.env.XDG_CONFIG_HOME, "autostart", "purrloft.desktop");
    expectEqual(await probed.invoke("island", "set_autostart", { on: true }), true, "turning it on");
    expectEqual(await probed.invoke("island", "autostart_enabled"), true, "enabled");
    expect(readFileSync(entry, "utf8").includes(`\nExec="${probe}" --autostart\n`), "the Exec line");
    const valid = spawnSync("desktop-file-validate", [entry], { encoding: "utf8" });
    expectEqual(valid.status, 0, `desktop-file-validate: ${valid.stdout}${valid.stderr}`);
    expectEqual(await probed.invoke("island", "set_autostart", { on: false }), true, "turning it off");
    expectEqual(await probed.invoke("island", "autostart_enabled"), false, "enabled after");
    expect(!existsSync(entry), "the entry is still there");
  });

  await test("a second start hands over: the island comes back and hears the tray's open", async () => {
    await probed.ask(
      "island",
      `window.trays = []; await __purrloftHost.listen("tray", (t) => trays.push(t)); return true;`,
    );
    await probed.invoke("island", "hide_window");
    await waitFor("the island hidden", () => !desk.geometry(island).viewable);
    const second = start(program);
    expectEqual(await second.exit(10000), 0, "the second start's exit status");
    await waitFor("the island shown again", () => desk.geometry(island).viewable);
    await waitFor(
      '"tray" "open"',
      async () => JSON.stringify(await probed.ask("island", "return trays;")) === '["open"]',
    );
  });

  await test("show_settings shows its window and tells every page; closing it only hides it", async () => {
    await probed.ask(
      "island",
      `window.shown = []; window.hidden = [];
       await __purrloftHost.listen("window-shown", (t) => shown.push(t));
       await __purrloftHost.listen("window-hidden", (t) => hidden.push(t));
       return true;`,
    );
    await probed.invoke("island", "show_settings", { tab: "shop" });
    const settings = await waitFor("the settings window", () => desk.windowNamed("Purrloft Settings"));
    await waitFor(
      '"window-shown" naming the settings and "shop"',
      async () =>
        JSON.stringify(await probed.ask("island", "return shown;")) ===
        '[{"tab":"shop","window":"settings"}]',
    );
    await probed.ready("settings");
    desk.screenshot(join(shots, "settings-shown.png"));
    desk.x("xdotool", "windowactivate", "--sync", settings);
    desk.x("xdotool", "key", "--clearmodifiers", "alt+F4");
    await waitFor("the settings window hidden", () => desk.windowsNamed("Purrloft Settings").length === 0);
    await waitFor(
      '"window-hidden"',
      async () => JSON.stringify(await probed.ask("island", "return hidden;")) === "[null]",
    );
  });

  await test("quitting writes a change the page made a moment before", async () => {
    await probed.ask(
      "island",
      `addEventListener("pagehide", () => { __purrloftHost.invoke("store_patch", { entries: { lateChange: 42 } }); });
       __purrloftHost.invoke("quit_app", {});
       return true;`,
    );
    expectEqual(await probed.exit(), 0, "exit status");
    expectEqual((desk.store() ?? {}).lateChange, 42, "the late change");
  });

  await test("on a first start the intro film's score plays without a gesture, and a click in the welcome's name field takes the keys", async () => {
    const data = join(desk.home, "data-first-start");
    mkdirSync(data, { recursive: true, mode: 0o700 });
    const first = start(probe, [], { XDG_DATA_HOME: data });
    try {
      await first.ready("island");
      // The film lasts 25 s from the page's start: its score's context runs, and its clock moves.
      const heard = await waitFor("the score's context running", async () => {
        const seen = await first.ask(
          "island",
          `const context = window.__probeAudio?.[0];
           if (!context) return null;
           const start = context.currentTime;
           await new Promise((r) => setTimeout(r, 300));
           return { state: context.state, moved: context.currentTime > start, at: performance.now() };`,
        );
        return seen?.state === "running" && seen.moved ? seen : null;
      });
      expect(heard.at < 25000, `heard only at ${heard.at} ms, after the film`);

      // After the film, a single click in the welcome's name field takes the keys.
      const field = await waitFor(
        "the welcome's name field",
        () =>
          first.ask(
            "island",
            `const r = document.querySelector(".ob-name")?.getBoundingClientRect();
             return r && r.width > 0 ? { x: r.x + r.width / 2, y: r.y + r.height / 2 } : null;`,
          ),
        60000,
      );
      const island = desk.geometry(desk.windowNamed("Purrloft", first.process.pid));
      desk.x(
        "xdotool",
        "mousemove",
        String(Math.round(island.x + field.x)),
        String(Math.round(island.y + field.y)),
      );
      await sleep(300);
      desk.x("xdotool", "click", "1");
      await sleep(300);
      desk.x("xdotool", "type", "--delay", "50", "Mochi");
      await waitFor(
        "the name typed",
        async () =>
          (await first.ask("island", `return document.querySelector(".ob-name")?.value;`)) === "Mochi",
      );
    } finally {
      first.kill();
    }
  });

  console.log(
    "e2e: the island page in its window, started at login by a user who knows it; its sound; the tray's Quit",
  );
  const earlierIcon = await fakes.tray("read");
  // Onboarded and greeted, with short idle times so that the island hides within seconds; an album
  // page of this cat with a photo file beside the store.
  const earlierStore = desk.store() ?? {};
  const catBirth = earlierStore["petLife.v1"]?.birth;
  const albumPhoto = "1740100000000-abc123.jpg";
  const albumFolder = join(dirname(desk.storeFile), "Album");
  mkdirSync(albumFolder, { recursive: true, mode: 0o700 });
  writeFileSync(join(albumFolder, albumPhoto), Buffer.from(e2ePhoto, "base64"), { mode: 0o600 });
  const albumPage = {
    id: `${Math.round(catBirth)}-arrived-a1`,
    key: "arrived",
    date: catBirth,
    catBirth,
    name: "Zibbo",
    breed: "orange",
    age: 0,
    title: "day one",
    note: "A little cat followed me all the way home tonight.",
    photos: [albumPhoto],
    captions: ["day one"],
  };
  writeFileSync(
    desk.storeFile,
    JSON.stringify({
      ...earlierStore,
      "album.v1": [albumPage],
      onboardedV1: true,
      greetedOnce: true,
      openIdleSeconds: 1,
      peekIdleSeconds: 2,
      pomodoroAndCoins: true,
    }),
  );
  desk.x("xdotool", "mousemove", "960", "700");
  const below = await fakes.window({ title: "Below", x: 560, y: 60, w: 800, h: 500 });
  // A song already playing when the program starts: its first reading leaves before the page listens.
  const song = { suffix: "tunes", entry: "tunes", title: "Early", artists: ["Bird"], album: "Songs" };
  await fakes.player({ ...song, status: "Playing" });
  const live = start(probe, ["--autostart"]);

  // Before any click: a pointer press would let the page resume a context that autoplay held back.
  await test("the island's audio context runs without a gesture and decodes a served recording", async () => {
    await live.ready("island");
    // Hidden at login with nothing to be heard, the page lets its context rest: it must wake
    // again without a gesture.
    await waitFor("an audio context", () => live.ask("island", `return window.__probeAudio?.length > 0;`));
    // The page may put it to rest again between two of its checks: asked again then.
    const heard = await waitFor("a context whose clock moves", async () => {
      const seen = await live.ask(
        "island",
        `const context = window.__probeAudio[0];
       await context.resume();
       const start = context.currentTime;
       const take = await context.decodeAudioData(await (await fetch("/sounds/cat-mew-1.wav")).arrayBuffer());
       await new Promise((r) => setTimeout(r, 300));
       return { contexts: window.__probeAudio.length, rate: take.sampleRate, channels: take.numberOfChannels,
                seconds: take.duration, clockMoved: context.currentTime > start, state: context.state };`,
      );
      return seen.clockMoved && seen.state === "running" ? seen : null;
    });
    expectEqual(
      sorted(heard),
      { channels: 1, clockMoved: true, contexts: 1, rate: 44100, seconds: 0.62, state: "running" },
      "the context and the take",
    );
  });

  await test("a player already playing at start-up reaches the island page once it listens", async () => {
    await live.ready("settings");
    await live.ask(
      "settings",
      `window.statuses = []; await __purrloftHost.listen("island-status", (s) => statuses.push(s)); return true;`,
    );
    const heard = async () => {
      const media = (await live.ask("settings", "return statuses.at(-1)?.media ?? null;")) ?? {};
      return JSON.stringify([media.playing, media.track]);
    };
    await waitFor(
      "the island's status playing music",
      async () => (await heard()) === '["music","Early · Bird"]',
    );
    await fakes.player({ ...song, status: "Stopped" });
    await waitFor("the island's status back to nothing", async () => (await heard()) === '["nothing",null]');
  });

  const liveIsland = await waitFor("the island window", () => desk.windowNamed("Purrloft", live.process.pid));
  const placedAt = (x, y, w, h) => () => {
    const g = desk.geometry(liveIsland);
    return g.x === x && g.y === y && g.w === w && g.h === h;
  };
  const strip = placedAt(868, 0, 184, 24);
  const panel = placedAt(600, 0, 720, 320);
  const islandHeight = () => live.ask("island", `return document.getElementById("island").style.height;`);

  await test("the hidden island's window is the strip; the pointer on it peeks (panel), a click opens it", async () => {
    await waitFor("the strip", strip);
    expect((await fakes.inputShape(liveIsland)).length > 0, "the strip lets the pointer through");
    desk.x("xdotool", "mousemove", "960", "12");
    await waitFor("the panel", panel);
    await waitFor("the peek pill", async () => (await islandHeight()) === "32px");
    desk.x("xdotool", "click", "1");
    await waitFor("the open island", async () => (await islandHeight()) === "160px");
    expect(panel(), "the open island's window is the panel");
  });

  await test("the pointer goes through to the window below outside the island, not on it; then it hides", async () => {
    const islandFrame = desk.topLevelOf(liveIsland);
    const belowFrame = desk.topLevelOf(below.id);
    await waitFor(
      "the open island taking the pointer",
      async () =>
        desk.windowUnderPointer(960, 100) === islandFrame && (await fakes.inputShape(liveIsland)).length > 0,
    );
    await waitFor(
      "the pointer going through below the island",
      async () =>
        desk.windowUnderPointer(960, 250) === belowFrame && (await fakes.inputShape(liveIsland)).length === 0,
    );
    // Closed after a second away, hidden two seconds later, the strip 0.42 s after that.
    await waitFor("the strip again", strip);
    expectEqual(desk.windowUnderPointer(960, 250), belowFrame, "the window under the pointer");
  });

  await test("the tray's focus item starts a round: the menu and tooltip follow it, the pill stays out", async () => {
    const menuHas = (item) => async () => {
      const tray = await fakes.tray("read");
      return tray.registered && tray.name !== earlierIcon.name && tray.menu.includes(item);
    };
    await waitFor("the start item", menuHas("Start pomodoro (25 min)"));
    await fakes.tray("click", "Start pomodoro (25 min)");
    await waitFor("the focus menu", menuHas("Take the break now"));
    const tray = await fakes.tray("read");
    expectEqual(
      [tray.title, tray.tooltip],
      ["Purrloft", "Purrloft · focus, 25 min left"],
      "the title and tooltip",
    );
    expectEqual(
      tray.menu.slice(2, 5),
      ["Pomodoro: 25 min of focus left (off)", "Take the break now", "Stop pomodoro"],
      "the timer's items",
    );
    await waitFor("the peek pill", async () => panel() && (await islandHeight()) === "32px");
    // Longer than the pill's two seconds: a running timer holds it out.
    await sleep(3000);
    expect(panel() && (await islandHeight()) === "32px", "the pill is still out");
    await fakes.tray("click", "Stop pomodoro");
    await waitFor("the idle menu", menuHas("Start pomodoro (25 min)"));
  });

  await test("a hidden settings window is shown centred by its outer frame, 330 pixels down", async () => {
    await live.invoke("island", "show_settings", { tab: null });
    const settings = await waitFor("the settings window", () => desk.windowNamed("Purrloft Settings"));
    // 1080 − (330 + 48) = 702 free rows, fewer than the window's 720 and its title bar: the whole
    // frame gets 702, and the frame (not the page inside it) is centred on the 1920 columns.
    const frameOf = () => desk.geometry(desk.topLevelOf(settings));
    await waitFor("the frame placed", () => {
      const frame = frameOf();
      return frame.y === 330 && frame.h === 702 && frame.x === Math.trunc((1920 - frame.w) / 2);
    }).catch((error) => {
      throw new Error(`${error.message}; frame ${JSON.stringify(frameOf())}`);
    });
    expect(frameOf().w > desk.geometry(settings).w, "the window manager drew no frame");
  });

  await test("the tray's album opens the album window on the last cover; a stored photo shows on its page", async () => {
    expect(
      typeof catBirth === "number",
      `the earlier start's cat: ${JSON.stringify(earlierStore["petLife.v1"])}`,
    );
    await waitFor("this start's album item", async () => {
      const tray = await fakes.tray("read");
      return tray.registered && tray.name !== earlierIcon.name && tray.menu.includes("Album…");
    });
    // What the island is asked by the other windows, to see the album mark itself as seen.
    await live.ask(
      "island",
      `window.calls = []; await __purrloftHost.listen("island-call", (c) => calls.push(c.method)); return true;`,
    );
    await fakes.tray("click", "Album…");
    await waitFor("the album window", () => desk.windowNamed("Album", live.process.pid));
    await live.ready("album");
    await waitFor("the cover", async () => {
      const seen = await live.ask(
        "album",
        `return [document.querySelector(".under .cover-name")?.textContent, document.querySelector(".page-label")?.textContent];`,
      );
      return JSON.stringify(seen) === '["Zibbo","Zibbo"]';
    });
    await waitFor('"albumOpened" at the island', () =>
      live.ask("island", `return calls.filter((m) => m === "albumOpened").length === 1;`),
    );
    await live.ask(
      "album",
      `dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight" })); return true;`,
    );
    await waitFor("the photo on page 1", () =>
      live.ask(
        "album",
        `const image = document.querySelector(".under .photo img");
         return document.querySelector(".page-label")?.textContent === "page 1" && image?.complete && image.naturalWidth === 8;`,
      ),
    );
    desk.screenshot(join(shots, "album-page.png"));
    // The page's Escape hides the window through the Host.
    await live.ask("album", `dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })); return true;`);
    await waitFor("the album window hidden", () => desk.windowsNamed("Album").length === 0);
  });

  await test("the tray's settings opens the settings page; its switches reach the island; closing hides it", async () => {
    await fakes.tray("click", "Settings…");
    const settings = await waitFor("the settings window", () => desk.windowNamed("Purrloft Settings"));
    await live.ready("settings");
    await live.ask(
      "settings",
      `window.skies = []; await __purrloftHost.listen("island-status", (s) => skies.push(s.sky.enabled)); return true;`,
    );
    // Clicked in the page itself: the island switches the weather on and says so in its status.
    const click = (selector) =>
      live.ask("settings", `document.querySelector(${JSON.stringify(selector)}).click(); return true;`);
    await waitFor("the settings page built", () =>
      live.ask("settings", `return document.querySelectorAll(".tab").length > 0;`),
    );
    // Every window heard "window-shown", but the hidden album neither marked itself as seen nor
    // left the page its reader was on.
    await sleep(1500);
    expectEqual(
      await live.ask(
        "album",
        `return [document.visibilityState, document.querySelector(".page-label")?.textContent];`,
      ),
      ["hidden", "page 1"],
      "the hidden album after the settings were shown",
    );
    expectEqual(
      await live.ask("island", `return calls.filter((m) => m === "albumOpened").length;`),
      1,
      '"albumOpened" calls',
    );
    await click('.tab[data-tab="world"]');
    await click(".row .switch[aria-label='Real weather and time of day']");
    await waitFor("the island's status with the weather on", () =>
      live.ask("settings", "return skies.at(-1) === true;"),
    );
    desk.screenshot(join(shots, "settings-sound-tab.png"));
    await click(".row .switch[aria-label='His sounds']");
    desk.x("xdotool", "windowactivate", "--sync", settings);
    desk.x("xdotool", "key", "--clearmodifiers", "Escape");
    await waitFor("the settings window hidden", () => desk.windowsNamed("Purrloft Settings").length === 0);
  });

  await test("the tray's Quit writes the store and ends the program", async () => {
    await waitFor("this start's icon", async () => {
      const tray = await fakes.tray("read");
      return tray.registered && tray.name !== earlierIcon.name;
    });
    await live.invoke("island", "store_patch", { entries: { beforeTrayQuit: 7 } });
    await fakes.tray("click", "Quit");
    expectEqual(await live.exit(), 0, "exit status");
    expectEqual(desk.store()?.beforeTrayQuit, 7, "the change made just before");
    expectEqual(desk.store()?.soundOn, false, "the switch changed in the settings window");
    expectEqual(desk.store()?.liveWeather, true, "the weather switched on by the island");
  });

  console.log("e2e: a store folder that cannot be written");
  const lockedData = join(desk.home, "data-locked");
  const lockedFolder = join(lockedData, "Zibbo");
  const lockedStore = join(lockedFolder, "zibbo.json");
  mkdirSync(lockedFolder, { recursive: true, mode: 0o700 });
  writeFileSync(lockedStore, JSON.stringify({ onboardedV1: true, greetedOnce: true }));
  chmodSync(lockedFolder, 0o500);
  const logFrom = readFileSync(desk.logFile, "utf8").length;
  const newLog = () => readFileSync(desk.logFile, "utf8").slice(logFrom);
  const linesOf = (pattern) =>
    newLog()
      .split("\n")
      .filter((line) => pattern.test(line)).length;
  // Root writes into a read-only folder anyway: the program runs without that override.
  const locked =
    process.getuid?.() === 0
      ? start("setpriv", ["--bounding-set=-dac_override,-dac_read_search,-fowner", probe], {
          XDG_DATA_HOME: lockedData,
        })
      : start(probe, [], { XDG_DATA_HOME: lockedData });
  try {
    await test("a store that cannot be saved is logged once, and once more when it can be again", async () => {
      await locked.ready("island");
      await locked.invoke("island", "store_patch", { entries: { lockedA: 1 } });
      const failure = /^\[\d+\] store: zibbo\.json could not be saved \(.+\); trying again$/;
      await waitFor("the failure logged", () => linesOf(failure) === 1);
      await sleep(1500); // more flusher periods, each failing again
      expectEqual(linesOf(failure), 1, "failure lines");
      chmodSync(lockedFolder, 0o700);
      await waitFor("the recovery logged", () => linesOf(/^\[\d+\] store: zibbo\.json saved again$/) === 1);
      expectEqual(JSON.parse(readFileSync(lockedStore, "utf8")).lockedA, 1, "the saved change");
    });

    await test("a last save that still fails at Quit is logged and ends the program with status 1", async () => {
      chmodSync(lockedFolder, 0o500);
      await locked.invoke("island", "store_patch", { entries: { lockedB: 2 } });
      await locked.ask("island", `__purrloftHost.invoke("quit_app", {}); return true;`);
      expectEqual(await locked.exit(15000), 1, "exit status");
      expectEqual(
        linesOf(/^\[\d+\] store: the last changes could not be saved to zibbo\.json \(/),
        1,
        "the log",
      );
      expect(!("lockedB" in JSON.parse(readFileSync(lockedStore, "utf8"))), "the store file changed");
    });
  } finally {
    chmodSync(lockedFolder, 0o700);
  }

  console.log("e2e: the album writer's photos");
  await albumTests(desk, start);
  await outingTests(desk, start);
  await keyboardWalkTests(desk, start, fakes, recorded);

  console.log("e2e: a real tray host");
  await trayHostTests(desk, start);

  console.log("e2e: the program from its package");
  await packageTests(desk, pagesVersion, start);
} finally {
  for (const host of hosts) host.kill();
  fakes.kill();
  desk.stop();
  foreign.close();
}

// Each desktop of its own, one after the other (GNOME Shell and KWin both want the session bus).
for (const session of SESSIONS) {
  console.log(`e2e: the island on ${session}`);
  await desktopTests(session);
}

console.log(`e2e: ${counts.passed} passed, ${counts.failed} failed, ${counts.skipped} skipped`);
writeReport(counts);
process.exit(counts.failed > 0 ? 1 : 0);
