import { bootShared } from "../shared/boot";
import { showPlaceholder } from "../shared/placeholder";

async function main(): Promise<void> {
  await bootShared();
  const root = document.getElementById("app");
  if (root) showPlaceholder(root, "Album", "{name}'s album is still empty.");
}

void main();
