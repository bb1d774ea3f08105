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

export function isBreed(value: unknown): value is BreedId {
  return typeof value === "string" && (breedIds as readonly string[]).includes(value);
}
