import { forwardErrors } from "./bridge";
import { installWardrobe } from "./outfits/draw";
import { store } from "./store";

/** What every page does first: report its errors to the Host, dress the cat painter, then fill its store cache. */
export async function bootShared(): Promise<void> {
  forwardErrors();
  installWardrobe();
  await store.hydrate();
}
