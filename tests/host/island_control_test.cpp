// The placement commands over a fake desktop: mode changes, the screen choice and what they do
// to the window and to the poller's state.

#include "placement/island_control.h"

#include <gtest/gtest.h>

#include "fake_desk.h"

namespace purrloft {
namespace {

using testing::FakeDesk;
using testing::monitor;

// The control keeps references to shared, choice and desk, so those members are declared first and
// built before it.
struct ControlFixture : ::testing::Test {
    IslandShared shared;
    ScreenChoice choice;
    FakeDesk desk;
    IslandControl control{shared, choice, desk};

    void SetUp() override {
        // Neither monitor is marked primary, so a fallback lands on HDMI-1. DP-1 sits to its right
        // at scale 2.
        desk.setMonitors(
            {monitor("HDMI-1", 0, 0, 1920, 1080), monitor("DP-1", 1920, 0, 2560, 1440, 2)});
    }
};

TEST_F(ControlFixture, AChangedModeReplacesTheIslandAndTakesTheMouseBack) {
    // Turns click-through on first, so the test can see a mode change take the mouse back.
    shared.switchClickThrough(true, [](bool) {});
    control.setWindowMode(WindowMode::Strip);
    // The strip is centred on HDMI-1: (1920 − 184) / 2 = 868.
    EXPECT_EQ(desk.seen().placed, (std::vector<PixelRect>{{868, 0, 184, 24}}));
    EXPECT_EQ(desk.seen().ignoreMouse, (std::vector<bool>{false}));
    EXPECT_FALSE(shared.ignoring());
    EXPECT_FALSE(shared.active()) << "the poller sleeps in strip mode";

    control.setWindowMode(WindowMode::Full);
    EXPECT_EQ(desk.seen().placed.back(), (PixelRect{0, 0, 1920, 1079}));
    EXPECT_TRUE(shared.active());
}

TEST_F(ControlFixture, WhileTheCatIsOutAClickOnTheIslandLeavesTheKeyboardFocusAlone) {
    // The repeated Full adds no entry, so each list holds one entry per real change.
    control.setWindowMode(WindowMode::Full);
    control.setWindowMode(WindowMode::Full);
    control.setWindowMode(WindowMode::Panel);
    EXPECT_EQ(desk.seen().takesFocus, (std::vector<bool>{false, true}));
    EXPECT_EQ(desk.seen().watchesDesktop, (std::vector<bool>{true, false}));
}

TEST_F(ControlFixture, TheSameModeAgainOnlyWakesThePoller) {
    shared.switchClickThrough(true, [](bool) {});
    // Panel is already the mode, so no placement and no mouse change are recorded.
    control.setWindowMode(WindowMode::Panel);  // the initial mode
    EXPECT_TRUE(desk.seen().placed.empty());
    EXPECT_TRUE(desk.seen().ignoreMouse.empty());
    EXPECT_TRUE(shared.ignoring()) << "the click-through state is left alone";
    EXPECT_TRUE(shared.active());
}

TEST_F(ControlFixture, TheScreenChoicePlacesTheIslandOnItsMonitorOrThePrimary) {
    control.setScreen("DP-1");
    // On DP-1 the 720×320 panel doubles to 1440×640 at scale 2. It is centred in the 2560 width:
    // 1920 + (2560 − 1440) / 2 = 2480.
    EXPECT_EQ(desk.seen().placed.back(), (PixelRect{1920 + 560, 0, 1440, 640}));
    EXPECT_DOUBLE_EQ(control.desktopInfo()->scale, 2);

    control.setScreen("gone");
    // An unknown name falls back to HDMI-1 at scale 1: (1920 − 720) / 2 = 600.
    EXPECT_EQ(desk.seen().placed.back(), (PixelRect{600, 0, 720, 320}));
    EXPECT_EQ(control.listScreens().size(), 2u) << "the real monitors are still listed";

    control.setScreen("");
    // An empty choice also resolves to HDMI-1, so repositioning gives the same rectangle again.
    control.reposition();
    EXPECT_EQ(desk.seen().placed.back(), (PixelRect{600, 0, 720, 320}));
}

TEST_F(ControlFixture, WithoutMonitorsNothingIsPlaced) {
    desk.setMonitors({});
    control.setWindowMode(WindowMode::Strip);
    control.reposition();
    EXPECT_TRUE(desk.seen().placed.empty());
    EXPECT_FALSE(control.desktopInfo().has_value());
    EXPECT_TRUE(control.listScreens().empty());
}

}  // namespace
}  // namespace purrloft
