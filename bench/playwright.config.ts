import { resolve } from "node:path";
import { defineConfig } from "@playwright/test";
import pages, { devOrigin } from "../playwright.config";

const servers = Array.isArray(pages.webServer) ? pages.webServer : [];

// Benchmarks run one at a time, so they do not time each other, against the dev server.
export default defineConfig({
  ...pages,
  testDir: ".",
  testMatch: "*.bench.ts",
  outputDir: "../test-results/bench",
  fullyParallel: false,
  workers: 1,
  reporter: "list",
  webServer: servers
    .filter((server) => server.url === devOrigin)
    .map((server) => ({ ...server, cwd: resolve(import.meta.dirname, "..") })),
});
