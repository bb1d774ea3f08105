// The album writer of the island page: every few seconds it asks what the cat's life has to tell,
// turns each new moment into a page with its photos, stores the pages and pays the big days.
import { albumEntries, albumKeys, capEntries, type AlbumEntry } from "../../shared/album/entries";
import { base36Tail } from "../../shared/album/photos";
import { systemLifeTimers, wallClock, type Clock, type LifeTimers } from "../../shared/life/deps";
import type { RandomSource } from "../../shared/life/random";
import type { Need } from "../../shared/life/state";
import { compactOutfit } from "../../shared/outfits";
import type { Prefs } from "../../shared/prefs";
import type { Look } from "../../shared/sky";
import type { JsonValue, StoreClient } from "../../shared/store";
import { coinRules, isMilestone } from "../../shared/wallet";
import { count } from "../../shared/wallet/stored";
import { doingOf, placeOf, type CatNow } from "./candid";
import { ageText, albumMoments, type Moment, type MomentContext } from "./moments";
import { fixedWords } from "./texts";
import { note, readWritten, writtenFor, writtenKey, writtenValue, writtenView } from "./written";

type Canvas = HTMLCanvasElement;

export interface AlbumWriterDeps {
  life: CatNow & {
    readonly birth: number;
    readonly isDead: boolean;
    readonly isHere: boolean;
    readonly need: Need | null;
  };
  prefs: Pick<Prefs, "petName" | "breed" | "kittenLength" | "onboarded">;
  store: Pick<StoreClient, "get" | "set" | "onRemoteChange">;
  sky: { readonly look: Look };
  closet: { readonly unlocked: readonly string[] };
  /** Pays only while the coins are switched on. */
  wallet: { earn(coins: number): void };
  photos: { save(canvas: Canvas | null): Promise<string | null> };
  clock?: Clock;
  timers?: Pick<LifeTimers, "setTimeout" | "setInterval">;
  random?: RandomSource;
  log?: Pick<Console, "error">;
  /** How many pages are kept. */
  cap?: number;
}

export const firstNoticeMs = 3000;
export const noticeEveryMs = 10_000;

export class AlbumWriter {
  /** When the island last opened fully, or null while it is not open. */
  openSince: number | null = null;
  busy = false;
  roomSnapshot: (() => Canvas | null) | null = null;
  storyStill: (() => Canvas | null) | null = null;
  private started = false;
  /** Counts wipes of the store, so that a write begun before one stores nothing. */
  private wipes = 0;
  private unseenCache: { list: unknown; openedAt: unknown; count: number } | null = null;
  private readonly d: AlbumWriterDeps;
  private readonly clock: Clock;
  private readonly timers: NonNullable<AlbumWriterDeps["timers"]>;
  private readonly random: RandomSource;
  private readonly log: Pick<Console, "error">;

  constructor(deps: AlbumWriterDeps) {
    this.d = deps;
    this.clock = deps.clock ?? wallClock;
    this.timers = deps.timers ?? systemLifeTimers;
    this.random = deps.random ?? Math.random;
    this.log = deps.log ?? console;
    deps.store.onRemoteChange((keys) => {
      if (keys.includes("*")) this.wipes++;
    });
  }

  /** The island tells on every transition whether it is open ("home"). */
  set islandOpen(open: boolean) {
    if (!open) this.openSince = null;
    else this.openSince ??= this.clock();
  }
  get islandOpen(): boolean {
    return this.openSince !== null;
  }

  /** Notices once after 3 s, then every 10 s; a second call changes nothing. */
  start(): void {
    if (this.started) return;
    this.started = true;
    this.timers.setTimeout(() => {
      void this.notice();
      this.timers.setInterval(() => void this.notice(), noticeEveryMs);
    }, firstNoticeMs);
  }

  /** Writes what is due, unless the cat is not onboarded yet or a write is still running. */
  async notice(now = this.clock()): Promise<void> {
    if (!this.d.prefs.onboarded || this.busy) return;
    this.busy = true;
    try {
      await this.write(now);
    } catch (error) {
      this.log.error("[zibbo] album write failed", error);
    } finally {
      this.busy = false;
    }
  }

  /** Pages dated after the album was last opened, the first page of a cat aside. */
  get unseen(): number {
    const { store } = this.d;
    const list = store.get(albumKeys.entries, null);
    const openedAt = store.get(albumKeys.openedAt, 0);
    const cached = this.unseenCache;
    if (cached && cached.list === list && cached.openedAt === openedAt) return cached.count;
    const since = typeof openedAt === "number" && Number.isFinite(openedAt) ? openedAt : 0;
    const unseen = albumEntries(list).filter((e) => e.key !== "arrived" && e.date > since).length;
    this.unseenCache = { list, openedAt, count: unseen };
    return unseen;
  }

  openedAlbum(): void {
    this.d.store.set(albumKeys.openedAt, this.clock());
  }

