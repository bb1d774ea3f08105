// Which card the room interface shows, what it says and what its buttons do; and the stat rings'
// arithmetic. Pure, so that the rules can be tested without a page.
import type { Room } from "../../shared/life/state";

export type CardKind = "farewell" | "nudge" | "intro-0" | "intro-1" | "intro-2";

/** The nudge waits until the cat is three days old. */
export const NUDGE_AGE = 3 * 86400;
export const NUDGE_DONE_KEY = "pomodoroNudgeDone";

export interface CardInputs {
  isDead: boolean;
  introStep: number | null;
  walletOn: boolean;
  room: Room;
  nudgeDone: boolean;
  onboarded: boolean;
  /** Seconds since his birth. */
  age: number;
}

export function wantedCard(d: CardInputs): CardKind | null {
  if (d.isDead) return "farewell";
  const step = d.introStep;
  if (d.walletOn && d.room === "bedroom" && (step === 0 || step === 1 || step === 2)) return `intro-${step}`;
  if (!d.walletOn && !d.nudgeDone && d.onboarded && d.room === "bedroom" && d.age >= NUDGE_AGE)
    return "nudge";
  return null;
}

export type CardAction = "restart" | "turnOn" | "notNow" | "next" | "skip";

export interface CardButton {
  label: string;
  action: CardAction;
  primary: boolean;
}

export interface CardContent {
  icon: "tomato" | "coin" | null;
  title: string;
  message: string;
  buttons: CardButton[];
}

const primary = (label: string, action: CardAction): CardButton => ({ label, action, primary: true });
const secondary = (label: string, action: CardAction): CardButton => ({ label, action, primary: false });

/** The card's texts with the pet's name in them; the page sets them as text, never as markup. */
export function cardContent(kind: CardKind, name: string): CardContent {
  switch (kind) {
    case "farewell":
      return {
        icon: null,
        title: `Sweet dreams, ${name}`,
        message: "He had a very happy life. It's okay: it's the circle of life.",
        buttons: [primary("Welcome a new cat", "restart")],
      };
    case "nudge":
      return {
        icon: "tomato",
        title: `${name} found a tomato clock 🍅`,
        message: "Focus together: he naps beside it, and every round earns him coins for treats and toys.",
        buttons: [primary("Turn it on", "turnOn"), secondary("Not now", "notNow")],
      };
    case "intro-0":
      return {
        icon: "tomato",
        title: "The tomato clock",
        message: "It's on his nightstand: click it to focus, or use the tray menu.",
        buttons: [primary("Next", "next"), secondary("Skip", "skip")],
      };
    case "intro-1":
      return {
        icon: "tomato",
        title: "Focus together",
        message: `${name} naps beside it while you work. When it rings, softly, he asks for your break.`,
        buttons: [primary("Next", "next"), secondary("Skip", "skip")],
      };
    case "intro-2":
      return {
        icon: "coin",
        title: "His coins",
        message:
          "Each finished round earns coins. Click the coin by his stats for his shop: treats, things for his room, toys.",
        buttons: [primary("Got it", "next")],
      };
  }
}

/** A ring's circumference: radius 8.9. */
export const RING_C = 2 * Math.PI * 8.9;
const LOW = 0.25;

export interface RingLook {
  dash: string;
  low: boolean;
}

/** The fill's dash for a need of 0..100, drawn clockwise from the top; low below a quarter. */
export function ringLook(value: number): RingLook {
  const v = Number.isFinite(value) ? Math.min(1, Math.max(0, value / 100)) : 0;
  return { dash: `${(Math.max(0.02, v) * RING_C).toFixed(2)} ${RING_C.toFixed(2)}`, low: v < LOW };
}
