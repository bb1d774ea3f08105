// The welcome of the "onboarding" state: for a new cat the intro film and then six pages that name
// him, choose his breed and set the weather place; for a known cat the pages that introduce him.
import type { BreedId } from "../../shared/breeds";
import type { Timers } from "../../shared/clock";
import type { Place, Prefs } from "../../shared/prefs";
import type { SignalName } from "../../shared/signals";
import type { WeatherStatus } from "../../shared/sky";
import { uiIcon } from "../../shared/uiIcons";
import { LatestSearch } from "../../shared/sky/latestSearch";
import type { OnboardingFlow } from "../seams";
import { breedPicker, cityField, element, nameField, showResults, type CityParts } from "./fields";
import { LAST_PAGE, PAGE_COUNT, pageContent, type PageAction } from "./pages";

const FOCUS_AFTER_MS = 50;

export interface FlowSky {
  readonly status: WeatherStatus;
  readonly statusText: string;
  setEnabled(on: boolean): void;
  setPlace(value: unknown): Promise<void>;
  search(text: string): Promise<Place[]>;
  onChange(callback: () => void): () => void;
}

/** The film as the flow runs it. */
export interface Story {
  onDone?: () => void;
  start(): void;
  stop(): void;
  draw(ctx: CanvasRenderingContext2D, width: number, height: number): void;
}

/** What draws the pages' pictures. */
export interface PagePainter {
  draw(ctx: CanvasRenderingContext2D, flow: PageView, pointerX: number, pointerY: number): void;
}

/** What the pictures read of the flow. */
export interface PageView {
  readonly page: number;
  readonly pageStart: number;
  readonly pickedAt: number;
}

export interface FlowDeps {
  prefs: Pick<Prefs, "petName" | "hasName" | "breed" | "onboarded">;
  sky: FlowSky;
  sounds: { play(id: string): void; resume(): void };
  emit(signal: SignalName, payload?: unknown): void;
  timers: Timers;
  /** Page-clock seconds. */
  now(): number;
  /** A new film, ready to start; its start and stop cue the score. */
  story(): Story;
  pictures: PagePainter;
}

export class OnboardingView implements OnboardingFlow, PageView {
  readonly el: HTMLElement;
  onFinish?: () => void;
  onLayout?: () => void;
  onStoryStart?: (startedAt: number) => void;
  onStoryEnd?: () => void;
  page = 0;
  pageStart = 0;
  pickedAt = -Infinity;
  askedPlace = false;
  newCat = false;
  story: Story | null = null;
  shown = false;
  private city: CityParts | null = null;
  /** The text field of the page on show, if it has one. */
  private field: HTMLInputElement | null = null;
  private renderedPage = -1;
  private readonly search: LatestSearch;

  constructor(private readonly deps: FlowDeps) {
    this.el = element("div", "");
    this.el.id = "onboarding";
    // Presses on the flow never reach the island's own handler.
    this.el.addEventListener("mousedown", (event) => event.stopPropagation());
    // The island's window is shown without the keyboard focus and may get it only from a click or
    // later: whenever it arrives, it goes to the page's field, so typing never goes nowhere.
    this.el.ownerDocument.defaultView?.addEventListener("focus", () => this.focusField());
    this.search = new LatestSearch((text) => deps.sky.search(text), deps.timers);
    // The weather lookup moves on: only the status line follows, the field keeps its text and focus.
    deps.sky.onChange(() => {
      if (this.shown && this.page === 3) this.showStatus();
    });
  }

  begin(): void {
    this.newCat = !this.deps.prefs.onboarded;
    this.page = 0;
    this.askedPlace = false;
    this.pickedAt = -Infinity;
    this.pageStart = this.deps.now();
    this.stopStory();
    this.renderedPage = -1;
    if (this.newCat) {
      const story = this.deps.story();
      story.onDone = () => this.endStory();
      this.story = story;
      story.start();
    }
    this.render();
  }

  end(): void {
    this.stopStory();
    this.search.cancel();
  }

  setShown(shown: boolean): void {
    this.shown = shown;
    this.el.classList.toggle("shown", shown);
  }

  draw(
    ctx: CanvasRenderingContext2D,
    width: number,
    height: number,
    pointerX: number,
    pointerY: number,
  ): void {
    if (this.story) this.story.draw(ctx, width, height);
    else this.deps.pictures.draw(ctx, this, pointerX, pointerY);
  }

  private stopStory(): void {
    if (!this.story) return;
    const story = this.story;
    this.story = null;
    story.onDone = undefined;
    story.stop();
  }

