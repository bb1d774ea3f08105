import { bootShared } from "../shared/boot";
import { host, hostCommands, listenHost } from "../shared/bridge";
import { sanitizeOutfit } from "../shared/outfits";
import { prefs } from "../shared/prefs";
import { restWhenQuiet, sounds } from "../shared/sounds";
import { islandStatus } from "../shared/status";
import { store } from "../shared/store";
import { onOwnShowing } from "../shared/windowShown";
import { closetKeys } from "../shared/wallet/closet";
import { AlbumBook } from "./book";
import { buildChapters, readStatusFacts, type StatusFacts } from "./chapters";
import { AlbumWindow } from "./controls";
import { albumEntries, albumKeys } from "../shared/album/entries";
import { PhotoCache } from "./photos";

/** Runs `then` once the page has painted, or after 1.5 s where frames never come (a hidden view). */
function afterFirstPaint(then: () => void): void {
  let done = false;
  const once = () => {
    if (done) return;
    done = true;
    then();
  };
  requestAnimationFrame(() => setTimeout(once, 0));
  setTimeout(once, 1500);
}

async function main(): Promise<void> {
  await bootShared();
  const photos = new PhotoCache(host);
  let status: StatusFacts | null = null;

  const book = new AlbumBook({
    source: (chapter) => ({ chapter, photos, outfit: sanitizeOutfit(store.get(closetKeys.outfit, null)) }),
    onSound: (id) => sounds.play(id),
    onChange: () => view.update(),
  });
  const close = () => void hostCommands.hideWindow();
  const view = new AlbumWindow(book, { close });
  const chapters = () =>
    buildChapters({
      entries: albumEntries(store.get(albumKeys.entries, null)),
      status,
      now: Date.now() / 1000,
      petName: prefs.petName,
      breed: prefs.breed,
    });
  const rebuild = () => book.setChapters(chapters());

  const root = document.getElementById("app") ?? document.body;
  root.replaceChildren(view.element);
  const fit = () => view.fit(window.innerWidth, window.innerHeight);
  fit();
  window.addEventListener("resize", fit);
  view.listenKeys(window, close);
  book.setChapters(chapters(), { cover: true });
  // Making the audio context takes long in some engines, and the pages beside the cover are built
  // ahead for the turns: neither before the first cover is on screen.
  const rest = restWhenQuiet(sounds);
  afterFirstPaint(() => {
    book.prepareAhead();
    void sounds.preload().then(() => rest.check());
  });

  store.onRemoteChange((keys) => {
    if (keys.includes(albumKeys.entries) || keys.includes("*")) rebuild();
  });
  void islandStatus.listen((record) => {
    const next = readStatusFacts(record);
    const changed = next?.birth !== status?.birth || next?.isDead !== status?.isDead;
    status = next;
    if (changed) rebuild();
  });
  // Every window hears "window-shown"; only this window's own showing marks the album as seen.
  onOwnShowing(listenHost, "album", () => {
    void hostCommands.islandCall("albumOpened");
    book.showCover();
  });
  root.dataset.ready = "true";
}

void main();
