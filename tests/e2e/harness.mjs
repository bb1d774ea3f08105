// What the end-to-end run is made of besides its checks: the runner and its assertions, a web
// server outside the application, and default programs on the test desktop that record what they
// were given.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { waitFor } from "./desktop.mjs";

export const counts = { passed: 0, failed: 0, skipped: 0 };
export async function test(name, body) {
  const started = Date.now();
  try {
    await body();
    counts.passed++;
    console.log(`  ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    counts.failed++;
    console.log(`  FAIL ${name}\n       ${error.stack ?? error}`);
  }
}

export function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}
export function expect(condition, what) {
  if (!condition) throw new Error(what);
}
export const sorted = (value) =>
  value && typeof value === "object" && !Array.isArray(value)
    ? Object.fromEntries(
        Object.keys(value)
          .sort()
          .map((k) => [k, sorted(value[k])]),
      )
    : value;

/** A web server outside the application, for pages that must not reach the Host. */
export async function startForeignServer() {
  let requests = 0;
  const server = createServer((request, response) => {
    requests++;
    if (request.url === "/foreign.html") {
      response.writeHead(200, { "content-type": "text/html" });
      response.end(`<!doctype html><title>elsewhere</title><script>
        window.outcome = (async () => {
          const channel = window.webkit?.messageHandlers?.purrloft;
          if (!channel) return "no channel";
          try {
            await channel.postMessage(JSON.stringify({ command: "store_patch", args: { entries: { foreign: 1 } } }));
            return "accepted";
          } catch {
            return "refused";
          }
        })();
      </script>`);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    get requests() {
      return requests;
    },
    close: () => server.close(),
  };
}

/**
 * The user's default browser and text editor: programs that write down what they were given, one
 * line per argument after their own path. Answers a reader of what the named one received.
 */
export function installRecordingApps(desk) {
  const bin = join(desk.home, "bin");
  mkdirSync(bin);
  const recorded = async (name) => {
    const out = join(bin, `out-${name}`);
    await waitFor(`the ${name} to run`, () => existsSync(out));
    return readFileSync(out, "utf8").split("\n").slice(1, -1);
  };
  for (const [name, types, field] of [
    ["browser", "x-scheme-handler/http;x-scheme-handler/https;", "%u"],
    ["editor", "text/plain;", "%f"],
  ]) {
    const script = join(bin, name);
    writeFileSync(
      script,
      `#!/bin/sh\n{ printf '%s\\n' "$0"; for a in "$@"; do printf '%s\\n' "$a"; done; } > "${bin}/out-$$"\nmv "${bin}/out-$$" "${bin}/out-${name}"\n`,
    );
    chmodSync(script, 0o755);
    const apps = join(desk.env.XDG_DATA_HOME, "applications");
    mkdirSync(apps, { recursive: true });
    writeFileSync(
      join(apps, `${name}.desktop`),
      `[Desktop Entry]\nType=Application\nName=${name}\nExec=${script} ${field}\nMimeType=${types}\n`,
    );
  }
  writeFileSync(
    join(desk.env.XDG_CONFIG_HOME, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=browser.desktop\nx-scheme-handler/https=browser.desktop\ntext/plain=editor.desktop\n",
  );
  return recorded;
}
