// A real tray host nobody here wrote: Debian's xfce4-panel with its status tray plug-in, along the
// bottom of the test's desktop. It runs on a session bus of its own (the suite's fake tray host
// keeps the watcher's name on the shared one), with a throw-away panel configuration that the
// bus's activated xfconfd reads from the test's home. The item is found by what changed on screen.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { probe, root, waitFor } from "./desktop.mjs";
import { counts, expect, expectEqual, test } from "./harness.mjs";

const panelSize = 32;
const shots = join(root, "test-results/e2e");

/** Why the panel cannot run here, or null. */
function missingPanel(env) {
  const onPath = (name) => (env.PATH ?? "").split(delimiter).some((dir) => existsSync(join(dir, name)));
  if (!onPath("xfce4-panel")) return "xfce4-panel is not installed";
  const dataDirs = (env.XDG_DATA_DIRS || "/usr/local/share:/usr/share").split(delimiter);
  if (!dataDirs.some((dir) => existsSync(join(dir, "xfce4/panel/plugins/systray.desktop")))) {
    return "xfce4-panel has no status tray plug-in";
  }
  return null;
}

/** One panel along the bottom edge holding only the status tray. */
function writePanelChannel(configHome) {
  const folder = join(configHome, "xfce4/xfconf/xfce-perchannel-xml");
  mkdirSync(folder, { recursive: true });
  writeFileSync(
    join(folder, "xfce4-panel.xml"),
    `<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="${panelSize}"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
`,
  );
}

/** A session bus for the panel and the Host; the programs it starts get `env`. */
async function startBus(env) {
  const daemon = spawn("dbus-daemon", ["--session", "--nofork", "--print-address=1"], {
    env,
    stdio: ["ignore", "pipe", "ignore"],
  });
  const address = await new Promise((done, fail) => {
    let text = "";
    daemon.stdout.on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) done(text.trim());
    });
    daemon.on("exit", () => fail(new Error("the session bus ended before it gave its address")));
  });
  return { daemon, address };
}

/** "WxH+X+Y" of the pixels that differ between two pictures of the same size, or null. */
function changedBox(desk, before, after) {
  const box = desk.x(
    "convert",
    before,
    after,
    "-compose",
    "difference",
    "-composite",
    "-colorspace",
    "gray",
    "-threshold",
    "8%",
    "-format",
    "%@",
    "info:",
  );
  const [w, h, x, y] = (/^(\d+)x(\d+)\+(\d+)\+(\d+)$/.exec(box.trim()) ?? []).slice(1).map(Number);
  // Two equal pictures trim to nothing, which ImageMagick answers as a 1 × 1 box or none at all.
  return w > 1 && h > 1 ? { x, y, w, h } : null;
}

/** The visible window of the panel's plug-in process with this window type, or null. */
function pluginPopup(desk, type) {
  let ids;
  try {
    ids = desk.x("xdotool", "search", "--onlyvisible", "--classname", "^wrapper-2\\.0$").trim().split("\n");
  } catch {
    return null; // xdotool answers 1 when it finds none
  }
  const typed = (id) =>
    desk.x("xprop", "-id", id, "_NET_WM_WINDOW_TYPE").includes(`_NET_WM_WINDOW_TYPE_${type}`);
  return ids.find((id) => id && typed(id)) ?? null;
}

// A tray state with a focus round on: its tooltip text is long.
const focusState = {
  pomodoro: true,
  phase: "focus",
  minutesLeft: 12,
  focusMinutes: 25,
  out: false,
  musicOn: false,
};

