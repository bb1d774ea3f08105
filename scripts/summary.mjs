// Sums the reports of every suite into one closing line: "N passed, N failed, N skipped".
// A suite that left no report counts as one failure, so a crash never reads as green.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2];
const total = { passed: 0, failed: 0, skipped: 0 };
const add = (suite, counts) => {
  for (const key of Object.keys(total)) total[key] += counts[key] ?? 0;
  console.log(
    `${suite}: ${counts.passed ?? 0} passed, ${counts.failed ?? 0} failed, ${counts.skipped ?? 0} skipped`,
  );
};

function readJson(name) {
  const path = join(dir, name);
  if (!existsSync(path)) return null;
  try {
    return JSON.parse(readFileSync(path, "utf8"));
  } catch {
    return null;
  }
}

function ctest(name) {
  const path = join(dir, name);
  if (!existsSync(path)) return null;
  const xml = readFileSync(path, "utf8");
  const cases = [...xml.matchAll(/<testcase\b[^>]*?(\/>|>[\s\S]*?<\/testcase>)/g)].map((m) => m[0]);
  const failed = cases.filter((c) => /<failure\b/.test(c) || /status="fail"/.test(c)).length;
  const skipped = cases.filter((c) => /<skipped\b/.test(c) || /status="(disabled|notrun)"/.test(c)).length;
  return { passed: cases.length - failed - skipped, failed, skipped };
}

for (const file of readdirSync(dir)
  .filter((f) => f.startsWith("check-"))
  .sort()) {
  const ok = readFileSync(join(dir, file), "utf8").trim() === "pass";
  add(file, ok ? { passed: 1 } : { failed: 1 });
}

const suites = [
  ["Host tests", () => ctest("ctest.xml")],
  [
    "Page logic",
    () => {
      const r = readJson("vitest.json");
      if (!r) return null;
      const failed = r.numFailedTests + (r.success ? 0 : r.numFailedTestSuites);
      return { passed: r.numPassedTests, failed, skipped: r.numPendingTests + r.numTodoTests };
    },
  ],
  [
    "Pages",
    () => {
      const r = readJson("playwright.json");
      if (!r?.stats) return null;
      const s = r.stats;
      const broken = r.errors?.length ?? 0;
      return { passed: s.expected + s.flaky, failed: s.unexpected + broken, skipped: s.skipped };
    },
  ],
];
for (const [name, read] of suites) add(name, read() ?? { failed: 1 });

for (const extra of readdirSync(dir)
  .filter((f) => f.startsWith("suite-") && f.endsWith(".json"))
  .sort()) {
  add(extra, readJson(extra) ?? { failed: 1 });
}

const line =
  `${total.passed} passed, ${total.failed} failed` + (total.skipped ? `, ${total.skipped} skipped` : "");
console.log(line);
process.exit(total.failed > 0 ? 1 : 0);
