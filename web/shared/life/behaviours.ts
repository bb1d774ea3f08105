// The behaviours as one module, for the page and for the errands that build on them.
export { act, resetPlay, updatePlay } from "./behaviours/acting";
export { ambienceLevels, type AmbienceLevels, type AmbientLoop } from "./behaviours/ambience";
export {
  nextBeat,
  setBeat,
  sitFor,
  startZoomies,
  stepTowards,
  stopZoomies,
  stretch,
} from "./behaviours/beats";
export { type PetResult } from "./behaviours/petting";
export { postureTargets, type PostureTargets, type SpringName } from "./behaviours/posture";
export {
  beginNightSleep,
  fallAsleep,
  isNightSleeping,
  nightKey,
  settleInBed,
  wake,
  wakeHappy,
  wakeSilently,
  wantsBed,
} from "./behaviours/sleep";
export { isBusy, isLying, statusLabel } from "./behaviours/status";
