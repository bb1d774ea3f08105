import { expect, test, type Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { holdClock, pageErrors, useModule } from "./kit";

test.describe("built pages", () => {
  // The settings page is headed by the cat's name.
  for (const [path, heading] of [
    ["/settings.html", "Zibbo"],
    ["/album.html", "Album"],
  ] as const) {
    test(`${path} boots the shared module without errors`, async ({ page }) => {
      const errors = pageErrors(page);
      await page.goto(path);
      await expect(page.locator("#app[data-ready=true] h1")).toHaveText(heading);
      expect(errors).toEqual([]);
    });
  }

  test("the pet's name from the store is shown as text, never as markup", async ({ page }) => {
    await page.goto("/settings.html");
    await page.evaluate(() =>
      localStorage.setItem("zibbo.store.v1", JSON.stringify({ petName: "<img src=x onerror=alert(1)>" })),
    );
    await page.reload();
    await expect(page.locator("#app h1")).toContainText("<img src=x onerror=alert(1)>");
    await expect(page.locator("#app img")).toHaveCount(0);
  });
});

test.describe("outside the Host, in a real browser", () => {
  test.beforeEach(async ({ page }) => {
    await page.goto(`${devOrigin}/dev/canvas.html`);
  });

  test("the store survives a reload through local storage", async ({ page }) => {
    await useModule(page, "/shared/store.ts", async (m) => {
      const store = m.store as { hydrate(): Promise<void>; set(k: string, v: unknown): void };
      await store.hydrate();
      store.set("petName", "Momo");
      store.set("wallet.v1", { coins: 12 });
    });
    await page.reload();
    const read = await useModule(page, "/shared/prefs.ts", async (m) => {
      const { store } = (await import("/shared/store.ts" as string)) as {
        store: { hydrate(): Promise<void>; get(k: string, f: unknown): unknown };
      };
      await store.hydrate();
      return [(m.prefs as { petName: string }).petName, store.get("wallet.v1", null)];
    });
    expect(read).toEqual(["Momo", { coins: 12 }]);
  });

  test("Host commands answer their empty values", async ({ page }) => {
    const answers = await useModule(page, "/shared/bridge.ts", async (m) => {
      const commands = m.hostCommands as Record<
        "listScreens" | "autostartEnabled" | "boot" | "idleSeconds",
        () => Promise<unknown>
      >;
      return {
        inside: m.insideHost,
        screens: await commands.listScreens(),
        autostart: await commands.autostartEnabled(),
        boot: await commands.boot(),
        idle: await commands.idleSeconds(),
      };
    });
    expect(answers).toEqual({ inside: false, screens: [], autostart: null, boot: null, idle: null });
  });

  test("openUrl opens the address in a new browsing context", async ({ page, context }) => {
    await context.route("https://example.org/**", (route) => route.fulfill({ body: "elsewhere" }));
    const popup = page.waitForEvent("popup");
    await useModule(page, "/shared/bridge.ts", async (m) => {
      const commands = m.hostCommands as { openUrl(url: string): Promise<unknown> };
      await commands.openUrl("https://example.org/page");
    });
    const opened = await popup;
    expect(opened.url()).toBe("https://example.org/page");
    expect(await opened.evaluate(() => window.opener)).toBeNull();
  });
});

// A stand-in for the Host's bridge that keeps every command in session storage, so that what a
// page sends while it goes away can still be read afterwards.
test.describe("the settings and album pages inside a stand-in Host", () => {
  interface HostCall {
    command: string;
    args: Record<string, unknown>;
  }

  async function openInHost(page: Page, path: string): Promise<string[]> {
    const errors = pageErrors(page);
    // The write-back's 250 ms never pass on their own.
    await holdClock(page, new Date("2025-03-07T10:00:00"));
    await page.addInitScript(() => {
      const record = (command: string, args: unknown) => {
        const calls = JSON.parse(sessionStorage.getItem("hostCalls") ?? "[]") as unknown[];
        calls.push({ command, args: JSON.parse(JSON.stringify(args)) });
        sessionStorage.setItem("hostCalls", JSON.stringify(calls));
      };
      Object.assign(window, {
        __purrloftHost: {
          invoke: async (command: string, args: unknown) => {
            record(command, args);
            return command === "load_store" ? "{}" : null;
          },
          listen: async () => undefined,
        },
      });
    });
    await page.goto(`${devOrigin}${path}`);
    await expect(page.locator("#app[data-ready=true]")).toBeAttached();
    return errors;
  }

  const patches = (page: Page) =>
    page.evaluate(() =>
      (JSON.parse(sessionStorage.getItem("hostCalls") ?? "[]") as HostCall[])
        .filter((call) => call.command === "store_patch")
        .map((call) => call.args),
    );

  const leaving: [string, (page: Page) => Promise<unknown>][] = [
    ["the window reloads", (page) => page.reload()],
    [
      "the page is hidden",
      (page) => page.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pagehide"))),
    ],
    [
      "the page is about to unload",
      (page) => page.evaluate(() => window.dispatchEvent(new Event("beforeunload"))),
    ],
  ];

  for (const path of ["/settings.html", "/album.html"]) {
    for (const [when, leave] of leaving) {
      test(`${path} sends a change made just before ${when}`, async ({ page }) => {
        const errors = await openInHost(page, path);
        await useModule(page, "/shared/prefs.ts", (m) => {
          (m.prefs as { musicOn: boolean }).musicOn = false;
        });
        expect(await patches(page)).toEqual([]);
        await leave(page);
        expect(await patches(page)).toEqual([{ entries: { musicOn: false } }]);
        expect(errors).toEqual([]);
      });
    }
  }
});
