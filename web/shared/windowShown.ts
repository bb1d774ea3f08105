// The Host's "window-shown": every window hears it, and it names the window that was shown (with
// the settings tab asked for, if any). A page acts only on its own showing.

export type WindowLabel = "island" | "settings" | "album";

export interface WindowShown {
  window: WindowLabel;
  /** The tab asked for, as sent: the settings page checks it. */
  tab: unknown;
}

const labels: readonly string[] = ["island", "settings", "album"];

/** The event's payload read, or null when it names no window (then no page takes it as its own). */
export function readWindowShown(payload: unknown): WindowShown | null {
  if (typeof payload !== "object" || payload === null || Array.isArray(payload)) return null;
  const { window, tab } = payload as Record<string, unknown>;
  if (typeof window !== "string" || !labels.includes(window)) return null;
  return { window: window as WindowLabel, tab: tab ?? null };
}

/** Calls `then` with the tab each time the window labelled `label` is shown. */
export function onOwnShowing(
  listen: (event: string, callback: (payload: unknown) => void) => unknown,
  label: WindowLabel,
  then: (tab: unknown) => void,
): void {
  listen("window-shown", (payload) => {
    const shown = readWindowShown(payload);
    if (shown?.window === label) then(shown.tab);
  });
}
