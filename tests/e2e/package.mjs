// The program's command line, and the program as its Debian package installs it: the package
// (scripts/package) unpacked into a throw-away root and started from there on the test desktop.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { program, root, waitFor } from "./desktop.mjs";
import { counts, expect, expectEqual, test } from "./harness.mjs";

const packageFolder = join(root, "build/package");

/** The newest package scripts/package left, or null. */
function builtPackage() {
  if (!existsSync(packageFolder)) return null;
  const debs = readdirSync(packageFolder)
    .filter((name) => /^purrloft_.+_.+\.deb$/.test(name))
    .map((name) => join(packageFolder, name));
  return debs.sort((a, b) => statSync(a).mtimeMs - statSync(b).mtimeMs).at(-1) ?? null;
}

/** Starts `binary`, waits for the island and its booted page (its first card takes the mouse),
 * then ends it with a termination signal, on which it saves and exits 0. */
async function startAndQuit(desk, start, binary) {
  const host = start(binary, []);
  const island = await waitFor(
    "the island window",
    () => desk.windowNamed("Purrloft", host.process.pid),
    30000,
  );
  await waitFor("the island shown", () => desk.geometry(island).viewable);
  const rootWindow = desk.rootWindow();
  await waitFor("the island's card", () => desk.windowUnderPointer(960, 100) !== rootWindow, 30000);
  host.kill("SIGTERM");
  expectEqual(await host.exit(15000), 0, "exit status");
}

/** Help, version and mistakes are answered without a display: none is given here. */
export async function commandLineTests(desk) {
  const env = { ...desk.env };
  delete env.DISPLAY;
  const cases = [
    {
      args: ["--help"],
      status: 0,
      stdout: /^Usage: purrloft \[--autostart\] \[--open \| --settings \| --album \| --focus\]\n/,
      stderr: /^$/,
    },
    { args: ["--version"], status: 0, stdout: /^purrloft \d+\.\d+\.\d+\n$/, stderr: /^$/ },
    { args: ["--autostart", "-h"], status: 0, stdout: /^Usage: purrloft/, stderr: /^$/ },
    {
      args: ["--bogus"],
      status: 2,
      stdout: /^$/,
      stderr: /^purrloft: unknown option '--bogus'\nTry 'purrloft --help' for more information\.\n$/,
    },
    {
      args: ["--help", "extra"],
      status: 2,
      stdout: /^$/,
      stderr: /^purrloft: unexpected argument 'extra'\n/,
    },
  ];
  await test("--help and --version print and exit 0, a mistake exits 2, all without a display or a log", async () => {
    const logBefore = existsSync(desk.logFile) ? readFileSync(desk.logFile, "utf8") : null;
    for (const c of cases) {
      const run = spawnSync(program, c.args, { env, encoding: "utf8", timeout: 10000 });
      const shown = c.args.join(" ");
      expectEqual(run.status, c.status, `exit status of ${shown}`);
      expect(c.stdout.test(run.stdout), `stdout of ${shown}: ${JSON.stringify(run.stdout)}`);
      expect(c.stderr.test(run.stderr), `stderr of ${shown}: ${JSON.stringify(run.stderr)}`);
    }
    const logAfter = existsSync(desk.logFile) ? readFileSync(desk.logFile, "utf8") : null;
    expectEqual(logAfter, logBefore, "the log");
  });
}

/** Starts the packaged program; `pagesVersion` is the version the boot command gave the pages. */
export async function packageTests(desk, pagesVersion, start) {
  const deb = builtPackage();
  if (!deb) {
    console.log(`  skip the packaged program: no package in ${packageFolder} (run scripts/package)`);
    counts.skipped++;
    return;
  }
  const unpacked = mkdtempSync(join(tmpdir(), "purrloft-deb-"));
  try {
    spawnSync("dpkg-deb", ["-x", deb, unpacked], { stdio: "inherit" });
    const installed = join(unpacked, "usr/bin/purrloft");
    const share = join(unpacked, "usr/share");

    await test("the packaged program tells the version the pages are told, and the package's", async () => {
      const run = spawnSync(installed, ["--version"], { encoding: "utf8", timeout: 10000 });
      expectEqual(run.stdout, `purrloft ${pagesVersion}\n`, "--version");
      const field = spawnSync("dpkg-deb", ["--field", deb, "Version"], { encoding: "utf8" });
      expectEqual(field.stdout.trim(), pagesVersion, "the package's Version");
    });

    await test("the menu entry runs the installed program and names an icon the package brings", async () => {
      const entry = readFileSync(join(share, "applications/dev.quillfern.zibbo.desktop"), "utf8");
      expect(/^Exec=purrloft$/m.test(entry), `Exec line: ${entry}`);
      const icon = /^Icon=(.+)$/m.exec(entry)?.[1];
      for (const size of ["48x48", "256x256", "scalable"]) {
        const file = join(
          share,
          "icons/hicolor",
          size,
          "apps",
          `${icon}.${size === "scalable" ? "svg" : "png"}`,
        );
        expect(existsSync(file), `${file} is missing`);
      }
    });

    await test("the unpacked program opens the island on the desktop and quits on a termination signal", async () => {
      await startAndQuit(desk, start, installed);
    });
  } finally {
    rmSync(unpacked, { recursive: true, force: true });
  }
  await installTest(desk, deb, start);
}

const installedState = () =>
  spawnSync("dpkg-query", ["-W", "-f=${Status}", "purrloft"], { encoding: "utf8" }).stdout ?? "";
const apt = (...args) =>
  spawnSync("apt-get", ["-y", "-q", ...args], {
    env: { ...process.env, DEBIAN_FRONTEND: "noninteractive" },
    encoding: "utf8",
    timeout: 600000,
  });

/** Every file of the user's Zibbo folders (store, album, log) with its contents. */
function userData(desk) {
  const files = {};
  for (const top of [desk.env.XDG_DATA_HOME, desk.env.XDG_STATE_HOME]) {
    const folder = join(top, "Zibbo");
    if (!existsSync(folder)) continue;
    for (const name of readdirSync(folder, { recursive: true })) {
      const path = join(folder, name);
      if (statSync(path).isFile()) files[path] = readFileSync(path, "base64");
    }
  }
  return files;
}

/** On CI's throw-away machine (.ci/run, as root): apt installs the package, then purges it. */
async function installTest(desk, deb, start) {
  const why =
    process.env.PURRLOFT_INSTALL_TEST !== "1" || process.getuid?.() !== 0
      ? "only on a throw-away machine (.ci/run), as root"
      : installedState().includes("installed")
        ? "a purrloft package is installed already"
        : null;
  if (why) {
    console.log(`  skip installing the package with apt: ${why}`);
    counts.skipped++;
    return;
  }
  await test("apt installs the package with what it depends on; removing it leaves the cat's data", async () => {
    try {
      const install = apt("install", "--no-install-recommends", deb);
      expectEqual(install.status, 0, `apt-get install: ${install.stderr}`);
      await startAndQuit(desk, start, "/usr/bin/purrloft");
      expect(existsSync(desk.storeFile), "the page saved no cat as it quit");
      const data = userData(desk);

      const purge = apt("purge", "purrloft");
      expectEqual(purge.status, 0, `apt-get purge: ${purge.stderr}`);
      expect(!existsSync("/usr/bin/purrloft"), "/usr/bin/purrloft is still there");
      expectEqual(userData(desk), data, "the user's files after the purge");
    } finally {
      if (installedState().includes("installed")) apt("purge", "purrloft");
    }
  });
}