export async function trayHostTests(desk, start) {
  const missing = missingPanel(desk.env);
  if (missing) {
    console.log(`  skip the real tray host: ${missing} (scripts/setup installs it)`);
    counts.skipped++;
    return;
  }
  const configHome = join(desk.home, "panel-config");
  const panelEnv = {
    ...desk.env,
    XDG_CONFIG_HOME: configHome,
    // The machine's own panel layout stays out of it.
    XDG_CONFIG_DIRS: join(desk.home, "no-config-dirs"),
  };
  writePanelChannel(configHome);
  const bus = await startBus(panelEnv);
  const busEnv = { DBUS_SESSION_BUS_ADDRESS: bus.address };
  const onBus = (...args) =>
    execFileSync("gdbus", ["call", "--session", ...args], {
      env: { ...desk.env, ...busEnv },
      encoding: "utf8",
      stdio: ["ignore", "pipe", "pipe"],
    });
  const watcher = (property) =>
    onBus(
      ...["--dest", "org.kde.StatusNotifierWatcher", "--object-path", "/StatusNotifierWatcher"],
      ...["--method", "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierWatcher", property],
    );
  const panel = spawn("xfce4-panel", ["--sm-client-disable"], {
    env: { ...panelEnv, ...busEnv },
    stdio: "ignore",
    detached: true, // its plug-in runs in a child process: both end with the group
  });

  const data = join(desk.home, "data-trayhost");
  const folder = join(data, "Zibbo");
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(
    join(folder, "zibbo.json"),
    JSON.stringify({ onboardedV1: true, greetedOnce: true, openIdleSeconds: 3600 }),
  );
  let host = null;
  try {
    const panelWindow = await waitFor("the panel and its status tray", () => {
      const id = desk.windowNamed("xfce4-panel");
      return id && watcher("IsStatusNotifierHostRegistered").includes("true") && id;
    });
    // The empty panel, once two pictures of it in a row agree (it has finished drawing).
    const bare = join(desk.home, "panel-bare.png");
    const again = join(desk.home, "panel-again.png");
    desk.screenshot(bare, panelWindow);
    await waitFor("the empty panel drawn", () => {
      desk.screenshot(again, panelWindow);
      if (!changedBox(desk, bare, again)) return true;
      desk.screenshot(bare, panelWindow);
      return false;
    });

    // Started at sign-in by a user who knows him: the island stays hidden until asked for.
    host = start(probe, ["--autostart"], { ...busEnv, XDG_DATA_HOME: data });
    await host.ready("island");
    await host.ask(
      "island",
      `window.trayChoices = []; await __purrloftHost.listen("tray", (t) => trayChoices.push(t)); return true;`,
    );
    // Waits for the page's tray choices to be `want`; a timeout names what they were.
    const choicesAre = (want) =>
      waitFor(`the tray choices ${want}`, async () => {
        const seen = JSON.stringify(await host.ask("island", "return trayChoices;"));
        if (seen !== want) throw new Error(`the tray choices were ${seen}`);
        return true;
      });
    const islandHeight = () =>
      host.ask("island", `return document.getElementById("island").getBoundingClientRect().height;`);
    const away = () => desk.x("xdotool", "mousemove", "960", "540");
    let icon = null;
    let itemName = null;
    const onIcon = (...then) => desk.x("xdotool", "mousemove", String(icon.x), String(icon.y), ...then);

    await test("a real tray host (xfce4-panel) shows the item: registered by the Host, drawn in its panel", async () => {
      const registered = await waitFor("the item at the watcher", () =>
        /'(:[\d.]+)\/StatusNotifierItem'/.exec(watcher("RegisteredStatusNotifierItems")),
      );
      const owner = onBus(
        ...["--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus"],
        ...["--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", registered[1]],
      );
      expectEqual(owner.trim(), `(uint32 ${host.process.pid},)`, "the item's process");
      itemName = registered[1];
      const shown = join(desk.home, "panel-shown.png");
      const box = await waitFor("the icon drawn in the panel", () => {
        desk.screenshot(shown, panelWindow);
        return changedBox(desk, bare, shown);
      });
      const iconSized = (side) => side >= 12 && side <= panelSize;
      expect(iconSized(box.w) && iconSized(box.h), `what changed in the panel: ${JSON.stringify(box)}`);
      const frame = desk.geometry(panelWindow);
      icon = { x: frame.x + box.x + Math.floor(box.w / 2), y: frame.y + box.y + Math.floor(box.h / 2) };
    });
    if (!icon) return;

    await test("a right click shows the Host's menu without opening; its item reaches the page", async () => {
      onIcon("click", "3");
      const menu = await waitFor("the menu", () => pluginPopup(desk, "POPUP_MENU"));
      try {
        // The menu may show before the panel has the Host's items: wait until it holds all six.
        let size = null;
        await waitFor("the menu filled", () => {
          const { w, h } = desk.geometry(menu);
          const same = size && size.w === w && size.h === h;
          size = { w, h };
          return same && h > 6 * 16;
        });
        desk.screenshot(join(shots, "tray-menu.png"));
        // "Open Purrloft", "Let him out on the desktop", "Album…", then "Pause music".
        desk.x("xdotool", "key", "Down", "Down", "Down", "Down", "Return");
        await choicesAre('["music"]');
        await waitFor("the menu closed", () => !desk.x("xwininfo", "-id", menu).includes("IsViewable"));
      } finally {
        // A menu left open would take the next click on the icon.
        if (desk.x("xwininfo", "-id", menu).includes("IsViewable")) desk.x("xdotool", "key", "Escape");
      }
    });

    await test("its tooltip shows the item's tooltip text, which follows the tray state; the title stays", async () => {
      // Hovered afresh each time: the width of the panel's tooltip window follows its text.
      const hover = async () => {
        away();
        await waitFor("no tooltip", () => !pluginPopup(desk, "TOOLTIP"));
        onIcon();
        return desk.geometry(await waitFor("the tooltip", () => pluginPopup(desk, "TOOLTIP"))).w;
      };
      const plain = await waitFor("the first tooltip", hover); // "Purrloft"
      await host.invoke("island", "set_tray_state", { state: focusState });
      // "Purrloft · focus, 12 min left" is more than three times as long.
      await waitFor("a wider tooltip", async () => {
        const w = await hover();
        if (w <= plain * 2) throw new Error(`the tooltip was ${w} px wide, and ${plain} px at first`);
        return true;
      });
      desk.screenshot(join(shots, "tray-tooltip.png"));
      const title = onBus(
        ...["--dest", itemName, "--object-path", "/StatusNotifierItem"],
        ...["--method", "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "Title"],
      );
      expectEqual(title.trim(), "(<'Purrloft'>,)", "the item's title");
      away();
    });

    await test("a left click on the icon opens the island", async () => {
      expect((await islandHeight()) < 160, `the hidden island is ${await islandHeight()} px high`);
      await host.ask("island", "trayChoices.length = 0; return true;");
      onIcon("click", "1");
      await choicesAre('["open"]');
      await waitFor("the island open", async () => (await islandHeight()) === 160);
    });
  } finally {
    host?.kill();
    try {
      process.kill(-panel.pid, "SIGTERM");
    } catch {
      // already gone
    }
    bus.daemon.kill();
  }
}
