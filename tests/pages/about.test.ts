import { expect, test } from "@playwright/test";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { emit } from "./kit";
import { everything, openSettings, run, status } from "./settingsKit";

// The program names no web address it does not hold: not in its about tab, not in its packages.

test("the about tab says the version and the credits, and links nowhere", async ({ page }) => {
  await openSettings(page, everything, "?tab=about");
  await emit(page, "island-status", status({ version: "0.1.1" }));
  await run(page);
  await expect(page.locator(".about-version")).toHaveText("Version 0.1.1");
  await expect(page.locator(".credits")).toContainText("open source under the MIT licence");
  await expect(page.locator(".scroll").locator("button, a")).toHaveCount(0);
});

test("the package's and the software centre's descriptions name no web address", () => {
  const root = resolve(import.meta.dirname, "../..");
  const files = ["scripts/package", "packaging/copyright", "packaging/dev.quillfern.zibbo.metainfo.xml"];
  // The copyright file names its format and a licence by their publishers' own addresses.
  const allowed = [
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
    "https://creativecommons.org/licenses/by-sa/3.0/legalcode",
  ];
  const addresses = files.flatMap((file) =>
    (readFileSync(resolve(root, file), "utf8").match(/https?:\/\/[^\s"<>]+/g) ?? [])
      .filter((url) => !allowed.includes(url))
      .map((url) => `${file}: ${url}`),
  );
  expect(addresses).toEqual([]);
});
