import { findBridge, type HostBridge } from "./host";

export type WindowMode = "strip" | "panel" | "full";

export interface BootRecord {
  version: string;
  cursorPoll: boolean;
  autostarted: boolean;
}

export interface IslandRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface ScreenInfo {
  name: string;
  width: number;
  height: number;
  primary: boolean;
}

export interface TrayState {
  pomodoro: boolean;
  phase: string;
  minutesLeft: number;
  focusMinutes: number;
  out: boolean;
  musicOn: boolean;
}

type ErrorLog = Pick<Console, "error">;
type Opener = (url: string, target: string, features: string) => unknown;

/** One page's link to the Host: guarded calls that never reject, and event subscriptions. */
export class HostLink {
  readonly insideHost: boolean;

  constructor(
    readonly bridge: HostBridge | null,
    private readonly log: ErrorLog = console,
  ) {
    this.insideHost = bridge !== null;
  }

  /** Resolves to the command's result, or null when outside the Host or when the call fails. */
  async invokeCommand(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
    if (!this.bridge) return null;
    try {
      return await this.bridge.invoke(command, args);
    } catch (error) {
      this.log.error(`[zibbo] ${command} failed`, error);
      return null;
    }
  }

  async invokeOr<T>(command: string, args: Record<string, unknown>, fallback: T): Promise<T> {
    const result = await this.invokeCommand(command, args);
    return result === null || result === undefined ? fallback : (result as T);
  }

  /** Subscribes for the page's whole life; does nothing outside the Host. */
  async listenHost(event: string, callback: (payload: unknown) => void): Promise<void> {
    if (!this.bridge) return;
    await this.bridge.listen(event, callback);
  }

  /** Sends the page's uncaught errors and unhandled rejections to the Host's log. */
  forwardErrors(target: EventTarget = globalThis): void {
    if (!this.bridge) return;
    const send = (message: string): void => {
      this.bridge?.invoke("log_error", { message }).catch(() => {
        // A failing report must not raise another report.
      });
    };
    target.addEventListener("error", (event) => {
      const e = event as ErrorEvent;
      send(`${e.message} at ${e.filename}:${e.lineno}:${e.colno}`);
    });
    target.addEventListener("unhandledrejection", (event) => {
      send(`unhandled rejection: ${rejectionText((event as PromiseRejectionEvent).reason)}`);
    });
  }
}

function rejectionText(reason: unknown): string {
  if (typeof reason === "object" && reason !== null) {
    const stack = (reason as { stack?: unknown }).stack;
    if (typeof stack === "string" && stack !== "") return stack;
  }
  return String(reason);
}

function defaultOpener(url: string, target: string, features: string): unknown {
  return globalThis.open?.(url, target, features);
}

/** The named wrappers over the Host's commands. */
export function makeHostCommands(link: HostLink, open: Opener = defaultOpener) {
  const call = (command: string, args: Record<string, unknown> = {}) => link.invokeCommand(command, args);
  return {
    boot: () => call("boot") as Promise<BootRecord | null>,
    setWindowMode: (mode: WindowMode) => call("set_window_mode", { mode }),
    setHitRects: (rects: IslandRect[]) => call("set_hit_rects", { rects }),
    setWindowShape: (rects: IslandRect[]) => call("set_window_shape", { rects }),
    reposition: () => call("reposition"),
    quit: () => call("quit_app"),
    idleSeconds: () => call("idle_seconds") as Promise<number | null>,
    showSettings: (tab: string | null = null) => call("show_settings", { tab }),
    showAlbum: () => call("show_album"),
    hideWindow: () => call("hide_window"),
    openUrl: async (url: string): Promise<unknown> => {
      if (link.insideHost) return call("open_url", { url });
      open(url, "_blank", "noopener");
      return null;
    },
    setAutostart: (on: boolean) => call("set_autostart", { on }),
    autostartEnabled: () => call("autostart_enabled") as Promise<boolean | null>,
    listScreens: () => link.invokeOr<ScreenInfo[]>("list_screens", {}, []),
    setScreen: (name: string) => call("set_screen", { name }),
    setTrayState: (state: TrayState) => call("set_tray_state", { state }),
    keyboardNote: (name: string, text: string) => call("keyboard_note", { name, text }),
    desktopInfo: () => call("desktop_info"),
    desktopScan: () => call("desktop_scan"),
    islandCall: (method: string, args: unknown = null) => call("island_call", { method, args }),
  };
}

export type HostCommands = ReturnType<typeof makeHostCommands>;

export const host = new HostLink(findBridge());
export const insideHost = host.insideHost;
export const hostCommands = makeHostCommands(host);
export const invokeCommand = host.invokeCommand.bind(host);
export const invokeOr = host.invokeOr.bind(host);
export const listenHost = host.listenHost.bind(host);
export const forwardErrors = (): void => host.forwardErrors();