  async write(now: number): Promise<void> {
    const { store, life, closet } = this.d;
    const wipes = this.wipes;
    const giftBase = store.get(albumKeys.giftBase, null);
    if (typeof giftBase !== "number") store.set(albumKeys.giftBase, closet.unlocked.length);

    const entries = albumEntries(store.get(albumKeys.entries, null));
    const birth = life.birth;
    const record = writtenFor(birth, readWritten(store.get(writtenKey, null)), entries);
    const here = life.isHere;
    const moments = albumMoments(this.context(now, here, record));
    const missed = this.missedFarewells(entries, birth);
    if (moments.length === 0 && missed.length === 0) return;

    let arrivedPhoto = entries.find((e) => e.catBirth === birth && e.key === "arrived")?.photos[0] ?? null;
    const made: AlbumEntry[] = [];
    for (const moment of moments) {
      const entry = this.entry(moment, birth, await this.photos(moment, here, arrivedPhoto));
      if (moment.key === "arrived") arrivedPhoto = entry.photos[0] ?? null;
      made.push(entry);
    }
    // The store was wiped while the photos were saved: these pages belong to nothing now.
    if (this.wipes !== wipes) return;

    const current = albumEntries(store.get(albumKeys.entries, null));
    const all = capEntries([...current, ...missed, ...made], this.d.cap);
    store.set(albumKeys.entries, all as unknown as JsonValue);
    store.set(writtenKey, writtenValue(note(record, made)));
    // Paid once the pages are kept, so that a failed write never pays.
    for (const moment of moments) {
      if (isMilestone(moment.key)) this.d.wallet.earn(coinRules.milestone);
    }
  }

  private context(now: number, here: boolean, record: ReturnType<typeof writtenFor>): MomentContext {
    const { life, prefs, sky, closet, store } = this.d;
    const look = sky.look;
    const open = this.openSince !== null;
    const watched = here && open;
    return {
      name: prefs.petName,
      birth: life.birth,
      now,
      kittenLength: prefs.kittenLength,
      dead: life.isDead,
      ageText: ageText(now - life.birth),
      rain: look.weather === "rain" || look.weather === "storm",
      snow: look.weather === "snow",
      sunset: look.time === "sunset",
      night: look.time === "night",
      unlocked: closet.unlocked,
      giftBase: count(store.get(albumKeys.giftBase, 0)),
      written: writtenView(record),
      openFor: this.openSince === null ? 0 : Math.max(0, now - this.openSince),
      content: life.need === null,
      doing: watched ? doingOf(life) : null,
      place: watched ? placeOf(life) : null,
    };
  }

  /** The page's photos and their captions; a photo that cannot be taken or kept is left out. */
  private async photos(
    moment: Moment,
    here: boolean,
    arrivedPhoto: string | null,
  ): Promise<{ photos: string[]; captions: string[] }> {
    const none = { photos: [], captions: [] };
    const { key, title } = moment;
    if (key.startsWith("days-")) return none;
    if (key === "arrived") {
      const still = await this.save(this.storyStill);
      return still ? { photos: [still], captions: [title] } : none;
    }
    if (!here) return none;
    const photo = await this.save(this.roomSnapshot);
    if (!photo) return none;
    if ((key === "junior" || key === "adult") && arrivedPhoto) {
      return { photos: [arrivedPhoto, photo], captions: ["then", "now"] };
    }
    return { photos: [photo], captions: [title] };
  }

  private async save(take: (() => Canvas | null) | null): Promise<string | null> {
    try {
      return await this.d.photos.save(take?.() ?? null);
    } catch {
      return null;
    }
  }

  /**
   * A cat replaced by a new one before a write saw him dead still gets his last page, dated when
   * the new cat came: without it his chapter would never end.
   */
  private missedFarewells(entries: readonly AlbumEntry[], birth: number): AlbumEntry[] {
    const births = [...new Set(entries.map((e) => e.catBirth)), birth].sort((a, b) => a - b);
    const closed = new Set(entries.filter((e) => e.key === "farewell").map((e) => e.catBirth));
    const missed: AlbumEntry[] = [];
    births.forEach((catBirth, i) => {
      const next = births[i + 1];
      if (next === undefined || catBirth >= birth || closed.has(catBirth)) return;
      const last = entries
        .filter((e) => e.catBirth === catBirth)
        .reduce((a, b) => (b.date >= a.date ? b : a));
      const words = fixedWords.farewell(last.name, ageText(next - catBirth));
      const moment: Moment = { key: "farewell", date: next, ...words, died: true };
      missed.push({
        ...this.entry(moment, catBirth, { photos: [], captions: [] }),
        name: last.name,
        breed: last.breed,
      });
    });
    return missed;
  }

  private entry(moment: Moment, birth: number, shots: { photos: string[]; captions: string[] }): AlbumEntry {
    const { prefs } = this.d;
    const entry: AlbumEntry = {
      id: [Math.round(moment.date), moment.key, base36Tail(this.random, 4)].join("-"),
      key: moment.key,
      date: moment.date,
      catBirth: birth,
      name: prefs.petName,
      breed: prefs.breed,
      age: moment.date - birth,
      title: moment.title,
      note: moment.note,
      died: moment.died === true,
      photos: shots.photos,
      captions: shots.captions,
    };
    if (moment.outfit) entry.outfit = compactOutfit(moment.outfit);
    return entry;
  }
}
