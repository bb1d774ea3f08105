// The island's status record as this page reads it: every field checked, anything malformed a default.

export interface IslandState {
  version: string;
  stage: string;
  ageLabel: string;
  isDead: boolean;
  isHere: boolean;
  out: boolean;
  phase: string;
  minutesLeft: number;
  sky: { enabled: boolean; statusText: string; live: boolean };
}

const isRecord = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const flag = (v: unknown, fallback: boolean): boolean => (typeof v === "boolean" ? v : fallback);

/** Null for anything that is not a record. */
export function readIslandState(raw: unknown): IslandState | null {
  if (!isRecord(raw)) return null;
  const pomodoro = isRecord(raw.pomodoro) ? raw.pomodoro : {};
  const sky = isRecord(raw.sky) ? raw.sky : {};
  const minutes = pomodoro.minutesLeft;
  return {
    version: text(raw.version),
    stage: text(raw.stage),
    ageLabel: text(raw.ageLabel),
    isDead: flag(raw.isDead, false),
    isHere: flag(raw.isHere, true),
    out: flag(raw.out, false),
    phase: text(pomodoro.phase) || "idle",
    minutesLeft:
      typeof minutes === "number" && Number.isFinite(minutes) ? Math.max(0, Math.round(minutes)) : 0,
    sky: { enabled: flag(sky.enabled, false), statusText: text(sky.statusText), live: flag(sky.live, false) },
  };
}

/**
 * What a tab shows of the status record, as a text that changes exactly when the tab would look
 * different: a record that changes nothing on show need not rebuild the tab under the user.
 */
export function islandView(tab: string, state: IslandState | null, walletEnabled: boolean): string {
  if (!state) return `${tab} none`;
  const shown: Record<string, unknown> = {
    desktop: {
      out: state.out,
      timer: walletEnabled ? [state.phase, state.minutesLeft] : null,
    },
    shop: [state.isDead, state.isHere],
    world: state.sky,
    about: state.version,
  };
  return `${tab} ${JSON.stringify(shown[tab] ?? null)}`;
}

/** "Kitten · 3d old"; empty before the first record. */
export function stagePill(state: IslandState | null): string {
  if (!state || state.stage === "") return "";
  const stage = state.stage.charAt(0).toUpperCase() + state.stage.slice(1);
  return `${stage} · ${state.ageLabel} old`;
}

/** The focus timer's state as the leaf row's title. */
export function timerTitle(phase: string, minutesLeft: number): string {
  switch (phase) {
    case "focus":
      return `Focusing · ${minutesLeft} min left`;
    case "focusDone":
      return "Rang: break time";
    case "rest":
      return `On a break · ${minutesLeft} min left`;
    case "restDone":
      return "Break's over";
    default:
      return "Not running";
  }
}
