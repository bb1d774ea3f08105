// The room interface over the stage: the header (who he is, what he does, four rings, coins, the
// room switch, album and settings) and the card of the moment. Texts from the store go in as text.
import type { Room } from "../../shared/life/state";
import type { SignalName } from "../../shared/signals";
import { uiIcon, type UiIconName } from "../../shared/uiIcons";
import { drawCoin } from "../props";
import { rooms } from "../rooms/layout";
import type { RoomLife } from "../rooms/lifeView";
import type { RoomInterface } from "../seams";
import { cardContent, NUDGE_DONE_KEY, ringLook, wantedCard, type CardAction, type CardKind } from "./cards";

export interface UIWallet {
  enabled: boolean;
  readonly coins: number;
  readonly lastGain: { amount: number; at: number } | null;
  onChange(callback: () => void): () => void;
}

export interface UIFocus {
  readonly introStep: number | null;
  beginIntro(): void;
  nextIntro(): void;
  endIntro(): void;
}

export interface RoomUIDeps {
  life: Pick<
    RoomLife,
    | "foodFill"
    | "happiness"
    | "energy"
    | "health"
    | "stage"
    | "ageLabel"
    | "statusLabel"
    | "isDead"
    | "birth"
    | "restart"
  >;
  prefs: { petName: string; onboarded: boolean };
  wallet: UIWallet;
  focus: UIFocus;
  store: { get(key: string, fallback: unknown): unknown; set(key: string, value: unknown): void };
  album: { readonly unseen: number };
  scene: { readonly kind: Room; show(kind: Room): void };
  sounds: { play(id: string): void; resume(): void };
  emit(name: SignalName, payload?: unknown): void;
  /** Wall-clock seconds. */
  clock?: () => number;
  timers?: { setTimeout(callback: () => void, ms: number): unknown; clearTimeout(handle: unknown): void };
  /** Draws the tomato clock in a 22 × 20 box, for the cards' icon. */
  tomato?: (ctx: CanvasRenderingContext2D, t: number) => void;
}

const RINGS: readonly {
  key: "food" | "joy" | "energy" | "health";
  title: string;
  tint: string;
  icon: UiIconName;
}[] = [
  { key: "food", title: "Food", tint: "#E7B15A", icon: "forkKnife" },
  { key: "joy", title: "Happiness", tint: "#F0A0B0", icon: "heart" },
  { key: "energy", title: "Energy", tint: "#7EB6E0", icon: "bolt" },
  { key: "health", title: "Health", tint: "#6FBF78", icon: "cross" },
];
const LOW_TINT = "#F4505E";
const SVG = "http://www.w3.org/2000/svg";
const GAIN_FRESH_MS = 1000;
const GAIN_SHOWN_MS = 2200;
const SHAKE_MS = 450;

function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  title?: string,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  e.className = className;
  if (title) e.title = title;
  return e;
}

