// A hand-driven audio context for the players' tests: its clock is the test's, gains follow their
// automation, and what is audible is read from the graph (a playing source times the gains on its
// way to the output).

interface Automation {
  kind: "set" | "ramp";
  time: number;
  value: number;
}

export class FakeParam {
  private base: number;
  private events: Automation[] = [];

  constructor(
    private readonly clock: () => number,
    value: number,
  ) {
    this.base = value;
  }

  get value(): number {
    return this.at(this.clock());
  }
  set value(value: number) {
    this.base = value;
    this.events = [];
  }

  setValueAtTime(value: number, time: number): this {
    return this.add({ kind: "set", time, value });
  }
  linearRampToValueAtTime(value: number, time: number): this {
    return this.add({ kind: "ramp", time, value });
  }
  cancelScheduledValues(time: number): this {
    this.events = this.events.filter((e) => e.time < time);
    return this;
  }

  /** The value at an audio-clock time, as the automation gives it. */
  at(time: number): number {
    let previous = { time: 0, value: this.base };
    for (const event of this.events) {
      if (event.time <= time) {
        previous = event;
        continue;
      }
      if (event.kind === "set") return previous.value;
      const share = (time - previous.time) / Math.max(1e-9, event.time - previous.time);
      return previous.value + (event.value - previous.value) * share;
    }
    return previous.value;
  }

  private add(event: Automation): this {
    this.events.push(event);
    this.events.sort((a, b) => a.time - b.time);
    return this;
  }
}

export class FakeNode {
  outputs: FakeNode[] = [];
  constructor(readonly ctx: FakeAudioContext) {}
  connect<T extends FakeNode>(node: T): T {
    this.outputs.push(node);
    return node;
  }
  disconnect(): void {
    this.outputs = [];
  }
  /** The largest gain from this node to the output, at the context's time; 0 when unconnected. */
  reach(): number {
    if (this === this.ctx.destination) return 1;
    return Math.max(0, ...this.outputs.map((node) => node.reach() * node.ownGain()));
  }
  ownGain(): number {
    return 1;
  }
}

export class FakeGain extends FakeNode {
  readonly gain: FakeParam;
  constructor(ctx: FakeAudioContext) {
    super(ctx);
    this.gain = new FakeParam(() => ctx.currentTime, 1);
  }
  override ownGain(): number {
    return this.gain.value;
  }
}

export class FakeBuffer {
  private readonly channels: Float32Array[];
  constructor(
    readonly numberOfChannels: number,
    readonly length: number,
    readonly sampleRate: number,
  ) {
    this.channels = Array.from({ length: numberOfChannels }, () => new Float32Array(length));
  }
  get duration(): number {
    return this.length / this.sampleRate;
  }
  getChannelData(channel: number): Float32Array {
    return this.channels[channel] as Float32Array;
  }
}

export class FakeSource extends FakeNode {
  buffer: FakeBuffer | null = null;
  loop = false;
  onended: (() => void) | null = null;
  startedAt: number | null = null;
  offset = 0;
  stoppedAt: number | null = null;
  private ended = false;

  start(when = 0, offset = 0): void {
    this.startedAt = when;
    this.offset = offset;
  }
  stop(): void {
    if (this.stoppedAt !== null) throw new Error("InvalidStateError: stopped twice");
    this.stoppedAt = this.ctx.currentTime;
  }
  get endsAt(): number {
    if (this.stoppedAt !== null) return this.stoppedAt;
    if (this.loop || !this.buffer) return Infinity;
    return (this.startedAt ?? 0) + this.buffer.duration - this.offset;
  }
  /** Started, begun and not yet over at the context's time. */
  get playing(): boolean {
    const now = this.ctx.currentTime;
    return this.startedAt !== null && this.startedAt <= now && now < this.endsAt;
  }
  /** How loud it reaches the output now. */
  get level(): number {
    return this.playing ? this.reach() : 0;
  }
  /** Fires `onended` once the source is over. */
  settle(): void {
    if (this.ended || this.startedAt === null || this.ctx.currentTime < this.endsAt) return;
    this.ended = true;
    this.onended?.();
  }
}

export class FakeAudioContext {
  readonly sampleRate = 44100;
  readonly destination: FakeNode;
  state: "running" | "suspended" | "closed" = "running";
  readonly sources: FakeSource[] = [];
  suspends = 0;

  constructor(private readonly clock: () => number) {
    this.destination = new FakeNode(this);
  }

  get currentTime(): number {
    return this.clock();
  }

  createGain(): FakeGain {
    return new FakeGain(this);
  }
  createConvolver(): FakeNode & { buffer: FakeBuffer | null } {
    return Object.assign(new FakeNode(this), { buffer: null as FakeBuffer | null });
  }
  createBuffer(channels: number, length: number, rate: number): FakeBuffer {
    return new FakeBuffer(channels, length, rate);
  }
  createBufferSource(): FakeSource {
    const source = new FakeSource(this);
    this.sources.push(source);
    return source;
  }
  suspend(): Promise<void> {
    this.suspends++;
    this.state = "suspended";
    return Promise.resolve();
  }
  resume(): Promise<void> {
    this.state = "running";
    return Promise.resolve();
  }

  /** Sources heard now. */
  audible(): FakeSource[] {
    return this.sources.filter((s) => s.level > 1e-4);
  }
  /** Ends the sources that are over, as the audio thread would. */
  settle(): void {
    for (const source of this.sources) source.settle();
  }

  /** This context as the players take it. */
  get real(): AudioContext {
    return this as unknown as AudioContext;
  }
}
