// The album writer inside the real Host: a page it writes with the island open gets a photo, and
// the photo is a JPEG file in the album folder that reads back through album_photo.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { probe, waitFor } from "./desktop.mjs";
import { expect, expectEqual, test } from "./harness.mjs";

export async function albumTests(desk, start) {
  const data = join(desk.home, "data-album");
  const folder = join(data, "Zibbo");
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(
    join(folder, "zibbo.json"),
    JSON.stringify({ onboardedV1: true, greetedOnce: true, openIdleSeconds: 3600 }),
  );
  // At night he sleeps in his bed and stays there whatever room is on view: the Host runs in a
  // time zone where it is midday now, so the run does not depend on the hour it starts.
  const host = start(probe, [], { XDG_DATA_HOME: data, TZ: middayZone(new Date()) });
  const stored = () => {
    try {
      return JSON.parse(readFileSync(join(folder, "zibbo.json"), "utf8"));
    } catch {
      return {};
    }
  };
  try {
    await test("a page written with the island open on the garden keeps its photo in the album folder", async () => {
      await host.ready("island");
      // The tray opens the island (asked again until the page listens), then the garden's room button.
      await waitFor("the island open on a room", () =>
        host.ask(
          "island",
          `__purrloftEmit("tray", "open");
           return document.querySelector(".room-ui.shown button[title='Garden']") !== null;`,
        ),
      );
      await host.ask("island", `document.querySelector('button[title="Garden"]').click(); return true;`);
      // In rain or snow (the made-up sky's too) he shelters in his little house, and the page is its.
      const page = await waitFor(
        "the garden page in the store file",
        () =>
          (stored()["album.v1"] ?? []).find(
            (p) => /^place-(garden|house)/.test(p.key) && p.photos.length === 1,
          ),
        60000,
      );
      const file = join(folder, "Album", page.photos[0]);
      expect(existsSync(file), `no photo file ${file}`);
      const bytes = readFileSync(file);
      expectEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], "the JPEG's first bytes");
      const back = await host.invoke("island", "album_photo", { name: page.photos[0] });
      expectEqual(back, bytes.toString("base64"), "album_photo");
    });
  } finally {
    host.kill();
  }
}

/** A fixed-offset zone whose local hour is 12 at `now` (Etc/GMT-N is N hours east of UTC). */
export function middayZone(now) {
  const east = 12 - now.getUTCHours();
  return east >= 0 ? `Etc/GMT-${east}` : `Etc/GMT+${-east}`;
}
