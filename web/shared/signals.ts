export type SignalName =
  "emote" | "slap" | "blink" | "greet" | "openSettings" | "openAlbum" | "replayOnboarding";

type SignalCallback = (payload?: unknown) => void;

/** An in-page bus that lets modules of one page talk without knowing each other. */
export class SignalBus {
  private readonly callbacks = new Map<string, Set<SignalCallback>>();

  on(name: SignalName, callback: SignalCallback): () => void {
    let set = this.callbacks.get(name);
    if (!set) {
      set = new Set();
      this.callbacks.set(name, set);
    }
    set.add(callback);
    return () => {
      set.delete(callback);
    };
  }

  emit(name: SignalName, payload?: unknown): void {
    const set = this.callbacks.get(name);
    if (!set) return;
    // A snapshot, so callbacks added or removed now wait for the next emit.
    for (const callback of [...set]) callback(payload);
  }
}

const bus = new SignalBus();
export const onSignal = bus.on.bind(bus);
export const emitSignal = bus.emit.bind(bus);
