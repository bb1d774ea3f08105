import { bootShared } from "../shared/boot";
import { insideHost } from "../shared/bridge";
import { Life } from "../shared/life/life";
import { showPlaceholder } from "../shared/placeholder";
import { store } from "../shared/store";

async function main(): Promise<void> {
  await bootShared();
  if (insideHost) {
    const life = new Life();
    // Quitting unloads the page: the cat is saved and the pending patch sent before it goes.
    addEventListener("pagehide", () => {
      life.save();
      void store.flush();
    });
  }
  const root = document.getElementById("app");
  if (root) showPlaceholder(root, "Purrloft", "{name} is settling into his island.");
}

void main();
