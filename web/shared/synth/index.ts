// Sample generators: each returns a new mono buffer of float samples at 44,100 Hz.
export { SAMPLE_RATE, LOOP_TAIL, finish, oneStep, type Random, type SampleJob } from "./core";
export { meow, mew, trill, yawn, growl, formantVoice, type FormantVoice } from "./voice";
export { formantVoiceSteps, meowVoice, mewVoice, trillVoice, yawnVoice, growlVoice } from "./voice";
export { purr, nom, lap, step, pop, refuse, page, chime, purrSteps, pageSteps, chimeSteps } from "./noises";
export { dig, scratch, bounce, thud, sneeze, thunder } from "./effects";
export { digSteps, scratchSteps, bounceSteps, sneezeSteps, thunderSteps } from "./effects";
export { rainLoop, birdsLoop, fireLoop, tvLoop } from "./loops";
export { rainLoopSteps, birdsLoopSteps, fireLoopSteps, tvLoopSteps } from "./loops";
export { bell, piano, pad, bellSteps, pianoSteps, padSteps } from "./instruments";
