import { defineConfig } from "@playwright/test";

// Built pages are served as the Host serves them; the source modules through the dev server.
export const builtOrigin = "http://127.0.0.1:47311";
export const devOrigin = "http://127.0.0.1:47312";

export default defineConfig({
  testDir: "tests/pages",
  outputDir: "test-results/pages",
  fullyParallel: true,
  workers: 2,
  retries: 0,
  reporter: process.env.PLAYWRIGHT_JSON_OUTPUT_NAME ? [["list"], ["json"]] : "list",
  use: {
    baseURL: builtOrigin,
    launchOptions: {
      executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    },
  },
  webServer: [
    {
      command: "npx vite preview --host 127.0.0.1 --port 47311 --strictPort",
      url: builtOrigin,
      reuseExistingServer: !process.env.CI,
    },
    {
      command: "npx vite --host 127.0.0.1 --port 47312 --strictPort",
      url: devOrigin,
      reuseExistingServer: !process.env.CI,
    },
  ],
});
