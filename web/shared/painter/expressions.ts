// The twelve expressions and what each does to the eyes, mouth and blush.

export const expressions = [
  "content",
  "eating",
  "surprised",
  "happy",
  "meow",
  "love",
  "asleep",
  "dead",
  "sleepy",
  "sick",
  "sad",
  "grumpy",
] as const;

export type Expression = (typeof expressions)[number];

export function isExpression(value: unknown): value is Expression {
  return typeof value === "string" && (expressions as readonly string[]).includes(value);
}

export type EyeStyle = "open" | "wide" | "smile" | "relaxed" | "lidded" | "small" | "scowl";

export const eyeStyles: Readonly<Record<Expression, EyeStyle>> = {
  content: "open",
  eating: "open",
  surprised: "wide",
  happy: "smile",
  meow: "smile",
  love: "smile",
  asleep: "relaxed",
  dead: "relaxed",
  sleepy: "lidded",
  sick: "lidded",
  sad: "small",
  grumpy: "scowl",
};

export type MouthStyle = "open" | "frown" | "flat" | "smile";

export const mouthStyles: Readonly<Record<Expression, MouthStyle>> = {
  content: "smile",
  eating: "open",
  surprised: "open",
  happy: "smile",
  meow: "open",
  love: "smile",
  asleep: "smile",
  dead: "smile",
  sleepy: "smile",
  sick: "frown",
  sad: "frown",
  grumpy: "flat",
};

const blush: Partial<Record<Expression, number>> = {
  love: 0.85,
  happy: 0.55,
  meow: 0.55,
  content: 0.3,
  eating: 0.3,
  asleep: 0.3,
  dead: 0.3,
};

/** Who is on the face and how strongly: `mix` weighs `expression` while `previous` fades out. */
export interface Blend {
  expression: Expression;
  previous: Expression | null;
  mix: number;
}

export function isMelting(face: Blend): boolean {
  return face.previous !== null && face.previous !== face.expression && face.mix < 1;
}

/** How much of the face an expression holds right now (0..1). */
export function weight(face: Blend, name: Expression): number {
  if (isMelting(face)) {
    if (name === face.expression) return face.mix;
    return name === face.previous ? 1 - face.mix : 0;
  }
  return name === face.expression ? 1 : 0;
}

export function blushOpacity(face: Blend): number {
  const of = (name: Expression) => blush[name] ?? 0.12;
  if (!isMelting(face) || face.previous === null) return of(face.expression);
  return of(face.previous) * (1 - face.mix) + of(face.expression) * face.mix;
}

/** The faces to draw, each with its opacity: one, or the fading one under the arriving one. */
export function eachFace(face: Blend): [Expression, number][] {
  if (!isMelting(face) || face.previous === null) return [[face.expression, 1]];
  return [
    [face.previous, 1 - face.mix],
    [face.expression, face.mix],
  ];
}
