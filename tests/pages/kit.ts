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
 * Opens the island page inside a stand-in for the Host's bridge, its clock held at 7 March 2025,
 * 10:00. The stand-in records every command, answers `boot` and keeps the store as the Host does:
 * seeded once from `stored`, patched by `store_patch`, and still there after a reload.
 */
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

interface StandInHost {
  autostarted?: boolean;
  /** Fixed answers of further commands, by name. */
  answers?: Record<string, unknown>;
  /** The album's photo files by name, as Base64. */
  photos?: Record<string, string>;
}

/**
 * Installs the stand-in Host of `openInHost` for every page the test opens next, its clock held
 * at 7 March 2025, 10:00.
 */
export async function installHost(
  page: Page,
  stored: Record<string, unknown>,
  { autostarted = false, answers = {}, photos = {} }: StandInHost = {},
): Promise<string[]> {
  const errors = pageErrors(page, { console: false });
  const start = new Date("2025-03-07T10:00:00");
  await holdClock(page, start);
  await page.addInitScript(
    ([entries, auto, fixed, files]) => {
      const kept = sessionStorage.getItem("hostStore");
      const store = new Map<string, unknown>(Object.entries(kept ? JSON.parse(kept) : entries));
      const keep = () => sessionStorage.setItem("hostStore", JSON.stringify(Object.fromEntries(store)));
      const photos = new Map<string, string>();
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
        // Photos are kept as the Host keeps them: Base64 under a checked name.
        album_save_photo: ({ name, data }) => {
          if (typeof name !== "string" || !/^[A-Za-z0-9-]{1,80}\.jpg$/.test(name)) return false;
          if (typeof data !== "string") return false;
          photos.set(name, data);
          return true;
        },
        album_photo: ({ name }) =>
          photos.get(String(name)) ?? (Object.hasOwn(files, String(name)) ? files[String(name)] : null),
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
    [stored, autostarted, answers, photos] as const,
  );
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
