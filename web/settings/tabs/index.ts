// The tabs in their order, each with its title, icon and builder.
import type { UiIconName } from "../../shared/uiIcons";
import type { TabBuilder } from "../context";
import { aboutTab } from "./about";
import { catTab } from "./cat";
import { desktopTab } from "./desktop";
import { notchTab } from "./notch";
import { shopTab } from "./shop";
import { wardrobeTab } from "./wardrobe";
import { worldTab } from "./world";

export interface Tab {
  id: TabId;
  title: string;
  icon: UiIconName;
  build: TabBuilder;
}

export const tabIds = ["cat", "desktop", "wardrobe", "shop", "world", "notch", "about"] as const;
export type TabId = (typeof tabIds)[number];

/** Shown whenever the chosen tab is not there. */
export const homeTab: Tab = { id: "cat", title: "Cat", icon: "paw", build: catTab };

export const tabs: readonly Tab[] = [
  homeTab,
  { id: "desktop", title: "Desktop", icon: "window", build: desktopTab },
  { id: "wardrobe", title: "Closet", icon: "shirt", build: wardrobeTab },
  { id: "shop", title: "Shop", icon: "bag", build: shopTab },
  { id: "world", title: "Sound", icon: "speaker", build: worldTab },
  { id: "notch", title: "Island", icon: "island", build: notchTab },
  { id: "about", title: "About", icon: "heart", build: aboutTab },
];

export function isTabId(value: unknown): value is TabId {
  return typeof value === "string" && (tabIds as readonly string[]).includes(value);
}

/** The shop is there only while the wallet is enabled. */
export function availableTabs(walletEnabled: boolean): readonly Tab[] {
  return tabs.filter((tab) => tab.id !== "shop" || walletEnabled);
}
