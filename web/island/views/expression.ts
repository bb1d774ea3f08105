// How Life's face reads on a drawn head.
import type { Face } from "../../shared/life/state";
import type { Expression } from "../../shared/painter";

export function expressionOf(face: Face | null): Expression {
  switch (face) {
    case "sleeping":
      return "asleep";
    case "grumpy":
    case "sad":
    case "sick":
    case "dead":
      return face;
    default:
      return "content";
  }
}
