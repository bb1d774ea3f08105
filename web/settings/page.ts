// The settings page: header, tab bar and the current tab, rendered on request but never while
// the user is typing, from the page's models, the island's status and the Host's answers. A render
// gives the keyboard focus back to the control that had it.
import { breeds } from "../shared/breeds";
import type { HostCommands, ScreenInfo } from "../shared/bridge";
import type { Timers } from "../shared/clock";
import type { Place, Prefs } from "../shared/prefs";
import type { Closet, Wallet } from "../shared/wallet";
import type { IslandCallName, TabContext } from "./context";
import { keyed } from "./controls";
import { el, icon } from "./dom";
import { HeroPicture } from "./hero";
import { islandView, readIslandState, stagePill, type IslandState } from "./islandState";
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
  /** Null when the search could not reach the service. */
  findPlaces(text: string): Promise<Place[] | null>;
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
  private readonly panel: HTMLElement;
  private readonly city: CityField;
  private pending = false;
  private toTop = false;
  // What the current tab shows of the island's status, as of the last render.
  private shownIsland = "";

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
    this.tabBar = el("div", "tabs");
    this.tabBar.setAttribute("role", "tablist");
    this.tabBar.setAttribute("aria-label", "Settings");
    this.tabBar.addEventListener("keydown", (event) => this.tabKey(event));
    this.scroll = el("div", "scroll");
    this.panel = el("div", "content");
    this.panel.id = "tab-panel";
    this.panel.setAttribute("role", "tabpanel");
    this.scroll.append(this.panel);
    this.root.append(hero, this.tabBar, this.scroll);
    this.city = new CityField(d.findPlaces, d.timers, (place) => {
      d.prefs.weatherPlace = place;
      this.call("skyPlace", place);
    });
  }

  /**
   * The island's status record arrived. The header follows it at once (it holds no control);
   * the tab renders only when something it shows changed.
   */
  status(record: unknown): void {
    this.island = readIslandState(record);
    this.renderHeader();
    if (this.islandOnShow() !== this.shownIsland) this.requestRender();
  }

  select(tab: unknown): void {
    if (isTabId(tab)) this.tab = tab;
  }

  /** The window was shown again, perhaps on a given tab. */
  async shown(tab: unknown): Promise<void> {
    this.select(tab);
    this.d.wallet.load();
    this.d.closet.read();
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
    // A render in between (a click on a tab) has served the request.
    if (!this.pending) return;
    if (isTyping(this.d.doc.activeElement)) {
      this.d.timers.setTimeout(() => this.tryRender(), PUT_OFF_MS);
      return;
    }
    this.render();
  }

  render(): void {
    this.pending = false;
    const available = availableTabs(this.d.wallet.enabled);
    const current = available.find((t) => t.id === this.tab) ?? homeTab;
    // A tab that went away is not chosen any more: it does not come back by itself.
    this.tab = current.id;
    const focus = this.focusedKey();
    this.renderHeader();
    this.shownIsland = this.islandOnShow();

    this.tabBar.replaceChildren(
      ...available.map((tab) => {
        const on = tab.id === current.id;
        const node = keyed(el("button", on ? "tab on" : "tab"), `tab ${tab.id}`);
        node.type = "button";
        node.id = `tab-${tab.id}`;
        node.dataset.tab = tab.id;
        node.setAttribute("role", "tab");
        node.setAttribute("aria-selected", String(on));
        node.setAttribute("aria-controls", this.panel.id);
        // One stop in the Tab order; the arrow keys move between the tabs.
        node.tabIndex = on ? 0 : -1;
        node.append(icon(tab.icon), el("span", "", tab.title));
        node.addEventListener("click", () => this.clickTab(tab.id));
        return node;
      }),
    );
    this.root.dataset.tab = current.id;
    this.panel.setAttribute("aria-labelledby", `tab-${current.id}`);
    const top = this.toTop ? 0 : this.scroll.scrollTop;
    this.toTop = false;
    this.pictures.newRender();
    this.panel.replaceChildren(...current.build(this.context()));
    this.scroll.scrollTop = top;
    if (focus) this.restoreFocus(focus);
  }

  private renderHeader(): void {
    const { prefs } = this.d;
    const pill = stagePill(this.island);
    // Each second's record leaves the text nodes alone unless their words changed.
    const put = (node: HTMLElement, text: string) => {
      if (node.textContent !== text) node.textContent = text;
    };
    put(this.name, prefs.petName);
    put(this.pill, pill);
    this.pill.hidden = pill === "";
    put(this.blurb, breeds[prefs.breed].blurb);
  }

  private islandOnShow(): string {
    const available = availableTabs(this.d.wallet.enabled);
    const current = available.find((t) => t.id === this.tab) ?? homeTab;
    return islandView(current.id, this.island, this.d.wallet.enabled);
  }

  /** The key of the control that has the keyboard focus, with the row it sits in. */
  private focusedKey(): { key: string; row: string | undefined } | null {
    const active = this.d.doc.activeElement;
    if (!(active instanceof HTMLElement) || !this.root.contains(active)) return null;
    const key = active.dataset.key;
    if (key === undefined) return null;
    return { key, row: active.closest<HTMLElement>(".row")?.dataset.row };
  }

  /**
   * The same control again; when it is gone (a button the island's state took away), the first
   * control left in its row; else the current tab, never the page's body.
   */
  private restoreFocus({ key, row }: { key: string; row: string | undefined }): void {
    const usable = (node: Element | null): node is HTMLElement =>
      node instanceof HTMLElement && !(node as HTMLButtonElement).disabled;
    const same = this.root.querySelector(`[data-key="${CSS.escape(key)}"]`);
    const inRow =
      row === undefined
        ? null
        : this.root.querySelector(`.row[data-row="${CSS.escape(row)}"] [data-key]:not(:disabled)`);
    const target = [same, inRow, this.tabBar.querySelector(".tab.on")].find(usable);
    target?.focus({ preventScroll: true });
  }

  /** Draws the header's cat; the page calls it about every 33 ms. */
  drawHero(): void {
    const { prefs, closet } = this.d;
    this.hero.draw(breeds[prefs.breed].coat, closet.outfit, this.d.now());
  }

  private clickTab(id: TabId): void {
    if (id === this.tab) return;
    this.d.sounds.play("tap");
    this.tab = id;
    this.toTop = true;
    this.render();
  }

  private tabKey(event: KeyboardEvent): void {
    const steps: Record<string, number> = { ArrowRight: 1, ArrowLeft: -1 };
    const step = steps[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const ids = availableTabs(this.d.wallet.enabled).map((t) => t.id);
    const next = ids[(ids.indexOf(this.tab) + step + ids.length) % ids.length];
    if (next === undefined) return;
    this.clickTab(next);
    this.tabBar.querySelector<HTMLElement>(".tab.on")?.focus();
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
