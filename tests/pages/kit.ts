import type { Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";

// What the page tests share: the errors a page reports, its clock held still, its store, and
// source modules loaded into it.

/** Collects the page's uncaught errors and, unless told otherwise, its console errors. */
export function pageErrors(page: Page, { console = true } = {}): string[] {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (console) {
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
  }
  return errors;
}

/** Page time starts at `start` and then stands still but for the test's own steps. */
export async function holdClock(page: Page, start: Date): Promise<void> {
  await page.clock.install({ time: start });
  await page.clock.pauseAt(new Date(start.getTime() + 1000));
}

/** The store as a page outside the Host keeps it, in local storage. */
export function readStore(page: Page): Promise<Record<string, unknown>> {
  return page.evaluate(() => JSON.parse(localStorage.getItem("zibbo.store.v1") ?? "{}"));
}

/** Loads a source module through the dev server into the page, as a bundle would. */
export function useModule<T>(
  page: Page,
  path: string,
  body: (module: Record<string, unknown>) => T,
): Promise<T> {
  return page.evaluate(
    async ([url, fn]) => {
      const module = (await import(url)) as Record<string, unknown>;
      return new Function("module", `return (${fn})(module);`)(module) as T;
    },
    [`${devOrigin}${path}`, body.toString()] as const,
  ) as Promise<T>;
}
