// The island's placement arithmetic: sizes per mode at the monitor's scale, top-centre
// positions, the monitor choice, the screen list, desktop_info, and where a panel window goes.

#include "placement/placement.h"

#include <gtest/gtest.h>

#include "fake_desk.h"

namespace purrloft {
namespace {

using testing::monitor;

// One row of the table: a label printed on failure, the monitor, the mode, and the rectangle
// islandRect must give as {x, y, w, h} in the monitor's physical pixels.
struct PlaceCase {
    const char* what;
    Monitor on;
    WindowMode mode;
    PixelRect expected;
};

TEST(Placement, IslandSizeAndPositionPerModeAndScale) {
    // At scale 1 a Panel is 720 x 320 and a Strip 184 x 24, and both are multiplied by the scale.
    // x centres the width, so at 1.5 the panel is 1080 x 480 and x = (2560 - 1080) / 2 = 740. Odd
    // halves are cut: (1367 - 720) / 2 = 323.5 gives 323. A negative free width still centres, at
    // (640 - 720) / 2 = -40 from the monitor's x.
    const PlaceCase cases[] = {
        {"panel at 1.5 on 2560 x 1440",
         monitor("A", 0, 0, 2560, 1440, 1.5),
         WindowMode::Panel,
         {740, 0, 1080, 480}},
        {"strip at 1.25",
         monitor("A", 0, 0, 1920, 1080, 1.25),
         WindowMode::Strip,
         {845, 0, 230, 30}},
        {"full on 1920 x 1080",
         monitor("A", 0, 0, 1920, 1080),
         WindowMode::Full,
         {0, 0, 1920, 1079}},
        {"panel on a second monitor",
         monitor("B", 1920, 200, 1280, 1024),
         WindowMode::Panel,
         {1920 + 280, 200, 720, 320}},
        {"odd free width rounds toward zero",
         monitor("A", 0, 0, 1367, 768),
         WindowMode::Panel,
         {323, 0, 720, 320}},
        {"a monitor narrower than the panel",
         monitor("A", -640, 0, 640, 480),
         WindowMode::Panel,
         {-640 - 40, 0, 720, 320}},
        {"full on a one-pixel-high monitor keeps one pixel",
         monitor("A", 0, 0, 800, 1),
         WindowMode::Full,
         {0, 0, 800, 1}},
        {"a tiny scale keeps one pixel",
         monitor("A", 0, 0, 800, 600, 0.001),
         WindowMode::Strip,
         {399, 0, 1, 1}},
    };
    // Full keeps the height less one pixel (1080 gives 1079), but never less than one. A scale of
    // 0.001 would shrink the strip to nothing, so each side keeps at least one pixel and x = (800
    // - 1) / 2 = 399.
    for (const auto& c : cases) {
        EXPECT_EQ(islandRect(c.mode, c.on), c.expected) << c.what;
    }
}

TEST(Placement, TheIslandMonitorIsTheChosenOneElsePrimaryElseFirst) {
    // The two HDMI-1 entries share a name, so choosing that name shows the first in list order
    // wins. Unknown, empty or absent choices fall back to the monitor at (0, 0), which here is
    // also the first HDMI-1.
    const std::vector<Monitor> monitors = {monitor("DP-1", -1920, 0, 1920, 1080),
                                           monitor("HDMI-1", 0, 0, 1920, 1080),
                                           monitor("HDMI-1", 1920, 0, 1280, 1024)};
    struct Case {
        std::optional<std::string> choice;
        std::int64_t expectedX;
    };
    const Case cases[] = {
        {"DP-1", -1920},   {"HDMI-1", 0},  // two of that name: the first in the system's order
        {"VGA-9", 0},                      // unknown: the one holding (0, 0)
        {"", 0},                           // empty: the main display
        {std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const Monitor* m = islandMonitor(monitors, c.choice);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->bounds.x, c.expectedX) << c.choice.value_or("(none)");
    }

    // This works on a copy so the shared list stays unflagged. Flagging the third monitor moves
    // the fallback from x 0 to x 1920.
    auto flagged = monitors;
    flagged[2].primary = true;  // the system's own primary wins over (0, 0)
    EXPECT_EQ(islandMonitor(flagged, std::nullopt)->bounds.x, 1920);

    // Neither monitor holds (0, 0) and none is flagged, so there is no primary and islandMonitor
    // falls back to the first entry. An empty list gives null even when a name is chosen.
    const std::vector<Monitor> offOrigin = {monitor("A", 100, 0, 800, 600),
                                            monitor("B", 900, 0, 800, 600)};
    EXPECT_EQ(primaryMonitor(offOrigin), nullptr);
    EXPECT_EQ(islandMonitor(offOrigin, std::nullopt)->name, "A");
    EXPECT_EQ(islandMonitor({}, std::string("A")), nullptr);
}

TEST(Placement, ScreenListInLogicalPixelsWithThePrimaryMarked) {
    const std::vector<Monitor> monitors = {monitor("eDP-1", 0, 0, 2880, 1800, 2),
                                           monitor("HDMI-1", 1440, 0, 1366, 768, 1.25),
                                           monitor("", -800, 0, 800, 600)};
    // Each record is the size divided by the scale and rounded: 2880 / 2 = 1440, and 1366 / 1.25 =
    // 1092.8 becomes 1093. Only the monitor at (0, 0) is marked primary, and a nameless monitor is
    // listed with its empty name.
    const auto screens = screenRecords(monitors);
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0], (ScreenRecord{"eDP-1", 1440, 900, true}));
    EXPECT_EQ(screens[1], (ScreenRecord{"HDMI-1", 1093, 614, false}));  // 1092.8, 614.4 rounded
    EXPECT_EQ(screens[2], (ScreenRecord{"", 800, 600, false}));
    EXPECT_TRUE(screenRecords({}).empty());
}

