// The Host as users feel it, on a virtual desktop (Xvfb, openbox, a private session bus):
// start-up to the island's first frame, the memory of the whole program with its three windows,
// and its CPU in each state of the island on screen (peek pill, open room with the cat resting
// with the music on and off and walking, hidden with the pointer still, moving away from the tab and
// moving along the top across it), each beside the same built island page in
// headed Chromium (software compositing) on the same display as the reference; then the memory
// over an accelerated stretch of opening, closing and pointer motion.
//
//   node bench/host.bench.mjs [--runs 5] [--seconds 60] [--cycles 40]
//
// Runs the test build of the Host (build/purrloft-probe: the program plus a door into its pages,
// idle unless asked) and the web build in dist/ for Chromium. PURRLOFT_RENDERING=gpu|software
// forces the web views' rendering. Prints figures; never fails.
/* global fetch, document, localStorage, sessionStorage, window */
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { chromium } from "@playwright/test";
import { Desktop, Host, probe, root, sleep, waitFor } from "../tests/e2e/desktop.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option("runs", 5);
const seconds = option("seconds", 60);
const cycles = option("cycles", 40);

if (!process.env.PURRLOFT_BENCH_SESSION) {
  const inner = spawnSync(
    "dbus-run-session",
    ["--", process.execPath, import.meta.filename, ...process.argv.slice(2)],
    {
      env: { ...process.env, PURRLOFT_BENCH_SESSION: "1" },
      stdio: ["ignore", "inherit", "inherit"],
    },
  );
  process.exit(inner.status ?? 1);
}

const ticksPerSecond = Number(spawnSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).stdout) || 100;

/** The Host and every process below it (the web and network processes). */
function family(pid) {
  const parents = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
    } catch {
      // gone meanwhile
    }
  }
  const members = [pid];
  for (let i = 0; i < members.length; i++) {
    for (const [child, parent] of parents) if (parent === members[i]) members.push(child);
  }
  return members;
}
function name(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "?";
  }
}
function pssKiB(pid) {
  try {
    return Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))[1]);
  } catch {
    return 0;
  }
}
function cpuTicks(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      total += Number(fields[11]) + Number(fields[12]); // utime + stime
    } catch {
      // gone meanwhile
    }
  }
  return total;
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (kib) => (kib / 1024).toFixed(0);

const held = { greetedOnce: true, onboardedV1: true, peekIdleSeconds: 3600, openIdleSeconds: 3600 };
const percent = (used) => (used / seconds) * 100;
/** CPU of the processes `pids()` names while `during` runs, in % of one core. */
const cpuOf = async (pids, during) => {
  const before = cpuTicks(pids());
  await during();
  return percent((cpuTicks(pids()) - before) / ticksPerSecond);
};

const OPEN_MUSIC_ON = "open island on the bedroom, music playing, pointer resting over it";
const OPEN_MUSIC_OFF = "open island on the bedroom, music off, pointer resting over it";
// The music's fade-out, and a little more.
const MUSIC_FADE_MS = 2000;
// Every audio context a page makes is kept, to say whether the music was heard (the Host's probe
// keeps them as well, under the same name).
const keepAudioContexts = () => {
  const Real = window.AudioContext;
  const made = (window.__probeAudio = []);
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      made.push(this);
    }
  };
};
/** The page's audio contexts and their clocks, as text; `run` runs a function body in the page. */
const audioState = (run) =>
  run(
    `return (window.__probeAudio ?? []).map((c) => c.state + " at " + c.currentTime.toFixed(1) + " s").join(", ") || "no audio context";`,
  ).catch(() => "unknown");

/** He follows the view from room to room every 4 s: away for 3 s, then walking in. */
async function walkBetweenRooms(show) {
  const rooms = ["kitchen", "living", "care", "bedroom"];
  for (let i = 0; i < seconds / 4; i++) {
    await show(rooms[i % rooms.length]);
    await sleep(4000);
  }
}

