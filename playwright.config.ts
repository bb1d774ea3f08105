import { defineConfig } from "@playwright/test";

// Built pages are served as the Host serves them; the source modules through the dev server.
// PAGES_PORT moves both servers, so that several checkouts can test side by side.
const port = Number(process.env.PAGES_PORT ?? 47311);
export const builtOrigin = `http://127.0.0.1:${port}`;
export const devOrigin = `http://127.0.0.1:${port + 1}`;

export default defineConfig({
  testDir: "tests/pages",
  outputDir: "test-results/pages",
  fullyParallel: true,
  workers: 2,
  retries: 0,
  timeout: 60_000,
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
      command: `npx vite preview --host 127.0.0.1 --port ${port} --strictPort`,
      url: builtOrigin,
      reuseExistingServer: !process.env.CI,
    },
    {
      command: `npx vite --host 127.0.0.1 --port ${port + 1} --strictPort`,
      url: devOrigin,
      reuseExistingServer: !process.env.CI,
    },
  ],
});
