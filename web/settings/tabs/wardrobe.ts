// The closet: the countdown to its opening, then every piece as a round button.
import { breeds } from "../../shared/breeds";
import {
  countdown,
  isSeasonalPiece,
  opensAfter,
  outfitTitles,
  unlockOrder,
  wardrobePieces,
  type OutfitId,
} from "../../shared/outfits";
import type { TabContext } from "../context";
import { keyed, row, section } from "../controls";
import { el } from "../dom";

function pieceButton(c: TabContext, id: OutfitId): HTMLElement {
  const { closet } = c;
  const open = closet.isUnlocked(id);
  const node = keyed(el("button", "piece"), `piece ${id}`);
  node.type = "button";
  const worn = closet.wears(id);
  node.classList.toggle("on", worn);
  node.setAttribute("aria-pressed", String(worn));
  node.disabled = !open;
  // Named by its title, so that a screen reader says what the piece is and not its id.
  const title = outfitTitles[id];
  node.title = open ? title : `${title}: not yet`;
  node.setAttribute("aria-label", node.title);
  node.dataset.piece = id;
  node.append(c.pictures.piece(c.prefs.breed, breeds[c.prefs.breed].coat, id));
  // The island plays the piece's own sound as he puts it on.
  node.addEventListener("click", () => c.call("wear", id));
  return node;
}

export function wardrobeTab(c: TabContext): HTMLElement[] {
  const { closet } = c;
  if (!closet.isOpen) {
    return [
      section(
        "His wardrobe",
        [
          row({
            icon: "lock",
            tint: "#A8927A",
            title: "Opens in",
            trailing: [el("span", "value", countdown(opensAfter - closet.together))],
          }),
        ],
        "It opens after 5 hours together with three of everything in it, then a new piece turns up every 2 hours.",
      ),
    ];
  }
  const grid = el("div", "piece-grid");
  grid.append(
    ...wardrobePieces
      .filter((id) => !isSeasonalPiece(id) || closet.seasonal.has(id))
      .map((id) => pieceButton(c, id)),
  );
  return [
    section(
      "His wardrobe",
      [
        row({
          icon: "shirt",
          tint: "#E39455",
          title: "Pieces",
          trailing: [el("span", "value", `${closet.unlocked.length} of ${unlockOrder.length}`)],
        }),
        grid,
      ],
      "Click the wardrobe on the bedroom wall to dress him, or pick a piece here.",
    ),
  ];
}
