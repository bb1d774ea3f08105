import { describe, expect, it, vi } from "vitest";
import { HostLink, makeHostCommands } from "./bridge";
import { findBridge, ownEntry } from "./host";
import { fakeLink } from "./testing/fakeHost";

describe("insideHost", () => {
  const noop = (): null => null;
  it.each<[string, unknown, boolean]>([
    ["both operations", { invoke: noop, listen: noop }, true],
    ["invoke only", { invoke: noop }, false],
    ["listen only", { listen: noop }, false],
    ["not functions", { invoke: 1, listen: 2 }, false],
    ["null", null, false],
  ])("a bridge with %s counts: %s", (_name, value, inside) => {
    expect(findBridge({ __purrloftHost: value }) !== null).toBe(inside);
  });

  it("ignores a bridge inherited through the prototype", () => {
    const scope = Object.create({ __purrloftHost: { invoke: () => null, listen: () => null } }) as object;
    expect(findBridge(scope)).toBeNull();
  });
});

describe("invokeCommand", () => {
  it("never rejects: a failing command yields null and one console line", async () => {
    const { bridge, link, log } = fakeLink();
    bridge.answers.set("idle_seconds", () => {
      throw new Error("no display");
    });
    await expect(link.invokeCommand("idle_seconds")).resolves.toBeNull();
    expect(log.lines).toHaveLength(1);
    expect(log.lines[0]?.[0]).toBe("[zibbo] idle_seconds failed");
  });

  it("invokeOr substitutes the fallback for null and absent results only", async () => {
    const { bridge, link } = fakeLink();
    bridge.answers.set("zero", () => 0);
    bridge.answers.set("nothing", () => undefined);
    expect(await link.invokeOr("zero", {}, 7)).toBe(0);
    expect(await link.invokeOr("nothing", {}, 7)).toBe(7);
    expect(await link.invokeOr("unknown", {}, 7)).toBe(7);
  });

  it("outside the Host resolves null at once", async () => {
    const link = new HostLink(null);
    expect(await link.invokeCommand("boot")).toBeNull();
    expect(await link.invokeOr("boot", {}, "x")).toBe("x");
  });
});

describe("hostCommands", () => {
  it("sends the wire names and argument objects", async () => {
    const { bridge, link } = fakeLink();
    const commands = makeHostCommands(link);
    await commands.setWindowMode("panel");
    await commands.setHitRects([{ x: 1, y: 2, w: 3, h: 4 }]);
    await commands.showSettings();
    await commands.showSettings("shop");
    await commands.islandCall("status");
    await commands.islandCall("feed", { amount: 1 });
    await commands.keyboardNote("Zibbo", "hi");
    await commands.openUrl("https://example.org/");
    expect(bridge.calls).toEqual([
      { command: "set_window_mode", args: { mode: "panel" } },
      { command: "set_hit_rects", args: { rects: [{ x: 1, y: 2, w: 3, h: 4 }] } },
      { command: "show_settings", args: { tab: null } },
      { command: "show_settings", args: { tab: "shop" } },
      { command: "island_call", args: { method: "status", args: null } },
      { command: "island_call", args: { method: "feed", args: { amount: 1 } } },
      { command: "keyboard_note", args: { name: "Zibbo", text: "hi" } },
      { command: "open_url", args: { url: "https://example.org/" } },
    ]);
  });

  it("outside the Host: no screens, no autostart answer, addresses open in a new context", async () => {
    const open = vi.fn();
    const commands = makeHostCommands(new HostLink(null), open);
    expect(await commands.listScreens()).toEqual([]);
    expect(await commands.autostartEnabled()).toBeNull();
    expect(await commands.boot()).toBeNull();
    await commands.openUrl("https://example.org/");
    expect(open).toHaveBeenCalledWith("https://example.org/", "_blank", "noopener");
  });

  it("listScreens turns a null answer into an empty list", async () => {
    const { link } = fakeLink();
    expect(await makeHostCommands(link).listScreens()).toEqual([]);
  });
});

describe("forwardErrors", () => {
  it("reports uncaught errors and rejections through log_error, ignoring its failure", async () => {
    const { bridge, link } = fakeLink();
    bridge.answers.set("log_error", () => {
      throw new Error("log is gone");
    });
    const target = new EventTarget();
    link.forwardErrors(target);
    const error = Object.assign(new Event("error"), {
      message: "boom",
      filename: "app://x/a.js",
      lineno: 3,
      colno: 9,
    });
    target.dispatchEvent(error);
    const withStack = Object.assign(new Event("unhandledrejection"), {
      reason: { stack: "Error: late\n  at f" },
    });
    target.dispatchEvent(withStack);
    const plain = Object.assign(new Event("unhandledrejection"), { reason: 42 });
    target.dispatchEvent(plain);
    await Promise.resolve();
    expect(bridge.sent("log_error").map((c) => c.args.message)).toEqual([
      "boom at app://x/a.js:3:9",
      "unhandled rejection: Error: late\n  at f",
      "unhandled rejection: 42",
    ]);
  });

  it("does nothing outside the Host", () => {
    const target = new EventTarget();
    const add = vi.spyOn(target, "addEventListener");
    new HostLink(null).forwardErrors(target);
    expect(add).not.toHaveBeenCalled();
  });
});

it("ownEntry finds own names only", () => {
  const table = { status: 1 };
  expect(ownEntry(table, "status")).toBe(1);
  for (const name of ["constructor", "__proto__", "toString", "hasOwnProperty"]) {
    expect(ownEntry(table, name)).toBeUndefined();
  }
});
