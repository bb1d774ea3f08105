// The wallet, the shop and the closet, and this page's own wallet and closet over its store. Every
// page may read them; the island's earn, buy and count, and the others reload on remote changes.
import { store } from "../store";
import { Closet } from "./closet";
import { Wallet } from "./wallet";

export { anniversaries, type Anniversary } from "./anniversaries";
export { Closet, closetKeys, type ClosetDeps } from "./closet";
export { addMonths, dayKey, wholeMonths } from "./dates";
export {
  easterSunday,
  holidayIds,
  holidays,
  holidaySeason,
  holidayToday,
  isChristmasSnow,
  isHolidayDay,
  type Holiday,
  type HolidayId,
} from "./holidays";
export { reloadOnRemoteChange, type Reloadable } from "./remote";
export { partyPieces, seasonalKeys } from "./seasonal";
export {
  coinRules,
  forRound,
  isMilestone,
  isShopId,
  playSeconds,
  shopItem,
  shopItems,
  shopSections,
  type Meal,
  type PlayKind,
  type ShopItem,
  type ShopSection,
  type ShopSectionId,
} from "./shop";
export { careKinds, Wallet, walletKey, walletSwitchKey, type Gain, type WalletDeps } from "./wallet";

export const wallet = new Wallet({ store });
export const closet = new Closet({ store });
