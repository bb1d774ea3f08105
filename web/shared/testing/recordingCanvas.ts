// A stand-in for a 2D canvas context in tests without a browser: it draws nothing, but keeps every
// colour the drawing asks for and every call in order.

export interface Recorded {
  /** Method calls, by name with their arguments. */
  calls: { name: string; args: unknown[] }[];
  /** Fill, stroke, shadow and gradient stop colours, in the order they were set. */
  colours: string[];
}

/** A context that records; `getTransform` answers the identity. */
export function recordingCanvas(): [CanvasRenderingContext2D, Recorded] {
  const recorded: Recorded = { calls: [], colours: [] };
  const gradient = {
    addColorStop: (_offset: number, colour: string) => recorded.colours.push(colour),
  };
  const answers: Record<string, () => unknown> = {
    createLinearGradient: () => gradient,
    createRadialGradient: () => gradient,
    getTransform: () => ({ a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 }),
    getLineDash: () => [],
    measureText: () => ({ width: 0 }),
  };
  const state: Record<string | symbol, unknown> = { globalAlpha: 1, lineWidth: 1 };
  const ctx = new Proxy(state, {
    get(target, key) {
      if (typeof key === "symbol" || key in target) return target[key];
      return (...args: unknown[]) => {
        recorded.calls.push({ name: key, args });
        return answers[key]?.();
      };
    },
    set(target, key, value) {
      target[key] = value;
      const colourKey = key === "fillStyle" || key === "strokeStyle" || key === "shadowColor";
      if (colourKey && typeof value === "string") recorded.colours.push(value);
      return true;
    },
  });
  return [ctx as unknown as CanvasRenderingContext2D, recorded];
}
