// The city field and its result list. Both outlive renders, so that a render never takes the
// field away from under the user's fingers, and results show while the field keeps the focus.
import type { Timers } from "../shared/clock";
import type { Place } from "../shared/prefs";
import type { PlaceField } from "./context";
import { el } from "./dom";
import { PlaceSearch } from "./placeSearch";

export class CityField implements PlaceField {
  readonly input: HTMLInputElement;
  readonly list: HTMLElement;
  private readonly search: PlaceSearch;

  constructor(
    find: (text: string) => Promise<Place[]>,
    timers: Timers,
    private readonly choose: (place: Place) => void,
  ) {
    this.input = el("input", "field text");
    this.input.type = "text";
    this.input.placeholder = "Your city";
    this.input.autocomplete = "off";
    this.input.spellcheck = false;
    this.list = el("div", "place-list");
    this.search = new PlaceSearch(find, timers, (places) => this.show(places));
    this.input.addEventListener("input", () => this.search.typed(this.input.value));
  }

  refresh(name: string): void {
    if (this.input.ownerDocument.activeElement !== this.input) this.input.value = name;
  }

  private show(places: readonly Place[]): void {
    this.list.replaceChildren(
      ...places.map((place) => {
        const option = el("button", "place", place.name);
        option.type = "button";
        option.addEventListener("click", () => this.pick(place));
        return option;
      }),
    );
  }

  private pick(place: Place): void {
    this.search.clear();
    this.list.replaceChildren();
    this.input.value = place.name;
    this.input.blur();
    this.choose(place);
  }
}
