import js from "@eslint/js";
import tseslint from "typescript-eslint";

const nodeGlobals = {
  process: "readonly",
  console: "readonly",
  URL: "readonly",
  setTimeout: "readonly",
  clearTimeout: "readonly",
};

export default tseslint.config(
  { ignores: ["dist/", "build/", "build-fuzz/", "node_modules/", "test-results/", "playwright-report/"] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    rules: {
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
    },
  },
  // TypeScript itself checks names; the rule only misfires on type-only globals.
  { files: ["**/*.ts"], rules: { "no-undef": "off" } },
  {
    files: ["scripts/**/*.mjs", "tests/e2e/**/*.mjs", "bench/**/*.mjs", "*.config.js"],
    languageOptions: { globals: nodeGlobals },
  },
);
