// What the Host sends the island, read defensively: a malformed payload is no payload.
import type { BootRecord } from "../../shared/bridge";

/** The Host's boot answer, or null when there is none or it is malformed. */
export function readBootRecord(value: unknown): BootRecord | null {
  if (typeof value !== "object" || value === null) return null;
  const r = value as Record<string, unknown>;
  return {
    version: typeof r.version === "string" ? r.version : "dev",
    cursorPoll: r.cursorPoll !== false,
    autostarted: r.autostarted === true,
  };
}

/** The pointer as the Host reads it; `button`, the primary button held, is null when not told. */
export interface CursorReading {
  x: number;
  y: number;
  drag: boolean;
  button: boolean | null;
}

/** A "cursor" event's payload, or null when it is not one. */
export function readCursor(value: unknown): CursorReading | null {
  if (typeof value !== "object" || value === null) return null;
  const { x, y, drag, button } = value as Record<string, unknown>;
  if (typeof x !== "number" || typeof y !== "number" || !Number.isFinite(x) || !Number.isFinite(y))
    return null;
  return { x, y, drag: drag === true, button: typeof button === "boolean" ? button : null };
}
