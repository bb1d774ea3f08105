#!/usr/bin/env bash
# The WebKitGTK suite: serves the source pages with the dev server, runs each check page in the
# WebKit page runner under a virtual display and writes the summed counts to
# REPORTS/suite-webkit.json. Usage: tests/webkit/suite.sh REPORTS [RUNNER]
set -uo pipefail
cd "$(dirname "$0")/../.."
reports=${1:?reports folder}
runner=${2:-build/tests/webkit/purrloft-webkit-runner}
port=$((${PAGES_PORT:-47311} + 2))
origin="http://127.0.0.1:$port"
# Pages that leave a report in window.__purrloftResult: {passed, failed, skipped, results}, or
# {ok} for one check. Those after a "|" are also pictured for a person, under test-results/webkit/.
pages=(
  /dev/checks.html
  "/dev/island.html|island.png"
  "/dev/gallery.html?only=heads|gallery-heads.png"
  "/dev/gallery.html?only=poses|gallery-poses.png"
  "/dev/gallery.html?only=outfits|gallery-outfits.png"
  "/dev/gallery.html?only=desk|gallery-desk.png"
  "/dev/gallery.html?only=needs|gallery-needs.png"
  /dev/deskChecks.html
  /dev/sceneryChecks.html
  "/dev/scenery.html?only=sky,fireworks,house|scenery-sky.png"
  "/dev/scenery.html?only=windows|scenery-windows.png"
  "/dev/scenery.html?only=garden,seasons|scenery-garden.png"
  "/dev/roomChecks.html"
  "/dev/rooms.html?only=rooms|rooms.png"
  "/dev/rooms.html?only=states|rooms-states.png"
  "/dev/rooms.html?only=holidays|rooms-holidays.png"
  "/dev/props.html|props.png"
  "/dev/albumChecks.html|album.png"
  "/dev/settingsChecks.html|settings.png"
)
pictures=test-results/webkit
mkdir -p "$pictures"

summary="$reports/suite-webkit.json"
fail() {
  echo "webkit suite: $1"
  echo '{"passed":0,"failed":1,"skipped":0}' >"$summary"
  exit 1
}
[ -x "$runner" ] || fail "no runner at $runner (build the Host first)"

setsid npx vite --host 127.0.0.1 --port "$port" --strictPort --bypass-lock >"$reports/webkit-vite.log" 2>&1 &
server=$!
# The server runs in its own process group, so that npx and vite end together.
trap 'kill -- -"$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT
node -e '
  const deadline = Date.now() + 30000;
  const poll = () => fetch(process.argv[1]).then(() => process.exit(0), () =>
    Date.now() > deadline ? process.exit(1) : setTimeout(poll, 200));
  poll();' "$origin/dev/checks.html" || fail "the dev server did not start"

outputs=()
for entry in "${pages[@]}"; do
  page=${entry%%|*}
  picture=()
  [ "$entry" != "$page" ] && picture=(--snapshot "$pictures/${entry#*|}")
  out="$reports/webkit-${#outputs[@]}.json"
  NO_AT_BRIDGE=1 xvfb-run -a "$runner" --timeout 90 --size 1900x900 "${picture[@]}" "$origin$page" >"$out" 2>"$out.log"
  echo "webkit $page: exit $?"
  outputs+=("$out")
done

# Sums the reports; a page that left none counts as one failure, and each failed check is shown.
node -e '
  const fs = require("fs");
  const [summary, ...files] = process.argv.slice(1);
  const total = { passed: 0, failed: 0, skipped: 0 };
  for (const file of files) {
    let report = null;
    try { report = JSON.parse(fs.readFileSync(file, "utf8")); } catch {}
    if (report && typeof report.passed !== "number" && typeof report.ok === "boolean") {
      report = { passed: report.ok ? 1 : 0, failed: report.ok ? 0 : 1, results: [{ name: file, ok: report.ok }] };
    }
    if (!report || typeof report.passed !== "number") {
      total.failed += 1;
      console.log(`${file}: no report`, fs.existsSync(file + ".log") ? fs.readFileSync(file + ".log", "utf8") : "");
      continue;
    }
    for (const key of Object.keys(total)) total[key] += report[key] ?? 0;
    for (const r of report.results ?? []) if (!r.ok) console.log(`FAILED in WebKitGTK: ${r.name}: ${r.detail}`);
  }
  fs.writeFileSync(summary, JSON.stringify(total));
  console.log(`WebKitGTK: ${total.passed} passed, ${total.failed} failed, ${total.skipped} skipped`);
' "$summary" "${outputs[@]}"
