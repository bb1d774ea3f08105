import { bedSpot, lifeConstants, type Errand, type HighSpot, type LifeState, type Room } from "../state";

// Where things stand in each room, as fractions of its width (0 the left edge, 1 the right),
// and where he stands to do each errand. The room drawings lay out their furniture by the same table.

export type Place =
  | "sleep"
  | "eat"
  | "play"
  | "medicine"
  | "watchTV"
  | "scratch"
  | "lounge"
  | "window"
  | "drink"
  | "sniff"
  | "rest"
  | "litter"
  | "tvTop"
  | "fridgeTop"
  | "catShelf"
  | "carrierTop"
  | "sulk"
  | "shelter"
  | "stroll"
  | "hide"
  | "snowPlay";

/** Room drawings are laid out on this reference width. */
export const roomWidth = 640;

export const places: Readonly<Record<Place, number>> = {
  sleep: 0.2,
  eat: 0.54,
  play: 0.58,
  medicine: 0.66,
  watchTV: 0.82,
  scratch: 0.64,
  lounge: 0.27,
  window: 0.78,
  drink: 0.47,
  sniff: 0.66,
  rest: 0.44,
  litter: 0.765,
  tvTop: 0.82,
  fridgeTop: 54 / roomWidth,
  catShelf: 0.3,
  carrierTop: 0.855,
  sulk: 0.5,
  shelter: 0.8,
  stroll: 0.4,
  hide: 0,
  snowPlay: 0.45,
};

/** How high each spot stands, in drawing units, and the room it is in. */
export const highSpotHeights: Readonly<Record<HighSpot, number>> = {
  tvTop: 49,
  fridgeTop: 58,
  catShelf: 46,
  carrierTop: 24,
};

export const highSpotRooms: Readonly<Record<HighSpot, Room>> = {
  tvTop: "living",
  fridgeTop: "kitchen",
  catShelf: "bedroom",
  carrierTop: "care",
};

export const highSpots = Object.keys(highSpotHeights) as readonly HighSpot[];

export function isHighSpot(errand: Errand | null): errand is HighSpot {
  return errand !== null && errand in highSpotHeights;
}

/** A spot higher than 30 units takes a proper climb; a lower one is a hop. */
export function isTallSpot(spot: HighSpot): boolean {
  return highSpotHeights[spot] > 30;
}

/** Seconds from the foot of a spot to standing on it. */
export function climbTime(spot: HighSpot): number {
  return isTallSpot(spot) ? 1.4 : 0.55;
}

/** Errands done in a room of their own; every other one is done in the room he is in ("sulk" goes to `sulkRoom`). */
export const errandRooms: Readonly<Partial<Record<Errand, Room>>> = {
  litter: "care",
  sleep: "bedroom",
  shelter: "garden",
  stroll: "garden",
  snowPlay: "garden",
};

export function errandRoom(s: Pick<LifeState, "room" | "sulkRoom">, errand: Errand): Room {
  if (errand === "sulk") return s.sulkRoom ?? s.room;
  return errandRooms[errand] ?? s.room;
}

/** Where he lies on the care room's mat: its place less its drawn half-width at furniture scale, plus a margin. */
export const matSpot = (0.44 * roomWidth - 22 * 1.3 + 13) / roomWidth;

/** Where he stands to do an errand: beside the thing, so that he faces it. */
export function goalOf(s: Pick<LifeState, "ballPlace" | "ballSide" | "hideEdge">, errand: Errand): number {
  switch (errand) {
    case "play":
      return s.ballPlace - s.ballSide * 0.04;
    case "eat":
    case "scratch":
    case "drink":
      return places[errand] - 0.04;
    case "sniff":
      return places.sniff - 0.07;
    case "watchTV":
      return places.watchTV - 0.03;
    case "window":
      return places.window - 0.01;
    case "sleep":
      return bedSpot;
    case "rest":
      return matSpot;
    case "tvTop":
    case "catShelf":
    case "carrierTop":
      return places[errand] - 0.05;
    case "fridgeTop":
      return places.fridgeTop + 0.06;
    case "hide":
      return s.hideEdge;
    default:
      return places[errand];
  }
}

export function roomIndex(room: Room): number {
  return lifeConstants.roomOrder.indexOf(room);
}
