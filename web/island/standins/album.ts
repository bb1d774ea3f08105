// Stand-in until the album writer is built: it writes no pages, so none are unseen.
import type { AlbumWriter } from "../seams";

export class BlankAlbum implements AlbumWriter {
  roomSnapshot: (() => HTMLCanvasElement | null) | null = null;
  introStill: (() => HTMLCanvasElement | null) | null = null;
  readonly unseen = 0;
  setIslandOpen(): void {}
  notice(): void {}
  markSeen(): void {}
  start(): void {}
}
