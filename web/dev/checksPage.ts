import { runChecks } from "./checks";
import { publish } from "./publish";

publish(runChecks);
