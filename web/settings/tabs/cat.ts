// Who he is, and the pace of his life.
import { breeds } from "../../shared/breeds";
import { prefMinimums } from "../../shared/prefs";
import type { TabContext } from "../context";
import { durationControl, row, section } from "../controls";
import { icon } from "../dom";

export function catTab(c: TabContext): HTMLElement[] {
  const { prefs } = c;
  const breed = breeds[prefs.breed];
  return [
    section(
      "Who he is",
      [
        row({
          icon: "paw",
          tint: "#E39455",
          title: breed.title,
          detail: breed.blurb,
          trailing: [icon("lock", "lock")],
        }),
      ],
      "His name and coat were chosen when he was born, and they're his for life. Only a new cat gets new ones. His clothes, you can change anytime.",
    ),
    section(
      "His pace",
      [
        row({
          icon: "timer",
          tint: "#7EB6E0",
          title: "One activity lasts about",
          trailing: [
            durationControl(
              () => prefs.beatLength,
              prefMinimums.beatLength,
              (s) => (prefs.beatLength = s),
              "One activity lasts about",
            ),
          ],
        }),
        row({
          icon: "forkKnife",
          tint: "#E39455",
          title: "A full food bar empties in",
          trailing: [
            durationControl(
              () => prefs.statDrain,
              prefMinimums.statDrain,
              (s) => (prefs.statDrain = s),
              "A full food bar empties in",
            ),
          ],
        }),
        row({
          icon: "cake",
          tint: "#C46B78",
          title: "Stays a kitten for",
          trailing: [
            durationControl(
              () => prefs.kittenLength,
              prefMinimums.kittenLength,
              (s) => (prefs.kittenLength = s),
              "Stays a kitten for",
            ),
          ],
        }),
      ],
      "Energy, happiness and health follow the food pace. After kitten comes junior, for twice as long, then all grown up.",
    ),
  ];
}
