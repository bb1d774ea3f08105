import { makeCoat, type Coat } from "./coat";

/** The ten breed ids, in the order of the onboarding picker. */
export const breedIds = [
  "orange",
  "tuxedo",
  "siamese",
  "black",
  "british",
  "calico",
  "fold",
  "maineCoon",
  "persian",
  "snowshoe",
] as const;

export type BreedId = (typeof breedIds)[number];

export const defaultBreed: BreedId = "orange";

export interface Breed {
  readonly title: string;
  readonly blurb: string;
  readonly coat: Coat;
}

export const breeds: Readonly<Record<BreedId, Breed>> = Object.freeze({
  orange: {
    title: "Orange tabby",
    blurb: "The original. Stripes, and always hungry.",
    coat: makeCoat({ furTop: "#F8D7A4", furBottom: "#E39455", pattern: { kind: "tabby", color: "#C9773A" } }),
  },
  tuxedo: {
    title: "Tuxedo",
    blurb: "Dressed for dinner, every day.",
    coat: makeCoat({
      furTop: "#3E3E46",
      furBottom: "#24242A",
      cream: "#F7F4F0",
      belly: "#F7F4F0",
      legs: "#24242A",
      paws: "#F7F4F0",
      earInner: "#C98A98",
      nose: "#E89AAC",
      lines: "#E9E1D6",
      whisker: "#F7F4F0",
      iris: "#B9D86A",
      pattern: { kind: "tuxedo", color: "#F7F4F0" },
    }),
  },
  siamese: {
    title: "Siamese",
    blurb: "Blue eyes, dark points, lots to say.",
    coat: makeCoat({
      furTop: "#F6EEE2",
      furBottom: "#E2D1B8",
      cream: "#F3E7D6",
      belly: "#F8F1E7",
      legs: "#5E4636",
      paws: "#5E4636",
      tail: ["#7A5D48", "#4E392C"],
      earInner: "#B88A86",
      nose: "#7A5A50",
      mouth: "#F3E7D6",
      iris: "#7FB6EA",
      pattern: { kind: "points", color: "#5E4636" },
      ears: "tall",
      build: "slim",
    }),
  },
  black: {
    title: "Black cat",
    blurb: "A little panther with golden eyes.",
    coat: makeCoat({
      furTop: "#3A3A42",
      furBottom: "#1D1D22",
      cream: "#33333A",
      belly: "#2E2E35",
      legs: "#1D1D22",
      paws: "#2A2A30",
      earInner: "#8E6A72",
      nose: "#6E5058",
      lines: "#E9E1D6",
      mouth: "#E9E1D6",
      whisker: "#E9E1D6",
      iris: "#F1C64A",
    }),
  },
  british: {
    title: "British Shorthair",
    blurb: "Round, grey and very serious about naps.",
    coat: makeCoat({
      furTop: "#B6C0CC",
      furBottom: "#808B9B",
      cream: "#C9D0DA",
      belly: "#C3CAD4",
      legs: "#808B9B",
      paws: "#A3ADBA",
      earInner: "#D7A3AE",
      nose: "#8C8090",
      iris: "#EE9A3C",
      ears: "small",
      build: "chonky",
    }),
  },
  calico: {
    title: "Calico",
    blurb: "Three colours, all of them opinions.",
    coat: makeCoat({
      furTop: "#FBF8F3",
      furBottom: "#E9E2D8",
      cream: "#FFFFFF",
      belly: "#FFFFFF",
      legs: "#E9E2D8",
      paws: "#FFFFFF",
      pattern: { kind: "calico", orange: "#E39455", black: "#3A3A42" },
    }),
  },
  fold: {
    title: "Scottish Fold",
    blurb: "Folded ears, an owl's face.",
    coat: makeCoat({
      furTop: "#E2DED8",
      furBottom: "#ABA49C",
      cream: "#F2EEE8",
      belly: "#F2EEE8",
      legs: "#ABA49C",
      paws: "#F2EEE8",
      nose: "#D58D9C",
      iris: "#E7B65A",
      pattern: { kind: "tabby", color: "#857D74" },
      ears: "folded",
      build: "chonky",
    }),
  },
  maineCoon: {
    title: "Maine Coon",
    blurb: "A big fluffy gentle giant.",
    coat: makeCoat({
      furTop: "#C9A57E",
      furBottom: "#86603F",
      cream: "#F1E2CC",
      belly: "#F1E2CC",
      legs: "#86603F",
      paws: "#F1E2CC",
      tail: ["#B08860", "#5E4129"],
      nose: "#C97C78",
      iris: "#C9B24A",
      pattern: { kind: "tabby", color: "#5E4129" },
      ears: "tall",
      fluffy: true,
      earTufts: true,
    }),
  },
  persian: {
    title: "Persian",
    blurb: "A cloud with a face.",
    coat: makeCoat({
      furTop: "#FFFFFF",
      furBottom: "#E8E1D8",
      cream: "#FFFFFF",
      belly: "#FFFFFF",
      legs: "#EDE7DF",
      paws: "#FFFFFF",
      nose: "#F0A0B2",
      iris: "#86BDEB",
      ears: "small",
      build: "chonky",
      fluffy: true,
    }),
  },
  snowshoe: {
    title: "Snowshoe",
    blurb: "White socks, blue eyes, a mask with a white V.",
    coat: makeCoat({
      furTop: "#F4EBDD",
      furBottom: "#D9C6AB",
      cream: "#FFFFFF",
      belly: "#FBF7F1",
      legs: "#6B5141",
      paws: "#FFFFFF",
      tail: ["#86684F", "#55402F"],
      earInner: "#B88A86",
      nose: "#E8A0AE",
      mouth: "#8A6E5E",
      iris: "#6FB0EC",
      pattern: { kind: "points", color: "#6B5141" },
      whiteMuzzle: true,
    }),
  },
});

export function isBreed(value: unknown): value is BreedId {
  return typeof value === "string" && (breedIds as readonly string[]).includes(value);
}

/** The caller passes a valid id (the breed preference is validated on reading). */
export function coatOf(id: BreedId): Coat {
  return breeds[id].coat;
}
