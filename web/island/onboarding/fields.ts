// The page extras of the welcome: the name field, the breed picker and the city field. Names from
// the user, the store and the network go in as text only.
import { breedIds, breeds, type BreedId } from "../../shared/breeds";
import type { Place } from "../../shared/prefs";
import { paintHead } from "../../shared/painter";

export const NAME_LIMIT = 24;
const HEAD_PX = 44;

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  text?: string,
): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  el.className = className;
  if (text !== undefined) el.textContent = text;
  return el;
}

export function nameField(value: string, onInput: (value: string) => void): HTMLInputElement {
  const input = element("input", "ob-name");
  input.type = "text";
  input.maxLength = NAME_LIMIT;
  input.spellcheck = false;
  input.autocomplete = "off";
  input.placeholder = "Zibbo";
  input.value = value;
  input.addEventListener("input", () => onInput(input.value));
  return input;
}

export function breedPicker(chosen: BreedId, onPick: (breed: BreedId) => void): HTMLElement {
  const row = element("div", "ob-breeds");
  for (const id of breedIds) {
    const button = element("button", id === chosen ? "ob-breed on" : "ob-breed");
    button.type = "button";
    button.title = breeds[id].title;
    button.dataset.breed = id;
    const canvas = element("canvas", "");
    canvas.width = HEAD_PX;
    canvas.height = HEAD_PX;
    const ctx = canvas.getContext("2d");
    if (ctx) paintHead(ctx, HEAD_PX, breeds[id].coat, { expression: id === chosen ? "happy" : "content" });
    button.append(canvas);
    button.addEventListener("click", () => onPick(id));
    row.append(button);
  }
  return row;
}

export interface CityParts {
  root: HTMLElement;
  input: HTMLInputElement;
  results: HTMLElement;
  status: HTMLElement;
}

export function cityField(): CityParts {
  const root = element("div", "ob-city-box");
  const input = element("input", "ob-city");
  input.type = "text";
  input.spellcheck = false;
  input.autocomplete = "off";
  input.placeholder = "Your city";
  const results = element("div", "ob-results");
  const status = element("div", "ob-status");
  root.append(input, results, status);
  return { root, input, results, status };
}

export function showResults(results: HTMLElement, places: Place[], onPick: (place: Place) => void): void {
  results.replaceChildren(
    ...places.map((place) => {
      const button = element("button", "ob-result", place.name);
      button.type = "button";
      button.addEventListener("click", () => onPick(place));
      return button;
    }),
  );
}