  private endStory(): void {
    this.story = null;
    this.pageStart = this.deps.now();
    this.page = 0;
    this.render();
    this.onLayout?.();
  }

  private render(): void {
    this.city = null;
    this.search.cancel();
    if (this.story) {
      const skip = element("button", "ob-skip-story", "Skip");
      skip.type = "button";
      skip.addEventListener("click", () => {
        this.deps.sounds.play("tap");
        this.stopStory();
        this.endStory();
      });
      this.el.replaceChildren(skip);
      return;
    }
    const { prefs } = this.deps;
    const content = pageContent(this.page, {
      newCat: this.newCat,
      name: prefs.petName,
      breed: prefs.breed,
      askedPlace: this.askedPlace,
    });
    const text = element("div", "ob-text");
    // Only a new page slides in; a pick on the same page redraws it in place.
    if (this.page === this.renderedPage) text.classList.add("again");
    this.renderedPage = this.page;
    text.append(element("div", "ob-title", content.title), element("div", "ob-msg", content.message));
    if (content.extra === "name") {
      const input = nameField(prefs.hasName ? prefs.petName : "", (value) => {
        prefs.petName = value;
      });
      text.append(input);
      this.focusLater(input);
    } else if (content.extra === "breeds") {
      text.append(breedPicker(prefs.breed, (id) => this.pick(id)));
    } else if (content.extra === "city") {
      this.city = cityField();
      text.classList.add("with-city");
      text.append(this.city.root);
      this.wireCity(this.city);
      this.showStatus();
      this.focusLater(this.city.input);
    }
    const footer = element("div", "ob-footer");
    const dots = element("div", "ob-dots");
    for (let i = 0; i < PAGE_COUNT; i++) dots.append(element("span", i === this.page ? "on" : ""));
    footer.append(dots);
    if (this.page < LAST_PAGE) footer.append(this.button("Skip", "ob-skip", "finish"));
    footer.append(element("div", "ob-spacer"));
    if (content.paw) {
      const paw = element("span", "ob-paw");
      paw.append(uiIcon("paw"));
      footer.append(paw);
    }
    for (const b of content.buttons)
      footer.append(this.button(b.label, b.primary ? "ob-pill primary" : "ob-pill", b.action));
    this.el.replaceChildren(text, footer);
  }

  private button(label: string, className: string, action: PageAction): HTMLButtonElement {
    const button = element("button", className, label);
    button.type = "button";
    button.addEventListener("click", () => {
      this.deps.sounds.resume();
      this.deps.sounds.play("tap");
      this.act(action);
    });
    return button;
  }

  private act(action: PageAction): void {
    switch (action) {
      case "next":
        this.page = Math.min(LAST_PAGE, this.page + 1);
        this.pageStart = this.deps.now();
        this.render();
        break;
      case "useCity":
        this.askedPlace = true;
        this.deps.sky.setEnabled(true);
        this.render();
        break;
      case "finish":
        this.finish();
        break;
    }
  }

  private pick(id: BreedId): void {
    this.deps.sounds.play("tap");
    this.deps.prefs.breed = id;
    this.pickedAt = this.deps.now();
    this.deps.emit("emote", "happy");
    this.render();
  }

  private wireCity(city: CityParts): void {
    city.input.addEventListener("input", () => {
      this.search.type(city.input.value, (places) =>
        showResults(city.results, places, (place) => {
          this.deps.sounds.play("tap");
          void this.deps.sky.setPlace(place);
          city.results.replaceChildren();
          city.input.value = place.name;
        }),
      );
    });
  }

  private showStatus(): void {
    if (!this.city) return;
    const { sky } = this.deps;
    this.city.status.className = `ob-status ${sky.status.kind}`;
    this.city.status.textContent = sky.statusText;
  }

  private focusLater(input: HTMLInputElement): void {
    this.field = input;
    // A press that only woke the window still puts the caret in the field.
    input.addEventListener("mousedown", () => this.deps.timers.setTimeout(() => this.focusField(), 0));
    this.deps.timers.setTimeout(() => {
      if (input.isConnected) input.focus();
    }, FOCUS_AFTER_MS);
  }

  private focusField(): void {
    const field = this.field;
    if (!this.shown || !field?.isConnected) return;
    if (field.ownerDocument.activeElement !== field) field.focus();
  }

  private finish(): void {
    this.search.cancel();
    if (!this.deps.prefs.hasName) this.deps.prefs.petName = "Zibbo";
    this.onFinish?.();
  }
}
