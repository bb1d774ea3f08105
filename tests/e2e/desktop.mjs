// A throw-away desktop for the Host: a private home, Xvfb, openbox, and helpers to start the
// Host and look at its windows with the X tools. Used by the end-to-end tests and the benchmark.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startWaylandSession } from "./sessions.mjs";

export const root = resolve(import.meta.dirname, "../..");
export const program = join(root, "build/purrloft");
export const probe = join(root, "build/purrloft-probe");
export const fakes = join(root, "build/purrloft-e2e-fakes");

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** Polls `check` until it answers something truthy; throws with `what` after `ms`. */
export async function waitFor(what, check, ms = 15000) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} (last: ${String(last)})`);
    await sleep(50);
  }
}

/** A private home with the XDG folders, an X display with a window manager, and its env. */
export class Desktop {
  /**
   * `session`: "openbox" (no compositor) or "xfwm4" (its compositor on), on Xvfb; "kwin" or
   * "gnome", a compositor on Wayland run headless, the Host and the X tools through its XWayland.
   */
  static async start({ width = 1920, height = 1080, session = "openbox" } = {}) {
    const desk = new Desktop();
    desk.home = mkdtempSync(join(tmpdir(), "purrloft-e2e-"));
    desk.session = session;
    desk.children = [];
    const dirs = { data: "data", state: "state", config: "config", cache: "cache", run: "run" };
    for (const name of Object.values(dirs)) mkdirSync(join(desk.home, name), { mode: 0o700 });
    desk.env = {
      ...process.env,
      HOME: desk.home,
      XDG_DATA_HOME: join(desk.home, dirs.data),
      XDG_STATE_HOME: join(desk.home, dirs.state),
      XDG_CONFIG_HOME: join(desk.home, dirs.config),
      XDG_CACHE_HOME: join(desk.home, dirs.cache),
      XDG_RUNTIME_DIR: join(desk.home, dirs.run),
      NO_AT_BRIDGE: "1",
      // No sound server and no sound card to be found, here or on a developer's machine: GStreamer's
      // automatic sink falls back to a silent one that still keeps time.
      PULSE_SERVER: `unix:${join(desk.home, "no-sound-server")}`,
      ALSA_CONFIG_PATH: join(desk.home, "alsa.conf"),
    };
    writeFileSync(desk.env.ALSA_CONFIG_PATH, "");
    delete desk.env.WAYLAND_DISPLAY;
    delete desk.env.DISPLAY;
    try {
      if (session === "kwin" || session === "gnome") {
        await startWaylandSession(desk, session, width, height);
      } else {
        await desk.startXvfb(session, width, height);
      }
    } catch (error) {
      desk.stop();
      throw error;
    }
    return desk;
  }

  async startXvfb(session, width, height) {
    const xvfb = this.spawn(
      "Xvfb",
      ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] },
    );
    const display = await new Promise((done, fail) => {
      let text = "";
      xvfb.stdio[3].on("data", (chunk) => {
        text += chunk;
        if (text.includes("\n")) done(text.trim());
      });
      xvfb.on("exit", () => fail(new Error("Xvfb ended before it gave its display")));
    });
    this.env.DISPLAY = `:${display}`;
    if (session === "xfwm4") this.spawn("xfwm4", ["--compositor=on", "--sm-client-disable"]);
    else this.spawn("openbox", ["--sm-disable"]);
    await waitFor("the window manager", () =>
      this.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").includes("window id"),
    );
    this.x("xsetroot", "-solid", "#6f8ca0");
  }

  /** A program that lives as long as the desktop. */
  spawn(command, args, options = {}) {
    const child = spawn(command, args, { env: this.env, stdio: "ignore", ...options });
    this.children.push(child);
    return child;
  }

  x(command, ...args) {
    return execFileSync(command, args, {
      env: this.env,
      encoding: "utf8",
      stdio: ["ignore", "pipe", "pipe"],
    });
  }

  get storeFile() {
    return join(this.env.XDG_DATA_HOME, "Zibbo", "zibbo.json");
  }
  get logFile() {
    return join(this.env.XDG_STATE_HOME, "Zibbo", "zibbo.log");
  }
  store() {
    try {
      return JSON.parse(readFileSync(this.storeFile, "utf8"));
    } catch {
      return null;
    }
  }

  /** Visible top-level windows with exactly this title (of this process, when given). */
  windowsNamed(title, pid) {
    const byPid = pid ? ["--pid", String(pid)] : [];
    try {
      return this.x("xdotool", "search", "--onlyvisible", ...byPid, "--name", `^${title}$`)
        .trim()
        .split("\n")
        .filter(Boolean);
    } catch {
      return []; // xdotool answers 1 when it finds none
    }
  }
  /** The first visible window with exactly this title, or null. */
  windowNamed(title, pid) {
    return this.windowsNamed(title, pid)[0] ?? null;
  }
  /** Absolute position, size and map state of a window. */
  geometry(id) {
    if (!id) throw new Error("no window to look at"); // xwininfo would wait for a click
    const info = this.x("xwininfo", "-id", id);
    const field = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(info)?.[1]);
    return {
      x: field("Absolute upper-left X"),
      y: field("Absolute upper-left Y"),
      w: field("Width"),
      h: field("Height"),
      viewable: info.includes("IsViewable"),
    };
  }
  /** The top-level window under the pointer (the root window when the spot lets clicks through). */
  windowUnderPointer(x, y) {
    this.x("xdotool", "mousemove", String(x), String(y));
    return /WINDOW=(\d+)/.exec(this.x("xdotool", "getmouselocation", "--shell"))[1];
  }
  rootWindow() {
    return String(Number(/Window id: (0x[0-9a-f]+)/.exec(this.x("xwininfo", "-root"))[1]));
  }
  /** A picture of the whole screen, or of one window (on X11 only). */
  screenshot(path, window = "root") {
    mkdirSync(resolve(path, ".."), { recursive: true });
    if (this.session === "kwin" || this.session === "gnome") {
      // XWayland's root window holds no picture: the compositor takes it.
      this.x("/usr/bin/python3", join(import.meta.dirname, "screenshot.py"), this.session, path);
    } else {
      this.x("import", "-window", window, path);
    }
  }
  /** The screen as the user sees it: {width, height, at(x, y) → [r, g, b]}; the picture is kept at `path`. */
  pixels(path = join(this.home, "screen.png")) {
    this.screenshot(path);
    const [width, height] = this.x("identify", "-format", "%w %h", path).split(" ").map(Number);
    const data = execFileSync("convert", [path, "-depth", "8", "rgb:-"], { maxBuffer: 64 << 20 });
    const at = (x, y) => {
      const i = 3 * (y * width + x);
      return [data[i], data[i + 1], data[i + 2]];
    };
    return { width, height, at };
  }
  /** The top-level window (a frame, for a managed one) that holds this one. */
  topLevelOf(id) {
    const rootWindow = this.rootWindow();
    let window = String(id);
    for (;;) {
      const parent = /Parent window id: (0x[0-9a-f]+)/.exec(
        this.x("xwininfo", "-children", "-id", window),
      )[1];
      if (String(Number(parent)) === rootWindow) return window;
      window = String(Number(parent));
    }
  }
  /** The frame a window manager drew around a window, as the user sees it (without invisible borders). */
  visibleFrame(id) {
    const g = this.geometry(id);
    const [left, right, top, bottom] = this.x("xprop", "-id", String(id), "_NET_FRAME_EXTENTS")
      .match(/\d+/g)
      ?.map(Number) ?? [0, 0, 0, 0];
    return { x: g.x - left, y: g.y - top, w: g.w + left + right, h: g.h + top + bottom };
  }
  /** The managed windows, bottom of the stack first. */
  stacking() {
    return (this.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING").match(/0x[0-9a-f]+/g) ?? []).map((id) =>
      String(Number(id)),
    );
  }
  /** The work area's x, y, width and height (of the first desktop). */
  workArea() {
    const numbers = this.x("xprop", "-root", "_NET_WORKAREA").match(/\d+/g)?.map(Number) ?? [];
    return numbers.length >= 4 ? numbers.slice(0, 4) : null;
  }

  stop() {
    for (const child of this.children.reverse()) child.kill();
    rmSync(this.home, { recursive: true, force: true });
  }
}

/** A child process that answers JSON requests line by line: {"id", ...} in, {"id", "ok", ...} out. */
class LineChild {
  constructor(binary, args, env) {
    this.process = spawn(binary, args, { env, stdio: ["pipe", "pipe", "pipe"] });
    this.stderr = "";
    this.process.stderr.on("data", (chunk) => (this.stderr += chunk));
    this.pending = new Map();
    this.nextId = 1;
    let buffered = "";
    this.process.stdout.on("data", (chunk) => {
      buffered += chunk;
      let end;
      while ((end = buffered.indexOf("\n")) >= 0) {
        const line = buffered.slice(0, end);
        buffered = buffered.slice(end + 1);
        let reply;
        try {
          reply = JSON.parse(line);
        } catch {
          continue;
        }
        this.pending.get(reply.id)?.(reply);
        this.pending.delete(reply.id);
      }
    });
    this.exited = new Promise((done) => this.process.on("exit", (code, signal) => done(code ?? signal)));
  }

  send(request, ms) {
    const id = this.nextId++;
    return new Promise((done, fail) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        fail(new Error(`no answer to ${JSON.stringify(request).slice(0, 120)}`));
      }, ms);
      this.pending.set(id, (reply) => {
        clearTimeout(timer);
        if (reply.ok) done(reply.value);
        else fail(new Error(reply.error));
      });
      this.process.stdin.write(`${JSON.stringify({ id, ...request })}\n`);
    });
  }

  /** Resolves to the exit code, or throws when the process is still running after `ms`. */
  async exit(ms = 8000) {
    const code = await Promise.race([this.exited, sleep(ms).then(() => "running")]);
    if (code === "running") throw new Error(`still running after ${ms} ms`);
    return code;
  }
  kill(signal = "SIGKILL") {
    if (this.process.exitCode === null && this.process.signalCode === null) this.process.kill(signal);
  }
}

/** A running Host. With the probe, `ask` runs a script in a window's page (see probe.cpp). */
export class Host extends LineChild {
  constructor(desk, binary, args = [], extraEnv = {}) {
    super(binary, args, { ...desk.env, ...extraEnv });
  }

  /** Runs the body of an async function in the window's page; resolves to its value. */
  ask(label, js, ms = 10000) {
    return this.send({ label, js }, ms);
  }
  navigate(label, uri) {
    return this.send({ label, navigate: uri }, 5000);
  }
  /** Calls a Host command through the page's bridge. */
  invoke(label, command, args = {}) {
    return this.ask(
      label,
      `return await __purrloftHost.invoke(${JSON.stringify(command)}, ${JSON.stringify(args)});`,
    );
  }
  /** Waits until the page in `label` runs inside the Host and has built its content. */
  ready(label = "island", ms = 30000) {
    return waitFor(
      `the ${label} page`,
      () =>
        this.ask(
          label,
          `return Object.hasOwn(globalThis, "__purrloftHost") && document.readyState === "complete" &&
             (document.getElementById("app")?.dataset.ready === "true" ||
              (document.getElementById("root")?.childElementCount ?? 0) > 0);`,
          3000,
        ),
      ms,
    );
  }
}

/** The other programs around the Host: windows, a dock, media players, a tray host (fakes.cpp). */
export class Fakes extends LineChild {
  constructor(desk) {
    super(fakes, [], desk.env);
  }
  /** A framed window of this process: {id, pid, frame: {x, y, w, h}} in physical pixels. */
  window(plan) {
    return this.send({ window: plan }, 15000);
  }
  /** A dock along the bottom (or top) edge that reserves `height` pixels of the screen: {id}. */
  dock(height, edge = "bottom") {
    return this.send({ dock: { height, edge } }, 15000);
  }
  undock(id) {
    return this.send({ undock: Number(id) }, 15000);
  }
  /** Starts a player or changes what it plays. */
  player(plan) {
    return this.send({ player: plan }, 5000);
  }
  /** Becomes the tray host; then "read" ({registered, title, menu}) or "click" an item. */
  tray(what, item) {
    return this.send({ tray: what, ...(item ? { item } : {}) }, 10000);
  }
  /** The window's input rectangles as [x, y, w, h]; none: clicks go through it. */
  inputShape(id) {
    return this.send({ inputShape: Number(id) }, 5000);
  }
}
