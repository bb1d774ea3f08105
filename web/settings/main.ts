import { bootShared } from "../shared/boot";
import { showPlaceholder } from "../shared/placeholder";

async function main(): Promise<void> {
  await bootShared();
  const root = document.getElementById("app");
  if (root) showPlaceholder(root, "Settings", "Settings for {name} will live here.");
}

void main();
