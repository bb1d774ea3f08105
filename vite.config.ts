import { cpSync, existsSync } from "node:fs";
import { resolve } from "node:path";
import type { Plugin } from "vite";
import { defineConfig } from "vitest/config";

const web = resolve(import.meta.dirname, "web");
const dist = resolve(import.meta.dirname, "dist");

// The recordings and the icon are served as they are, under their own names.
function copyStaticAssets(): Plugin {
  return {
    name: "purrloft-static-assets",
    apply: "build",
    closeBundle() {
      for (const item of ["sounds", "icon.png"]) {
        const from = resolve(web, item);
        if (existsSync(from)) cpSync(from, resolve(dist, item), { recursive: true });
      }
    },
  };
}

export default defineConfig({
  root: web,
  base: "/",
  publicDir: false,
  plugins: [copyStaticAssets()],
  build: {
    outDir: dist,
    emptyOutDir: true,
    assetsDir: "assets",
    target: "es2022",
    rollupOptions: {
      input: {
        index: resolve(web, "index.html"),
        settings: resolve(web, "settings.html"),
        album: resolve(web, "album.html"),
      },
    },
  },
  server: { strictPort: true },
  test: {
    root: import.meta.dirname,
    include: ["web/**/*.test.ts"],
    environment: "node",
  },
});