const desk = await Desktop.start();
try {
  // Start-up: from starting the process to the island page's first frame, over fresh starts
  // that find the store of the run before (as a user's every start but the first does).
  const startups = [];
  for (let run = 0; run < runs; run++) {
    const started = Date.now();
    const host = new Host(desk, probe);
    const frame = await waitFor(
      "the first frame",
      () => host.ask("island", "return window.__probeFirstFrame ?? null;", 2000).catch(() => null),
      30000,
    );
    startups.push(frame - started);
    host.kill("SIGTERM");
    await host.exit(10000);
  }
  console.log(
    `start-up to the island's first frame (${runs} starts): median ${median(startups).toFixed(0)} ms, ` +
      `min ${Math.min(...startups).toFixed(0)} ms, max ${Math.max(...startups).toFixed(0)} ms`,
  );

  // On screen, as on any later day: a cat who has been through the welcome, a normal start (the
  // greeting folds into the peek pill), the pill and the open island held as long as measured.
  const figures = new Map();
  const note = (state, engine, value) => {
    const row = figures.get(state) ?? {};
    row[engine] = value;
    figures.set(state, row);
    console.log(`  ${engine}, ${state}: ${value.toFixed(1)} % of one core`);
  };
  {
    mkdirSync(dirname(desk.storeFile), { recursive: true });
    writeFileSync(desk.storeFile, JSON.stringify(held));
    const shown = new Host(desk, probe);
    await shown.ready("island");
    const pids = () => family(shown.process.pid);
    desk.x("xdotool", "mousemove", "100", "700");
    await sleep(6000); // the greeting, then the pill
    note("peek pill showing, pointer away", "Purrloft", await cpuOf(pids, () => sleep(seconds * 1000)));
    desk.x("xdotool", "mousemove", "960", "16");
    await sleep(1500);
    desk.x("xdotool", "click", "1");
    desk.x("xdotool", "mousemove", "960", "110");
    await sleep(4000);
    note(OPEN_MUSIC_ON, "Purrloft", await cpuOf(pids, () => sleep(seconds * 1000)));
    console.log(`  the island's audio meanwhile: ${await audioState((js) => shown.ask("island", js))}`);
    await shown.ask("island", `__purrloftEmit("tray", "music"); return true;`);
    await sleep(MUSIC_FADE_MS);
    note(OPEN_MUSIC_OFF, "Purrloft", await cpuOf(pids, () => sleep(seconds * 1000)));
    console.log(`  the island's audio meanwhile: ${await audioState((js) => shown.ask("island", js))}`);
    await shown.ask("island", `__purrloftEmit("tray", "music"); return true;`);
    const members = pids();
    const total = members.reduce((sum, pid) => sum + pssKiB(pid), 0);
    console.log(
      `memory (PSS), open on a room: ${mib(total)} MiB (${members.map((pid) => `${name(pid)} ${mib(pssKiB(pid))}`).join(", ")})`,
    );
    note(
      "open island, the cat walking between rooms",
      "Purrloft",
      await cpuOf(pids, () =>
        walkBetweenRooms((room) =>
          shown.ask(
            "island",
            `document.querySelector(".room-btn[data-room=${room}]")?.click(); return true;`,
          ),
        ),
      ),
    );
    shown.kill("SIGTERM");
    await shown.exit(10000);
  }
  // The rest runs as on any later day: a cat who has been through the welcome, started at login
  // (so the island begins hidden in its strip).
  mkdirSync(dirname(desk.storeFile), { recursive: true });
  writeFileSync(desk.storeFile, JSON.stringify({ greetedOnce: true, onboardedV1: true }));
  const host = new Host(desk, probe, ["--autostart"]);
  await host.ready("island");
  await host.ready("settings");
  await host.ready("album");
  await sleep(3000); // let start-up work settle
  const members = family(host.process.pid);
  const byName = members.map((pid) => `${name(pid)} ${mib(pssKiB(pid))} MiB`);
  const total = members.reduce((sum, pid) => sum + pssKiB(pid), 0);
  console.log(
    `memory (PSS) with the three windows: ${mib(total)} MiB in ${members.length} processes (${byName.join(", ")})`,
  );

  const cpu = async (what, during) => {
    const pids = family(host.process.pid);
    const before = cpuTicks(pids);
    await during();
    const used = (cpuTicks(pids) - before) / ticksPerSecond;
    console.log(
      `  ${what}: ${used.toFixed(2)} s of CPU in ${seconds} s (${((used / seconds) * 100).toFixed(1)} % of one core)`,
    );
    return percent(used);
  };
  const countCursors = () =>
    host.ask(
      "island",
      `window.cursorCount = 0; await __purrloftHost.listen("cursor", () => cursorCount++); return true;`,
    );
  const reportCursors = async () => {
    const events = await host.ask("island", "return cursorCount;");
    console.log(
      `  cursor events the island received meanwhile: ${events} (${(events / seconds).toFixed(1)} a second)`,
    );
  };
  // One xdotool walks the pointer back and forth along a band at about 60 moves a second.
  const movePointer = async (fromX, toX, fromY, toY) => {
    const script = join(desk.home, "moves.xdo");
    const lines = [];
    for (let i = 0; i < seconds * 60; i++) {
      const phase = (i % 240) / 240;
      const along = phase < 0.5 ? phase * 2 : 2 - phase * 2;
      lines.push(
        `mousemove ${Math.round(fromX + (toX - fromX) * along)} ${fromY + (i % (toY - fromY))}`,
        "sleep 0.016",
      );
    }
    writeFileSync(script, `${lines.join("\n")}\n`);
    const mover = spawn("xdotool", [script], { env: desk.env, stdio: "ignore" });
    await Promise.race([new Promise((done) => mover.on("exit", done)), sleep(seconds * 1000)]);
    mover.kill();
  };
  const island = await waitFor("the island window", () => desk.windowNamed("Purrloft", host.process.pid));

  console.log("the whole program, the island page running as it does:");
  desk.x("xdotool", "mousemove", "100", "700");
  await waitFor("the island in its strip", () => desk.geometry(island).h === 24, 30000);
  note(
    "hidden, pointer still, just after start-up",
    "Purrloft",
    await cpu("island hidden in its strip, pointer still, from 3 s after start", () => sleep(seconds * 1000)),
  );
  // The cat's voices are made in idle slices after every start, and an audio context nobody
  // hears rests: what a hidden island costs for the hours it stays hidden comes after.
  await sleep(Math.max(0, 40 - seconds) * 1000);
  note(
    "hidden, pointer still",
    "Purrloft",
    await cpu("island hidden in its strip, pointer still, 40 s after start", () => sleep(seconds * 1000)),
  );
  // Anywhere but on the tab the island has nothing to show: it stays folded in its strip.
  await countCursors();
  note(
    "hidden, pointer moving over the screen away from the tab",
    "Purrloft",
    await cpu("pointer moving over the screen away from the tab", () => movePointer(100, 1800, 120, 900)),
  );
  await reportCursors();
  await host.ask("island", "window.cursorCount = 0; return true;");
  note(
    "hidden, pointer moving along the top",
    "Purrloft",
    await cpu("pointer moving over the top of the screen", () => movePointer(700, 1220, 0, 60)),
  );
  await reportCursors();

  console.log("an outing over two windows of another program:");
  const others = [
    ["Bench Front", "1000x300+300+520"],
    ["Bench Back", "420x300+1400+300"],
  ].map(([title, geometry]) =>
    spawn("xmessage", ["-title", title, "-geometry", geometry, title], { env: desk.env, stdio: "ignore" }),
  );
  await waitFor(
    "the other program's windows",
    () => desk.windowNamed("Bench Front") && desk.windowNamed("Bench Back"),
  );
  desk.x("xdotool", "mousemove", "100", "1060");
  // Out facing left, he lands on the front window and sits there whenever he chooses: a still pose.
  await host.ask("island", `Math.random = () => 0.9; __purrloftEmit("tray", "roam"); return true;`);
  await waitFor("the full window", () => desk.geometry(island).h === 1079);
  await sleep(4000);
  note(
    "outing, the cat resting on a window",
    "Purrloft",
    await cpu("outing, the cat sitting still on a window", () => sleep(seconds * 1000)),
  );
  // Draws that make him mostly walk the length of the window, sitting 2 s at each end.
  await host.ask(
    "island",
    `const draws = [0.6, 0.02, 0, 0.6, 0.98, 0]; let i = 0;
     Math.random = () => draws[i++ % draws.length]; return true;`,
  );
  await sleep(7000);
  note(
    "outing, the cat walking on a window",
    "Purrloft",
    await cpu("outing, the cat walking along a window", () => sleep(seconds * 1000)),
  );
  await host.ask("island", `__purrloftEmit("tray", "roam"); return true;`);
  await waitFor("the strip after the outing", () => desk.geometry(island).h === 24, 30000);
  for (const other of others) other.kill();

  console.log("the shell alone, a quiet page of the application in the island's window:");
  await host.navigate("island", "purrloft://app/album.html");
  await host.ready("island");
  await host.invoke("island", "set_window_mode", { mode: "strip" });
  desk.x("xdotool", "mousemove", "100", "700");
  await sleep(1000);
  await cpu("strip mode, pointer still", () => sleep(seconds * 1000));
  await host.invoke("island", "set_window_mode", { mode: "panel" });
  await countCursors();
  await host.invoke("island", "set_hit_rects", { rects: [] });
  await cpu("panel mode, pointer moving over the island where clicks go through", () =>
    movePointer(620, 1300, 80, 240),
  );
  await reportCursors();
  await host.invoke("island", "set_hit_rects", { rects: [{ x: 0, y: 0, w: 720, h: 320 }] });
  await host.ask("island", "window.cursorCount = 0; return true;");
  await cpu("panel mode, pointer moving over the island's rectangle", () => movePointer(620, 1300, 80, 240));
  await reportCursors();

  host.kill("SIGTERM");
  await host.exit(10000);

  // An accelerated stretch of use: peek, open, look around the room, leave; it closes after 1 s
  // and hides 1 s later. The memory after the first round and after the last.
  writeFileSync(
    desk.storeFile,
    JSON.stringify({ greetedOnce: true, onboardedV1: true, peekIdleSeconds: 1, openIdleSeconds: 1 }),
  );
  const cycled = new Host(desk, probe, ["--autostart"]);
  await cycled.ready("island");
  const programPss = () => family(cycled.process.pid).reduce((sum, pid) => sum + pssKiB(pid), 0);
  const rounds = [];
  for (let round = 1; round <= cycles; round++) {
    desk.x("xdotool", "mousemove", "960", "4");
    await sleep(700);
    desk.x("xdotool", "mousemove", "960", "16", "click", "1");
    await sleep(700);
    for (let x = 700; x <= 1220; x += 40) desk.x("xdotool", "mousemove", String(x), String(60 + (x % 80)));
    desk.x("xdotool", "mousemove", "100", "700");
    await sleep(3500);
    if (round === 1 || round === cycles) rounds.push(programPss());
  }
  console.log(
    `memory (PSS) over ${cycles} rounds of opening, closing and pointer motion: ${mib(rounds[0])} MiB after the first, ` +
      `${mib(rounds.at(-1))} MiB after the last (${((rounds.at(-1) - rounds[0]) / 1024).toFixed(1)} MiB more)`,
  );
  cycled.kill("SIGTERM");
  await cycled.exit(10000);

  try {
    await chromiumReference(note);
  } catch (error) {
    console.log(`the Chromium reference failed: ${error}`);
  }
  console.log("\nCPU, % of one core, the whole program against the same page in headed Chromium:");
  console.log("| State | Purrloft (WebKitGTK) | Chromium | ratio |");
  console.log("|---|---|---|---|");
  for (const [state, row] of figures) {
    const ratio = row.Purrloft !== undefined && row.Chromium ? (row.Purrloft / row.Chromium).toFixed(2) : "–";
    const cell = (v) => (v === undefined ? "–" : v.toFixed(1));
    console.log(`| ${state} | ${cell(row.Purrloft)} | ${cell(row.Chromium)} | ${ratio} |`);
  }
} finally {
  desk.stop();
}

