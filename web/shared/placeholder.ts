import { prefs } from "./prefs";

/** A simple body for a page whose real interface has not been built yet. */
export function showPlaceholder(root: HTMLElement, title: string, line: string): void {
  const heading = document.createElement("h1");
  heading.textContent = title;
  const text = document.createElement("p");
  text.textContent = line.replace("{name}", prefs.petName);
  root.replaceChildren(heading, text);
  root.dataset.ready = "true";
}
