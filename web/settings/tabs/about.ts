// The program, its address, and what it owes.
import type { TabContext } from "../context";
import { button, row, section } from "../controls";
import { creditsText, programSite, siteLabel } from "../credits";
import { el, icon } from "../dom";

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

  const open = el("button", "icon-button");
  open.type = "button";
  open.setAttribute("aria-label", "Open the website");
  open.append(icon("out"));
  open.addEventListener("click", () => {
    c.sounds.tap();
    c.openUrl(programSite);
  });

  return [
    section(null, [card, row({ icon: "globe", tint: "#7EB6E0", title: siteLabel(), trailing: [open] })]),
    section(
      null,
      [
        row({
          icon: "cup",
          tint: "#E5A93A",
          title: "Support Purrloft",
          detail: `On ${siteLabel()}`,
          trailing: [button("Buy me a coffee", () => c.openUrl(programSite), c.sounds, "prominent")],
        }),
      ],
      "Purrloft comes with no ads and nothing to sign up for. If he makes your day a little nicer, a coffee helps keep him going.",
    ),
    el("p", "credits", creditsText()),
  ];
}
