import { runCheckList } from "./checks";
import { publish } from "./publish";
import { sceneryChecks } from "./sceneryChecks";

publish(() => runCheckList(sceneryChecks));
