// Where a check or benchmark page leaves its result for a page runner (Playwright or the WebKit
// runner): `window.__purrloftResult`, a promise of a JSON value, and the page text.

declare global {
  interface Window {
    __purrloftResult?: Promise<unknown>;
  }
}

export function publish<T>(compute: () => T): void {
  window.__purrloftResult = new Promise<T>((resolve) => {
    // After the page has loaded; animation frames may never come in a hidden web view.
    setTimeout(() => {
      const result = compute();
      const el = document.getElementById("report");
      if (el) el.textContent = JSON.stringify(result, null, 2);
      resolve(result);
    }, 0);
  });
}
