// The desktop scan's window rules and coordinate conversion on made-up window lists.

#include "desktop/window_filter.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

// filterWindows is given no pid in these calls, so this number only marks windows as the program's
// own; the cases show they are judged by the same rules as others.
constexpr std::int64_t kOwnPid = 4242;

// A plain, listable window: titled, another process, 400 x 300 at (100, 100).
WindowFacts plain(std::uint64_t id) {
    // The pid is 1000 plus the id, so plain(1) carries pid 1001 as checked below.
    WindowFacts w;
    w.id = id;
    w.pid = 1000 + static_cast<std::int64_t>(id);
    w.title = "Editor";
    w.frame = FrameRect{100, 100, 400, 300};
    return w;
}

// At the origin and scale 1.0, so in the rule cases logical and physical pixels coincide.
const MonitorArea kMonitor{0, 0, 1920, 1080, 1.0};

struct FilterCase {
    const char* name;
    void (*change)(WindowFacts&);
    bool listed;
};

std::ostream& operator<<(std::ostream& os, const FilterCase& c) { return os << c.name; }

class WindowRules : public ::testing::TestWithParam<FilterCase> {};

// Each case starts from the same listable window and changes one fact, so the expected count
// isolates that rule.
TEST_P(WindowRules, KeepsOrDropsTheWindow) {
    WindowFacts w = plain(7);
    GetParam().change(w);
    auto out = filterWindows({w}, kMonitor);
    EXPECT_EQ(out.size(), GetParam().listed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Facts, WindowRules,
    ::testing::Values(
        FilterCase{"plain", [](WindowFacts&) {}, true},
        FilterCase{"exactly120x60",
                   [](WindowFacts& w) {
                       // The 120 x 60 minimum is inclusive, and width and height are checked
                       // separately, as the next two cases show.
                       w.frame = FrameRect{0, 0, 120, 60};
                   },
                   true},
        FilterCase{"width119",
                   [](WindowFacts& w) {
                       w.frame = FrameRect{0, 0, 119, 60};
                   },
                   false},
        FilterCase{"height59",
                   [](WindowFacts& w) {
                       w.frame = FrameRect{0, 0, 120, 59};
                   },
                   false},
        // The program's settings and album windows are seen and walked on like any other.
        FilterCase{"ownProcess", [](WindowFacts& w) { w.pid = kOwnPid; }, true},
        FilterCase{"ownToolWindow",
                   [](WindowFacts& w) {
                       w.pid = kOwnPid;
                       w.toolWindow = true;
                   },
                   false},
        FilterCase{"noPid", [](WindowFacts& w) { w.pid.reset(); }, true},
        FilterCase{"unmapped", [](WindowFacts& w) { w.viewable = false; }, false},
        FilterCase{"minimized", [](WindowFacts& w) { w.hidden = true; }, false},
        FilterCase{"otherDesktop", [](WindowFacts& w) { w.onOtherDesktop = true; }, false},
        FilterCase{"toolWindow", [](WindowFacts& w) { w.toolWindow = true; }, false},
        FilterCase{"dockOrDesktop", [](WindowFacts& w) { w.shell = true; }, false},
        FilterCase{"clickThrough", [](WindowFacts& w) { w.clickThrough = true; }, false},
        FilterCase{"untitled", [](WindowFacts& w) { w.title.clear(); }, false},
        FilterCase{"noFrame", [](WindowFacts& w) { w.frame.reset(); }, false},
        // Overlap with the monitor: touching edges do not count.
        FilterCase{"rightOfMonitor",
                   [](WindowFacts& w) {
                       // Its left edge lies on the monitor's right edge at 1920, an overlap of
                       // zero width.
                       w.frame = FrameRect{1920, 0, 400, 300};
                   },
                   false},
        FilterCase{"touchingLeftEdge",
                   [](WindowFacts& w) {
                       // Spans -400 to 0 and only touches x 0; at -399 it reaches 1 and overlaps
                       // by one pixel.
                       w.frame = FrameRect{-400, 0, 400, 300};
                   },
                   false},
        FilterCase{"onePixelIn",
                   [](WindowFacts& w) {
                       w.frame = FrameRect{-399, 0, 400, 300};
                   },
                   true},
        FilterCase{"belowMonitor",
                   [](WindowFacts& w) {
                       w.frame = FrameRect{0, 1080, 400, 300};
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowFilter, KeepsTheOrderAndConvertsToLogicalPixelsOfTheMonitor) {
    // The island's monitor is the right one of two, at scale 1.5.
    const MonitorArea right{1920, 0, 2560, 1440, 1.5};
    // Monitor-relative, 1620 - 1920 = -300 and -30 divided by the scale 1.5 give -200 and -20; 600
    // x 450 become 400 x 300.
    WindowFacts straddling = plain(1);
    straddling.frame = FrameRect{1620, -30, 600, 450};  // over the left and top edges
    WindowFacts elsewhere = plain(2);
    // Spans x 100 to 900, ending before the right monitor starts at 1920, so it is the window
    // dropped.
    elsewhere.frame = FrameRect{100, 100, 800, 600};  // on the left monitor only
    WindowFacts inside = plain(3);
    // Kept although 121 / 1.5 ≈ 80.7 logical pixels is under 120, so the size minimum is met here
    // in the frame's own 121 x 61 pixels.
    inside.frame = FrameRect{2071, 301, 121, 61};
    WindowFacts beyond = plain(4);
    // The monitor ends at x 1920 + 2560 = 4480 and y 1440, so this frame overlaps by 100 x 140 and
    // is kept.
    beyond.frame = FrameRect{4380, 1300, 300, 300};  // past the right and bottom edges

    auto out = filterWindows({straddling, elsewhere, inside, beyond}, right);
    ASSERT_EQ(out.size(), 3u);
    // Output keeps input order with the dropped window left out: ids 1, 3, 4.
    EXPECT_EQ(out[0].id, 1);
    EXPECT_EQ(out[0].pid, 1001);
    EXPECT_DOUBLE_EQ(out[0].x, -200.0);
    EXPECT_DOUBLE_EQ(out[0].y, -20.0);
    EXPECT_DOUBLE_EQ(out[0].w, 400.0);
    EXPECT_DOUBLE_EQ(out[0].h, 300.0);
    EXPECT_EQ(out[1].id, 3);
    EXPECT_DOUBLE_EQ(out[1].x, 151.0 / 1.5);  // fractional, never rounded
    EXPECT_DOUBLE_EQ(out[1].w, 121.0 / 1.5);
    EXPECT_EQ(out[2].id, 4);
    // The overhang is not cut off: the right and bottom edges stay past the monitor's logical
    // size.
    EXPECT_GT(out[2].x + out[2].w, 2560 / 1.5);
    EXPECT_GT(out[2].y + out[2].h, 1440 / 1.5);
}

}  // namespace
}  // namespace purrloft
