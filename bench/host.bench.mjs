// The Host as users feel it, on a virtual desktop (Xvfb, openbox, a private session bus):
// start-up to the island's first frame, the memory of the whole program with its three windows,
// and its CPU over a stretch with the island in strip mode and with the pointer moving over it.
//
//   node bench/host.bench.mjs [--runs 5] [--seconds 60]
//
// Runs the test build of the Host (build/purrloft-probe: the program plus a door into its pages,
// idle unless asked). Prints figures; never fails.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { Desktop, Host, probe, root, sleep, waitFor } from "../tests/e2e/desktop.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option("runs", 5);
const seconds = option("seconds", 60);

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
  await cpu("island hidden in its strip, pointer still", () => sleep(seconds * 1000));
  await countCursors();
  await cpu("pointer moving over the top of the screen", () => movePointer(700, 1220, 0, 60));
  await reportCursors();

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
} finally {
  desk.stop();
}
console.log(`(measured with ${root}/build/purrloft-probe)`);
