import { host, makeHostCommands, type HostLink } from "./bridge";

type StatusListener = (status: unknown) => void;

/** The island's status record: published by the island, followed by the settings and album pages. */
export class IslandStatus {
  now: unknown = null;
  private readonly listeners = new Set<StatusListener>();
  private readonly commands: ReturnType<typeof makeHostCommands>;

  constructor(private readonly link: HostLink) {
    this.commands = makeHostCommands(link);
  }

  async publish(record: unknown): Promise<void> {
    await this.link.invokeCommand("publish_status", { status: record });
  }

  async listen(callback: StatusListener): Promise<void> {
    const first = this.listeners.size === 0;
    this.listeners.add(callback);
    if (first) {
      await this.link.listenHost("island-status", (record) => {
        this.now = record;
        for (const listener of [...this.listeners]) listener(record);
      });
    }
    // Ask the island for a fresh record instead of waiting for its next beat.
    await this.commands.islandCall("status");
  }
}

export const islandStatus = new IslandStatus(host);
