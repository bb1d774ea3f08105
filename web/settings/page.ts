// The settings page: header, tab bar and the current tab, rendered on request but never while
// the user is typing, from the page's models, the island's status and the Host's answers.
import { breeds } from "../shared/breeds";
import type { HostCommands, ScreenInfo } from "../shared/bridge";
import type { Timers } from "../shared/clock";
import type { Place, Prefs } from "../shared/prefs";
import type { Closet, Wallet } from "../shared/wallet";
import type { IslandCallName, TabContext } from "./context";
import { el, icon } from "./dom";
import { HeroPicture } from "./hero";
import { readIslandState, stagePill, type IslandState } from "./islandState";
import { PictureCache } from "./pictures";
import { CityField } from "./placeField";
import { availableTabs, homeTab, isTabId, type TabId } from "./tabs";

/** While a field has the keyboard, a render waits this long and tries again. */
export const PUT_OFF_MS = 400;
export const HERO_FRAME_MS = 33;

export interface SettingsDeps {
  doc: Document;
  prefs: Prefs;
  wallet: Wallet;
  closet: Closet;
  host: Pick<
    HostCommands,
    | "hideWindow"
    | "listScreens"
    | "setScreen"
    | "setAutostart"
    | "autostartEnabled"
    | "openUrl"
    | "islandCall"
  >;
  sounds: { play(id: string): void };
  findPlaces(text: string): Promise<Place[]>;
  timers: Timers;
  frame(callback: () => void): void;
  /** Seconds, for the header's animation. */
  now(): number;
  ratio: number;
}

function readScreens(value: unknown): ScreenInfo[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((s: unknown) => {
    if (typeof s !== "object" || s === null) return [];
    const { name, width, height, primary } = s as Record<string, unknown>;
    if (typeof name !== "string" || typeof width !== "number" || typeof height !== "number") return [];
    return [{ name, width, height, primary: primary === true }];
  });
}

// A slider counts too: rebuilt under the pointer, it would drop the drag it is in.
const isTyping = (node: Element | null): boolean =>
  node instanceof HTMLSelectElement ||
  node instanceof HTMLTextAreaElement ||
  node instanceof HTMLInputElement;

export class SettingsPage {
  tab: TabId = "cat";
  island: IslandState | null = null;
  screens: ScreenInfo[] = [];
  autostart = false;
  readonly root: HTMLElement;
  readonly pictures: PictureCache;
  private readonly hero: HeroPicture;
  private readonly name: HTMLElement;
  private readonly pill: HTMLElement;
  private readonly blurb: HTMLElement;
  private readonly tabBar: HTMLElement;
  private readonly scroll: HTMLElement;
  private readonly city: CityField;
  private pending = false;
  private toTop = false;
  private shownIsland = "null";

  constructor(private readonly d: SettingsDeps) {
    this.pictures = new PictureCache(() => d.ratio);
    this.hero = new HeroPicture(d.ratio);
    this.root = el("div", "settings");
    const hero = el("header", "hero");
    const words = el("div", "hero-words");
    this.name = el("h1", "hero-name");
    this.pill = el("span", "pill");
    this.blurb = el("p", "hero-blurb");
    words.append(this.name, this.pill, this.blurb);
    hero.append(this.hero.canvas, words);
    this.tabBar = el("nav", "tabs");
    this.scroll = el("div", "scroll");
    this.root.append(hero, this.tabBar, this.scroll);
    this.city = new CityField(d.findPlaces, d.timers, (place) => {
      d.prefs.weatherPlace = place;
      this.call("skyPlace", place);
    });
  }

  /** The island's status record arrived: a render only when something on show changed. */
  status(record: unknown): void {
    this.island = readIslandState(record);
    if (JSON.stringify(this.island) !== this.shownIsland) this.requestRender();
  }

  select(tab: unknown): void {
    if (isTabId(tab)) this.tab = tab;
  }

  /** The window was shown again, perhaps on a given tab. */
  async shown(tab: unknown): Promise<void> {
    this.select(tab);
    this.d.wallet.load();
    this.d.closet.load();
    this.requestRender();
    await this.fetchHost();
    this.requestRender();
  }

  async fetchHost(): Promise<void> {
    const [screens, autostart] = await Promise.all([
      this.d.host.listScreens(),
      this.d.host.autostartEnabled(),
    ]);
    this.screens = readScreens(screens);
    this.autostart = typeof autostart === "boolean" ? autostart : this.d.prefs.launchAtLogin;
  }

  async setAutostart(on: boolean): Promise<void> {
    await this.d.host.setAutostart(on);
    this.d.prefs.launchAtLogin = on;
    const answer = await this.d.host.autostartEnabled();
    this.autostart = typeof answer === "boolean" ? answer : on;
    this.requestRender();
  }

  /** One render at the next frame, put off while a field has the keyboard. */
  requestRender(): void {
    if (this.pending) return;
    this.pending = true;
    this.d.frame(() => this.tryRender());
  }

  private tryRender(): void {
    if (isTyping(this.d.doc.activeElement)) {
      this.d.timers.setTimeout(() => this.tryRender(), PUT_OFF_MS);
      return;
    }
    this.pending = false;
    this.render();
  }

  render(): void {
    const { prefs, wallet } = this.d;
    const available = availableTabs(wallet.enabled);
    const current = available.find((t) => t.id === this.tab) ?? homeTab;
    this.name.textContent = prefs.petName;
    const pill = stagePill(this.island);
    this.pill.textContent = pill;
    this.pill.hidden = pill === "";
    this.blurb.textContent = breeds[prefs.breed].blurb;
    this.shownIsland = JSON.stringify(this.island);

    this.tabBar.replaceChildren(
      ...available.map((tab) => {
        const node = el("button", tab.id === current.id ? "tab on" : "tab");
        node.type = "button";
        node.dataset.tab = tab.id;
        node.append(icon(tab.icon), el("span", "", tab.title));
        node.addEventListener("click", () => this.clickTab(tab.id, current.id));
        return node;
      }),
    );
    this.root.dataset.tab = current.id;
    const top = this.toTop ? 0 : this.scroll.scrollTop;
    this.toTop = false;
    this.pictures.newRender();
    const content = el("div", "content");
    content.append(...current.build(this.context()));
    this.scroll.replaceChildren(content);
    this.scroll.scrollTop = top;
  }

  /** Draws the header's cat; the page calls it about every 33 ms. */
  drawHero(): void {
    const { prefs, closet } = this.d;
    this.hero.draw(breeds[prefs.breed].coat, closet.outfit, this.d.now());
  }

  private clickTab(id: TabId, current: TabId): void {
    if (id === current) return;
    this.d.sounds.play("tap");
    this.tab = id;
    this.toTop = true;
    this.render();
  }

  private call(method: IslandCallName, args: unknown = null): void {
    void this.d.host.islandCall(method, args);
  }

  private context(): TabContext {
    const { prefs, wallet, closet, host, sounds } = this.d;
    return {
      prefs,
      wallet,
      closet,
      island: this.island,
      screens: this.screens,
      autostart: this.autostart,
      sounds: { tap: () => sounds.play("tap") },
      pictures: this.pictures,
      places: this.city,
      call: (method, args) => this.call(method, args),
      openUrl: (url) => void host.openUrl(url),
      setScreen: (name) => void host.setScreen(name),
      setAutostart: (on) => this.setAutostart(on),
    };
  }
}
