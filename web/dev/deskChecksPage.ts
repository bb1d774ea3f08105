import { runCheckList } from "./checks";
import { deskChecks } from "./deskChecks";
import { publish } from "./publish";

publish(() => runCheckList(deskChecks));
