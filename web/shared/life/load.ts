import { stageAt } from "./ageing";
import { catchUp } from "./catchup";
import { addPoop, faceOf, moodOf, needOf, unitRate } from "./needs";
import type { StoredPet } from "./record";
import { bedSpot, type LifeState } from "./state";

/**
 * Takes over a stored cat and lives through the time the program was closed. Without a
 * stored cat the new one stays as he is.
 */
export function loadPet(
  s: LifeState,
  record: StoredPet | null,
  now: number,
  prefs: { statDrain: number; kittenLength: number },
): void {
  if (!record) {
    s.stage = stageAt(now - s.birth, prefs.kittenLength);
    s.lastFace = faceOf(s, s.need);
    return;
  }
  s.hunger = record.hunger;
  s.happiness = record.happiness;
  s.energy = record.energy;
  s.health = record.health;
  s.isDead = record.isDead;
  // Death wakes him, so a dead cat is never asleep.
  s.isSleeping = record.isSleeping && !record.isDead;
  s.poops = record.poops;
  s.birth = record.birth ?? now;
  s.poopDue = record.poopDue;
  s.ballPlace = record.ballPlace;
  s.stage = stageAt(now - s.birth, prefs.kittenLength);
  if (!s.isDead) {
    if (record.savedAt !== null && now > record.savedAt) {
      catchUp(s, now - record.savedAt, unitRate(prefs.statDrain));
    }
    s.sleptNight = record.sleptNight;
    if (record.isSleeping && record.nightSleepUntil !== null && record.nightSleepUntil > now) {
      s.isSleeping = true;
      s.nightSleepUntil = record.nightSleepUntil;
    }
    if (s.poopDue !== null && s.poopDue <= now) {
      addPoop(s);
      s.poopDue = null;
    }
  }
  if (s.isDead) {
    s.pose = "dead";
  } else if (s.isSleeping) {
    s.pose = "sleeping";
    s.place = bedSpot;
    s.facingRight = false;
    s.springBed = 1;
    s.velBed = 0;
  }
  s.mood = moodOf(s);
  s.need = needOf(s);
  // A need he had when the program started is not announced at once.
  s.alertedNeed = s.need;
  s.lastAlert = now;
  s.lastFace = faceOf(s, s.need);
}
