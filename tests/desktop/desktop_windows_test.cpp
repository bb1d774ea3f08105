// The desktop scan and idle time against a real X server with a real window manager.

#include "desktop/desktop_windows.h"

#include <gtest/gtest.h>  // before Xlib, whose None macro it would trip over
#include <unistd.h>

#include "environment.h"
#include "x_windows.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

// The whole 1920 x 1080 virtual screen at scale 1, so scanned coordinates can be compared directly
// with X frame coordinates.
const MonitorArea kWholeScreen{0, 0, 1920, 1080, 1.0};

// Keeps only the ids, in scan order, so one equality checks both which windows are listed and
// their stacking order.
std::vector<std::int64_t> ids(const DesktopScan& scan) {
    std::vector<std::int64_t> out;
    for (const auto& w : scan.windows) out.push_back(w.id);
    return out;
}

struct DesktopScanTest : ::testing::Test {
    void SetUp() override { useVirtualDesktop(); }
};

TEST_F(DesktopScanTest, ListsOtherApplicationsWindowsTopFirstWithTheirFrames) {
    TestWindows x;
    const Window a = x.make({.title = "A", .x = 50, .y = 60, .w = 400, .h = 300, .pid = 7001});
    const Window b = x.make({.title = "B", .x = 300, .y = 200, .w = 500, .h = 400, .pid = 7002});
    const Window c = x.make({.title = "C", .x = 900, .y = 500, .w = 300, .h = 200, .pid = 7003});
    // Not listed: a tool window of our own (as the island is), an untitled one, a small one, a
    // dock.
    x.make({.title = "Own",
            .x = 10,
            .y = 10,
            .pid = ::getpid(),
            .type = "_NET_WM_WINDOW_TYPE_UTILITY"});
    // Left out for its empty title, as the next one is for its 100 x 40 size.
    x.make({.title = "", .x = 20, .y = 20});
    x.make({.title = "Small", .x = 30, .y = 30, .w = 100, .h = 40});
    x.make({.title = "Panel",
            .x = 0,
            .y = 1000,
            .w = 1920,
            .h = 80,
            .type = "_NET_WM_WINDOW_TYPE_DOCK"});
    // Raising b makes it the foreground window and the top of the list, with c and a following
    // below it.
    x.activate(b);

    DesktopWindows desktop;
    DesktopScan scan = desktop.scan(kWholeScreen);
    EXPECT_EQ(ids(scan),
              (std::vector<std::int64_t>{std::int64_t(b), std::int64_t(c), std::int64_t(a)}));
    EXPECT_EQ(scan.foreground, std::int64_t(b));
    ASSERT_EQ(scan.windows.size(), 3u);
    const DesktopWindow& listed = scan.windows[0];
    EXPECT_EQ(listed.pid, 7002);
    const auto frame = x.frameOf(b);  // the window manager's frame, decorations included
    EXPECT_DOUBLE_EQ(listed.x, frame.x);
    EXPECT_DOUBLE_EQ(listed.y, frame.y);
    EXPECT_DOUBLE_EQ(listed.w, frame.w);
    EXPECT_DOUBLE_EQ(listed.h, frame.h);
    // The frame includes the window manager's title bar, so the listed height exceeds the 400
    // requested.
    EXPECT_GT(listed.h, 400);  // the title bar counts

    // Raising a puts it on top while b and c keep their order, showing that each scan reads the
    // live stacking rather than the creation order.
    x.activate(a);
    EXPECT_EQ(ids(desktop.scan(kWholeScreen)),
              (std::vector<std::int64_t>{std::int64_t(a), std::int64_t(b), std::int64_t(c)}));
}

TEST_F(DesktopScanTest, LeavesOutMinimizedAndOtherDesktopWindows) {
    TestWindows x;
    const Window kept = x.make({.title = "Kept", .pid = 7101});
    const Window minimized = x.make({.title = "Minimized", .pid = 7102});
    const Window away = x.make({.title = "Away", .pid = 7103});
    // A minimized window and one moved to desktop 1 are both dropped, leaving only the window on
    // the current desktop.
    x.minimize(minimized);
    x.sendToDesktop(away, 1);
    DesktopWindows desktop;
    EXPECT_EQ(ids(desktop.scan(kWholeScreen)), (std::vector<std::int64_t>{std::int64_t(kept)}));
}

TEST_F(DesktopScanTest, MeasuresAgainstTheIslandMonitorInLogicalPixels) {
    TestWindows x;
    const Window left = x.make({.title = "Left", .x = 100, .y = 100, .w = 400, .h = 300});
    const Window straddling = x.make({.title = "Straddling", .x = 800, .y = 100, .w = 400});
    // The island's monitor is taken as the right half of the screen, at scale 2.
    const MonitorArea right{960, 0, 960, 1080, 2.0};
    DesktopWindows desktop;
    // On the right half at scale 2, x becomes (frameX - 960) / 2; a frame near x 800 gives about
    // (800 - 960) / 2 = -80, so the straddling window is listed with a negative x, while "Left"
    // lies wholly outside and is not listed.
    DesktopScan scan = desktop.scan(right);
    ASSERT_EQ(ids(scan), (std::vector<std::int64_t>{std::int64_t(straddling)}));
    const auto frame = x.frameOf(straddling);
    EXPECT_DOUBLE_EQ(scan.windows[0].x, (frame.x - 960) / 2.0);
    EXPECT_LT(scan.windows[0].x, 0);
    EXPECT_DOUBLE_EQ(scan.windows[0].w, frame.w / 2.0);
    (void)left;

    // With no monitor, the scan is empty and the foreground id is 0.
    EXPECT_TRUE(desktop.scan(std::nullopt).windows.empty());
    EXPECT_EQ(desktop.scan(std::nullopt).foreground, 0);
}

TEST(DesktopWindows, WithoutADisplayAnswersEmpty) {
    // ":999" names a display these tests never start, so the scan comes back empty and the idle
    // time is 0 rather than failing.
    DesktopWindows nowhere(":999");
    EXPECT_TRUE(nowhere.scan(kWholeScreen).windows.empty());
    EXPECT_EQ(nowhere.idleSeconds(), 0);
}

TEST_F(DesktopScanTest, IdleTimeGrowsAndFallsBackAfterInput) {
    DesktopWindows desktop;
    // The test first waits for at least 0.3 s of idle time so that the drop after the key press
    // can be measured.
    ASSERT_TRUE(waitUntil([&] { return desktop.idleSeconds() >= 0.3; }));
    const double before = desktop.idleSeconds();
    // xdotool sends a real Shift press to the display in DISPLAY, which resets the X server's idle
    // time.
    Child key({"xdotool", "key", "shift"});
    ASSERT_EQ(key.wait(), 0);
    EXPECT_LT(desktop.idleSeconds(), before);
}

}  // namespace
}  // namespace purrloft
