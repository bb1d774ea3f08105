import { expect, type Page } from "@playwright/test";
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
  const held = new Date(start.getTime() + 1000);
  await page.clock.install({ time: start });
  try {
    await page.clock.pauseAt(held);
  } catch (error) {
    // On a loaded machine more than a second can pass between the two calls, and the clock cannot
    // be paused in its past: pause it later instead (no page timers run before the page is
    // opened) and set the time back, which fires nothing.
    if (!String(error).includes("past")) throw error;
    await page.clock.pauseAt(new Date(start.getTime() + 3_600_000));
    await page.clock.setSystemTime(held);
  }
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

interface HostCall {
  command: string;
  args: Record<string, unknown>;
}

/**
 * Puts a stand-in for the Host's bridge into every page the test opens, the clock held at 7 March
 * 2025, 10:00. The stand-in records every command, answers `boot` (and the commands in `answers`
 * with their fixed values) and keeps the store as the Host does: seeded once from `stored`,
 * patched by `store_patch`, and still there after a reload.
 */
export async function installHost(
  page: Page,
  stored: Record<string, unknown>,
  { autostarted = false, answers = {} }: { autostarted?: boolean; answers?: Record<string, unknown> } = {},
): Promise<string[]> {
  const errors = pageErrors(page, { console: false });
  const start = new Date("2025-03-07T10:00:00");
  await holdClock(page, start);
  await page.addInitScript(
    ([entries, auto, fixed]) => {
      const kept = sessionStorage.getItem("hostStore");
      const store = new Map<string, unknown>(Object.entries(kept ? JSON.parse(kept) : entries));
      const keep = () => sessionStorage.setItem("hostStore", JSON.stringify(Object.fromEntries(store)));
      keep();
      const answers: Record<string, (args: Record<string, unknown>) => unknown> = {
        boot: () => ({ version: "0.1.1", cursorPoll: true, autostarted: auto }),
        load_store: () => JSON.stringify(Object.fromEntries(store)),
        store_patch: (args) => {
          for (const [key, value] of Object.entries((args.entries ?? {}) as Record<string, unknown>)) {
            if (value === null) store.delete(key);
            else store.set(key, value);
          }
          keep();
          return true;
        },
      };
      for (const [command, value] of Object.entries(fixed)) answers[command] ??= () => value;
      const listeners: Record<string, ((payload: unknown) => void)[]> = {};
      const calls: { command: string; args: unknown }[] = [];
      const subscriptions: string[] = [];
      Object.assign(window, {
        hostCalls: calls,
        hostSubscriptions: subscriptions,
        hostStore: () => Object.fromEntries(store),
        hostEmit: (event: string, payload: unknown) => {
          for (const callback of listeners[event] ?? []) callback(payload);
        },
        __purrloftHost: {
          invoke: async (command: string, args: Record<string, unknown>) => {
            calls.push({ command, args: JSON.parse(JSON.stringify(args)) });
            return answers[command]?.(args) ?? null;
          },
          listen: async (event: string, callback: (payload: unknown) => void) => {
            subscriptions.push(event);
            (listeners[event] ??= []).push(callback);
          },
        },
      });
    },
    [stored, autostarted, answers] as const,
  );
  return errors;
}

/** Opens the island page inside the stand-in Host (see `installHost`). */
export async function openInHost(
  page: Page,
  stored: Record<string, unknown>,
  autostarted: boolean,
): Promise<string[]> {
  const errors = await installHost(page, stored, { autostarted });
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto("/index.html");
  await expect(page.locator("#island")).toBeAttached();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { hostSubscriptions: string[] }).hostSubscriptions))
    .toContain("island-call");
  return errors;
}

/** The arguments of every call of a command the page made to the stand-in Host. */
export const sent = (page: Page, command: string) =>
  page.evaluate(
    (name) =>
      (window as unknown as { hostCalls: HostCall[] }).hostCalls
        .filter((c) => c.command === name)
        .map((c) => c.args),
    command,
  );

/** Sends a Host event to the page. */
export const emit = (page: Page, event: string, payload: unknown) =>
  page.evaluate(([e, p]) => (window as unknown as { hostEmit(e: string, p: unknown): void }).hostEmit(e, p), [
    event,
    payload,
  ] as const);

/** The store as the stand-in Host keeps it. */
export const hostStore = (page: Page) =>
  page.evaluate(() => (window as unknown as { hostStore(): Record<string, unknown> }).hostStore());
