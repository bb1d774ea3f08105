import { bootIsland } from "./page/boot";

void bootIsland();