/**
 * The reference: the same built island page in headed Chromium on the same display, with software
 * compositing, in a 720 × 320 window like the island's panel, the pointer driven by the browser.
 */
async function chromiumReference(record) {
  const port = Number(process.env.PAGES_PORT ?? 47311) + 5;
  const server = spawn(
    "npx",
    ["vite", "preview", "--host", "127.0.0.1", "--port", String(port), "--strictPort"],
    {
      cwd: root,
      stdio: "ignore",
      detached: true,
    },
  );
  // A browser server, for the process whose family is measured.
  const browserServer = await chromium.launchServer({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    headless: false,
    args: ["--disable-gpu"],
    env: desk.env,
  });
  const browser = await chromium.connect(browserServer.wsEndpoint());
  try {
    await waitFor("the page server", () =>
      fetch(`http://127.0.0.1:${port}/index.html`).then(
        (r) => r.ok,
        () => false,
      ),
    );
    const pids = () => family(browserServer.process().pid);
    const open = async (stored) => {
      const page = await browser.newPage({ viewport: { width: 720, height: 320 } });
      await page.addInitScript(keepAudioContexts);
      await page.addInitScript((entries) => {
        if (!sessionStorage.getItem("seeded")) {
          localStorage.clear();
          localStorage.setItem("zibbo.store.v1", JSON.stringify(entries));
          sessionStorage.setItem("seeded", "1");
        }
      }, stored);
      await page.goto(`http://127.0.0.1:${port}/index.html`);
      await page.mouse.move(360, 300);
      await sleep(6000);
      return page;
    };
    const openIsland = async (page) => {
      await page.mouse.move(360, 16);
      await sleep(1500);
      await page.mouse.down();
      await page.mouse.up();
      await page.mouse.move(360, 110);
      await sleep(4000);
    };
    const pageAudio = (page) => audioState((js) => page.evaluate(`(async () => { ${js} })()`));
    // The music switched off as the tray switches it, on a page of its own.
    const quiet = await open({ ...held, musicOn: false });
    await openIsland(quiet);
    await sleep(MUSIC_FADE_MS);
    record(OPEN_MUSIC_OFF, "Chromium", await cpuOf(pids, () => sleep(seconds * 1000)));
    console.log(`  Chromium, the island's audio meanwhile: ${await pageAudio(quiet)}`);
    await quiet.close();
    const shown = await open(held);
    record("peek pill showing, pointer away", "Chromium", await cpuOf(pids, () => sleep(seconds * 1000)));
    await openIsland(shown);
    record(OPEN_MUSIC_ON, "Chromium", await cpuOf(pids, () => sleep(seconds * 1000)));
    console.log(`  Chromium, the island's audio meanwhile: ${await pageAudio(shown)}`);
    record(
      "open island, the cat walking between rooms",
      "Chromium",
      await cpuOf(pids, () =>
        walkBetweenRooms((room) =>
          shown.evaluate((r) => document.querySelector(`.room-btn[data-room=${r}]`)?.click(), room),
        ),
      ),
    );
    await shown.close();
    // Along the top as over the Host's screen: across the tab, which peeks while the pointer is on it.
    const hidden = await open({ greetedOnce: true, onboardedV1: true, peekIdleSeconds: 1 });
    await sleep(3000);
    record("hidden, pointer still", "Chromium", await cpuOf(pids, () => sleep(seconds * 1000)));
    record(
      "hidden, pointer moving along the top",
      "Chromium",
      await cpuOf(pids, async () => {
        for (let i = 0; i < seconds * 60; i++) {
          const phase = (i % 240) / 240;
          const along = phase < 0.5 ? phase * 2 : 2 - phase * 2;
          await hidden.mouse.move(100 + 520 * along, i % 60);
          await sleep(16);
        }
      }),
    );
    await hidden.close();
  } finally {
    await browser.close();
    await browserServer.close();
    try {
      process.kill(-server.pid);
    } catch {
      // already gone
    }
  }
}
console.log(`(measured with ${root}/build/purrloft-probe)`);