TEST(Placement, DesktopInfoIsLogicalWithTheWorkAreaRelativeToTheIslandsColumn) {
    // At scale 2 the 2560 x 1440 monitor is 1280 x 720 logical. The work area's x is made relative
    // to the monitor, (2000 - 1920) / 2 = 40, and its size becomes 2480 / 2 = 1240 by 1344 / 2 =
    // 672.
    Monitor m = monitor("A", 1920, 0, 2560, 1440, 2);
    m.work = {2000, 0, 2480, 1344};  // a dock along the left and a panel along the bottom
    DesktopInfo info = desktopInfoOf(m);
    EXPECT_DOUBLE_EQ(info.width, 1280);
    EXPECT_DOUBLE_EQ(info.height, 720);
    EXPECT_DOUBLE_EQ(info.scale, 2);
    EXPECT_DOUBLE_EQ(info.work.x, 40);
    EXPECT_DOUBLE_EQ(info.work.y, 0);
    EXPECT_DOUBLE_EQ(info.work.w, 1240);
    EXPECT_DOUBLE_EQ(info.work.h, 672);
    // A panel along the top: the island's column, and the page's coordinates, begin below it.
    m.work = {1920, 64, 2560, 1376};
    // With 64 pixels taken at the top, the height becomes (1440 - 64) / 2 = 688 and work.y stays
    // 0, because both are measured from the work area's top edge.
    info = desktopInfoOf(m);
    EXPECT_DOUBLE_EQ(info.height, 688);
    EXPECT_DOUBLE_EQ(info.work.y, 0);
    EXPECT_DOUBLE_EQ(info.work.h, 688);
}

TEST(Placement, TheIslandHangsFromTheTopOfTheWorkArea) {
    // The island's y follows the top of the work area (27 here) while x stays centred, (1920 -
    // 184) / 2 = 868. Full takes the work area's height less one (1053 gives 1052). A zero work
    // area, or one lying off the monitor, falls back to the whole monitor.
    Monitor m = monitor("A", 0, 0, 1920, 1080);
    m.work = {0, 27, 1920, 1053};  // a top panel
    EXPECT_EQ(islandRect(WindowMode::Strip, m), (PixelRect{868, 27, 184, 24}));
    EXPECT_EQ(islandRect(WindowMode::Panel, m), (PixelRect{600, 27, 720, 320}));
    EXPECT_EQ(islandRect(WindowMode::Full, m), (PixelRect{0, 27, 1920, 1052}));
    m.work = {0, 0, 1920, 1040};  // only a bottom panel: the monitor's top
    EXPECT_EQ(islandRect(WindowMode::Panel, m), (PixelRect{600, 0, 720, 320}));
    m.work = {0, 0, 0, 0};  // no work area known
    EXPECT_EQ(islandRect(WindowMode::Full, m), (PixelRect{0, 0, 1920, 1079}));
    m.work = {0, 2000, 1920, 10};  // a work area off the monitor is not believed
    EXPECT_EQ(islandRect(WindowMode::Panel, m), (PixelRect{600, 0, 720, 320}));
}

TEST(Placement, PanelWindowsGoBelowTheIslandAndShrinkOnlyWhenThereIsRoom) {
    struct Case {
        const char* what;
        Monitor on;
        std::int64_t w, h;
        PanelPlacement expected;
    };
    // Each expected value is {x, y, height or none}. x centres the given width, and y is 330 per
    // unit of scale. The free height is the monitor height less 378 per unit of scale: 768 - 378 =
    // 390 and 679 - 378 = 301 shrink, 600 - 378 = 222 does not, and 1200 - 378 = 822 already fits
    // 720. At scale 2, y = 660, height = 1600 - 756 = 844 and x = 1920 + (2560 - 1120) / 2.
    const Case cases[] = {
        {"768 high: shrunk to 768 - 378", monitor("A", 0, 0, 1366, 768), 560, 720, {403, 330, 390}},
        {"600 high: 222 free is too little, kept",
         monitor("A", 0, 0, 1024, 600),
         560,
         720,
         {232, 330, std::nullopt}},
        {"tall enough: kept", monitor("A", 0, 0, 1920, 1200), 560, 720, {680, 330, std::nullopt}},
        {"scale 2 on a second monitor",
         monitor("B", 1920, 0, 2560, 1600, 2),
         1120,
         1440,
         {1920 + 720, 660, 844}},
        {"exactly 301 free shrinks", monitor("A", 0, 0, 800, 679), 480, 720, {160, 330, 301}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panelWindowPlacement(c.on, c.w, c.h), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace purrloft
