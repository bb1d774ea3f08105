// Runs the engine parity checks and leaves the report where a page runner reads it:
// `window.__purrloftResult` (a promise of the report) and the page text.
import { runChecks, type CheckReport } from "./checks";

declare global {
  interface Window {
    __purrloftResult?: Promise<unknown>;
  }
}

window.__purrloftResult = new Promise<CheckReport>((resolve) => {
  // After the page has loaded; animation frames may never come in a hidden web view.
  setTimeout(() => {
    const report = runChecks();
    const el = document.getElementById("report");
    if (el) el.textContent = JSON.stringify(report, null, 2);
    resolve(report);
  }, 0);
});
