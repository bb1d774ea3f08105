// The real album page driven in whichever engine loads it (WebKitGTK through the page runner):
// the cover, a page turn with its photo, handwriting by whole characters, "window-shown" (its own
// and another window's) and a live store change. Publishes {passed, failed, results}.
import { storedEntry } from "../album/testing/fixture";
import { albumHost, albumStore, misoBirth } from "./albumHost";
import { engineName, type CheckResult } from "./checks";
import { publish } from "./publish";

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(test: () => boolean, ms = 3000): Promise<boolean> {
  const end = performance.now() + ms;
  while (!test()) {
    if (performance.now() > end) return false;
    await wait(20);
  }
  return true;
}

const text = (selector: string) => document.querySelector(selector)?.textContent ?? "";
const press = (key: string) => window.dispatchEvent(new KeyboardEvent("keydown", { key }));

async function turn(key: string): Promise<boolean> {
  press(key);
  await until(() => document.querySelector(".leaf") !== null, 500);
  return until(() => document.querySelector(".leaf") === null, 2000);
}

function inked(canvas: HTMLCanvasElement | null): number {
  const data = canvas?.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
  let n = 0;
  for (let i = 3; i < data.length; i += 4) if ((data[i] ?? 0) > 0) n++;
  return n;
}

async function run() {
  const results: CheckResult[] = [];
  const check = (name: string, detail: string | null) =>
    results.push(detail === null ? { name, ok: true } : { name, ok: false, detail });
  await until(() => document.getElementById("app")?.dataset.ready === "true", 10000);

  const name = text(".under .cover-name");
  check("the cover shows the current cat's name", name === "Miso" ? null : `name ${name}`);
  const ink = inked(document.querySelector<HTMLCanvasElement>(".portrait canvas"));
  check("the cover's portrait is painted", ink > 2000 ? null : `${ink} inked pixels`);

  const ended = await turn("ArrowRight");
  check(
    "Right arrow turns to page 1",
    ended && text(".page-label") === "page 1" ? null : `label ${text(".page-label")}`,
  );
  const image = document.querySelector<HTMLImageElement>(".under .photo img");
  await until(() => (image?.naturalWidth ?? 0) > 0, 2000);
  check("the entry's photo shows", image?.naturalWidth === 8 ? null : `image ${image?.naturalWidth}`);
  const boxes = Array.from(
    document.querySelectorAll(".under .note .hand-word > span"),
    (s) => s.textContent ?? "",
  );
  check("an emoji is one letter box", boxes.includes("🐾") ? null : `boxes ${boxes.join("|")}`);

  await turn("ArrowLeft");
  await turn("ArrowRight");
  const asked = albumHost.calls.filter((c) => c.command === "album_photo").length;
  check("a photo is asked of the Host once", asked === 1 ? null : `${asked} requests`);

  const more = [
    ...(albumStore["album.v1"] as unknown[]),
    storedEntry(misoBirth, "candid-0", 9, { name: "Miso" }),
  ];
  albumHost.emit("store-patch", { wiped: false, entries: { "album.v1": more } });
  await wait(50);
  check(
    "a new entry keeps the page",
    text(".page-label") === "page 1" ? null : `label ${text(".page-label")}`,
  );

  // Every window hears "window-shown"; another window's showing leaves the album as it is.
  const openedCalls = () =>
    albumHost.calls.filter((c) => c.command === "island_call" && c.args.method === "albumOpened").length;
  albumHost.emit("window-shown", { window: "settings", tab: null });
  window.dispatchEvent(new FocusEvent("focus"));
  await wait(900);
  check(
    "another window's showing leaves the album as it is",
    openedCalls() === 0 && text(".page-label") === "page 1"
      ? null
      : `${openedCalls()} albumOpened, label ${text(".page-label")}`,
  );
  // Its own showing, named.
  albumHost.emit("window-shown", { window: "album", tab: null });
  await wait(50);
  check("window-shown tells the island", openedCalls() === 1 ? null : `${openedCalls()} albumOpened`);
  check(
    "window-shown shows the last cover",
    text(".page-label") === "Miso" ? null : `label ${text(".page-label")}`,
  );
  // Leave page 1 on view for the picture.
  await turn("ArrowRight");

  const failed = results.filter((r) => !r.ok).length;
  return { passed: results.length - failed, failed, skipped: 0, engine: engineName(), results };
}

publish(run);
