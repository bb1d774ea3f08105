// A desk cat as the painter reads it, for the development pages (checks, gallery, benchmark): every
// field set to a plain default that a case may override.
import { FaceAnimator } from "../shared/animator";
import { breeds, type BreedId } from "../shared/breeds";
import type { Expression, Look } from "../shared/painter";
import { headOffset } from "../shared/painter";
import type { DeskCatView, DeskDress, DeskLife } from "../island/desk";

export type DeskCatFixture = {
  -readonly [K in keyof DeskCatView]: DeskCatView[K];
};

export interface FixtureOptions extends Partial<Omit<DeskCatFixture, "expression" | "look">> {
  expression?: Expression;
  look?: Look;
}

/** The head point as the desk cat works it out: above the feet by the pose, mirrored by facing. */
function headPointOf(c: DeskCatFixture): { x: number; y: number } {
  const lying = c.pose === "lie" || (c.pose === "sleep" && !c.bellyUp);
  const [hx, hy] = headOffset(lying ? 0 : c.sit, lying);
  const f = c.facingRight ? 1 : -1;
  return {
    x: c.feet.x + hx * c.scale * f,
    y: c.feet.y - (lying ? 10 : 15) * c.scale + hy * c.scale + c.peekOffset,
  };
}

/** A still desk cat standing at (x, y); the face never blinks unless the case asks. */
export function deskCat(x: number, y: number, options: FixtureOptions = {}): DeskCatFixture {
  const { expression = "content", look = { x: 0, y: 0 }, ...rest } = options;
  const upright = ["sit", "stare", "groom", "swat", "back"].includes(String(options.pose ?? ""));
  const cat: DeskCatFixture = {
    pose: "stand",
    feet: { x, y },
    scale: 1.45,
    appear: 1,
    sit: upright ? 1 : options.pose === "crouch" ? 0.5 : 0,
    bellyUp: false,
    facingRight: true,
    turn: 1,
    squash: 1,
    wiggle: false,
    vibing: false,
    peekOffset: 0,
    peekLine: null,
    backTilt: 0,
    backTurn: 0,
    // The first blink comes 3 s after the first frame, so a still picture has open eyes.
    face: new FaceAnimator(() => 1),
    expression: () => expression,
    look: () => look,
    headPoint: { x, y },
    cup: null,
    cupOpacity: () => 1,
    toy: null,
    gift: null,
    giftOpacity: () => 1,
    pops: [],
    asking: null,
    ...rest,
  };
  if (options.turn === undefined) cat.turn = cat.facingRight ? 1 : -1;
  if (!options.headPoint) cat.headPoint = headPointOf(cat);
  return cat;
}

export const aliveLife: DeskLife = { isDead: false, build: { head: 1 } };
export const deadLife: DeskLife = { isDead: true, build: { head: 1 } };

export function dressOf(breed: BreedId = "orange", music = false): DeskDress {
  return { coat: breeds[breed].coat, outfit: {}, music };
}
