// The shop: the balance, then the treats, home items and toys as tiles.
import { breeds } from "../../shared/breeds";
import { coinRules, shopItems, shopSections, type ShopItem, type ShopSectionId } from "../../shared/wallet";
import type { TabContext } from "../context";
import { keyed, section } from "../controls";
import { el } from "../dom";

const footers: Readonly<Record<ShopSectionId, string>> = {
  food: "Served straight away: he trots to his bowl.",
  home: "It goes in his bedroom. Click again to put it away, or bring it back.",
  toys: "Yours to keep; they lie about his bedroom. Click one you have (here or in the room) and he plays.",
};

function tile(c: TabContext, item: ShopItem): HTMLElement {
  const { wallet } = c;
  const owned = wallet.owns(item.id);
  const dead = c.island?.isDead ?? false;
  const elsewhere = item.section === "toys" && owned && c.island?.isHere === false;
  const node = keyed(el("button", "tile"), `item ${item.id}`);
  node.type = "button";
  node.dataset.item = item.id;
  node.disabled = !(owned || wallet.canAfford(item.id)) || dead || elsewhere;
  node.title = elsewhere ? `${item.title}: he's in another room` : `${item.title}: ${item.detail}`;
  const picture = c.pictures.shopItem(c.prefs.breed, breeds[c.prefs.breed].coat, item.id);
  const away = item.section === "home" && owned && !wallet.isPlaced(item.id);
  picture.classList.toggle("away", away);
  node.append(picture, el("span", "tile-title", item.title));
  if (owned) {
    const state = item.section === "toys" ? "Play" : away ? "Put away" : "In his room";
    node.append(el("span", "tile-state", state));
    node.classList.toggle("placed", item.section === "home" && !away);
  } else {
    const price = el("span", "price");
    price.classList.toggle("dim", !wallet.canAfford(item.id));
    price.append(c.pictures.coin(11), el("span", "", String(item.price)));
    node.append(price);
  }
  // The island answers with the sound of what happened: a buy, a tap, his play.
  node.addEventListener("click", () => c.call("buy", item.id));
  return node;
}

export function shopTab(c: TabContext): HTMLElement[] {
  const balance = el("div", "balance");
  balance.append(c.pictures.coin(30), el("span", "amount", String(c.wallet.coins)));
  return [
    section(
      "His coins",
      [balance],
      `A finished pomodoro earns ${coinRules.pomodoro} (a bonus every fourth). Looking after him earns a few more each day, and his big days bring a present.`,
    ),
    ...shopSections.map((s) => {
      const grid = el("div", "tile-grid");
      grid.append(...shopItems.filter((item) => item.section === s.id).map((item) => tile(c, item)));
      return section(s.title, [grid], footers[s.id]);
    }),
  ];
}
