import { installWardrobe } from "../shared/outfits/draw";
import { runChecks } from "./checks";
import { publish } from "./publish";

installWardrobe();
publish(runChecks);
