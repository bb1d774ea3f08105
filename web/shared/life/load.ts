import { stageAt } from "./ageing";
import { longestNight, nightKey } from "./behaviours/sleep";
import { catchUp } from "./catchup";
import { addPoop, faceOf, litterDelay, moodOf, needOf, unitRate } from "./needs";
import type { StoredPet } from "./record";
import { bedSpot, type LifeState } from "./state";

/**
 * Takes over a stored cat and lives through the time the program was closed. Without a
 * stored cat the new one stays as he is.
 */
export function loadPet(
  s: LifeState,
  stored: StoredPet | null,
  now: number,
  prefs: { statDrain: number; kittenLength: number },
): void {
  if (!stored) {
    s.stage = stageAt(now - s.birth, prefs.kittenLength);
    s.lastFace = faceOf(s, s.need);
    return;
  }
  const record = withinReach(stored, now, prefs.statDrain);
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
    s.meal = record.meal;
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

/** The times of his that lie ahead: a clock that ran ahead can leave them far in the future. */
interface TimesAhead {
  birth: number | null;
  poopDue: number | null;
  nightSleepUntil: number | null;
  sleptNight: number | null;
  isSleeping: boolean;
}

/**
 * Each time comes back within its reach from now, or he would sleep, and wait for the litter box,
 * for a day: nothing could have set it further ahead than that.
 */
function timesWithinReach(r: TimesAhead, now: number, statDrain: number): Omit<TimesAhead, "isSleeping"> {
  const thisNight = nightKey(now);
  const nightSleepUntil = r.nightSleepUntil === null ? null : Math.min(r.nightSleepUntil, now + longestNight);
  const sleepsOn = r.isSleeping && nightSleepUntil !== null && nightSleepUntil > now;
  const nightAhead = r.sleptNight !== null && r.sleptNight > thisNight;
  return {
    birth: r.birth === null ? null : Math.min(r.birth, now),
    poopDue: r.poopDue === null ? null : Math.min(r.poopDue, now + litterDelay(statDrain)),
    nightSleepUntil,
    // A night still to come: the one he sleeps through now if he does, else none yet.
    sleptNight: nightAhead ? (sleepsOn ? thisNight : null) : r.sleptNight,
  };
}

/** A record saved while the clock ran ahead holds times that nothing could have set from now. */
function withinReach(r: StoredPet, now: number, statDrain: number): StoredPet {
  if (r.savedAt === null || r.savedAt <= now) return r;
  return { ...r, ...timesWithinReach(r, now, statDrain) };
}

/** The wall clock was turned back while he lived: his times ahead come within reach, as at loading. */
export function clockTurnedBack(s: LifeState, now: number, statDrain: number): void {
  const times = timesWithinReach(s, now, statDrain);
  s.birth = times.birth ?? now;
  s.poopDue = times.poopDue;
  s.nightSleepUntil = times.nightSleepUntil;
  s.sleptNight = times.sleptNight;
}
