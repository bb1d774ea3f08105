// The city field and its result list. Both outlive renders, so that a render never takes the
// field away from under the user's fingers, and results show while the field keeps the focus.
import type { Timers } from "../shared/clock";
import type { Place } from "../shared/prefs";
import type { PlaceField } from "./context";
import { keyed } from "./controls";
import { el } from "./dom";
import { PlaceSearch, type SearchState } from "./placeSearch";

const notes: Readonly<Record<SearchState, string>> = {
  searching: "Searching…",
  found: "",
  none: "No place found by that name.",
  failed: "Couldn't reach the place search. Your city was not changed.",
};

export class CityField implements PlaceField {
  readonly input: HTMLInputElement;
  readonly list: HTMLElement;
  readonly note: HTMLElement;
  private readonly search: PlaceSearch;
  // Text typed but not turned into a place stays in the field across renders: the user can see
  // what they asked for, and try again.
  private typed = false;
  private stored: string | null = null;

  constructor(
    find: (text: string) => Promise<Place[] | null>,
    timers: Timers,
    private readonly choose: (place: Place) => void,
  ) {
    this.input = keyed(el("input", "field text"), "city");
    this.input.type = "text";
    this.input.placeholder = "Your city";
    this.input.setAttribute("aria-label", "Your city");
    this.input.autocomplete = "off";
    this.input.spellcheck = false;
    this.list = el("div", "place-list");
    this.note = el("p", "place-note");
    this.note.setAttribute("role", "status");
    this.search = new PlaceSearch(
      find,
      timers,
      (places) => this.show(places),
      (state) => (this.note.textContent = notes[state]),
    );
    this.input.addEventListener("input", () => {
      // A field emptied has nothing to keep: it shows the chosen place again.
      this.typed = this.input.value.trim() !== "";
      this.search.typed(this.input.value);
    });
  }

  refresh(name: string): void {
    // A place chosen elsewhere replaces what was typed; a render alone does not.
    if (name !== this.stored) this.typed = false;
    this.stored = name;
    if (this.typed || this.input.ownerDocument.activeElement === this.input) return;
    this.input.value = name;
  }

  private show(places: readonly Place[]): void {
    this.list.replaceChildren(
      ...places.map((place, i) => {
        const option = keyed(el("button", "place", place.name), `place ${i}`);
        option.type = "button";
        option.addEventListener("click", () => this.pick(place));
        return option;
      }),
    );
  }

  private pick(place: Place): void {
    this.search.clear();
    this.typed = false;
    this.list.replaceChildren();
    this.note.textContent = "";
    this.input.value = place.name;
    this.input.blur();
    this.choose(place);
  }
}
