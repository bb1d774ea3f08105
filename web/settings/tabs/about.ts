// The program: its name, version and what it owes. It links to no web site of its own: an
// address the project does not hold could one day serve someone else's page to its users.
import type { TabContext } from "../context";
import { section } from "../controls";
import { creditsText } from "../credits";
import { el } from "../dom";

export function aboutTab(c: TabContext): HTMLElement[] {
  const card = el("div", "about-card");
  const picture = el("img", "about-icon");
  picture.src = "/icon.png";
  picture.alt = "";
  picture.width = 54;
  picture.height = 54;
  const words = el("div", "about-words");
  words.append(
    el("div", "about-name", "Purrloft"),
    el("div", "about-version", `Version ${c.island?.version ?? ""}`.trim()),
    el("div", "about-maker", "Made by the Purrloft developers"),
  );
  card.append(picture, words);
  return [
    section(null, [card], "Purrloft comes with no ads and nothing to sign up for."),
    el("p", "credits", creditsText()),
  ];
}
