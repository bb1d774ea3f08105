// Wayland desktops for the end-to-end tests: KWin and GNOME Shell, headless, each with XWayland, in
// the desktop's private home. Answers the environment an X client of that desktop needs.
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { waitFor } from "./desktop.mjs";

const systemBusConfig = (
  socket,
) => `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=${socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
`;

/** Whether this machine has the desktop's programs. */
export function sessionAvailable(session) {
  if (session === "kwin") return existsSync("/usr/bin/kwin_wayland");
  if (session === "gnome") return existsSync("/usr/bin/gnome-shell") && existsSync("/usr/bin/Xwayland");
  return true;
}

export async function startWaylandSession(desk, session, width, height) {
  const env =
    session === "kwin" ? await startKwin(desk, width, height) : await startGnome(desk, width, height);
  Object.assign(desk.env, env);
  await waitFor(
    `${session}'s window manager on XWayland`,
    () => desk.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").includes("window id"),
    60000,
  );
  if (session === "gnome") {
    // GNOME starts in its overview, where no window shows: leave it for the desktop.
    await waitFor("GNOME Shell's overview closed", () => {
      desk.x(
        "gdbus",
        "call",
        "--session",
        "--dest",
        "org.gnome.Shell",
        "--object-path",
        "/org/gnome/Shell",
        "--method",
        "org.freedesktop.DBus.Properties.Set",
        "org.gnome.Shell",
        "OverviewActive",
        "<false>",
      );
      return true;
    });
    // The session's first notice ("Logged in as a privileged user") hangs over the top centre a
    // few seconds, whatever the banner setting says.
    await new Promise((done) => setTimeout(done, 7000));
  }
  return env;
}

async function startKwin(desk, width, height) {
  // Debian's binary carries a file capability that a process without new privileges may not
  // run; a copy has none.
  const binary = join(desk.home, "kwin_wayland");
  copyFileSync("/usr/bin/kwin_wayland", binary);
  const told = join(desk.home, "kwin-display");
  // KWin gives its session program the XWayland display; the program lives as long as KWin.
  const session = `sh -c 'printf "%s\\n" "$DISPLAY" > ${told}.part && mv ${told}.part ${told}; while kill -0 $PPID 2>/dev/null; do sleep 1; done'`;
  // Its screenshots are for trusted programs; in a desktop made for the tests, the tests are.
  desk.env.KWIN_SCREENSHOT_NO_PERMISSION_CHECKS = "1";
  desk.spawn(binary, [
    "--virtual",
    "--xwayland",
    "--width",
    String(width),
    "--height",
    String(height),
    "--socket",
    "wayland-purrloft",
    "--exit-with-session",
    session,
  ]);
  const display = await waitFor(
    "KWin's XWayland display",
    () => existsSync(told) && readFileSync(told, "utf8").trim(),
    60000,
  );
  return { DISPLAY: display, WAYLAND_DISPLAY: "wayland-purrloft" };
}

async function startGnome(desk, width, height) {
  // GNOME Shell wants a system bus with a logind: a private bus, and a stand-in logind on it.
  const config = join(desk.home, "system-bus.conf");
  const socket = join(desk.home, "system-bus");
  writeFileSync(config, systemBusConfig(socket));
  desk.spawn("dbus-daemon", [`--config-file=${config}`, "--nofork", "--nopidfile"]);
  await waitFor("the system bus", () => existsSync(socket));
  desk.env.DBUS_SYSTEM_BUS_ADDRESS = `unix:path=${socket}`;
  // Debian's own python3, which has dbusmock, whatever else comes first on the path.
  desk.spawn("/usr/bin/python3", ["-m", "dbusmock", "--system", "--template", "logind"]);
  await waitFor("the stand-in logind", () => {
    execFileSync(
      "gdbus",
      [
        "introspect",
        "--system",
        "--dest",
        "org.freedesktop.login1",
        "--object-path",
        "/org/freedesktop/login1",
      ],
      {
        env: desk.env,
        stdio: "ignore",
      },
    );
    return true;
  });
  // No banners over the top of the screen, where the island lives.
  execFileSync("gsettings", ["set", "org.gnome.desktop.notifications", "show-banners", "false"], {
    env: desk.env,
    stdio: "ignore",
  });
  const shell = desk.spawn("gnome-shell", [
    "--headless",
    "--wayland",
    "--virtual-monitor",
    `${width}x${height}`,
  ]);
  // Mutter holds the lock files of the X displays it serves; its public display is the first.
  const display = await waitFor(
    "GNOME Shell's XWayland display",
    () => {
      const held = readdirSync("/tmp")
        .map((name) => /^\.X(\d+)-lock$/.exec(name))
        .filter(Boolean)
        .filter((m) => {
          try {
            return Number(readFileSync(join("/tmp", m[0]), "utf8").trim()) === shell.pid;
          } catch {
            return false;
          }
        })
        .map((m) => Number(m[1]))
        .sort((a, b) => a - b);
      return held.length ? `:${held[0]}` : null;
    },
    60000,
  );
  const auth = await waitFor("XWayland's authority file", () =>
    readdirSync(desk.env.XDG_RUNTIME_DIR).find((name) => name.startsWith(".mutter-Xwaylandauth.")),
  );
  return {
    DISPLAY: display,
    XAUTHORITY: join(desk.env.XDG_RUNTIME_DIR, auth),
    WAYLAND_DISPLAY: "wayland-0",
  };
}
