// The six pages of the welcome: what each says and offers, for a new cat or for one who is known.
import { breeds, type BreedId } from "../../shared/breeds";

export const PAGE_COUNT = 6;
export const LAST_PAGE = PAGE_COUNT - 1;

export type PageExtra = "name" | "breeds" | "city" | null;
export type PageAction = "next" | "finish" | "useCity";

export interface PageButton {
  label: string;
  action: PageAction;
  primary: boolean;
}

export interface PageContent {
  title: string;
  message: string;
  extra: PageExtra;
  /** The paw icon beside the last page's button. */
  paw: boolean;
  buttons: readonly PageButton[];
}

export interface PageFacts {
  newCat: boolean;
  /** The name to show, never empty. */
  name: string;
  breed: BreedId;
  askedPlace: boolean;
}

const next: PageButton = { label: "Next", action: "next", primary: true };

export function pageContent(page: number, f: PageFacts): PageContent {
  const plain = { extra: null, paw: false, buttons: [next] } as const;
  const breed = breeds[f.breed];
  switch (page) {
    case 0:
      return f.newCat
        ? {
            ...plain,
            title: "Hi! What's my name?",
            message: "I live at the top of your screen now. Choose well: it's my name for life.",
            extra: "name",
          }
        : {
            ...plain,
            title: `Hi, I'm ${f.name}!`,
            message:
              "A tiny cat who lives at the top of your screen. I nap, play, look out the window and grow up a little every day.",
          };
    case 1:
      return f.newCat
        ? {
            ...plain,
            title: "What kind of cat am I?",
            message: `${breed.title}. ${breed.blurb} This one's for life too.`,
            extra: "breeds",
          }
        : { ...plain, title: `I'm a ${breed.title.toLowerCase()}!`, message: breed.blurb };
    case 2:
      return {
        ...plain,
        title: "Take care of me",
        message:
          "Feed me, play with me, let me nap and keep my litter box clean. When I need something, I'll peek out from the top of the screen and tell you.",
      };
    case 3:
      return {
        ...plain,
        title: "My window, your sky",
        message:
          "Tell me your city and my window shows your real weather and time of day. It's only used to ask for the forecast.",
        extra: f.askedPlace ? "city" : null,
        buttons: f.askedPlace
          ? [next]
          : [
              { label: "Not now", action: "next", primary: false },
              { label: "Use my city", action: "useCity", primary: true },
            ],
      };
    case 4:
      // The diary this program keeps, in the place of a phone app it does not have.
      return {
        ...plain,
        title: "I keep a diary",
        message:
          "Every day that matters goes into my album, with a photo of me. Open it from the tray whenever you miss me.",
      };
    default:
      return {
        ...plain,
        title: "Come visit anytime",
        message:
          "Move the pointer to the top of the screen to peek at me, click to come inside. Settings live in the tray, by the clock.",
        paw: true,
        buttons: [{ label: "Let's go!", action: "finish", primary: true }],
      };
  }
}
