import { HostLink } from "../bridge";
import type { HostBridge } from "../host";

export interface Call {
  command: string;
  args: Record<string, unknown>;
}

/** A stand-in for the Host's injected bridge: records calls, answers from a table, delivers events. */
export class FakeBridge implements HostBridge {
  readonly calls: Call[] = [];
  readonly answers = new Map<string, (args: Record<string, unknown>) => unknown>();
  private readonly listeners = new Map<string, ((payload: unknown) => void)[]>();

  async invoke(command: string, args: Record<string, unknown>): Promise<unknown> {
    this.calls.push({ command, args: structuredClone(args) });
    const answer = this.answers.get(command);
    return answer ? answer(args) : null;
  }

  async listen(event: string, callback: (payload: unknown) => void): Promise<void> {
    const list = this.listeners.get(event) ?? [];
    list.push(callback);
    this.listeners.set(event, list);
  }

  emit(event: string, payload: unknown): void {
    for (const callback of this.listeners.get(event) ?? []) callback(payload);
  }

  subscriptions(event: string): number {
    return this.listeners.get(event)?.length ?? 0;
  }

  sent(command: string): Call[] {
    return this.calls.filter((call) => call.command === command);
  }
}

export function fakeLink(): {
  bridge: FakeBridge;
  link: HostLink;
  log: { error: (...args: unknown[]) => void; lines: unknown[][] };
} {
  const bridge = new FakeBridge();
  const lines: unknown[][] = [];
  const log = { error: (...args: unknown[]) => void lines.push(args), lines };
  return { bridge, link: new HostLink(bridge, log), log };
}

/** A local storage stand-in backed by a map. */
export class MemoryStorage {
  readonly items = new Map<string, string>();
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }
  removeItem(key: string): void {
    this.items.delete(key);
  }
}
