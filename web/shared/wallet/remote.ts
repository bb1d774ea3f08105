// Another window changed the store: what this page derives from it is read again.
import type { StoreClient } from "../store";

export interface Reloadable {
  load(): void;
}

/** Reloads the models on every remote change, then calls `after`; returns the unsubscription. */
export function reloadOnRemoteChange(
  store: Pick<StoreClient, "onRemoteChange">,
  models: readonly Reloadable[],
  after?: () => void,
): () => void {
  return store.onRemoteChange(() => {
    for (const model of models) model.load();
    after?.();
  });
}