function setText(element: Element, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

interface Ring {
  root: HTMLElement;
  fill: SVGCircleElement;
  dash: string;
  low: boolean | null;
  tint: string;
}

export class RoomUI implements RoomInterface {
  readonly element: HTMLElement;
  onRoomChange?: () => void;
  readonly header: HTMLElement;
  readonly card: HTMLElement;
  private readonly text: HTMLElement;
  private readonly name: HTMLElement;
  private readonly status: HTMLElement;
  private readonly rings: Ring[];
  private readonly coinButton: HTMLButtonElement;
  private readonly coinCount: HTMLElement;
  private readonly coinGain: HTMLElement;
  private readonly roomButtons: HTMLButtonElement[];
  private readonly albumDot: HTMLElement;
  private shown = false;
  private cardKind: CardKind | null = null;
  private rebuildCard = true;
  private gainTimer: unknown = null;
  private shakeTimer: unknown = null;
  private readonly clock: () => number;

  constructor(private readonly deps: RoomUIDeps) {
    this.clock = deps.clock ?? (() => Date.now() / 1000);
    this.element = el("div", "room-ui");
    this.header = el("div", "room-header");

    const left = el("div", "room-left");
    const stack = el("div", "stat-stack");
    const text = el("div", "stat-text");
    this.text = text;
    this.name = el("div", "stat-name");
    this.status = el("div", "stat-status");
    text.append(this.name, this.status);
    this.rings = RINGS.map((r) => this.makeRing(r.key, r.title, r.tint, r.icon));
    stack.append(text, ...this.rings.map((r) => r.root));

    this.coinButton = this.button("coin-btn", "Coins: the shop", () => deps.emit("openSettings", "shop"));
    this.coinCount = el("span", "coin-count");
    this.coinGain = el("span", "coin-gain");
    this.coinButton.append(el("span", "coin"), this.coinCount, this.coinGain);
    left.append(stack, this.coinButton);

    const right = el("div", "room-right");
    const roomSwitch = el("div", "room-switch");
    this.roomButtons = rooms.map((info) => {
      const b = this.button("room-btn", info.title, () => this.switchTo(info.kind));
      b.dataset.room = info.kind;
      b.append(this.iconBox(info.icon));
      return b;
    });
    roomSwitch.append(...this.roomButtons);
    const album = this.button("tick-btn album-btn", "Album", () => deps.emit("openAlbum"));
    this.albumDot = el("span", "dot");
    album.append(this.iconBox("book"), this.albumDot);
    const gear = this.button("tick-btn gear-btn", "Settings", () => deps.emit("openSettings"));
    gear.append(this.iconBox("gear"));
    right.append(roomSwitch, album, gear);

    this.header.append(left, right);
    this.card = el("div", "room-card");
    this.element.append(this.header, this.card);
    deps.wallet.onChange(() => this.walletChanged());
  }

  setShown(shown: boolean): void {
    this.shown = shown;
    this.element.classList.toggle("shown", shown);
    if (shown) this.sync();
  }

  sync(): void {
    if (!this.shown) return;
    const { life, prefs, wallet, album, scene } = this.deps;
    const name = `${prefs.petName} · ${life.stage} ${life.ageLabel}`;
    setText(this.name, name);
    setText(this.status, life.statusLabel);
    // Whatever the pill cuts short shows whole on hover.
    const whole = `${name}\n${life.statusLabel}`;
    if (this.text.title !== whole) this.text.title = whole;
    const values = [life.foodFill, life.happiness, life.energy, life.health];
    this.rings.forEach((ring, i) => this.paintRing(ring, values[i] ?? 0));
    this.coinButton.hidden = !wallet.enabled;
    setText(this.coinCount, String(wallet.coins));
    for (const b of this.roomButtons) b.classList.toggle("on", b.dataset.room === scene.kind);
    this.albumDot.hidden = album.unseen <= 0;
    this.syncCard();
  }

  private switchTo(kind: Room): void {
    this.deps.scene.show(kind);
    this.onRoomChange?.();
    this.sync();
  }

  private syncCard(): void {
    const { life, focus, wallet, store, prefs, scene } = this.deps;
    const wanted = wantedCard({
      isDead: life.isDead,
      introStep: focus.introStep,
      walletOn: wallet.enabled,
      room: scene.kind,
      nudgeDone: store.get(NUDGE_DONE_KEY, false) === true,
      onboarded: prefs.onboarded,
      age: this.clock() - life.birth,
    });
    if (wanted === this.cardKind && !this.rebuildCard) return;
    this.cardKind = wanted;
    this.rebuildCard = false;
    this.card.classList.toggle("shown", wanted !== null);
    this.card.classList.toggle("farewell", wanted === "farewell");
    if (wanted === null) return;
    const content = cardContent(wanted, prefs.petName);
    const parts: HTMLElement[] = [];
    if (content.icon) parts.push(this.cardIcon(content.icon));
    const body = el("div", "card-body");
    const title = el("div", "card-title");
    title.textContent = content.title;
    const message = el("div", "card-message");
    message.textContent = content.message;
    const buttons = el("div", "card-buttons");
    for (const b of content.buttons) {
      const button = this.button(b.primary ? "card-primary" : "card-secondary", "", () =>
        this.cardAction(b.action),
      );
      button.textContent = b.label;
      buttons.append(button);
    }
    body.append(title, message, buttons);
    parts.push(body);
    this.card.replaceChildren(...parts);
  }

  private cardAction(action: CardAction): void {
    const { life, prefs, wallet, focus, store, emit } = this.deps;
    switch (action) {
      case "restart":
        life.restart();
        prefs.onboarded = false;
        prefs.petName = "";
        emit("replayOnboarding");
        break;
      case "turnOn":
        store.set(NUDGE_DONE_KEY, true);
        wallet.enabled = true;
        focus.beginIntro();
        break;
      case "notNow":
        store.set(NUDGE_DONE_KEY, true);
        break;
      case "next":
        focus.nextIntro();
        break;
      case "skip":
        focus.endIntro();
        break;
    }
    this.rebuildCard = true;
    this.sync();
  }

  shakeCoins(): void {
    const timers = this.deps.timers ?? globalThis;
    this.coinButton.classList.remove("refused");
    // Reading the layout restarts the shake.
    void this.coinButton.offsetWidth;
    this.coinButton.classList.add("refused");
    if (this.shakeTimer !== null) timers.clearTimeout(this.shakeTimer as number);
    this.shakeTimer = timers.setTimeout(() => {
      this.shakeTimer = null;
      this.coinButton.classList.remove("refused");
    }, SHAKE_MS);
  }

  private walletChanged(): void {
    const gain = this.deps.wallet.lastGain;
    if (!gain || this.clock() * 1000 - gain.at >= GAIN_FRESH_MS || gain.amount <= 0) return;
    const timers = this.deps.timers ?? globalThis;
    this.coinGain.textContent = `+${gain.amount}`;
    this.coinGain.classList.remove("show");
    // Reading the layout restarts the fade-in.
    void this.coinGain.offsetWidth;
    this.coinGain.classList.add("show");
    if (this.gainTimer !== null) timers.clearTimeout(this.gainTimer as number);
    this.gainTimer = timers.setTimeout(() => {
      this.gainTimer = null;
      this.coinGain.classList.remove("show");
    }, GAIN_SHOWN_MS);
  }

  private button(className: string, title: string, onClick: () => void): HTMLButtonElement {
    const b = el("button", className, title || undefined);
    b.type = "button";
    // A press on a button is the button's own: it must not reach the room below.
    b.addEventListener("mousedown", (event) => event.stopPropagation());
    b.addEventListener("click", () => {
      this.deps.sounds.resume();
      this.deps.sounds.play("tap");
      onClick();
    });
    return b;
  }

  private iconBox(name: UiIconName): HTMLElement {
    const box = el("span", "ico");
    box.append(uiIcon(name));
    return box;
  }

  private cardIcon(kind: "tomato" | "coin"): HTMLElement {
    const canvas = el("canvas", `card-icon card-${kind}`);
    const ratio = Math.max(1, Math.round(globalThis.devicePixelRatio || 1));
    const size = kind === "coin" ? 34 : 28;
    canvas.width = canvas.height = size * ratio;
    canvas.style.width = canvas.style.height = `${size}px`;
    const ctx = canvas.getContext("2d");
    if (ctx) {
      ctx.scale(ratio, ratio);
      if (kind === "coin") drawCoin(ctx, size / 2, size / 2, size - 4);
      else if (this.deps.tomato) {
        ctx.translate(3, 4);
        this.deps.tomato(ctx, this.clock());
      }
    }
    return canvas;
  }

  private makeRing(key: string, title: string, tint: string, icon: UiIconName): Ring {
    const root = el("span", `ring ring-${key}`, title);
    const svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("viewBox", "0 0 20 20");
    svg.setAttribute("aria-hidden", "true");
    const circle = (cls: string) => {
      const c = document.createElementNS(SVG, "circle");
      c.setAttribute("class", cls);
      c.setAttribute("cx", "10");
      c.setAttribute("cy", "10");
      c.setAttribute("r", "8.9");
      return c;
    };
    const fill = circle("ring-fill");
    fill.setAttribute("transform", "rotate(-90 10 10)");
    svg.append(circle("ring-track"), fill);
    root.append(svg, this.iconBox(icon));
    return { root, fill, dash: "", low: null, tint };
  }

  private paintRing(ring: Ring, value: number): void {
    const look = ringLook(value);
    if (look.dash !== ring.dash) {
      ring.dash = look.dash;
      ring.fill.setAttribute("stroke-dasharray", look.dash);
    }
    if (look.low !== ring.low) {
      ring.low = look.low;
      ring.root.classList.toggle("low", look.low);
      ring.fill.style.stroke = look.low ? LOW_TINT : ring.tint;
    }
  }
}
