// Where the program's CPU goes, per process and per thread (/proc/<pid>/task/*/stat), in three
// states of the island: the peek pill with the pointer away, the open bedroom with the pointer
// resting over it (with the frames the page composed meanwhile), and hidden in its strip 40 s
// after a start at login. Music off, unless MUSIC=1.
//
//   node bench/threads.mjs [seconds per state, 10] [program, build/purrloft-probe]
//
// OPEN=1 measures the open bedroom alone (to alternate two builds quickly); PERF=file records
// the web process with perf meanwhile. Prints figures; never fails.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { Desktop, Host, probe, sleep } from "../tests/e2e/desktop.mjs";

if (!process.env.PURRLOFT_BENCH_SESSION) {
  const inner = spawnSync(
    "dbus-run-session",
    ["--", process.execPath, import.meta.filename, ...process.argv.slice(2)],
    { env: { ...process.env, PURRLOFT_BENCH_SESSION: "1" }, stdio: ["ignore", "inherit", "inherit"] },
  );
  process.exit(inner.status ?? 1);
}

const seconds = Number(process.argv[2] ?? 10);
const program = process.argv[3] ?? probe;

const statFields = (text) => text.slice(text.lastIndexOf(")") + 2).split(" ");
const read = (path) => {
  try {
    return readFileSync(path, "utf8");
  } catch {
    return null;
  }
};

/** The program and every process below it. */
function family(pid) {
  const parents = new Map();
  for (const entry of readdirSync("/proc")) {
    const stat = /^\d+$/.test(entry) ? read(`/proc/${entry}/stat`) : null;
    if (stat) parents.set(Number(entry), Number(statFields(stat)[1]));
  }
  const members = [pid];
  for (let i = 0; i < members.length; i++) {
    for (const [child, parent] of parents) if (parent === members[i]) members.push(child);
  }
  return members;
}

/** Clock ticks used so far by each thread, keyed "process/thread/tid". */
function threadTicks(pids) {
  const ticks = new Map();
  for (const pid of pids) {
    const comm = read(`/proc/${pid}/comm`)?.trim() ?? "?";
    let tasks = [];
    try {
      tasks = readdirSync(`/proc/${pid}/task`);
    } catch {
      // gone meanwhile
    }
    for (const tid of tasks) {
      const stat = read(`/proc/${pid}/task/${tid}/stat`);
      if (!stat) continue;
      const thread = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      const fields = statFields(stat);
      ticks.set(`${comm}/${thread}/${tid}`, Number(fields[11]) + Number(fields[12]));
    }
  }
  return ticks;
}

async function measure(label, pids) {
  const before = threadTicks(pids());
  await sleep(seconds * 1000);
  const after = threadTicks(pids());
  const rows = [];
  let total = 0;
  for (const [key, ticks] of after) {
    const used = ticks - (before.get(key) ?? 0);
    total += used;
    if (used > 0) rows.push([key, used]);
  }
  rows.sort((a, b) => b[1] - a[1]);
  const pct = (ticks) => (ticks / seconds).toFixed(1); // 100 ticks a second
  const byProcess = new Map();
  for (const [key, used] of rows)
    byProcess.set(key.split("/")[0], (byProcess.get(key.split("/")[0]) ?? 0) + used);
  const load = read("/proc/loadavg")?.split(" ")[0];
  console.log(`${label}: ${pct(total)} % of one core (load average ${load})`);
  console.log(`   by process: ${[...byProcess].map(([p, used]) => `${p} ${pct(used)}`).join(", ")}`);
  const top = rows.slice(0, 10).map(([key, used]) => `${key.split("/").slice(0, 2).join("/")} ${pct(used)}`);
  console.log(`   threads: ${top.join(", ")}`);
}

const desk = await Desktop.start();
try {
  mkdirSync(dirname(desk.storeFile), { recursive: true });
  const held = { greetedOnce: true, onboardedV1: true, musicOn: process.env.MUSIC === "1" };
  writeFileSync(desk.storeFile, JSON.stringify({ ...held, peekIdleSeconds: 3600, openIdleSeconds: 3600 }));
  const shown = new Host(desk, program);
  await shown.ready("island");
  const pids = () => family(shown.process.pid);
  desk.x("xdotool", "mousemove", "100", "700");
  await sleep(6000); // the greeting, then the pill
  if (!process.env.OPEN) await measure("peek pill, pointer away", pids);
  desk.x("xdotool", "mousemove", "960", "16");
  await sleep(1500);
  desk.x("xdotool", "click", "1");
  desk.x("xdotool", "mousemove", "960", "110");
  await sleep(4000);
  // A frame composed is one clearing of the canvas it is drawn on.
  await shown.ask(
    "island",
    `window.__cleared = {}; const clear = CanvasRenderingContext2D.prototype.clearRect;
     CanvasRenderingContext2D.prototype.clearRect = function (...a) {
       const id = this.canvas.id || "?"; window.__cleared[id] = (window.__cleared[id] ?? 0) + 1;
       return clear.apply(this, a);
     }; return true;`,
  );
  // An experiment: the open room without its header and cards over the canvas.
  if (process.env.NO_OVERLAY) {
    const hide = process.env.NO_OVERLAY === "1" ? ".room-ui" : process.env.NO_OVERLAY;
    await shown.ask(
      "island",
      `document.querySelectorAll(${JSON.stringify(hide)}).forEach((e) => (e.style.visibility = "hidden")); return true;`,
    );
  }
  let perf = null;
  if (process.env.PERF) {
    const web = pids().find((pid) => read(`/proc/${pid}/comm`)?.startsWith("WebKitWebProces"));
    const args = ["record", "-F", "499", "-g", "-o", process.env.PERF, "-p", String(web), "--"];
    perf = spawn("perf", [...args, "sleep", String(seconds)], { stdio: "ignore" });
  }
  await measure("open bedroom, pointer resting over it", pids);
  if (perf) await new Promise((done) => perf.on("exit", done));
  const cleared = await shown.ask("island", "return JSON.stringify(window.__cleared);").catch(() => "?");
  console.log(`   canvas clears meanwhile, by canvas: ${cleared}`);
  shown.kill("SIGTERM");
  await shown.exit(10000);
  if (!process.env.OPEN) {
    writeFileSync(desk.storeFile, JSON.stringify(held));
    const hidden = new Host(desk, program, ["--autostart"]);
    await hidden.ready("island");
    desk.x("xdotool", "mousemove", "100", "700");
    await sleep(40000);
    await measure("hidden, pointer still, 40 s after start", () => family(hidden.process.pid));
    // One xdotool walks the pointer along the top of the screen, left of the tab (which would
    // peek), at about 60 moves a second.
    const script = `${desk.home}/moves.xdo`;
    const lines = [];
    for (let i = 0; i < seconds * 60; i++) {
      const phase = (i % 240) / 240;
      const along = phase < 0.5 ? phase * 2 : 2 - phase * 2;
      lines.push(`mousemove ${Math.round(100 + 600 * along)} ${i % 60}`, "sleep 0.016");
    }
    writeFileSync(script, `${lines.join("\n")}\n`);
    const mover = spawn("xdotool", [script], { env: desk.env, stdio: "ignore" });
    await measure("hidden, pointer moving along the top, away from the tab", () =>
      family(hidden.process.pid),
    );
    mover.kill();
    hidden.kill("SIGTERM");
    await hidden.exit(10000);
  }
} finally {
  desk.stop();
}
