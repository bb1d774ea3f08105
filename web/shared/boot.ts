import { forwardErrors } from "./bridge";
import { store, type StoreClient } from "./store";

type PageEvents = Pick<Window, "addEventListener">;

/**
 * Sends the pending store patch when the page goes away, so that a change made in its last
 * 250 ms still reaches the Host; `save` first writes what the page holds only in memory.
 */
export function flushOnLeave(
  page: PageEvents,
  client: Pick<StoreClient, "flush">,
  save: () => void = () => undefined,
): void {
  const leave = () => {
    save();
    void client.flush();
  };
  page.addEventListener("pagehide", leave);
  page.addEventListener("beforeunload", leave);
}

/** What every page does first: report its errors to the Host, fill its store cache, and send it back on leaving. */
export async function bootShared(): Promise<void> {
  forwardErrors();
  await store.hydrate();
  flushOnLeave(window, store);
}
