// The real settings page, loaded in a frame, clicked through every tab: each renders its sections
// and its pictures without an error. Run in Chromium and in WebKitGTK, the engine of the window.
import { LOCAL_STORE_KEY } from "../shared/store";

interface Result {
  name: string;
  ok: boolean;
  detail?: string;
}

const stored = {
  pomodoroAndCoins: true,
  togetherSeconds: 40 * 3600,
  catOutfit: { head: "beanie", neck: "scarf", feet: "boots" },
  liveWeather: true,
  "wallet.v1": { coins: 40, owned: ["rug", "yarn"], stored: [] },
};

const painted = (canvas: HTMLCanvasElement | null): boolean => {
  const data = canvas?.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
  for (let i = 3; i < data.length; i += 4) if ((data[i] ?? 0) > 0) return true;
  return false;
};

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function run(): Promise<unknown> {
  localStorage.setItem(LOCAL_STORE_KEY, JSON.stringify(stored));
  const frame = document.createElement("iframe");
  frame.style.cssText = "width: 640px; height: 900px; border: 0";
  frame.src = "/settings.html";
  document.body.append(frame);
  await new Promise((resolve) => frame.addEventListener("load", resolve, { once: true }));
  const win = frame.contentWindow as (Window & typeof globalThis) | null;
  const doc = frame.contentDocument;
  const errors: string[] = [];
  win?.addEventListener("error", (e) => errors.push(e.message));
  win?.addEventListener("unhandledrejection", (e) => errors.push(String(e.reason)));
  const results: Result[] = [];
  const check = (name: string, ok: boolean, detail = "") =>
    results.push({ name, ok, ...(ok ? {} : { detail }) });
  for (let i = 0; i < 50 && !doc?.querySelector(".tab"); i++) await pause(100);

  const tabs = [...(doc?.querySelectorAll<HTMLButtonElement>(".tab") ?? [])];
  check("seven tabs", tabs.length === 7, `${tabs.length} tabs`);
  check("the header's cat is painted", painted(doc?.querySelector<HTMLCanvasElement>(".hero-cat") ?? null));
  for (const id of ["cat", "desktop", "wardrobe", "shop", "world", "notch", "about"]) {
    doc?.querySelector<HTMLButtonElement>(`.tab[data-tab="${id}"]`)?.click();
    await pause(50);
    const sections = doc?.querySelectorAll(".scroll .section").length ?? 0;
    check(
      `tab ${id} renders`,
      doc?.querySelector(".tab.on")?.getAttribute("data-tab") === id && sections > 0,
    );
    if (id === "wardrobe") {
      const pieces = [...(doc?.querySelectorAll<HTMLCanvasElement>(".piece canvas") ?? [])];
      // 29 regular pieces, and the seasonal ones collected by the day the check runs.
      check(
        "every outfit preview is painted",
        pieces.length >= 29 && pieces.every(painted),
        `${pieces.length}`,
      );
    }
    if (id === "shop") {
      const tiles = [...(doc?.querySelectorAll<HTMLCanvasElement>(".tile canvas") ?? [])];
      check("every shop picture is painted", tiles.length > 0 && tiles.every(painted));
    }
  }
  check("no page error", errors.length === 0, errors.join("; "));
  const failed = results.filter((r) => !r.ok);
  const report = { passed: results.length - failed.length, failed: failed.length, skipped: 0, results };
  const el = document.getElementById("report");
  if (el) el.textContent = JSON.stringify(report, null, 2);
  return report;
}

window.__purrloftResult = run();
