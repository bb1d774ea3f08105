import { describe, expect, it } from "vitest";
import { SignalBus } from "./signals";
import { IslandStatus } from "./status";
import { fakeLink } from "./testing/fakeHost";

describe("signal bus", () => {
  it("delivers in order of adding, to a snapshot of the callbacks", () => {
    const bus = new SignalBus();
    const heard: string[] = [];
    let stopLate: (() => void) | undefined;
    const stopB = bus.on("emote", () => heard.push("b-never"));
    bus.on("emote", (payload) => {
      heard.push(`a:${String(payload)}`);
      stopLate = bus.on("emote", () => heard.push("late"));
    });
    stopB();
    bus.on("emote", () => heard.push("c"));
    bus.emit("emote", "happy");
    expect(heard).toEqual(["a:happy", "c"]);
    stopLate?.();
    bus.emit("slap");
    expect(heard).toEqual(["a:happy", "c"]);
  });

  it("a callback removed during delivery is still called in that delivery", () => {
    const bus = new SignalBus();
    const heard: string[] = [];
    let stopSecond = (): void => undefined;
    bus.on("blink", () => stopSecond());
    stopSecond = bus.on("blink", () => heard.push("second"));
    bus.emit("blink");
    bus.emit("blink");
    expect(heard).toEqual(["second"]);
  });
});

describe("island status channel", () => {
  it("subscribes once, asks for a fresh record on every listen, and fans records out", async () => {
    const { bridge, link } = fakeLink();
    const status = new IslandStatus(link);
    const heard: unknown[] = [];
    await status.listen((r) => heard.push(["one", r]));
    await status.listen((r) => heard.push(["two", r]));
    expect(bridge.subscriptions("island-status")).toBe(1);
    expect(bridge.sent("island_call").map((c) => c.args)).toEqual([
      { method: "status", args: null },
      { method: "status", args: null },
    ]);
    bridge.emit("island-status", { stage: "kitten" });
    expect(status.now).toEqual({ stage: "kitten" });
    expect(heard).toEqual([
      ["one", { stage: "kitten" }],
      ["two", { stage: "kitten" }],
    ]);
  });

  it("publish sends the record as status", async () => {
    const { bridge, link } = fakeLink();
    await new IslandStatus(link).publish(7);
    expect(bridge.sent("publish_status")[0]?.args).toEqual({ status: 7 });
  });
});
