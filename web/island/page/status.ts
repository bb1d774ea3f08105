// The island's status record, published every second for the settings and album windows.
import type { MediaAwareness } from "../../shared/media";
import type { Sky } from "../../shared/sky";
import type { FocusTimer, IslandLife, Outings } from "../seams";

export interface StatusRecord {
  version: string;
  stage: string;
  ageLabel: string;
  isDead: boolean;
  isHere: boolean;
  isNightSleeping: boolean;
  out: boolean;
  birth: number;
  pomodoro: { phase: string; minutesLeft: number };
  sky: { enabled: boolean; statusText: string; live: boolean; forceNight: false; cyclesPreview: false };
  media: { playing: string; track: string | null; pretend: null };
  holiday: null;
  doing: string;
}

export interface StatusSources {
  version: string | null;
  life: IslandLife;
  focus: Pick<FocusTimer, "phase" | "remaining">;
  outings: Pick<Outings, "isOut">;
  sky: Pick<Sky, "isEnabled" | "statusText">;
  media: Pick<MediaAwareness, "playing" | "track">;
}

/** Whole minutes left in the focus timer's phase, rounded up. */
export function minutesLeft(remaining: number): number {
  return Math.max(0, Math.ceil(remaining / 60));
}

export function statusRecord(s: StatusSources): StatusRecord {
  const { life } = s;
  return {
    version: s.version ?? "dev",
    stage: life.stage,
    ageLabel: life.ageLabel,
    isDead: life.isDead,
    isHere: life.isHere,
    isNightSleeping: life.isNightSleeping,
    out: s.outings.isOut,
    birth: life.birth,
    pomodoro: { phase: s.focus.phase, minutesLeft: minutesLeft(s.focus.remaining) },
    sky: {
      enabled: s.sky.isEnabled,
      statusText: s.sky.statusText,
      live: s.sky.statusText.startsWith("Live"),
      forceNight: false,
      cyclesPreview: false,
    },
    media: { playing: s.media.playing, track: s.media.track, pretend: null },
    holiday: null,
    doing: life.statusLabel,
  };
}
