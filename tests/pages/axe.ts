import { expect, type Page } from "@playwright/test";
import { createRequire } from "node:module";

// The accessibility check of axe-core, run inside the page as it stands.

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

export interface Finding {
  id: string;
  impact: string;
  targets: string[];
}

interface AxeWindow {
  axe: { run(context: string): Promise<{ violations: AxeViolation[] }> };
  axeFindings?: Finding[] | null;
}

interface AxeViolation {
  id: string;
  impact: string | null;
  nodes: { target: string[] }[];
}

/**
 * The serious and critical findings on the page (or under `within`), each with where it is. The
 * check waits on the page's timers: `tick` moves a held clock on while it runs.
 */
export async function seriousFindings(
  page: Page,
  { within = "body", tick }: { within?: string; tick?: () => Promise<void> } = {},
): Promise<Finding[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axeSource });
  await page.evaluate((context) => {
    const w = window as unknown as AxeWindow;
    w.axeFindings = null;
    void w.axe.run(context).then((results) => {
      w.axeFindings = results.violations
        .filter((v) => v.impact === "serious" || v.impact === "critical")
        .map((v) => ({ id: v.id, impact: v.impact ?? "", targets: v.nodes.map((n) => n.target.join(" ")) }));
    });
  }, within);
  const findings = () => page.evaluate(() => (window as unknown as AxeWindow).axeFindings ?? null);
  await expect
    .poll(async () => {
      await tick?.();
      return (await findings()) !== null;
    })
    .toBe(true);
  return (await findings()) ?? [];
}
