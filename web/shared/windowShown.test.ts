import { describe, expect, it } from "vitest";
import { onOwnShowing, readWindowShown } from "./windowShown";

describe("window-shown", () => {
  it.each<[string, unknown, ReturnType<typeof readWindowShown>]>([
    ["the settings on a tab", { window: "settings", tab: "shop" }, { window: "settings", tab: "shop" }],
    ["the album", { window: "album", tab: null }, { window: "album", tab: null }],
    ["a window without a tab field", { window: "album" }, { window: "album", tab: null }],
    ["no window named", { tab: "shop" }, null],
    ["an unknown window", { window: "desktop", tab: null }, null],
    ["a bare tab", "shop", null],
    ["null", null, null],
    ["a list", ["album"], null],
  ])("reads %s", (_, payload, read) => {
    expect(readWindowShown(payload)).toEqual(read);
  });

  it("hands a page only its own showings", () => {
    let deliver: (payload: unknown) => void = () => {};
    const tabs: unknown[] = [];
    onOwnShowing(
      (_, callback) => (deliver = callback),
      "settings",
      (tab) => tabs.push(tab),
    );
    deliver({ window: "album", tab: null });
    deliver({ window: "settings", tab: "shop" });
    deliver(null);
    deliver({ window: "settings", tab: null });
    expect(tabs).toEqual(["shop", null]);
  });
});
