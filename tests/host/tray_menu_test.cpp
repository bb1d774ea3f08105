// The tray menu and tooltip built from the island's TrayState.

#include "tray/tray_menu.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

// One line per item: "id|text" with "(off)" for a disabled one, "---" for the separator.
std::vector<std::string> lines(const TrayMenu& menu) {
    // Flattening each item to one string lets a whole menu be compared with a single EXPECT_EQ,
    // and a mismatch prints every item.
    std::vector<std::string> out;
    for (const auto& i : menu.items) {
        if (i.separator) {
            out.push_back("---");
        } else {
            out.push_back(i.id + "|" + i.text + (i.enabled ? "" : " (off)"));
        }
    }
    return out;
}

// Minutes left default to 0 and the focus length to 25, so most cases name only the flag, the
// phase and the minutes they check.
TrayState state(bool pomodoro, std::string phase, std::uint32_t left = 0,
                std::uint32_t focus = 25) {
    TrayState s;
    s.pomodoro = pomodoro;
    s.phase = std::move(phase);
    s.minutesLeft = left;
    s.focusMinutes = focus;
    return s;
}

// Every expected menu is kHead, then the case's timer lines, then kTail, in the order the test
// below assembles it.
const std::vector<std::string> kHead = {"open|Open Purrloft", "roam|Let him out on the desktop"};
const std::vector<std::string> kTail = {"album|Album…", "music|Pause music", "settings|Settings…",
                                        "---", "quit|Quit"};

struct MenuCase {
    const char* name;
    TrayState state;
    std::vector<std::string> timer;  // the lines between the head and the tail
    std::string tooltip;
};

std::ostream& operator<<(std::ostream& os, const MenuCase& c) { return os << c.name; }

class TrayMenuCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TrayMenuCases, BuildsTheItemsAndTooltip) {
    const MenuCase& c = GetParam();
    // Assembling the expected lines in menu order also pins where the timer part sits between the
    // fixed items.
    std::vector<std::string> expected = kHead;
    expected.insert(expected.end(), c.timer.begin(), c.timer.end());
    expected.insert(expected.end(), kTail.begin(), kTail.end());
    TrayMenu menu = buildTrayMenu(c.state);
    EXPECT_EQ(lines(menu), expected);
    EXPECT_EQ(menu.tooltip, c.tooltip);
}

// With focusMinutes 0 the start item still reads 1 min. The phase "Focus" is not taken as "focus",
// so it falls back to the start item with its 50 minutes and ignores the 7 left. The largest
// uint32 is printed in full. The done phases, and any phase with pomodoro off, show no minutes in
// the tooltip, and pomodoro off gives no timer lines at all.
INSTANTIATE_TEST_SUITE_P(
    Phases, TrayMenuCases,
    ::testing::Values(MenuCase{"startup", TrayState{}, {}, "Purrloft"},
                      MenuCase{"idleZeroMinutes",
                               state(true, "idle", 0, 0),
                               {"focus|Start pomodoro (1 min)"},
                               "Purrloft"},
                      MenuCase{"unknownPhase",
                               state(true, "Focus", 7, 50),
                               {"focus|Start pomodoro (50 min)"},
                               "Purrloft"},
                      MenuCase{"focus",
                               state(true, "focus", 12),
                               {"info|Pomodoro: 12 min of focus left (off)",
                                "break|Take the break now", "stop|Stop pomodoro"},
                               "Purrloft · focus, 12 min left"},
                      MenuCase{"rest",
                               state(true, "rest", 4294967295u),
                               {"info|Pomodoro: 4294967295 min of break left (off)",
                                "stop|Stop pomodoro"},
                               "Purrloft · break, 4294967295 min left"},
                      MenuCase{"focusDone",
                               state(true, "focusDone", 3),
                               {"break|Start the break", "stop|Stop pomodoro"},
                               "Purrloft"},
                      MenuCase{"restDone",
                               state(true, "restDone"),
                               {"focus|Start the next round", "stop|Stop pomodoro"},
                               "Purrloft"},
                      MenuCase{"focusWithoutPomodoro", state(false, "focus", 12), {}, "Purrloft"},
                      MenuCase{"restWithoutPomodoro", state(false, "rest", 5), {}, "Purrloft"}),
    [](const auto& info) { return std::string(info.param.name); });

// A default state has no timer lines, as the startup case shows, so the roam item sits at index 1
// and the music item at index 3.
TEST(TrayMenu, OutAndMusicChooseTheirTexts) {
    TrayState s;
    s.out = true;
    s.musicOn = false;
    auto l = lines(buildTrayMenu(s));
    EXPECT_EQ(l[1], "roam|Call him home");
    EXPECT_EQ(l[3], "music|Play music");
}

}  // namespace
}  // namespace purrloft
