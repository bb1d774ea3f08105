import type { JsonValue, StoreClient } from "../store";
import { maxPoops } from "./needs";
import { ballHome, clamp, createState, type LifeState } from "./state";

export const petRecordKey = "petLife.v1";
/** Where an earlier version kept the cat; read when the current record is absent. */
export const legacyPetRecordKey = "zibbo.pet.v1";

/** The cat as stored. Times are seconds since the epoch. */
export interface PetRecord {
  hunger: number;
  happiness: number;
  energy: number;
  health: number;
  isSleeping: boolean;
  isDead: boolean;
  poops: number;
  birth: number;
  poopDue: number | null;
  ballPlace: number;
  savedAt: number;
  nightSleepUntil: number | null;
  sleptNight: number | null;
  /** A bought food served and not yet eaten: paid for, so it outlives a reload. */
  meal: string | null;
}

/** A record as read back: a field that was missing or ill-typed is null, or its starting value. */
export type StoredPet = Omit<PetRecord, "birth" | "savedAt"> & {
  birth: number | null;
  savedAt: number | null;
};

function finite(value: unknown): number | null {
  return typeof value === "number" && Number.isFinite(value) ? value : null;
}

function level(value: unknown, fallback: number): number {
  const n = finite(value);
  return n === null ? fallback : clamp(n, 0, 100);
}

/**
 * Validates every field, so that nothing ill-typed is carried into the simulation
 * and saved back. Null when there is no cat in it: `hunger` must be a number.
 */
export function readPetRecord(value: unknown): StoredPet | null {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const r = value as Record<string, unknown>;
  const hunger = finite(r.hunger);
  if (hunger === null) return null;
  const start = createState(0);
  const poops = finite(r.poops);
  const ballPlace = finite(r.ballPlace);
  return {
    hunger: clamp(hunger, 0, 100),
    happiness: level(r.happiness, start.happiness),
    energy: level(r.energy, start.energy),
    health: level(r.health, start.health),
    isSleeping: r.isSleeping === true,
    isDead: r.isDead === true,
    poops: poops === null ? 0 : clamp(Math.round(poops), 0, maxPoops),
    birth: finite(r.birth),
    poopDue: finite(r.poopDue),
    ballPlace: ballPlace === null ? ballHome : clamp(ballPlace, 0, 1),
    savedAt: finite(r.savedAt),
    nightSleepUntil: finite(r.nightSleepUntil),
    sleptNight: finite(r.sleptNight),
    meal: typeof r.meal === "string" ? r.meal : null,
  };
}

/**
 * The stored cat. The earlier version's record is read only when there is no current one: a
 * damaged current record is a cat that is gone, not a reason to bring back an older one.
 */
export function storedPet(store: Pick<StoreClient, "get">): StoredPet | null {
  const current = store.get(petRecordKey, null);
  return readPetRecord(current !== null ? current : store.get(legacyPetRecordKey, null));
}

export function petRecordOf(s: LifeState, savedAt: number): PetRecord {
  return {
    hunger: s.hunger,
    happiness: s.happiness,
    energy: s.energy,
    health: s.health,
    isSleeping: s.isSleeping,
    isDead: s.isDead,
    poops: s.poops,
    birth: s.birth,
    poopDue: s.poopDue,
    ballPlace: s.ballPlace,
    savedAt,
    nightSleepUntil: s.nightSleepUntil,
    sleptNight: s.sleptNight,
    meal: s.meal,
  };
}

/** Nulls inside a record are stored as they are; only a null at the top means delete. */
export function toJson(record: PetRecord): JsonValue {
  return record as unknown as JsonValue;
}
