import { forwardErrors } from "./bridge";
import { store } from "./store";

/** What every page does first: report its errors to the Host, then fill its store cache. */
export async function bootShared(): Promise<void> {
  forwardErrors();
  await store.hydrate();
}
